#pragma once
// What the filter field above the printer list asks for: the words typed,
// each of which a row must contain (case-insensitive) in its name, model,
// location, address or MAC, the MAC with or without its colons. A row's
// searchable text is made once with the row (filter_text), so a keystroke
// refilters thousands of rows by plain substring tests.

#include <QString>
#include <QStringList>

namespace qolmax {

struct PrinterRow;

class PrinterFilter {
 public:
  PrinterFilter() = default;
  explicit PrinterFilter(const QString& typed);

  bool active() const { return !words_.isEmpty(); }
  bool matches(const QString& filter_text) const;

 private:
  QStringList words_;  // case-folded
};

// The case-folded text a row is matched against: its name, model, location,
// address and MAC cells, and the MAC without colons, one a line (a word never
// matches across two of them).
QString filter_text(const PrinterRow& row);

}  // namespace qolmax
