#pragma once
// The order of the printer list's rows over PrinterTableModel. Without a
// sort the rows keep the model's order (the document's list order). A sort
// orders the rows by one column's cell bytes (PrinterTableModel::sort_key:
// byte-wise, case-sensitive, no numeric order), ascending or descending,
// and keeps rows with equal cells in the order they were shown in before:
// a stable sort of the rows as they stand. Rows that arrive while the
// order holds are placed by it too, after the equal rows already shown.

#include <QSortFilterProxyModel>
#include <vector>

#include "app/printer_filter.h"

namespace qolmax {

class PrinterTableModel;

class PrinterSortProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit PrinterSortProxy(QObject* parent = nullptr);

  void set_printer_model(PrinterTableModel* model);
  // Orders the rows by `column`; a negative column gives back the model's
  // order.
  void sort_rows(int column, bool ascending);
  // Shows only the rows `filter` matches (every row for an inactive one).
  void set_filter(const PrinterFilter& filter);
  bool filtering() const { return filter_.active(); }

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

 private:
  long long rank(int source_row) const;

  PrinterTableModel* model_ = nullptr;
  bool ascending_ = true;
  // The shown position of every model row when the sort was asked for.
  std::vector<int> rank_;
  PrinterFilter filter_;
};

}  // namespace qolmax
