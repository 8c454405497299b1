#include "app/printer_list_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTimerEvent>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/main_frame.h"
#include "widgets/printer_text.h"
#include "app/qolmax_doc.h"
#include "widgets/resource_module.h"
#include "resources/command_ids.h"
#include "resources/icon_numbers.h"
#include "resources/string_numbers.h"

namespace qolmax {
namespace {

using devlib::DeviceRecord;
using devlib::FoundDevice;

int g_sort_direction = 1;  // one value for every column and both families

constexpr int kStartTimerPeriodMs = 10;
constexpr int kRowNumberRole = Qt::UserRole;

// Image numbers of the status images (icons 120, 122, 119, 125).
constexpr int kImageAnswers = 0;
constexpr int kImageWritten = 1;
constexpr int kImageNoAnswer = 2;
constexpr int kImageShared = 3;

constexpr std::array<int, 7> kIpv4Headers = {res::str::kColumnDeviceName, res::str::kColumnStatus,
                                             res::str::kColumnProductName, res::str::kColumnLocation,
                                             res::str::kColumnIpAddress,   res::str::kColumnAddressMethod,
                                             res::str::kColumnMacAddress};
constexpr std::array<int, 8> kIpv6Headers = {res::str::kColumnDeviceName,  res::str::kColumnStatus,
                                             res::str::kColumnProductName, res::str::kColumnLocation,
                                             res::str::kColumnIpAddress,   res::str::kColumnAddressMethod,
                                             res::str::kColumnIpv6Enabled, res::str::kColumnMacAddress};
const std::map<int, int> kInitialWidthsV4 = {{0, 140}, {1, 80}, {2, 90}, {3, 140}, {4, 120}, {5, 60}, {6, 140}};
const std::map<int, int> kInitialWidthsV6 = {{0, 140}, {1, 80}, {2, 90}, {3, 140},
                                             {4, 180}, {5, 60}, {6, 60}, {7, 140}};

std::uint64_t mac_key(const devlib::MacAddress& mac) {
  std::uint64_t key = 0;
  for (std::uint8_t byte : mac) key = key << 8 | byte;
  return key;
}

QString mac_text(const devlib::MacAddress& mac) {
  return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

// The status column text for a status byte.
QString status_text(std::uint8_t status) {
  switch (status) {
    case devlib::kReachNoAnswer:
    case devlib::kReachSlpSilent: return load_string(res::str::kStatusNoAnswer);
    case devlib::kReachDuplicate: return load_string(res::str::kStatusAddressShared);
    case devlib::kReachAnswers: return load_string(res::str::kStatusAnswers);
    case devlib::kReachWritten: return load_string(res::str::kStatusWritten);
    default: return {};
  }
}

QString name_text(const DeviceRecord& record) {
  return printer_field(record.machine_name, record.machine_name_charset).left(CPrinterListView::kNameLimit);
}

QString location_text(const DeviceRecord& record) {
  return printer_field(record.location, record.location_charset).left(CPrinterListView::kNameLimit);
}

int hex_digit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return 255;
}

// Byte-wise, case-sensitive, no numeric order.
int compare_cells(const QString& a, const QString& b) {
  const std::string x = a.left(CPrinterListView::kCellTextLimit).toStdString();
  const std::string y = b.left(CPrinterListView::kCellTextLimit).toStdString();
  const int c = x.compare(y);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

CPrinterListView::CPrinterListView(CQolmaxDoc& document, CMainFrame& frame, QWidget* parent)
    : QTreeWidget(parent), document_(document), frame_(frame) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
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

int CPrinterListView::sort_direction() { return g_sort_direction; }
void CPrinterListView::reset_sort_direction_for_test() { g_sort_direction = 1; }

void CPrinterListView::remove_rows() { clear(); }

void CPrinterListView::OnInitialUpdate() {
  remove_rows();
  if (const ResourceModule* module = current_module()) {
    images_ = {module->icon(res::icon::kListImage0), module->icon(res::icon::kListImage1),
               module->icon(res::icon::kListImage2), module->icon(res::icon::kListImage3)};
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
  QTreeWidget::timerEvent(event);
}

void CPrinterListView::OnUpdate(QObject* /*sender*/, int hint, CQolmaxDoc* hint_object) {
  remove_rows();
  if (hint_object == nullptr || !initial_update_done_) return;
  const devlib::AddressFamily family = hint_object->shown_family();
  build_columns(family);
  if (frame_.searching()) return;
  fill_rows(family);
  if (QTreeWidgetItem* item = topLevelItem(hint)) {
    selectionModel()->select(indexFromItem(item), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  frame_.set_status_text(current_module() != nullptr
                             ? current_module()->count_string(res::str::kStatusBarPrintersShown, row_count())
                             : QString());
  frame_.update_command_availability();
}

void CPrinterListView::build_columns(devlib::AddressFamily family) {
  setUpdatesEnabled(false);
  rebuilding_columns_ = true;
  setColumnCount(0);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  QStringList headers;
  if (family == devlib::AddressFamily::kIpv6) {
    for (int number : kIpv6Headers) headers << load_string(number);
  } else {
    for (int number : kIpv4Headers) headers << load_string(number);
  }
  setColumnCount(static_cast<int>(headers.size()));
  setHeaderLabels(headers);
  for (int column = 0; column < headers.size(); ++column) {
    headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
  }
  const std::map<int, int>& widths = width_map(family);
  for (const auto& [column, width] : widths) {
    if (column < columnCount()) setColumnWidth(column, width);
  }
  rebuilding_columns_ = false;
  fit_columns(family, false);
  setUpdatesEnabled(true);
}

void CPrinterListView::search_started() {
  cells_fit_pending_v4_ = true;
  cells_fit_pending_v6_ = true;
}

void CPrinterListView::fit_columns(devlib::AddressFamily family, bool cells) {
  std::map<int, int>& widths = family == devlib::AddressFamily::kIpv6 ? widths_v6_ : widths_v4_;
  const std::set<int>& user_sized = family == devlib::AddressFamily::kIpv6 ? user_sized_v6_ : user_sized_v4_;
  rebuilding_columns_ = true;
  for (auto& [column, width] : widths) {
    if (column >= columnCount() || user_sized.count(column) != 0) continue;
    int needed = header()->sectionSizeHint(column);
    if (cells) needed = std::max(needed, sizeHintForColumn(column));
    if (needed <= width) continue;
    width = needed;
    setColumnWidth(column, width);
  }
  rebuilding_columns_ = false;
}

void CPrinterListView::on_column_resized(int column, int /*old_width*/, int new_width) {
  if (rebuilding_columns_ || !initial_update_done_) return;
  const devlib::AddressFamily family = frame_.shown_family();
  std::map<int, int>& widths = family == devlib::AddressFamily::kIpv6 ? widths_v6_ : widths_v4_;
  auto it = widths.find(column);
  if (it == widths.end()) return;
  it->second = new_width;
  (family == devlib::AddressFamily::kIpv6 ? user_sized_v6_ : user_sized_v4_).insert(column);
}

void CPrinterListView::fill_rows(devlib::AddressFamily family) {
  if (!images_created_) return;
  setUpdatesEnabled(false);
  for (const FoundDevice* node = document_.found_list(family); node != nullptr; node = node->next) {
    if (!has_row(family, node->record)) continue;
    if (family == devlib::AddressFamily::kIpv6) {
      add_ipv6_row(node->record);
    } else {
      add_ipv4_row(node->record);
    }
  }
  bool& pending = family == devlib::AddressFamily::kIpv6 ? cells_fit_pending_v6_ : cells_fit_pending_v4_;
  if (pending && row_count() > 0) {
    fit_columns(family, true);
    pending = false;
  }
  setUpdatesEnabled(true);
}

bool CPrinterListView::has_row(devlib::AddressFamily family, const DeviceRecord& record) {
  return family != devlib::AddressFamily::kIpv6 || record.ipv6_enabled != devlib::kIpv6NotPresent;
}

int CPrinterListView::row_of_record(CQolmaxDoc& document, devlib::AddressFamily family, const DeviceRecord& key) {
  int row = 0;
  for (const FoundDevice* node = document.found_list(family); node != nullptr; node = node->next) {
    if (!has_row(family, node->record)) continue;
    if (devlib::same_mac(node->record, key)) return row;
    ++row;
  }
  return -1;
}

void CPrinterListView::add_row(const QStringList& texts, int image) {
  auto* item = new QTreeWidgetItem(texts);  // the list owns it once added
  item->setIcon(0, images_[static_cast<std::size_t>(image)]);
  addTopLevelItem(item);
}

void CPrinterListView::add_ipv4_row(const DeviceRecord& r) {
  const bool named = r.address_status >= devlib::kReachDuplicate && r.address_status <= devlib::kReachWritten;
  const bool address_hidden = r.address_status == devlib::kReachWritten && r.ipv4_method_flags != 0;
  const QStringList texts = {
      named ? name_text(r) : mac_text(r.mac_address),
      status_text(r.address_status),
      printer_field(r.product_name),
      named ? location_text(r) : QString(),
      address_hidden ? QString() : printer_field(r.ipv4_address),
      load_string(r.ipv4_method_flags == 0 ? res::str::kMethodFixed : res::str::kMethodAutomatic),
      mac_text(r.mac_address),
  };
  int image = kImageAnswers;
  switch (r.address_status) {
    case devlib::kReachNoAnswer:
    case devlib::kReachSlpSilent: image = kImageNoAnswer; break;
    case devlib::kReachDuplicate: image = kImageShared; break;
    case devlib::kReachWritten: image = kImageWritten; break;
    default: break;
  }
  add_row(texts, image);
}

void CPrinterListView::add_ipv6_row(const DeviceRecord& r) {
  const bool named = r.ipv6_reach == devlib::kReachAnswers || r.ipv6_reach == devlib::kReachWritten;
  QString address;
  if (r.address_status != devlib::kReachWritten) {
    address = printer_field(r.ipv6_access_address);
  } else if (r.ipv6_manual_enabled == devlib::kSwitchOn && r.ipv6_stateless_enabled != devlib::kSwitchOn &&
             r.dhcpv6_enabled != devlib::kSwitchOn) {
    address = printer_field(r.ipv6_manual_address);
  }
  QString method;
  if (r.ipv6_enabled == devlib::kSwitchOn) {
    method = load_string(r.ipv6_auto_flag == 0 ? res::str::kMethodFixed : res::str::kMethodAutomatic);
  }
  const QStringList texts = {
      named ? name_text(r) : mac_text(r.mac_address),
      status_text(r.ipv6_reach),
      printer_field(r.product_name),
      named ? location_text(r) : QString(),
      address,
      method,
      load_string(r.ipv6_enabled == devlib::kSwitchOn ? res::str::kIpv6EnabledYes : res::str::kIpv6EnabledNo),
      mac_text(r.mac_address),
  };
  int image = kImageAnswers;
  switch (r.ipv6_reach) {
    case devlib::kReachWritten: image = kImageWritten; break;
    case devlib::kReachNoAnswer: image = kImageNoAnswer; break;
    case devlib::kReachDuplicate: image = kImageShared; break;
    default: break;
  }
  add_row(texts, image);
}

QString CPrinterListView::cell(int row, int column) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item != nullptr ? item->text(column) : QString();
}

devlib::MacAddress CPrinterListView::mac_of_row(int row) const {
  QString text = cell(row, 7).left(kNameLimit);
  if (text.isEmpty()) text = cell(row, 6).left(kNameLimit);
  devlib::MacAddress mac{};
  if (text.isEmpty()) return mac;
  for (std::size_t i = 0; i < mac.size(); ++i) {
    const auto pos = static_cast<qsizetype>(i * 3);
    const int high = pos < text.size() ? hex_digit(text[pos]) : 255;
    const int low = pos + 1 < text.size() ? hex_digit(text[pos + 1]) : 255;
    mac[i] = static_cast<std::uint8_t>((high * 16 + low) & 0xFF);
  }
  return mac;
}

devlib::DeviceRecord* CPrinterListView::selected_record() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return nullptr;
  DeviceRecord key{};
  key.mac_address = mac_of_row(indexOfTopLevelItem(selected.front()));
  return document_.find_record(document_.shown_family(), key);
}

void CPrinterListView::sort_by_column(int column) {
  const int rows = row_count();
  for (int i = 0; i < rows; ++i) topLevelItem(i)->setData(0, kRowNumberRole, i);
  g_sort_direction = g_sort_direction == 1 ? 2 : 1;
  const bool ascending = g_sort_direction == 1;

  QTreeWidgetItem* selected = selectedItems().isEmpty() ? nullptr : selectedItems().front();
  std::vector<QTreeWidgetItem*> items;
  items.reserve(static_cast<std::size_t>(rows));
  setUpdatesEnabled(false);
  while (topLevelItemCount() > 0) items.push_back(takeTopLevelItem(0));
  std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
    const int c = compare_cells(a->text(column), b->text(column));
    return ascending ? c < 0 : c > 0;
  });
  for (QTreeWidgetItem* item : items) addTopLevelItem(item);
  if (selected != nullptr) {
    selectionModel()->select(indexFromItem(selected), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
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
  for (FoundDevice* node : nodes) by_mac.emplace(mac_key(node->record.mac_address), node);
  std::vector<FoundDevice*> ordered;
  ordered.reserve(nodes.size());
  std::unordered_set<const FoundDevice*> placed;
  for (int row = 0; row < row_count(); ++row) {
    const auto it = by_mac.find(mac_key(mac_of_row(row)));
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
    DeviceRecord key{};
    key.mac_address = mac_of_row(row);
    auto it = std::find_if(nodes.begin(), nodes.end(),
                           [&](const FoundDevice* node) { return devlib::same_mac(node->record, key); });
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
