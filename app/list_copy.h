#pragma once
// The printer list's rows as text for the clipboard: the column headers on
// the first line, then one line per row, cells separated by tabs, as a
// spreadsheet or a mail takes them. A tab or line break inside a cell (a
// name typed on a printer's panel) becomes a space, so every row stays one
// line of the same columns.

#include <QString>
#include <vector>

class QAbstractItemModel;

namespace qolmax {

QString rows_as_text(const QAbstractItemModel& model, const std::vector<int>& rows);

}  // namespace qolmax
