#include "app/printer_sort_proxy.h"

#include "app/printer_table_model.h"

namespace qolmax {

PrinterSortProxy::PrinterSortProxy(QObject* parent) : QSortFilterProxyModel(parent) {
  setDynamicSortFilter(true);
}

void PrinterSortProxy::set_printer_model(PrinterTableModel* model) {
  model_ = model;
  setSourceModel(model);
}

void PrinterSortProxy::sort_rows(int column, bool ascending) {
  if (column < 0) {
    rank_.clear();
    sort(-1);
    return;
  }
  const int rows = rowCount();
  rank_.assign(static_cast<std::size_t>(model_ != nullptr ? model_->rowCount() : 0), 0);
  for (int shown = 0; shown < rows; ++shown) {
    const int source = mapToSource(index(shown, 0)).row();
    if (source >= 0 && static_cast<std::size_t>(source) < rank_.size()) rank_[static_cast<std::size_t>(source)] = shown;
  }
  ascending_ = ascending;
  // The direction lives in lessThan: Qt's descending order would reverse the
  // rows with equal cells too, and those keep their shown order.
  sort(-1);
  sort(column, Qt::AscendingOrder);
}

long long PrinterSortProxy::rank(int source_row) const {
  if (source_row >= 0 && static_cast<std::size_t>(source_row) < rank_.size()) {
    return rank_[static_cast<std::size_t>(source_row)];
  }
  // A row that came after the sort goes after every row shown then.
  return static_cast<long long>(rank_.size()) + source_row;
}

void PrinterSortProxy::set_filter(const PrinterFilter& filter) {
  if (!filter.active() && !filter_.active()) return;
  filter_ = filter;
  invalidateRowsFilter();
}

bool PrinterSortProxy::filterAcceptsRow(int source_row, const QModelIndex& /*source_parent*/) const {
  if (!filter_.active() || model_ == nullptr) return true;
  return filter_.matches(model_->filter_text(source_row));
}

bool PrinterSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const int column = left.column();
  if (model_ == nullptr) return false;
  const int c = model_->sort_key(left.row(), column).compare(model_->sort_key(right.row(), column));
  if (c != 0) return ascending_ ? c < 0 : c > 0;
  return rank(left.row()) < rank(right.row());
}

}  // namespace qolmax
