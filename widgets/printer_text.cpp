/*
 * Converts text between QString and the bytes a printer uses, choosing the conversion by MIBenum.
 * Both directions test in the same order, so a set takes the matching path each way: US-ASCII by
 * hand, Latin-1 through QString, then a Qt converter picked by name, and UTF-8 for the rest. No
 * state is kept between calls.
 */
#include "widgets/printer_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qolmax {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

QString decode_ascii(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char c : bytes) {
    // Plain char may be signed: without the cast 0xE9 would be negative, pass the test below and
    // not become U+FFFD.
    const auto byte = static_cast<unsigned char>(c);
    text.append(byte < 0x80 ? QChar(byte) : QChar(kReplacement));
  }
  return text;
}

// The sets Qt decodes through ICU by name; anything else is read as UTF-8.
const char* charset_name(std::uint16_t mibenum) {
  switch (mibenum) {
    case 17: return "Shift_JIS";
    case 18: return "EUC-JP";
    case 38: return "EUC-KR";
    case 2025: return "GB2312";
    case 2026: return "Big5";
    case 2084: return "KOI8-R";
    case 2251: return "windows-1251";
    case 2252: return "windows-1252";
    default: return nullptr;
  }
}

QString decode_utf8(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray encode_ascii(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // Works per UTF-16 unit, so a character stored as a surrogate pair becomes two question marks.
  for (const QChar c : text) bytes.append(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
  return bytes;
}

}  // namespace

QByteArray encode_printer_text(const QString& text, std::uint16_t mibenum) {
  if (mibenum == charset::kUsAscii) return encode_ascii(text);
  if (mibenum == charset::kLatin1) return text.toLatin1();
  if (const char* name = charset_name(mibenum)) {
    QStringEncoder encoder(name, QStringConverter::Flag::Stateless);
    // Which named sets exist depends on how Qt was built; an invalid encoder falls through to
    // UTF-8 below.
    if (encoder.isValid()) return encoder.encode(text);
  }
  return text.toUtf8();
}

QString decode_printer_text(std::string_view bytes, std::uint16_t mibenum) {
  if (mibenum == charset::kUsAscii) return decode_ascii(bytes);
  if (mibenum == charset::kLatin1) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  if (const char* name = charset_name(mibenum)) {
    // Stateless: a sequence cut off at the end is replaced, not held back.
    QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
    if (decoder.isValid()) {
      return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
  }
  return decode_utf8(bytes);
}

}  // namespace qolmax
