#include "app/printer_list_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTimerEvent>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/list_copy.h"
#include "app/main_frame.h"
#include "app/printer_filter.h"
#include "app/printer_row.h"
#include "app/printer_sort_proxy.h"
#include "app/printer_table_model.h"
#include "app/qolmax_doc.h"
#include "resources/command_ids.h"
#include "resources/icon_numbers.h"
#include "resources/string_numbers.h"
#include "widgets/resource_module.h"

namespace qolmax {
namespace {

using devlib::AddressFamily;
using devlib::DeviceRecord;
using devlib::FoundDevice;

constexpr int kStartTimerPeriodMs = 10;

const std::map<int, int> kInitialWidthsV4 = {{0, 140}, {1, 80}, {2, 90}, {3, 140}, {4, 120}, {5, 60}, {6, 140}};
const std::map<int, int> kInitialWidthsV6 = {{0, 140}, {1, 80}, {2, 90}, {3, 140},
                                             {4, 180}, {5, 60}, {6, 60}, {7, 140}};

}  // namespace

CPrinterListView::CPrinterListView(CQolmaxDoc& document, CMainFrame& frame, QWidget* parent)
    : QTreeView(parent), document_(document), frame_(frame) {
  model_ = new PrinterTableModel(this);
  proxy_ = new PrinterSortProxy(this);
  proxy_->set_printer_model(model_);
  setModel(proxy_);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  // Several rows for copy and export; the commands act on the current one.
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setFrameShape(QFrame::NoFrame);
  setSortingEnabled(false);
  setIconSize(QSize(16, 16));
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  connect(header(), &QHeaderView::sectionClicked, this, &CPrinterListView::sort_by_column);
  connect(header(), &QHeaderView::sectionResized, this, &CPrinterListView::on_column_resized);
  document_.add_view(this);
}

CPrinterListView::~CPrinterListView() { document_.remove_view(this); }

void CPrinterListView::remove_rows() {
  // The next rows come in the document's order, whatever order the last
  // ones were sorted in.
  proxy_->sort_rows(-1, true);
  model_->clear_rows();
}

void CPrinterListView::OnInitialUpdate() {
  remove_rows();
  if (const ResourceModule* module = current_module()) {
    model_->set_images({module->icon(res::icon::kListImage0), module->icon(res::icon::kListImage1),
                        module->icon(res::icon::kListImage2), module->icon(res::icon::kListImage3)});
  }
  images_created_ = true;  // an icon the module lacks shows as no image
  widths_v4_ = kInitialWidthsV4;
  widths_v6_ = kInitialWidthsV6;
  initial_update_done_ = true;
  build_columns(frame_.shown_family());
  start_timer_ = startTimer(kStartTimerPeriodMs);
  if (start_timer_ == 0) {
    remove_rows();
    frame_.start_search(nullptr);
  }
}

void CPrinterListView::timerEvent(QTimerEvent* event) {
  if (start_timer_ != 0 && event->timerId() == start_timer_ && isVisible()) {
    killTimer(start_timer_);
    start_timer_ = 0;
    remove_rows();
    frame_.start_search(nullptr);
    return;
  }
  QTreeView::timerEvent(event);
}

void CPrinterListView::OnUpdate(QObject* /*sender*/, int hint, CQolmaxDoc* hint_object) {
  remove_rows();
  if (hint_object == nullptr || !initial_update_done_) return;
  const AddressFamily family = hint_object->shown_family();
  build_columns(family);
  if (frame_.searching()) {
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
      selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
  }
  frame_.set_status_text(count_text());
  frame_.update_command_availability();
}

void CPrinterListView::set_filter_text(const QString& text) {
  const devlib::MacAddress selected_mac = mac_of_row(selected_row());
  const bool had_selection = selected_row() >= 0;
  setUpdatesEnabled(false);
  proxy_->set_filter(PrinterFilter(text));
  setUpdatesEnabled(true);
  // A selected row the filter hid is gone from the selection; the commands
  // then act on the first row shown, as after a fill.
  if (selected_row() < 0 && row_count() > 0) {
    const int source = had_selection ? model_->row_of_mac(selected_mac) : -1;
    const int shown = source >= 0 ? proxy_->mapFromSource(model_->index(source, 0)).row() : -1;
    select_row(shown >= 0 ? shown : 0);
  }
  if (!frame_.searching()) frame_.set_status_text(count_text());
  frame_.update_command_availability();
}

bool CPrinterListView::filtering() const { return proxy_->filtering(); }

int CPrinterListView::unfiltered_row_count() const { return model_->rowCount(); }

QString CPrinterListView::count_text() const {
  const ResourceModule* module = current_module();
  if (module == nullptr) return {};
  if (!filtering()) return module->count_string(res::str::kStatusBarPrintersShown, row_count());
  return module->count_string(res::str::kStatusBarPrintersFiltered, unfiltered_row_count())
      .replace(QStringLiteral("%1"), QString::number(row_count()));
}

std::vector<int> CPrinterListView::chosen_rows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  if (rows.empty() && currentIndex().isValid()) rows.push_back(currentIndex().row());
  return rows;
}

void CPrinterListView::copy_rows() {
  const std::vector<int> rows = chosen_rows();
  if (rows.empty()) return;
  QGuiApplication::clipboard()->setText(rows_as_text(*proxy_, rows));
}

void CPrinterListView::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) {
    copy_rows();
    event->accept();
    return;
  }
  QTreeView::keyPressEvent(event);
}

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

void CPrinterListView::search_started() {
  cells_fit_pending_v4_ = true;
  cells_fit_pending_v6_ = true;
}

void CPrinterListView::fit_columns(AddressFamily family, bool cells) {
  std::map<int, int>& widths = family == AddressFamily::kIpv6 ? widths_v6_ : widths_v4_;
  const std::set<int>& user_sized = family == AddressFamily::kIpv6 ? user_sized_v6_ : user_sized_v4_;
  rebuilding_columns_ = true;
  for (auto& [column, width] : widths) {
    if (column >= column_count() || user_sized.count(column) != 0) continue;
    int needed = header()->sectionSizeHint(column);
    if (cells) needed = std::max(needed, sizeHintForColumn(column));
    if (needed <= width) continue;
    width = needed;
    setColumnWidth(column, width);
  }
  rebuilding_columns_ = false;
}

void CPrinterListView::show_heard(const std::vector<std::size_t>& positions) {
  if (!frame_.searching() || !initial_update_done_ || !images_created_) return;
  const AddressFamily family = model_->family();
  const std::vector<DeviceRecord>& heard = frame_.heard_printers().records();
  const RowStrings strings = RowStrings::load();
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
  std::vector<std::size_t> all(frame_.heard_printers().count());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  show_heard(all);
}

void CPrinterListView::show_search_result() {
  const int selected = selected_row();
  const devlib::MacAddress mac = mac_of_row(selected);
  OnUpdate(nullptr, 0, &document_);
  if (selected < 0) return;
  const int source = model_->row_of_mac(mac);
  if (source < 0) return;
  select_row(proxy_->mapFromSource(model_->index(source, 0)).row());
}

void CPrinterListView::on_column_resized(int column, int /*old_width*/, int new_width) {
  if (rebuilding_columns_ || !initial_update_done_) return;
  std::map<int, int>& widths = frame_.shown_family() == AddressFamily::kIpv6 ? widths_v6_ : widths_v4_;
  auto it = widths.find(column);
  if (it == widths.end()) return;
  it->second = new_width;
  (frame_.shown_family() == AddressFamily::kIpv6 ? user_sized_v6_ : user_sized_v4_).insert(column);
}

void CPrinterListView::fill_rows(AddressFamily family) {
  if (!images_created_) return;
  setUpdatesEnabled(false);
  const RowStrings strings = RowStrings::load();
  std::vector<PrinterRow> rows;
  for (const FoundDevice* node = document_.first_found(family); node != nullptr; node = node->next) {
    if (has_row(family, node->record)) rows.push_back(make_row(family, node->record, strings));
  }
  model_->set_rows(std::move(rows));
  bool& pending = family == AddressFamily::kIpv6 ? cells_fit_pending_v6_ : cells_fit_pending_v4_;
  if (pending && row_count() > 0) {
    fit_columns(family, true);
    pending = false;
  }
  setUpdatesEnabled(true);
}

bool CPrinterListView::has_row(AddressFamily family, const DeviceRecord& record) { return qolmax::has_row(family, record); }

int CPrinterListView::row_of_record(CQolmaxDoc& document, AddressFamily family, const DeviceRecord& key) {
  int row = 0;
  for (const FoundDevice* node = document.first_found(family); node != nullptr; node = node->next) {
    if (!has_row(family, node->record)) continue;
    if (devlib::same_mac(node->record, key)) return row;
    ++row;
  }
  return -1;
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

void CPrinterListView::select_row(int row) {
  const QModelIndex index = proxy_->index(row, 0);
  if (!index.isValid()) {
    selectionModel()->clearSelection();
    return;
  }
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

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
  if (bytes.size() != static_cast<qsizetype>(mac.size())) return mac;
  std::copy(bytes.begin(), bytes.end(), mac.begin());
  return mac;
}

devlib::DeviceRecord* CPrinterListView::selected_record() const {
  const int row = selected_row();
  // A heard printer is not checked yet: no command acts on it.
  if (row < 0 || row_searching(row)) return nullptr;
  DeviceRecord key{};
  key.mac_address = mac_of_row(row);
  return document_.find_record(document_.shown_family(), key);
}

void CPrinterListView::sort_by_column(int column) {
  sort_direction_ = sort_direction_ == 1 ? 2 : 1;
  setUpdatesEnabled(false);
  proxy_->sort_rows(column, sort_direction_ == 1);
  setUpdatesEnabled(true);
  follow_row_order();
}

void CPrinterListView::follow_row_order() {
  FoundDevice*& head = document_.found_list(document_.shown_family());
  std::vector<FoundDevice*> nodes;
  for (FoundDevice* node = head; node != nullptr; node = node->next) nodes.push_back(node);
  if (nodes.empty()) return;
  if (!rows_first(nodes)) move_each_row_node(nodes);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i]->prev = i == 0 ? nullptr : nodes[i - 1];
    nodes[i]->next = i + 1 < nodes.size() ? nodes[i + 1] : nullptr;
  }
  head = nodes.front();
}

// Moving each row's node to the row's position in turn leaves the rows'
// nodes first, in row order, and the nodes without a row after them in
// their old order, whenever every row has a node: that result, in linear
// time. False (nodes untouched) when a row has none.
bool CPrinterListView::rows_first(std::vector<FoundDevice*>& nodes) const {
  std::unordered_map<std::uint64_t, FoundDevice*> by_mac;
  by_mac.reserve(nodes.size());
  for (FoundDevice* node : nodes) by_mac.emplace(devlib::mac_key(node->record.mac_address), node);
  std::vector<FoundDevice*> ordered;
  ordered.reserve(nodes.size());
  std::unordered_set<const FoundDevice*> placed;
  for (int row = 0; row < row_count(); ++row) {
    const auto it = by_mac.find(devlib::mac_key(mac_of_row(row)));
    if (it == by_mac.end() || !placed.insert(it->second).second) return false;
    ordered.push_back(it->second);
  }
  for (FoundDevice* node : nodes) {
    if (placed.count(node) == 0) ordered.push_back(node);
  }
  nodes = std::move(ordered);
  return true;
}

void CPrinterListView::move_each_row_node(std::vector<FoundDevice*>& nodes) const {
  for (int row = 0; row < row_count(); ++row) {
    const std::uint64_t key = devlib::mac_key(mac_of_row(row));
    auto it = std::find_if(nodes.begin(), nodes.end(),
                           [&](const FoundDevice* node) { return devlib::mac_key(node->record.mac_address) == key; });
    // The head stays where it is, as the list's own re-linking leaves it.
    if (it == nodes.end() || it == nodes.begin()) continue;
    FoundDevice* node = *it;
    nodes.erase(it);
    const auto position = std::min(static_cast<std::size_t>(row), nodes.size());
    nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(position), node);
  }
}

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
    QAction* action = menu->addAction(load_string(entry.text));
    action->setObjectName(QStringLiteral("id_%1").arg(entry.item));
    // 207 needs no more than a free frame and the checks above; the other two
    // follow their command's rule.
    const bool available = entry.command == res::cmd::kProtocolSettings
                               ? !frame_.settings_busy()
                               : frame_.command_available(entry.command);
    action->setEnabled(available);
    const int command = entry.command;
    connect(action, &QAction::triggered, &frame_, [this, command] { frame_.dispatch_command(command); });
  }
  return menu;
}

void CPrinterListView::contextMenuEvent(QContextMenuEvent* event) {
  std::unique_ptr<QMenu> menu = build_context_menu();
  if (!menu) return;
  menu->exec(event->globalPos());
}

}  // namespace qolmax
