#pragma once
// Texts that come from printers (names, locations, models, addresses) turned
// into what the windows show. A printer chooses these bytes: they are only
// ever decoded, never interpreted, and bytes that are not valid in the
// text's character set come out as U+FFFD.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qolmax {

// IANA MIBenum numbers of the character sets printers name.
namespace charset {
inline constexpr std::uint16_t kUnknown = 0;
inline constexpr std::uint16_t kUsAscii = 3;
inline constexpr std::uint16_t kLatin1 = 4;
inline constexpr std::uint16_t kUtf8 = 106;
}  // namespace charset

// `bytes` decoded from the character set `mibenum`. US-ASCII lets only 7-bit
// bytes through; a set without a decoder here, and 0 (not told), decode as
// UTF-8.
QString decode_printer_text(std::string_view bytes, std::uint16_t mibenum = charset::kUnknown);

// `text` encoded for a printer in the character set `mibenum` (the inverse
// of decode_printer_text): a character the set cannot hold becomes "?"; a
// set without an encoder here, and 0, encode as UTF-8.
QByteArray encode_printer_text(const QString& text, std::uint16_t mibenum = charset::kUnknown);

// The text of a fixed-width record field (up to its first NUL, never past
// its width), decoded.
template <std::size_t N>
QString printer_field(const std::array<char, N>& field, std::uint16_t mibenum = charset::kUnknown) {
  std::size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return decode_printer_text(std::string_view(field.data(), length), mibenum);
}

}  // namespace qolmax
