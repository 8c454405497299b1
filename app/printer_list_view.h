#pragma once
// The right pane: one row per printer of the family chosen in the tree, in
// the order of the document's list. Starts the first search once the window
// is visible, rebuilds columns and rows on every OnUpdate, keeps column
// widths per family for the run, sorts on a header click (the order then
// holds for later rebuilds of that family until the next search), and offers the context menu of the commands on
// one printer. It reads the document's lists; it never calls the library.
// It knows nothing of the window around it: what the user asks of it (a
// search at start, a command, a sort, a context menu) leaves as a signal,
// and what it shows beyond the document comes in through setters.
//
// The rows are a PrinterTableModel seen through a PrinterSortProxy; a row's
// MAC travels as item data, so the record behind a row is looked up by MAC,
// never by reading a shown text back. Printer texts are shown as plain
// text: never markup.
//
// Column widths come from the contents: each column's header, in the
// module's language, and (from the first fill of a family after a search)
// its widest cell, never less than the fixed starting width that suits
// English while the pane has the room. When the columns would not fit the
// pane, the room beyond the contents goes first, then the widest columns
// give way down to a common width (never below their header) and their
// long cells are elided, the whole text shown as the cell's tooltip. So a
// window of the first start's size shows every column of either family, in
// every language, without a horizontal scroll bar. A column the user has
// sized is left as the user made it (and the window keeps it between runs).

#include <QIcon>
#include <QPalette>
#include <QTreeView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"
#include "devlib/core/found_list.h"

class QMenu;

namespace qolmax {

class WindowContext;

class CQolmaxDoc;
class HeardPrinters;
class PrinterSortProxy;
class PrinterTableModel;
struct PrinterRow;

class CPrinterListView : public QTreeView {
  Q_OBJECT

 public:
  static constexpr int kIpv4Columns = 7;
  static constexpr int kIpv6Columns = 8;

  CPrinterListView(const WindowContext& context, CQolmaxDoc& document, QWidget* parent = nullptr);
  ~CPrinterListView() override;

  // First display: status images, width maps, the columns, the start timer.
  void OnInitialUpdate();
  // Rebuilds columns and rows; `hint_object` the document (null: only the
  // rows go), `hint` the row to select.
  void OnUpdate(QObject* sender, int hint, CQolmaxDoc* hint_object);

  // Whether a record of the family's list gets a row: the IPv6 view leaves
  // out printers without IPv6 settings.
  static bool has_row(devlib::AddressFamily family, const devlib::DeviceRecord& record);
  // The record behind the selected row, looked up by its MAC in the
  // document, or null (also for the row of a printer the running search has
  // heard but not yet checked).
  const devlib::DeviceRecord* selected_record() const;
  // The MAC of the printer a row shows (its item data); zeros for no row.
  devlib::MacAddress mac_of_row(int row) const;
  // Selects the row of the printer with that MAC alone; none when no row
  // shows it.
  void select_printer(const devlib::MacAddress& mac);

  // Header click: flips the direction and sorts by `column`.
  void sort_by_column(int column);
  // 1 ascending, 2 descending; one value for every column and both
  // families, 1 when the list is made, so the first click sorts descending.
  int sort_direction() const { return sort_direction_; }

  // A search has started: the next fill of each family widens the columns
  // its rows do not fit.
  void search_started();
  // The printers a running search has heard, shown in place of the
  // document's lists; null once the search has ended.
  void set_heard(const HeardPrinters* heard) { heard_ = heard; }
  bool showing_heard() const { return heard_ != nullptr; }
  // While a search runs: the rows of the heard printers at these positions
  // of the heard list, each in place of its MAC's row or added.
  void show_heard(const std::vector<std::size_t>& positions);
  // The search's checked result in place of every row, in one update; the
  // printer selected before stays selected when the result lists it.
  void show_search_result();

  // Whether a command the context menu offers is available now; every item
  // is offered enabled until the window sets its rule.
  void set_command_rule(std::function<bool(int command)> available) { command_available_ = std::move(available); }
  // The context menu for the selected row (items 207, 208, 209), or null
  // when none is offered; its items ask for their commands (command_asked).
  std::unique_ptr<QMenu> build_context_menu();

  // The columns the user has sized and their widths, by family; a window
  // restoring them from an earlier run sets them before OnInitialUpdate.
  std::map<int, int> user_widths(devlib::AddressFamily family) const;
  void set_user_widths(devlib::AddressFamily family, const std::map<int, int>& widths);

  const std::map<int, int>& width_map(devlib::AddressFamily family) const {
    return family == devlib::AddressFamily::kIpv6 ? widths_v6_ : widths_v4_;
  }
  bool start_timer_pending() const { return start_timer_ != 0; }
  int row_count() const;
  int column_count() const;
  QString cell(int row, int column) const;
  QString header_text(int column) const;
  QIcon row_icon(int row) const;
  // Selects row `row` alone and makes it current (none for a row that does
  // not exist); the selected row the commands act on (the current row when
  // it is selected, else the first selected one), or -1.
  void select_row(int row);
  int selected_row() const;
  bool row_selected(int row) const;
  // Whether a row shows a printer heard by the running search, unchecked.
  bool row_searching(int row) const;
  // Whether the list is the window's active pane. While it is not, no
  // command acts on its selection, and the selection is drawn as inactive.
  void set_pane_active(bool active);
  bool pane_active() const { return pane_active_; }

 signals:
  // The start timer fired with the window visible: the first search.
  void search_asked();
  // A context menu item asked for command `command`.
  void command_asked(int command);
  // The user asked for a context menu at `global_position`.
  void context_menu_asked(const QPoint& global_position);
  // The header of `column` was clicked.
  void header_clicked(int column);
  // The selected row changed.
  void selection_changed();
  // The rows were rebuilt from the document: `count` rows now.
  void rows_shown(int count);
  // The filter changed what is shown: `count` rows now.
  void filter_changed(int count);

 public:
  // The filter field's text: only the rows it matches are shown, and the
  // selection and the commands follow the rows shown. The status text
  // says "N of M printers" while a filter is set.
  void set_filter_text(const QString& text);
  bool filtering() const;
  // Every row of the family, shown or filtered out.
  int unfiltered_row_count() const;
  // The status bar text for the rows: string 14, or 93 while filtering.
  QString count_text() const;
  // The rows copy and export act on, in shown order: the selected rows, or
  // the current row when none is selected.
  std::vector<int> chosen_rows() const;
  // Ctrl+C: the chosen rows with a header line, tab-separated, to the
  // clipboard.
  void copy_rows();

 protected:
  void timerEvent(QTimerEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  const WindowContext& context_;
  void build_columns(devlib::AddressFamily family);
  void fill_rows(devlib::AddressFamily family);
  void on_column_resized(int column, int old_width, int new_width);
  // Measures what the header (and, with `cells`, the rows) of every column
  // of `family` need, then lays the columns out in the pane (fit_to_pane).
  void fit_columns(devlib::AddressFamily family, bool cells);
  // The widths of the columns of the family shown that the user has not
  // sized, from their contents and the room the pane has.
  void fit_to_pane();
  // Whether the cell's whole text is wider than its column shows.
  bool cell_elided(const QModelIndex& index) const;
  void remove_rows();
  void show_all_heard();
  // The rows in the order a sort left for the family: the sorted printers
  // first, in that order, then the others in the document's order.
  void keep_sorted_order(devlib::AddressFamily family, std::vector<PrinterRow>& rows) const;

  CQolmaxDoc& document_;
  const HeardPrinters* heard_ = nullptr;
  std::function<bool(int)> command_available_;
  PrinterTableModel* model_ = nullptr;  // owned by the view
  PrinterSortProxy* proxy_ = nullptr;   // owned by the view
  int sort_direction_ = 1;
  bool images_created_ = false;
  std::map<int, int> widths_v4_;
  std::map<int, int> widths_v6_;
  int start_timer_ = 0;
  bool initial_update_done_ = false;
  bool rebuilding_columns_ = false;  // widths set by the program, not the user
  std::set<int> user_sized_v4_;
  std::set<int> user_sized_v6_;
  // What each column's contents need (its header, the widest cell measured);
  // grows over a run, as the widths did before the pane's room counted.
  std::map<int, int> content_v4_;
  std::map<int, int> content_v6_;
  std::map<int, int> restored_v4_;  // user widths of an earlier run, until OnInitialUpdate
  std::map<int, int> restored_v6_;
  bool pane_active_ = true;
  QPalette active_palette_;
  bool cells_fit_pending_v4_ = true;
  bool cells_fit_pending_v6_ = true;
  // The MACs (mac_key) in the order the last sort showed them, per family;
  // empty until a sort, and again when a search starts.
  std::vector<std::uint64_t> sorted_order_v4_;
  std::vector<std::uint64_t> sorted_order_v6_;
};

}  // namespace qolmax
