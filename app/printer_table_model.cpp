/*
 * Feeds the printer list to Qt's views from a vector of prepared rows, with a hash from MAC to row
 * number kept beside it. set_family picks the columns and empties the table, so rows laid out for
 * that family have to be given after it. set_rows replaces everything in one reset, while
 * upsert_rows rewrites or appends rows without one. Cell texts and sort keys arrive ready-made in
 * a row; the filter text is made on demand.
 */
#include "app/printer_table_model.h"

#include "app/printer_filter.h"

namespace qolmax {

const QString& PrinterTableModel::filter_text(int source_row) const {
  const PrinterRow& r = rows_[static_cast<std::size_t>(source_row)];
  // A null string marks a text not made yet. The cache sits in the row itself, so replacing a row
  // whole drops its old text too. The qualified name reaches the free function, which this
  // method's own name would hide.
  if (r.filter_text.isNull()) r.filter_text = qolmax::filter_text(r);
  return r.filter_text;
}

}  // namespace qolmax

#include "app/family_item_data.h"
#include "resources/string_numbers.h"
#include "widgets/resource_module.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

// A header's place here is its section number and has to match the cell's place in
// PrinterRow::texts. The MAC is column 6 here but column 7 in the IPv6 layout, where the IPv6
// column comes before it.
constexpr std::array<int, 7> kIpv4Headers = {res::str::kColumnDeviceName, res::str::kColumnStatus,
                                             res::str::kColumnProductName, res::str::kColumnLocation,
                                             res::str::kColumnIpAddress,   res::str::kColumnAddressMethod,
                                             res::str::kColumnMacAddress};
constexpr std::array<int, 8> kIpv6Headers = {res::str::kColumnDeviceName,  res::str::kColumnStatus,
                                             res::str::kColumnProductName, res::str::kColumnLocation,
                                             res::str::kColumnIpAddress,   res::str::kColumnAddressMethod,
                                             res::str::kColumnIpv6Enabled, res::str::kColumnMacAddress};

}  // namespace

PrinterTableModel::PrinterTableModel(const WindowContext& context, QObject* parent) : QAbstractTableModel(parent), context_(context) {}

void PrinterTableModel::set_family(devlib::AddressFamily family) {
  beginResetModel();
  family_ = family;
  headers_.clear();
  if (family_ == devlib::AddressFamily::kIpv6) {
    for (int number : kIpv6Headers) headers_ << context_.string(number);
  } else {
    for (int number : kIpv4Headers) headers_ << context_.string(number);
  }
  // Old rows can't stay: their cells are laid out for the previous family's columns.
  rows_.clear();
  row_by_mac_.clear();
  endResetModel();
}

void PrinterTableModel::set_rows(std::vector<PrinterRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  index_rows();
  endResetModel();
}

void PrinterTableModel::clear_rows() {
  if (rows_.empty()) return;
  set_rows({});
}

// With A, B and C shown, a batch of B, D, D rewrites row 1 and inserts a single row, the second D,
// at position 3.
void PrinterTableModel::upsert_rows(std::vector<PrinterRow> rows) {
  std::vector<PrinterRow> added;
  std::unordered_map<std::uint64_t, std::size_t> added_at;
  for (PrinterRow& r : rows) {
    const int at = row_of_mac(r.mac);
    if (at < 0) {
      // A MAC twice in one batch: the later row wins, as in place.
      const auto [it, fresh] = added_at.emplace(devlib::mac_key(r.mac), added.size());
      if (fresh) {
        added.push_back(std::move(r));
      } else {
        added[it->second] = std::move(r);
      }
      continue;
    }
    // The new row has the same MAC and position, so its hash entry stays right.
    rows_[static_cast<std::size_t>(at)] = std::move(r);
    emit dataChanged(index(at, 0), index(at, columnCount() - 1));
  }
  if (added.empty()) return;
  const int first = rowCount();
  // Qt takes the last new row inclusively: 3 rows shown and 2 added give 3 to 4.
  beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
  for (PrinterRow& r : added) {
    row_by_mac_.emplace(devlib::mac_key(r.mac), static_cast<int>(rows_.size()));
    rows_.push_back(std::move(r));
  }
  endInsertRows();
}

void PrinterTableModel::index_rows() {
  row_by_mac_.clear();
  row_by_mac_.reserve(rows_.size());
  // emplace keeps the first entry, so of two rows with the same MAC row_of_mac finds the earlier,
  // and upsert_rows updates that one.
  for (std::size_t i = 0; i < rows_.size(); ++i) row_by_mac_.emplace(devlib::mac_key(rows_[i].mac), static_cast<int>(i));
}

int PrinterTableModel::row_of_mac(const devlib::MacAddress& mac) const {
  const auto it = row_by_mac_.find(devlib::mac_key(mac));
  return it == row_by_mac_.end() ? -1 : it->second;
}

int PrinterTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PrinterTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant PrinterTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const PrinterRow& r = row(index.row());
  switch (role) {
    case Qt::DisplayRole: return r.texts[static_cast<std::size_t>(index.column())];
    case Qt::DecorationRole:
      if (index.column() == 0) return images_[static_cast<std::size_t>(r.image)];
      return {};
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case kMacRole:
      // This constructor copies the bytes, so the value stays good after the row is replaced.
      return QByteArray(reinterpret_cast<const char*>(r.mac.data()), static_cast<qsizetype>(r.mac.size()));
    case kFamilyRole: return family_item_data(r.family);
    case kSearchingRole: return r.searching;
    default: return {};
  }
}

QVariant PrinterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size()) return {};
  if (role == Qt::DisplayRole) return headers_[section];
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
  return {};
}

Qt::ItemFlags PrinterTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace qolmax
