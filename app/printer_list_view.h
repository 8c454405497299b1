#pragma once
// The right pane: one row per printer of the family chosen in the tree, in
// the order of the document's list. Starts the first search once the window
// is visible, rebuilds columns and rows on every OnUpdate, keeps column
// widths per family for the run, sorts on a header click (and makes the
// document's list follow), and offers the context menu of the commands on
// one printer. It reads the document's lists; it never calls the library.
//
// The rows are a PrinterTableModel seen through a PrinterSortProxy; a row's
// MAC travels as item data, so the record behind a row is looked up by MAC,
// never by reading a shown text back. Printer texts are shown as plain
// text: never markup.
//
// Column widths start at fixed values that suit English. A column whose
// header, in the module's language, needs more is widened when the columns
// are built, and the first fill of a family after a search widens a column
// whose cells need more; the starting widths stay the least. A column the
// user has sized is left as the user made it.

#include <QIcon>
#include <QTreeView>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"
#include "devlib/core/found_list.h"

class QMenu;

namespace qolmax {

class CMainFrame;
class CQolmaxDoc;
class PrinterSortProxy;
class PrinterTableModel;

class CPrinterListView : public QTreeView {
  Q_OBJECT

 public:
  static constexpr int kIpv4Columns = 7;
  static constexpr int kIpv6Columns = 8;

  CPrinterListView(CQolmaxDoc& document, CMainFrame& frame, QWidget* parent = nullptr);
  ~CPrinterListView() override;

  // First display: status images, width maps, the columns, the start timer.
  void OnInitialUpdate();
  // Rebuilds columns and rows; `hint_object` the document (null: only the
  // rows go), `hint` the row to select.
  void OnUpdate(QObject* sender, int hint, CQolmaxDoc* hint_object);

  // Whether a record of the family's list gets a row: the IPv6 view leaves
  // out printers without IPv6 settings.
  static bool has_row(devlib::AddressFamily family, const devlib::DeviceRecord& record);
  // The row of the record with key's MAC in the family's list (rows counted
  // as has_row gives them), or -1.
  static int row_of_record(CQolmaxDoc& document, devlib::AddressFamily family, const devlib::DeviceRecord& key);

  // The record behind the selected row, or null (also for the row of a
  // printer the running search has heard but not yet checked).
  devlib::DeviceRecord* selected_record() const;
  // The MAC of the printer a row shows (its item data); zeros for no row.
  devlib::MacAddress mac_of_row(int row) const;
  // Makes the document's list of the shown family follow the row order.
  void follow_row_order();

  // Header click: flips the direction and sorts by `column`.
  void sort_by_column(int column);
  // 1 ascending, 2 descending; one value for every column and both
  // families, 1 when the list is made, so the first click sorts descending.
  int sort_direction() const { return sort_direction_; }

  // A search has started: the next fill of each family widens the columns
  // its rows do not fit.
  void search_started();
  // While a search runs: the rows of the heard printers at these positions
  // of the frame's heard list, each in place of its MAC's row or added.
  void show_heard(const std::vector<std::size_t>& positions);
  // The search's checked result in place of every row, in one update; the
  // printer selected before stays selected when the result lists it.
  void show_search_result();

  // The context menu for the selected row (items 207, 208, 209), or null
  // when none is offered.
  std::unique_ptr<QMenu> build_context_menu();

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

 private:
  void build_columns(devlib::AddressFamily family);
  void fill_rows(devlib::AddressFamily family);
  void on_column_resized(int column, int old_width, int new_width);
  // Widens every column of `family` the user has not sized to what its
  // header (and, with `cells`, its rows) need.
  void fit_columns(devlib::AddressFamily family, bool cells);
  void remove_rows();
  void show_all_heard();
  bool rows_first(std::vector<devlib::FoundDevice*>& nodes) const;
  void move_each_row_node(std::vector<devlib::FoundDevice*>& nodes) const;

  CQolmaxDoc& document_;
  CMainFrame& frame_;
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
  bool cells_fit_pending_v4_ = true;
  bool cells_fit_pending_v6_ = true;
};

}  // namespace qolmax
