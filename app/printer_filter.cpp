#include "app/printer_filter.h"

#include <QRegularExpression>

#include "app/printer_row.h"

namespace qolmax {
namespace {

// The layouts' columns the filter looks at: name, model, location, address;
// the MAC is the last column of either layout.
constexpr int kNameColumn = 0;
constexpr int kModelColumn = 2;
constexpr int kLocationColumn = 3;
constexpr int kAddressColumn = 4;

}  // namespace

PrinterFilter::PrinterFilter(const QString& typed) {
  // Tabs and other spaces typed or pasted separate words as well.
  static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
  words_ = typed.toCaseFolded().split(kSpaces, Qt::SkipEmptyParts);
}

bool PrinterFilter::matches(const QString& filter_text) const {
  for (const QString& word : words_) {
    if (!filter_text.contains(word)) return false;
  }
  return true;
}

QString filter_text(const PrinterRow& row) {
  const QString mac = mac_text(row.mac);
  QString text;
  for (const int column : {kNameColumn, kModelColumn, kLocationColumn, kAddressColumn}) {
    text += row.texts[static_cast<std::size_t>(column)];
    text += QChar('\n');
  }
  text += mac;
  text += QChar('\n');
  text += QString(mac).remove(QChar(':'));
  return text.toCaseFolded();
}

}  // namespace qolmax
