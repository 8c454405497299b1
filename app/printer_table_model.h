#pragma once
// The rows of the printer list: one PrinterRow per printer of the family
// shown, in the order they are given (the document's list order), the
// family's columns and headers, and the status images. Read-only for the
// view; the list view fills it. A row's MAC and family are item data
// (kMacRole, kFamilyRole), and a row is found by its MAC through a hash.

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/printer_row.h"

namespace qolmax {

class WindowContext;

class PrinterTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The six MAC bytes as a QByteArray, and the family (family_item_data),
  // of a row.
  static constexpr int kMacRole = Qt::UserRole + 1;
  static constexpr int kFamilyRole = Qt::UserRole + 2;
  // True for the row of a printer a running search has heard, not checked.
  static constexpr int kSearchingRole = Qt::UserRole + 3;

  static constexpr int kIpv4Columns = 7;
  static constexpr int kIpv6Columns = 8;

  explicit PrinterTableModel(const WindowContext& context, QObject* parent = nullptr);

  // The family's columns and headers; every row goes.
  void set_family(devlib::AddressFamily family);
  devlib::AddressFamily family() const { return family_; }
  void set_images(const std::array<QIcon, 4>& images) { images_ = images; }
  // The rows in place of the ones shown, in one reset.
  void set_rows(std::vector<PrinterRow> rows);
  void clear_rows();
  // Each row in place of the row with its MAC, or added after the last row.
  void upsert_rows(std::vector<PrinterRow> rows);

  const PrinterRow& row(int source_row) const { return rows_[static_cast<std::size_t>(source_row)]; }
  // The row showing the printer with that MAC, or -1.
  int row_of_mac(const devlib::MacAddress& mac) const;
  // What the filter matches for a row (made on first use).
  const QString& filter_text(int source_row) const;
  // The bytes a sort compares for a cell.
  const QByteArray& sort_key(int source_row, int column) const {
    return rows_[static_cast<std::size_t>(source_row)].sort_keys[static_cast<std::size_t>(column)];
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const WindowContext& context_;
  void index_rows();

  devlib::AddressFamily family_ = devlib::AddressFamily::kIpv4;
  QStringList headers_;
  std::array<QIcon, 4> images_{};
  std::vector<PrinterRow> rows_;
  std::unordered_map<std::uint64_t, int> row_by_mac_;
};

}  // namespace qolmax
