/*
 * Shows the printers of one address family in a table that can be sorted and filtered. Rows come
 * from the document or, while heard_ is set, from the printers a running search has heard; they go
 * into a source model and reach the view through a proxy. Row numbers in the view's methods are
 * proxy rows, which sorting and filtering change, so a printer is carried across such changes by
 * its MAC. OnInitialUpdate must run first: it sets up the columns and a timer that asks for the
 * first search, and OnUpdate then rebuilds the list. Column widths, measured contents and the
 * user's sizes are kept per family.
 */
#include "app/printer_list_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QHelpEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QTimerEvent>
#include <QToolTip>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/column_fit.h"
#include "app/heard_printers.h"
#include "app/list_copy.h"
#include "app/printer_filter.h"
#include "app/printer_row.h"
#include "app/printer_sort_proxy.h"
#include "app/printer_table_model.h"
#include "app/qolmax_doc.h"
#include "resources/command_ids.h"
#include "resources/icon_numbers.h"
#include "resources/string_numbers.h"
#include "widgets/resource_module.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

using devlib::AddressFamily;
using devlib::DeviceRecord;
using devlib::FoundDevice;

// The timer repeats until the view is visible, so this is how soon the first search follows the
// window's appearance, not a limit on waiting for it.
constexpr int kStartTimerPeriodMs = 10;

// Column number to starting width in pixels. The keys also decide which columns the width code
// handles: a restored or dragged width for a column without a key is ignored.
const std::map<int, int> kInitialWidthsV4 = {{0, 140}, {1, 80}, {2, 90}, {3, 140}, {4, 120}, {5, 60}, {6, 140}};
const std::map<int, int> kInitialWidthsV6 = {{0, 140}, {1, 80}, {2, 90}, {3, 140},
                                             {4, 180}, {5, 60}, {6, 60}, {7, 140}};

}  // namespace

CPrinterListView::CPrinterListView(const WindowContext& context, CQolmaxDoc& document, QWidget* parent)
    : QTreeView(parent), context_(context), document_(document) {
  model_ = new PrinterTableModel(context_, this);
  proxy_ = new PrinterSortProxy(this);
  proxy_->set_printer_model(model_);
  setModel(proxy_);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  // Several rows for copy and export; the commands act on the current one.
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setFrameShape(QFrame::NoFrame);
  // Qt's own sorting stays off; sort_by_column does the sorting, because it also keeps the
  // direction and remembers the resulting order.
  setSortingEnabled(false);
  setIconSize(QSize(16, 16));
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  connect(header(), &QHeaderView::sectionClicked, this, &CPrinterListView::header_clicked);
  connect(header(), &QHeaderView::sectionResized, this, &CPrinterListView::on_column_resized);
  // setModel gives the view a new selection model, so this connection has to come after it.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CPrinterListView::selection_changed);
  document_.add_view(this);
}

CPrinterListView::~CPrinterListView() { document_.remove_view(this); }

void CPrinterListView::remove_rows() {
  // The next rows come in the document's order, whatever order the last
  // ones were sorted in.
  proxy_->sort_rows(-1, true);
  model_->clear_rows();
}

// The order matters: the starting widths, the restored ones over them, then the flag, then the
// columns, whose fitting reads the widths.
void CPrinterListView::OnInitialUpdate() {
  remove_rows();
  if (const ResourceModule* module = context_.module()) {
    model_->set_images({module->icon(res::icon::kListImage0), module->icon(res::icon::kListImage1),
                        module->icon(res::icon::kListImage2), module->icon(res::icon::kListImage3)});
  }
  images_created_ = true;  // an icon the module lacks shows as no image
  widths_v4_ = kInitialWidthsV4;
  widths_v6_ = kInitialWidthsV6;
  for (AddressFamily family : {AddressFamily::kIpv4, AddressFamily::kIpv6}) {
    const bool v6 = family == AddressFamily::kIpv6;
    std::map<int, int>& widths = v6 ? widths_v6_ : widths_v4_;
    for (const auto& [column, width] : v6 ? restored_v6_ : restored_v4_) {
      if (!widths.contains(column)) continue;
      // A restored width counts as one the user set, so that fitting treats the column as
      // user-sized and user_widths returns it again for saving.
      widths[column] = width;
      (v6 ? user_sized_v6_ : user_sized_v4_).insert(column);
    }
  }
  // Set before build_columns, since fit_to_pane returns at once while this is false.
  initial_update_done_ = true;
  build_columns(document_.shown_family());
  start_timer_ = startTimer(kStartTimerPeriodMs);
  // startTimer returns 0 when it fails. No tick would ever come then, so the search is asked for
  // right away.
  if (start_timer_ == 0) {
    remove_rows();
    emit search_asked();
  }
}

// Ticks before the view is visible fall through to the base class and the timer goes on. It is
// killed before the signal is sent, so a slot that runs its own event loop cannot cause a second
// request.
void CPrinterListView::timerEvent(QTimerEvent* event) {
  if (start_timer_ != 0 && event->timerId() == start_timer_ && isVisible()) {
    killTimer(start_timer_);
    start_timer_ = 0;
    remove_rows();
    emit search_asked();
    return;
  }
  QTreeView::timerEvent(event);
}

// A null hint_object just empties the list. While heard_ is set, the heard printers are shown
// again and the selection and rows_shown are left out, since the document's result is not what is
// on display.
void CPrinterListView::OnUpdate(QObject* /*sender*/, int hint, CQolmaxDoc* hint_object) {
  remove_rows();
  if (hint_object == nullptr || !initial_update_done_) return;
  const AddressFamily family = hint_object->shown_family();
  build_columns(family);
  if (heard_ != nullptr) {
    show_all_heard();
    return;
  }
  fill_rows(family);
  // The hint counts the rows in the document's order, which the model keeps;
  // the filter may show that row elsewhere, or hide it (then the first row
  // shown is selected).
  if (hint >= 0 && hint < model_->rowCount()) {
    QModelIndex shown = proxy_->mapFromSource(model_->index(hint, 0));
    if (!shown.isValid()) shown = proxy_->index(0, 0);
    if (shown.isValid()) {
      // This selects the row without making it current; selected_row allows for that by falling
      // back to the selected rows.
      selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
  }
  emit rows_shown(row_count());
}

// The MAC is taken before the filter changes, because row numbers mean something else afterwards.
// With rows A, B and C, B selected and a filter that leaves A and C, B is hidden and A becomes the
// selected row.
void CPrinterListView::set_filter_text(const QString& text) {
  const devlib::MacAddress selected_mac = mac_of_row(selected_row());
  const bool had_selection = selected_row() >= 0;
  setUpdatesEnabled(false);
  proxy_->set_filter(PrinterFilter(text));
  setUpdatesEnabled(true);
  // A selected row the filter hid is gone from the selection; the commands
  // then act on the first row shown, as after a fill.
  if (selected_row() < 0 && row_count() > 0) {
    // Without an earlier selection selected_mac belongs to no row, so it is not looked up.
    const int source = had_selection ? model_->row_of_mac(selected_mac) : -1;
    const int shown = source >= 0 ? proxy_->mapFromSource(model_->index(source, 0)).row() : -1;
    select_row(shown >= 0 ? shown : 0);
  }
  emit filter_changed(row_count());
}

bool CPrinterListView::filtering() const { return proxy_->filtering(); }

int CPrinterListView::unfiltered_row_count() const { return model_->rowCount(); }

QString CPrinterListView::count_text() const {
  const ResourceModule* module = context_.module();
  if (module == nullptr) return {};
  if (!filtering()) return module->count_string(res::str::kStatusBarPrintersShown, row_count());
  // The string is chosen by the unfiltered count and the shown count replaces its %1: for 3 rows
  // shown of 20, the form for 20 is used and 3 is inserted.
  return module->count_string(res::str::kStatusBarPrintersFiltered, unfiltered_row_count())
      .replace(QStringLiteral("%1"), QString::number(row_count()));
}

// Selected rows arrive in the order of the selection, so they are sorted to come out as displayed.
// With nothing selected, the current row stands in.
std::vector<int> CPrinterListView::chosen_rows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  if (rows.empty() && currentIndex().isValid()) rows.push_back(currentIndex().row());
  return rows;
}

void CPrinterListView::copy_rows() {
  const std::vector<int> rows = chosen_rows();
  // Returning here keeps the clipboard's present contents when there is nothing to copy.
  if (rows.empty()) return;
  QGuiApplication::clipboard()->setText(rows_as_text(*proxy_, rows));
}

void CPrinterListView::keyPressEvent(QKeyEvent* event) {
  // Handled before the base class, which would copy just the current cell.
  if (event == QKeySequence::Copy) {
    copy_rows();
    event->accept();
    return;
  }
  QTreeView::keyPressEvent(event);
}

// Switches the model to the family's layout and applies its stored widths. rebuilding_columns_ is
// raised meanwhile, or on_column_resized would record these widths as the user's. Fitting follows
// with the header texts alone, as the rows may not be there yet.
void CPrinterListView::build_columns(AddressFamily family) {
  setUpdatesEnabled(false);
  rebuilding_columns_ = true;
  model_->set_family(family);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  const std::map<int, int>& widths = width_map(family);
  for (const auto& [column, width] : widths) {
    if (column < column_count()) setColumnWidth(column, width);
  }
  rebuilding_columns_ = false;
  fit_columns(family, false);
  setUpdatesEnabled(true);
}

// Marks both families for measuring, because either may be on display when its first rows arrive.
void CPrinterListView::search_started() {
  cells_fit_pending_v4_ = true;
  cells_fit_pending_v6_ = true;
  // A new search shows its printers in its own order.
  sorted_order_v4_.clear();
  sorted_order_v6_.clear();
}

void CPrinterListView::fit_columns(AddressFamily family, bool cells) {
  std::map<int, int>& content = family == AddressFamily::kIpv6 ? content_v6_ : content_v4_;
  for (const auto& [column, width] : width_map(family)) {
    if (column >= column_count()) continue;
    int needed = header()->sectionSizeHint(column);
    if (cells) needed = std::max(needed, sizeHintForColumn(column));
    // The measured need can grow but not shrink: a column recorded at 120 stays at 120 when the
    // present rows need 95. This keeps columns from jumping as rows change.
    content[column] = std::max(content[column], needed);
  }
  fit_to_pane();
}

// Collects what each column needs, lets fit_column_widths share out the viewport's width, and
// stores the result both in the family's map and in the view. It runs after every measurement and
// whenever the pane's width changes.
void CPrinterListView::fit_to_pane() {
  if (!initial_update_done_) return;
  const AddressFamily family = model_->family();
  const bool v6 = family == AddressFamily::kIpv6;
  std::map<int, int>& widths = v6 ? widths_v6_ : widths_v4_;
  const std::map<int, int>& start = v6 ? kInitialWidthsV6 : kInitialWidthsV4;
  const std::map<int, int>& content = v6 ? content_v6_ : content_v4_;
  const std::set<int>& user_sized = v6 ? user_sized_v6_ : user_sized_v4_;
  std::vector<int> columns;
  std::vector<ColumnNeed> needs;
  for (const auto& [column, width] : widths) {
    if (column >= column_count()) continue;
    ColumnNeed need;
    need.start = start.at(column);
    need.header = header()->sectionSizeHint(column);
    const auto measured = content.find(column);
    // A column is never taken to need less than its header: a header of 70 with cells measured at
    // 110 gives 110, and with no measurement 70.
    need.content = std::max(need.header, measured == content.end() ? 0 : measured->second);
    need.user_sized = user_sized.contains(column);
    need.user_width = width;
    columns.push_back(column);
    needs.push_back(need);
  }
  const std::vector<int> fitted = fit_column_widths(needs, viewport()->width());
  // The resizes below come from the code and must not mark the columns as sized by the user.
  rebuilding_columns_ = true;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // columns and needs were filled together, so fitted[i] belongs to columns[i], also when
    // columns were left out.
    widths[columns[i]] = fitted[i];
    if (columnWidth(columns[i]) != fitted[i]) setColumnWidth(columns[i], fitted[i]);
  }
  rebuilding_columns_ = false;
}

// Compares the width the delegate asks for with the width the cell has on screen, so icon and
// margins count as well as the text.
bool CPrinterListView::cell_elided(const QModelIndex& index) const {
  if (!index.isValid()) return false;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const int needed = itemDelegateForIndex(index)->sizeHint(option, index).width();
  return needed > visualRect(index).width();
}

bool CPrinterListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) {
    // The base class handles the resize first, so that the fitting afterwards works on a view that
    // already knows its new size.
    const bool handled = QTreeView::viewportEvent(event);
    // The columns follow the room the pane has (a vertical scroll bar
    // coming or going changes it too), as far as the user left them to.
    const auto* resize = static_cast<QResizeEvent*>(event);
    if (resize->size().width() != resize->oldSize().width()) fit_to_pane();
    return handled;
  }
  if (event->type() != QEvent::ToolTip) return QTreeView::viewportEvent(event);
  // A cell cut short shows its whole text; one shown whole needs no tooltip.
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  if (cell_elided(index)) {
    QToolTip::showText(help->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(), visualRect(index));
  } else {
    QToolTip::hideText();
  }
  return true;
}

// Returns the widths the user set and leaves out fitted ones; saving those would turn them into
// fixed choices at the next start.
std::map<int, int> CPrinterListView::user_widths(AddressFamily family) const {
  const bool v6 = family == AddressFamily::kIpv6;
  const std::map<int, int>& widths = v6 ? widths_v6_ : widths_v4_;
  std::map<int, int> sized;
  for (int column : v6 ? user_sized_v6_ : user_sized_v4_) {
    if (const auto it = widths.find(column); it != widths.end()) sized.emplace(column, it->second);
  }
  return sized;
}

// Merely stores the widths. OnInitialUpdate applies them, so a call after it has no effect on the
// columns.
void CPrinterListView::set_user_widths(AddressFamily family, const std::map<int, int>& widths) {
  (family == AddressFamily::kIpv6 ? restored_v6_ : restored_v4_) = widths;
}

// The positions index heard_->records(); one past its end is skipped, as is a printer that has no
// row in this family. The rows go in alongside those already shown instead of replacing the list.
void CPrinterListView::show_heard(const std::vector<std::size_t>& positions) {
  if (heard_ == nullptr || !initial_update_done_ || !images_created_) return;
  const AddressFamily family = model_->family();
  const std::vector<DeviceRecord>& heard = heard_->records();
  const RowStrings strings = RowStrings::load(context_);
  std::vector<PrinterRow> rows;
  rows.reserve(positions.size());
  for (std::size_t position : positions) {
    if (position < heard.size() && has_heard_row(family, heard[position])) {
      rows.push_back(make_heard_row(family, heard[position], strings));
    }
  }
  model_->upsert_rows(std::move(rows));
  // The heard rows widen what they do not fit, as the first fill after a
  // search does; that fill still widens for the checked rows.
  if (family == AddressFamily::kIpv6 ? cells_fit_pending_v6_ : cells_fit_pending_v4_) fit_columns(family, true);
}

void CPrinterListView::show_all_heard() {
  if (heard_ == nullptr) return;
  std::vector<std::size_t> all(heard_->count());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  show_heard(all);
}

// OnUpdate replaces the rows and selects the document's first one, so the printer the user picked
// during the search is noted by MAC beforehand and selected again if the result contains it.
void CPrinterListView::show_search_result() {
  const int selected = selected_row();
  const devlib::MacAddress mac = mac_of_row(selected);
  OnUpdate(nullptr, 0, &document_);
  if (selected < 0 || model_->row_of_mac(mac) < 0) return;
  select_printer(mac);
}

void CPrinterListView::on_column_resized(int column, int /*old_width*/, int new_width) {
  // Resizes made by the code are filtered out here; what remains is the user dragging a header
  // edge, and the column counts as user-sized from then on.
  if (rebuilding_columns_ || !initial_update_done_) return;
  const AddressFamily family = model_->family();
  std::map<int, int>& widths = family == AddressFamily::kIpv6 ? widths_v6_ : widths_v4_;
  auto it = widths.find(column);
  if (it == widths.end()) return;
  it->second = new_width;
  (family == AddressFamily::kIpv6 ? user_sized_v6_ : user_sized_v4_).insert(column);
}

void CPrinterListView::fill_rows(AddressFamily family) {
  if (!images_created_) return;
  setUpdatesEnabled(false);
  const RowStrings strings = RowStrings::load(context_);
  std::vector<PrinterRow> rows;
  for (const DeviceRecord& record : document_.records(family)) {
    if (has_row(family, record)) rows.push_back(make_row(family, record, strings));
  }
  // The rows are put in the remembered order before the model gets them, because remove_rows has
  // reset the proxy's sorting.
  keep_sorted_order(family, rows);
  model_->set_rows(std::move(rows));
  bool& pending = family == AddressFamily::kIpv6 ? cells_fit_pending_v6_ : cells_fit_pending_v4_;
  // The mark stays set while no row is shown, so an empty fill does not use up the one measurement
  // of the cells after a search.
  if (pending && row_count() > 0) {
    fit_columns(family, true);
    pending = false;
  }
  setUpdatesEnabled(true);
}

bool CPrinterListView::has_row(AddressFamily family, const DeviceRecord& record) { return qolmax::has_row(family, record); }

// Ranks rows by their place in the remembered order; printers not in it share the rank
// order.size() and come last. With the order C, A and the rows A, B, C, the ranks are 1, 2 and 0,
// giving C, A, B. The stable sort keeps newcomers in the document's order.
void CPrinterListView::keep_sorted_order(AddressFamily family, std::vector<PrinterRow>& rows) const {
  const std::vector<std::uint64_t>& order = family == AddressFamily::kIpv6 ? sorted_order_v6_ : sorted_order_v4_;
  if (order.empty()) return;
  std::unordered_map<std::uint64_t, std::size_t> rank;
  rank.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) rank.emplace(order[i], i);
  const auto rank_of = [&](const PrinterRow& row) {
    const auto it = rank.find(devlib::mac_key(row.mac));
    return it == rank.end() ? order.size() : it->second;
  };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const PrinterRow& a, const PrinterRow& b) { return rank_of(a) < rank_of(b); });
}

int CPrinterListView::row_count() const { return proxy_->rowCount(); }
int CPrinterListView::column_count() const { return proxy_->columnCount(); }

QString CPrinterListView::cell(int row, int column) const {
  return proxy_->index(row, column).data(Qt::DisplayRole).toString();
}

QString CPrinterListView::header_text(int column) const {
  return proxy_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QIcon CPrinterListView::row_icon(int row) const {
  return proxy_->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
}

// A row that does not exist, such as -1, clears the selection. Otherwise the row becomes both
// current and the sole selected one, which is what selected_row looks at first.
void CPrinterListView::select_row(int row) {
  const QModelIndex index = proxy_->index(row, 0);
  if (!index.isValid()) {
    selectionModel()->clearSelection();
    return;
  }
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The current row wins if it is selected. A Ctrl+click can leave the current row unselected; then
// the topmost selected row is taken, so 7, 3 and 5 give 3. Without a selection the result is -1.
int CPrinterListView::selected_row() const {
  const QModelIndex current = currentIndex();
  if (current.isValid() && selectionModel()->isRowSelected(current.row(), QModelIndex())) return current.row();
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return -1;
  int first = rows.front().row();
  for (const QModelIndex& index : rows) first = std::min(first, index.row());
  return first;
}

bool CPrinterListView::row_searching(int row) const {
  return proxy_->index(row, 0).data(PrinterTableModel::kSearchingRole).toBool();
}

bool CPrinterListView::row_selected(int row) const {
  return selectionModel()->isRowSelected(row, QModelIndex());
}

devlib::MacAddress CPrinterListView::mac_of_row(int row) const {
  devlib::MacAddress mac{};
  const QByteArray bytes = proxy_->index(row, 0).data(PrinterTableModel::kMacRole).toByteArray();
  // A row that does not exist yields no bytes, and the zero-filled address is returned. The test
  // also keeps the copy within the array.
  if (bytes.size() != static_cast<qsizetype>(mac.size())) return mac;
  std::copy(bytes.begin(), bytes.end(), mac.begin());
  return mac;
}

const devlib::DeviceRecord* CPrinterListView::selected_record() const {
  const int row = selected_row();
  // A heard printer is not checked yet: no command acts on it.
  if (row < 0 || row_searching(row)) return nullptr;
  // Looked up by MAC, since a row number here says nothing about the record's place in the
  // document.
  return document_.find_record(document_.shown_family(), mac_of_row(row));
}

void CPrinterListView::select_printer(const devlib::MacAddress& mac) {
  const int source = model_->row_of_mac(mac);
  if (source < 0) {
    // A printer absent from the model clears the selection, so no command acts on another printer
    // in its stead.
    select_row(-1);
    return;
  }
  // A printer the filter hides leaves the commands on the first row shown, as after a fill.
  const int shown = proxy_->mapFromSource(model_->index(source, 0)).row();
  select_row(shown >= 0 ? shown : 0);
}

void CPrinterListView::sort_by_column(int column) {
  // One direction serves all columns and flips with every call, so sorting by a different column
  // also changes it.
  sort_direction_ = sort_direction_ == 1 ? 2 : 1;
  setUpdatesEnabled(false);
  proxy_->sort_rows(column, sort_direction_ == 1);
  setUpdatesEnabled(true);
  // The order holds for later rebuilds of the family; the rows a running
  // search has heard are not its result, which comes in its own order.
  if (heard_ != nullptr) return;
  std::vector<std::uint64_t>& order = model_->family() == AddressFamily::kIpv6 ? sorted_order_v6_ : sorted_order_v4_;
  order.clear();
  order.reserve(static_cast<std::size_t>(row_count()));
  // MAC keys are stored instead of row numbers, because a rebuild numbers the rows afresh.
  for (int row = 0; row < row_count(); ++row) order.push_back(devlib::mac_key(mac_of_row(row)));
}

// Returns null, meaning no menu, when no checked printer is selected or its address status is
// kReachWritten; the caller has to test for it. The items send command_asked and carry out nothing
// themselves.
std::unique_ptr<QMenu> CPrinterListView::build_context_menu() {
  const DeviceRecord* record = selected_record();
  if (record == nullptr || record->address_status == devlib::kReachWritten) return nullptr;
  auto menu = std::make_unique<QMenu>(this);
  struct Item {
    int item;
    int text;
    int command;
  };
  static constexpr std::array<Item, 3> kItems = {{
      {res::cmd::kContextProtocolSettings, res::str::kContextProtocolSettings, res::cmd::kProtocolSettings},
      {res::cmd::kContextChangePassword, res::str::kContextChangePassword, res::cmd::kChangePassword},
      {res::cmd::kContextOpenWebPage, res::str::kContextOpenWebPage, res::cmd::kOpenWebPage},
  }};
  for (const Item& entry : kItems) {
    QAction* action = menu->addAction(context_.string(entry.text));
    action->setObjectName(QStringLiteral("id_%1").arg(entry.item));
    // Without an availability callback the items are all enabled.
    action->setEnabled(!command_available_ || command_available_(entry.command));
    const int command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { emit command_asked(command); });
  }
  return menu;
}

void CPrinterListView::set_pane_active(bool active) {
  // A repeated call must stop here: a second call with false would save the grey palette as
  // active_palette_, and the normal colours would be lost.
  if (pane_active_ == active) return;
  pane_active_ = active;
  if (active) {
    setPalette(active_palette_);
    return;
  }
  active_palette_ = palette();
  // The grey of a selection nothing acts on, whatever the window's state.
  QPalette inactive = active_palette_;
  QColor grey = active_palette_.color(QPalette::Disabled, QPalette::Highlight);
  // Where the palette gives a disabled selection the same colour as an active one, the two panes
  // would look alike, so a darker shade of the button colour is used instead.
  if (grey == active_palette_.color(QPalette::Active, QPalette::Highlight)) {
    grey = active_palette_.color(QPalette::Active, QPalette::Button).darker(115);
  }
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    inactive.setColor(group, QPalette::Highlight, grey);
    inactive.setColor(group, QPalette::HighlightedText, active_palette_.color(QPalette::Active, QPalette::Text));
  }
  setPalette(inactive);
}

void CPrinterListView::contextMenuEvent(QContextMenuEvent* event) { emit context_menu_asked(event->globalPos()); }

}  // namespace qolmax
