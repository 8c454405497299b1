#include "dialogs/record_text.h"

#include "widgets/printer_text.h"

namespace qolmax {

QString record_text(std::string_view bytes, std::uint16_t charset) {
  QString text = decode_printer_text(bytes, charset);
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  }
  return text;
}

std::string typed_bytes(const QString& text, std::size_t max_bytes, std::uint16_t charset) {
  QString kept = text;
  QByteArray bytes = encode_printer_text(kept, charset);
  // Characters come off the end until the rest fits; a character is never
  // split, whatever its width in the set.
  while (static_cast<std::size_t>(bytes.size()) > max_bytes && !kept.isEmpty()) {
    kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
    bytes = encode_printer_text(kept, charset);
  }
  return bytes.toStdString();
}

}  // namespace qolmax
