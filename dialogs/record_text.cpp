#include "dialogs/record_text.h"

#include "ops/utf8_text.h"

namespace qolmax {

QString record_text(std::string_view bytes) {
  QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  }
  return text;
}

std::string typed_bytes(const QString& text, std::size_t max_bytes) {
  const QByteArray utf8 = text.toUtf8();
  return std::string(ops::utf8_prefix(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), max_bytes));
}

}  // namespace qolmax
