#include "app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <system_error>

#include "widgets/dialog_template.h"
#include "widgets/event_pump.h"
#include "app/help_window.h"
#include "widgets/language_selection.h"
#include "widgets/window_context.h"
#include "app/ip_type_tree_view.h"
#include "app/list_export.h"
#include "app/list_pane.h"
#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"
#include "widgets/resource_module.h"
#include "app/search_address_store.h"
#include "app/web_page.h"
#include "widgets/window_context.h"
#include "widgets/window_thread.h"
#include "dialogs/close_progress_event.h"
#include "dialogs/dlg_discover_progress.h"
#include "dialogs/dlg_search_setting.h"
#include "dialogs/dlg_setting_progress.h"
#include "dialogs/dlg_waiting_progress.h"
#include "ops/search_run.h"
#include "ops/settings_file_check.h"
#include "ops/window_library.h"
#include "resources/command_ids.h"
#include "resources/icon_numbers.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"

namespace qolmax {
namespace {

constexpr int kTreeInitialWidth = 90;
constexpr std::chrono::milliseconds kClosePumpSlice{20};
constexpr const char* kFirewallHelpPage = "firewall.html";
constexpr const char* kAddressesHelpPage = "addresses.html";

}  // namespace

CMainFrame::Hooks CMainFrame::library_hooks() {
  CMainFrame::Hooks hooks;
  hooks.search = ops::library_search();
  hooks.load_addresses = load_search_addresses;
  hooks.save_addresses = save_search_addresses;
  hooks.load_view_state = load_view_state;
  hooks.save_view_state = save_view_state;
  hooks.firewall_check = [] { return ops::detect_firewall_kind(ops::system_firewall_probes()); };
  hooks.settings_warnings = ops::last_search_settings_warnings;
  hooks.help_file = [] {
    // The help follows the same language setting as the module.
    return program_directory().value_or(QString()) + help_file_name(select_language());
  };
  hooks.search_request_cap_reached = ops::search_request_cap_reached;
  hooks.search_find_cap_reached = ops::search_find_cap_reached;
  hooks.ipv6_usable = [] { return ops::check_host(ops::HostCheck::kIpv6Usable); };
  hooks.device_calls = ops::real_library_calls();
  hooks.start_worker = [](std::function<void()> work) { return std::thread(std::move(work)); };
  return hooks;
}

QSize main_frame_size(QSize screen) { return {screen.width() / 7 * 5 + 30, screen.height() / 7 * 5}; }

CMainFrame::CMainFrame(const WindowContext& context, CQolmaxDoc& document, QWidget* parent)
    : QMainWindow(parent), context_(context), document_(document), hooks_(library_hooks()) {
  ops::clear_cancel_request();
}

CMainFrame::~CMainFrame() {
  // However the program ends (the window closed, the application told to
  // quit, a signal), a search still running is cancelled first: waiting for
  // it to run its course would keep a quitting program alive for a minute.
  closing_ = true;
  if (search_worker_running()) ops::request_cancel();
  wait_for_search_worker();
  if (waiting_worker_.joinable()) waiting_worker_.join();
}

void CMainFrame::set_hooks(Hooks hooks) {
  if (hooks.search) hooks_.search = std::move(hooks.search);
  if (hooks.firewall_check) hooks_.firewall_check = std::move(hooks.firewall_check);
  if (hooks.settings_warnings) hooks_.settings_warnings = std::move(hooks.settings_warnings);
  if (hooks.load_addresses) hooks_.load_addresses = std::move(hooks.load_addresses);
  if (hooks.save_addresses) hooks_.save_addresses = std::move(hooks.save_addresses);
  if (hooks.load_view_state) hooks_.load_view_state = std::move(hooks.load_view_state);
  if (hooks.save_view_state) hooks_.save_view_state = std::move(hooks.save_view_state);
  if (hooks.help_file) hooks_.help_file = std::move(hooks.help_file);
  if (hooks.choose_table) hooks_.choose_table = std::move(hooks.choose_table);
  if (hooks.choose_export_path) hooks_.choose_export_path = std::move(hooks.choose_export_path);
  if (hooks.search_request_cap_reached) hooks_.search_request_cap_reached = std::move(hooks.search_request_cap_reached);
  if (hooks.search_find_cap_reached) hooks_.search_find_cap_reached = std::move(hooks.search_find_cap_reached);
  if (hooks.ipv6_usable) hooks_.ipv6_usable = std::move(hooks.ipv6_usable);
  if (hooks.device_calls) hooks_.device_calls = std::move(hooks.device_calls);
  if (hooks.start_worker) hooks_.start_worker = std::move(hooks.start_worker);
}

bool CMainFrame::create() {
  const ResourceModule* module = context_.module();
  if (module == nullptr || !module->install_menu(res::tpl::kMainMenu, *this)) return false;
  if (hooks_.load_addresses) search_settings_.addresses = hooks_.load_addresses();
  if (hooks_.load_view_state) restored_state_ = hooks_.load_view_state();
  resize(first_window_size());
  setStatusBar(new QStatusBar(this));  // owned by the frame
  statusBar()->setSizeGripEnabled(true);
  status_label_ = new QLabel(statusBar());  // owned by the status bar
  status_label_->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(status_label_, 1);
  setWindowIcon(module->icon(res::icon::kMainWindow));

  splitter_ = new QSplitter(Qt::Horizontal, this);  // the frame owns it as central widget
  splitter_->setChildrenCollapsible(false);
  tree_ = new CIPTypeTreeView(context_, document_, splitter_);
  list_ = new CPrinterListView(context_, document_, splitter_);
  list_pane_ = new ListPane(list_, context_.string(res::str::kFilterPlaceholder), splitter_);
  splitter_->addWidget(tree_);
  splitter_->addWidget(list_pane_);
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({kTreeInitialWidth, qMax(width() - kTreeInitialWidth, kTreeInitialWidth)});
  setCentralWidget(splitter_);
  tree_->installEventFilter(this);
  list_->installEventFilter(this);
  list_->set_user_widths(devlib::AddressFamily::kIpv4, restored_state_.column_widths_v4);
  list_->set_user_widths(devlib::AddressFamily::kIpv6, restored_state_.column_widths_v6);

  // The title is the program's name alone; the document has none.
  setWindowTitle(module->string(res::str::kAppTitle));
  connect_commands();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == nullptr) return;
    if (now == tree_ || tree_->isAncestorOf(now)) set_active_pane(Pane::Tree);
    if (now == list_ || list_->isAncestorOf(now)) set_active_pane(Pane::List);
  });
  connect_views();
  list_->set_pane_active(active_pane_ == Pane::List);
  // The filter field and the export.
  list_pane_->add_focus_shortcuts(this);
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &CMainFrame::update_command_availability);
  update_command_availability();
  return true;
}

void CMainFrame::connect_views() {
  connect(tree_, &CIPTypeTreeView::family_chosen, this, &CMainFrame::show_family);
  connect(list_, &CPrinterListView::search_asked, this, [this] { start_search(nullptr); });
  connect(list_, &CPrinterListView::command_asked, this, &CMainFrame::dispatch_command);
  connect(list_, &CPrinterListView::context_menu_asked, this, &CMainFrame::show_list_context_menu);
  connect(list_, &CPrinterListView::header_clicked, list_, &CPrinterListView::sort_by_column);
  connect(list_, &CPrinterListView::selection_changed, this, &CMainFrame::update_command_availability);
  connect(list_, &CPrinterListView::rows_shown, this, [this](int count) {
    set_status_text(count_status_text(count));
    update_command_availability();
  });
  // A search in progress keeps its own status text while the filter changes.
  connect(list_, &CPrinterListView::filter_changed, this, [this](int count) {
    if (!searching()) set_status_text(count_status_text(count));
    update_command_availability();
  });
  // 207 needs no more than a free frame and a row the menu is offered for;
  // the other two items follow their command's rule.
  list_->set_command_rule([this](int number) {
    return number == res::cmd::kProtocolSettings ? !settings_busy() : command_available(number);
  });
}

void CMainFrame::show_family(devlib::AddressFamily family) {
  set_shown_family(family);
  document_.set_shown_family(family);
  if (list_ != nullptr) list_->OnUpdate(nullptr, 0, &document_);
  update_command_availability();
}

void CMainFrame::show_list_context_menu(const QPoint& global_position) {
  std::unique_ptr<QMenu> menu = list_->build_context_menu();
  if (menu) menu->exec(global_position);
}

void CMainFrame::initial_update() {
  tree_->OnInitialUpdate(hooks_.ipv6_usable);
  fit_tree_pane();
  list_->OnInitialUpdate();
  tree_->setFocus();
}

void CMainFrame::fit_tree_pane() {
  // The 90 pixels were measured for a smaller desktop font than most Linux
  // desktops use; a root or leaf text cut short would hide what the pane
  // offers, so the items' own width wins when it is larger.
  const int needed = tree_->content_width();
  const QList<int> sizes = splitter_->sizes();
  if (sizes.size() != 2 || needed <= sizes.front()) return;
  splitter_->setSizes({needed, qMax(sizes.front() + sizes.back() - needed, kTreeInitialWidth)});
}

QAction* CMainFrame::command(int number) const { return findChild<QAction*>(control_name(number)); }

void CMainFrame::connect_commands() {
  const std::pair<int, void (CMainFrame::*)()> handlers[] = {
      {res::cmd::kSearchAgain, &CMainFrame::on_search_again},
      {res::cmd::kSearchSettings, &CMainFrame::on_search_settings},
      {res::cmd::kProtocolSettings, &CMainFrame::on_protocol_settings},
      {res::cmd::kFactoryReset, &CMainFrame::on_factory_reset},
      {res::cmd::kChangePassword, &CMainFrame::on_change_password},
      {res::cmd::kOpenWebPage, &CMainFrame::on_open_web_page},
      {res::cmd::kOpenHelp, &CMainFrame::on_open_help},
      {res::cmd::kExportList, &CMainFrame::export_list},
      {res::cmd::kApplyTable, &CMainFrame::apply_table},
      {res::cmd::kChangeHistory, &CMainFrame::change_history},
  };
  for (const auto& [number, handler] : handlers) {
    if (QAction* action = command(number)) connect(action, &QAction::triggered, this, handler);
  }
  if (QAction* exit = command(res::cmd::kExit)) connect(exit, &QAction::triggered, this, &QWidget::close);
  // Availability is evaluated when a menu opens, as well as on every change
  // of the state it depends on (which keeps the shortcuts in step).
  if (QMenuBar* bar = menuBar()) {
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
      connect(menu, &QMenu::aboutToShow, this, &CMainFrame::update_command_availability);
    }
  }
}

void CMainFrame::set_active_pane(Pane pane) {
  if (active_pane_ == pane) return;
  active_pane_ = pane;
  if (list_ != nullptr) list_->set_pane_active(pane == Pane::List);
  update_command_availability();
}

void CMainFrame::set_settings_busy(bool busy) {
  settings_busy_.store(busy ? 1 : 0);
  update_command_availability();
}

const devlib::DeviceRecord* CMainFrame::selected_device() const {
  if (active_pane_ != Pane::List || list_ == nullptr || searching()) return nullptr;
  return list_->selected_record();
}

bool CMainFrame::device_reachable_in_shown_family(const devlib::DeviceRecord& device) const {
  return shown_family() == devlib::AddressFamily::kIpv4 ? device.address_status == devlib::kReachAnswers
                                                       : device.ipv6_reach == devlib::kReachAnswers;
}

bool CMainFrame::model_has_password(const devlib::DeviceRecord& device) const {
  return ops::model_has_password(device);
}

bool CMainFrame::command_available(int number) const {
  if (number == res::cmd::kOpenHelp || number == res::cmd::kAbout) return true;
  if (settings_busy()) return false;
  switch (number) {
    case res::cmd::kExit: return true;
    case res::cmd::kSearchAgain:
    case res::cmd::kSearchSettings: return !searching() && !search_worker_running();
    case res::cmd::kExportList:
    case res::cmd::kApplyTable: return !searching() && !search_worker_running() && list_ != nullptr && list_->row_count() > 0;
    default: break;
  }
  const devlib::DeviceRecord* device = selected_device();
  if (device == nullptr) return false;
  switch (number) {
    case res::cmd::kProtocolSettings: return device->address_status != devlib::kReachWritten;
    case res::cmd::kFactoryReset: return device_reachable_in_shown_family(*device);
    case res::cmd::kChangePassword:
      return device->address_status != devlib::kReachWritten && model_has_password(*device) &&
             (device->address_status == devlib::kReachAnswers || device->ipv6_reach == devlib::kReachAnswers);
    case res::cmd::kChangeHistory: return true;
    case res::cmd::kOpenWebPage:
      // From platform generation 6 on a printer's IPv6 page is offered even
      // when it did not answer there.
      return device_reachable_in_shown_family(*device) ||
             (shown_family() == devlib::AddressFamily::kIpv6 && ops::platform_offers_ipv6_pages());
    default: return false;
  }
}

void CMainFrame::update_command_availability() {
  for (int number : {res::cmd::kSearchAgain, res::cmd::kSearchSettings, res::cmd::kProtocolSettings,
                     res::cmd::kFactoryReset, res::cmd::kChangePassword, res::cmd::kOpenWebPage, res::cmd::kOpenHelp,
                     res::cmd::kAbout, res::cmd::kExit, res::cmd::kExportList,
                     res::cmd::kApplyTable, res::cmd::kChangeHistory}) {
    if (QAction* action = command(number)) action->setEnabled(command_available(number));
  }
}

void CMainFrame::export_list() {
  if (list_ != nullptr) ListExport::run(context_, this, *list_, document_, hooks_.choose_export_path, last_export_folder_);
}

void CMainFrame::run_command(int number) {
  if (!command_available(number)) return;
  dispatch_command(number);
}

void CMainFrame::dispatch_command(int number) {
  switch (number) {
    case res::cmd::kSearchAgain: on_search_again(); break;
    case res::cmd::kSearchSettings: on_search_settings(); break;
    case res::cmd::kProtocolSettings: on_protocol_settings(); break;
    case res::cmd::kFactoryReset: on_factory_reset(); break;
    case res::cmd::kChangePassword: on_change_password(); break;
    case res::cmd::kOpenWebPage: on_open_web_page(); break;
    case res::cmd::kOpenHelp: on_open_help(); break;
    case res::cmd::kExit: close(); break;
    case res::cmd::kExportList: export_list(); break;
    case res::cmd::kApplyTable: apply_table(); break;
    case res::cmd::kChangeHistory: change_history(); break;
    default:
      if (QAction* action = command(number)) action->trigger();
      break;
  }
}

void CMainFrame::set_status_text(const QString& text) {
  if (status_label_ != nullptr) status_label_->setText(text);
}

QString CMainFrame::count_status_text(int count) const {
  const ResourceModule* module = context_.module();
  if (module == nullptr) return {};
  const QString text = list_ != nullptr && list_->filtering()
                           ? list_->count_text()
                           : module->count_string(res::str::kStatusBarPrintersShown, count);
  return settings_note_.isEmpty() ? text : text + QStringLiteral("  ") + settings_note_;
}

QString CMainFrame::status_text() const { return status_label_ != nullptr ? status_label_->text() : QString(); }

// --- the search run -------------------------------------------------------

void CMainFrame::free_lists() { document_.clear_lists(); }

void CMainFrame::start_search(const ops::SearchSettings* settings) {
  // One search at a time; the menu already keeps the commands away meanwhile.
  if (search_worker_running() || closing_) return;
  if (search_thread_.joinable()) search_thread_.join();  // has done its last step
  free_lists();
  heard_batch_.take();
  heard_.clear();
  if (list_ != nullptr) {
    list_->search_started();
    list_->set_heard(&heard_);
  }
  show_search_progress();
  if (discover_dialog_) discover_dialog_->set_heard_count(0);
  if (settings != nullptr) {
    document_.set_search_ttl(settings->hops + 1);
    document_.set_search_wait(static_cast<std::uint16_t>(settings->wait_seconds));
  }
  worker_running_.store(true);
  update_command_availability();
  // The worker gets its request as a value made here: the options and every
  // address to ask (the first search of the run asks them too), so nothing
  // of the document or the frame is read off the window thread.
  search_thread_ = std::thread([this, options = document_.search_options(), addresses = search_settings_.addresses] {
    search_worker(options, addresses);
  });
}

void CMainFrame::show_search_progress() {
  searching_.store(1);
  set_status_text(context_.string(res::str::kStatusBarSearching));
  if (discover_dialog_) {
    discover_dialog_->show();
    return;
  }
  auto* dialog = new cdlg_discover_progress(context_, this);  // deletes itself when its window goes
  if (!dialog->built()) {
    delete dialog;
    return;
  }
  discover_dialog_ = dialog;
  if (!isMinimized()) {
    dialog->show();
    dialog->activateWindow();
  }
}

cdlg_discover_progress* CMainFrame::discover_dialog() const { return discover_dialog_.data(); }

void CMainFrame::search_worker(const devlib::SlpSearchOptions& options, const std::vector<std::string>& addresses) {
  library_busy_.store(1);
  // The search builds its lists in a result of its own; the window's lists
  // stay as they are until the finished result is handed over below.
  auto result = std::make_shared<ops::SearchResult>(
      ops::run_search(hooks_.search, {hooks_.search_request_cap_reached, hooks_.search_find_cap_reached},
                      options, addresses, [this](const devlib::DeviceRecord& record) { heard(record); }));
  library_busy_.store(0);
  // Looked for here, off the window thread: reading the rule set runs nft.
  const ops::FirewallHint seen =
      ops::firewall_hint({result->code, result->found, result->heard}, [this] { return hooks_.firewall_check(); });
  const ops::SearchHint hint = seen.hint;
  const ops::FirewallKind firewall = seen.kind;

  // Read here, off the window thread; shown with the count of printers.
  const std::vector<std::string> malformed = hooks_.settings_warnings();
  const bool shows_list = result->shows_list();
  std::vector<int> cap_messages;
  if (result->find_cap_reached) cap_messages.push_back(res::msg::kSearchFindCap);
  if (result->request_cap_reached) cap_messages.push_back(res::msg::kSearchRequestCap);
  // The finished lists change hands on the window thread, already ordered,
  // so no refresh or sort there ever sees them half-built.
  run_on_window_thread(*this, [this, result, shows_list, malformed] {
    document_.take_search_result(std::move(*result));
    // Finds still gathered are the search's own; its result replaces them.
    heard_batch_.take();
    heard_.clear();
    searching_.store(0);
    // The file and key are names, not words: they follow the module's text as written.
    settings_note_ = malformed.empty() ? QString()
                                       : context_.string(res::msg::kSettingsFileMalformed) + QStringLiteral(" ") +
                                             QString::fromStdString(malformed.front());
    if (list_ != nullptr) list_->set_heard(nullptr);
    // An early end shows no list: the rows of what it heard go too.
    if (!shows_list && list_ != nullptr) list_->OnUpdate(nullptr, 0, nullptr);
    set_status_text(count_status_text(shown_list_count()));
  });
  run_on_window_thread(*this, [this] {
    if (discover_dialog_) post_close_progress(discover_dialog_.data());
    discover_dialog_ = nullptr;
  });
  if (shows_list) {
    run_on_window_thread(*this, [this] {
      if (auto* view = qobject_cast<CPrinterListView*>(document_.list_view())) {
        view->show_search_result();
        search_done(shown_list_count());
      }
    });
  }
  run_on_window_thread(*this, [this] {
    worker_running_.store(false);
    update_command_availability();
  });
  // The boxes are posted once the worker is done with the frame, so a modal
  // box never holds up its last step; the frame outlives this thread (joined
  // before it goes), and a posted call to a frame that is gone is dropped.
  // The list may lack printers: the user is told once per limit, after it
  // is shown.
  for (const int message : shows_list ? cap_messages : std::vector<int>{}) {
    QMetaObject::invokeMethod(
        this, [this, message] { if (!closing_) context_.boxes().warning_box(this, message); }, Qt::QueuedConnection);
  }
  if (hint != ops::SearchHint::kNone) {
    QMetaObject::invokeMethod(this, [this, hint, firewall] { show_search_hint(hint, firewall); }, Qt::QueuedConnection);
  }
}

void CMainFrame::heard(const devlib::DeviceRecord& record) {
  if (!heard_batch_.add(record)) return;  // a show is asked for already
  post_to_window_thread(*this, [this] { QTimer::singleShot(kHeardCoalesceMs, this, &CMainFrame::show_heard); });
}

void CMainFrame::show_heard() {
  const std::vector<devlib::DeviceRecord> batch = heard_batch_.take();
  if (batch.empty() || !searching()) return;
  const std::vector<std::size_t> touched = heard_.merge(batch);
  if (list_ != nullptr) list_->show_heard(touched);
  if (discover_dialog_) discover_dialog_->set_heard_count(static_cast<int>(heard_.count()));
}

int CMainFrame::shown_list_count() const {
  return document_.count(document_.shown_family());
}

void CMainFrame::search_done(int count) {
  if (count >= 1) {
    list_->setFocus();
    set_active_pane(Pane::List);
  } else {
    tree_->setFocus();
    set_active_pane(Pane::Tree);
  }
  update_command_availability();
}

void CMainFrame::wait_for_search_worker() {
  while (worker_running_.load()) pump_events(kClosePumpSlice);
  if (search_thread_.joinable()) search_thread_.join();
}

void CMainFrame::on_search_again() {
  if (list_ == nullptr) return;
  list_->OnUpdate(nullptr, 0, nullptr);  // rows only
  start_search(&search_settings_);
}

void CMainFrame::on_search_settings() {
  CDlgSearchSetting dialog(context_, search_settings_, this);
  connect(&dialog, &CDlgSearchSetting::help_requested, this,
          [this] { open_help_topic(QString::fromLatin1(kAddressesHelpPage)); });
  if (dialog.exec() == QDialog::Accepted && hooks_.save_addresses) hooks_.save_addresses(search_settings_.addresses);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // A command on a printer waits inside the library on this window's stack;
  // the window may not go before it has returned.
  if (device_command_running()) {
    event->ignore();
    return;
  }
  if (closing_) {
    event->ignore();
    return;
  }
  closing_ = true;
  ops::request_cancel();
  // The worker's last steps run here, on this thread, while we wait.
  wait_for_search_worker();
  keep_view_state();
  QMainWindow::closeEvent(event);
}

QSize CMainFrame::first_window_size() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return size();
  // A size kept from a larger screen would reach beyond this one.
  if (restored_state_.window_size) return restored_state_.window_size->boundedTo(screen->availableSize());
  return main_frame_size(screen->size());
}

void CMainFrame::keep_view_state() {
  if (!hooks_.save_view_state || list_ == nullptr) return;
  ViewState state;
  state.window_size = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
  state.column_widths_v4 = list_->user_widths(devlib::AddressFamily::kIpv4);
  state.column_widths_v6 = list_->user_widths(devlib::AddressFamily::kIpv6);
  // The first start's size stays unkept until the user changes it, so a
  // later, larger screen still gets its own 5/7.
  if (!restored_state_.window_size && state.window_size == first_window_size()) state.window_size.reset();
  if (state == restored_state_) return;
  hooks_.save_view_state(state);
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !discover_dialog_) return;
  // The search dialog goes and comes with its owner; its clip with it.
  if (isMinimized()) {
    discover_dialog_->hide();
  } else {
    discover_dialog_->show();
  }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == tree_ || watched == list_)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      // Two panes: forward and backward both lead to the other one.
      QWidget* other = watched == tree_ ? static_cast<QWidget*>(list_) : static_cast<QWidget*>(tree_);
      other->setFocus(key->key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- the settings and waiting dialogs ---------------------------------------

void CMainFrame::show_setting_progress() {
  if (setting_dialog_) setting_dialog_->destroy_window();
  auto* dialog = new cdlg_setting_progress(context_, this);  // deletes itself once destroyed
  if (!dialog->built()) {
    delete dialog;
    return;
  }
  setting_dialog_ = dialog;
  dialog->show();
}

void CMainFrame::report_progress(int percent) {
  if (setting_dialog_ && setting_dialog_->isVisible()) setting_dialog_->set_percent(percent);
}

void CMainFrame::close_setting_progress() {
  if (setting_dialog_) setting_dialog_->destroy_window();
  setting_dialog_ = nullptr;
}

cdlg_setting_progress* CMainFrame::setting_dialog() const { return setting_dialog_.data(); }

devlib::ProgressReporter CMainFrame::progress_reporter() {
  QPointer<CMainFrame> frame(this);
  return [frame](int percent) {
    if (frame.isNull()) return;
    run_on_window_thread(*frame, [frame, percent] {
      if (frame) frame->report_progress(percent);
    });
  };
}

void CMainFrame::run_waiting_worker(std::function<void()> check) {
  run_device_worker(std::move(check), WorkerDialog::kWaiting);
}

void CMainFrame::run_device_worker(std::function<void()> work, WorkerDialog dialog) {
  if (waiting_worker_.joinable()) waiting_worker_.join();
  waiting_worker_done_.store(false);
  // The bar is up before the write can report to it.
  if (dialog == WorkerDialog::kSettingProgress) show_setting_progress();
  try {
    waiting_worker_ = hooks_.start_worker([this, work] {
      if (work) work();
      finish_waiting_worker();
    });
  } catch (const std::system_error&) {
    // Without a thread the work still has to be done: here, on this thread,
    // without the waiting dialog (a printer's password is never skipped).
    if (work) work();
    waiting_worker_done_.store(true);
    if (dialog == WorkerDialog::kSettingProgress) close_setting_progress();
    return;
  }
  if (dialog == WorkerDialog::kWaiting) show_waiting_dialog();
  wait_for_device_worker();
  if (dialog == WorkerDialog::kSettingProgress) close_setting_progress();
  waiting_worker_.join();
}

void CMainFrame::wait_for_device_worker() {
  if (waiting_worker_done_.load()) return;
  QEventLoop loop;
  device_worker_loop_ = &loop;
  // The worker's end is posted after its flag is set, so once the flag is
  // seen unset here, the quit it posts reaches this loop.
  if (!waiting_worker_done_.load()) loop.exec();
  device_worker_loop_ = nullptr;
}

void CMainFrame::finish_waiting_worker() {
  waiting_worker_done_.store(true);
  if (cdlg_waiting_progress* dialog = waiting_dialog_.exchange(nullptr)) post_close_progress(dialog);
  // Only the loop of a worker that has ended may stop: a quit left over from
  // an earlier worker finds the flag unset and does nothing.
  post_to_window_thread(*this, [this] {
    if (device_worker_loop_ != nullptr && waiting_worker_done_.load()) device_worker_loop_->quit();
  });
}

void CMainFrame::show_waiting_dialog() {
  if (discover_dialog_) return;
  cdlg_waiting_progress dialog(context_, this);
  waiting_dialog_.store(&dialog);
  // A worker that ended before the dialog was published found nothing to
  // close: the dialog then closes itself as soon as its modal run starts.
  if (waiting_worker_done_.load() && waiting_dialog_.exchange(nullptr) != nullptr) post_close_progress(&dialog);
  dialog.exec();
  waiting_dialog_.store(nullptr);
}

void CMainFrame::on_open_web_page() {
  const devlib::DeviceRecord* device = selected_device();
  if (device == nullptr) return;
  open_web_page(*device, shown_family());
}

void CMainFrame::on_open_help() {
  if (!help_window_) help_window_ = std::make_unique<HelpWindow>(context_, hooks_.help_file());
  help_window_->show_start_topic();
  help_window_->show_contents();
}

void CMainFrame::open_help_topic(const QString& page) {
  on_open_help();
  help_window_->show_topic(page);
}

void CMainFrame::show_search_hint(ops::SearchHint hint, ops::FirewallKind kind) {
  if (closing_ || hint == ops::SearchHint::kNone) return;
  // Help opens the topic beside the box, which comes back until it is
  // answered with OK: the commands in it are what the user came for.
  while (context_.boxes().firewall_box(this, ops::search_hint_message(hint), ops::firewall_ways_through(kind),
                      res::msg::kSearchByAddressInstead)) {
    open_help_topic(QString::fromLatin1(kFirewallHelpPage));
    if (closing_) return;
  }
}

}  // namespace qolmax
