/*
 * Reads headers and cells by their display role, so the text is what the model gives a view to
 * show, with rows in the order passed in.
 */
#include "app/list_copy.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace qolmax {
namespace {

QString one_line(QString cell) {
  for (QChar& c : cell) {
    // Each character becomes its own space, so a CR LF pair leaves two.
    if (c == QChar('\t') || c == QChar('\n') || c == QChar('\r')) c = QChar(' ');
  }
  return cell;
}

}  // namespace

QString rows_as_text(const QAbstractItemModel& model, const std::vector<int>& rows) {
  const int columns = model.columnCount();
  QStringList cells;
  for (int column = 0; column < columns; ++column) {
    cells << one_line(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
  }
  QString text = cells.join(QChar('\t')) + QChar('\n');
  for (const int row : rows) {
    cells.clear();
    for (int column = 0; column < columns; ++column) {
      cells << one_line(model.index(row, column).data(Qt::DisplayRole).toString());
    }
    // The last row ends in a line break too.
    text += cells.join(QChar('\t')) + QChar('\n');
  }
  return text;
}

}  // namespace qolmax
