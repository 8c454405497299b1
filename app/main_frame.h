#pragma once
// The main window: the address family tree and the printer list side by
// side in a splitter, a one-part status bar, the menu 117 of the module. It
// holds the search settings, runs the search on a worker thread while the
// search dialog shows, decides which command is available, and closes in
// order: a search still inside the library is cancelled and waited for.
//
// Threads: everything here runs on the window thread except search_worker
// and a waiting worker; those touch windows only through
// run_on_window_thread, and share only the atomic flags below.

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devlib/core/address_family.h"
#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"
#include "devlib/settings/progress_callback.h"
#include "devlib/slp/slp_search_options.h"
#include "app/heard_batch.h"
#include "app/heard_printers.h"
#include "app/view_state_store.h"
#include "dialogs/password_buffers.h"
#include "ops/device_adapters.h"
#include "ops/library_calls.h"
#include "ops/search_hint.h"
#include "ops/search_run.h"
#include "ops/search_settings.h"

class QAction;
class QEventLoop;
class QLabel;
class QPoint;
class QSplitter;

namespace qolmax {

class WindowContext;

class CIPTypeTreeView;
class ListPane;
class CPrinterListView;
class HelpWindow;
class CQolmaxDoc;
class cdlg_discover_progress;
class cdlg_setting_progress;
class cdlg_waiting_progress;

// The window size for a screen: 5/7 of it in both directions (integer
// division), plus 30 pixels in width.
QSize main_frame_size(QSize screen);

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // The device library calls the frame reaches outside itself; tests put
  // fakes in before create().
  struct Hooks {
    // The search as search_worker calls it (kvt_lib_search with the settings
    // file "qolmax.ini", 2 passes, 10 s wake-up wait, 3 s reply wait, and the
    // addresses of the search settings asked directly), with the tally of
    // what it heard.
    ops::SearchCall search;
    // The search settings' addresses in the user's own settings: read when
    // the frame is created, written when the search settings are confirmed.
    std::function<std::vector<std::string>()> load_addresses;
    std::function<void(const std::vector<std::string>&)> save_addresses;
    // The window's size and the column widths the user set, kept between
    // runs: read when the frame is created, written when it closes.
    std::function<ViewState()> load_view_state;
    std::function<void(const ViewState&)> save_view_state;
    // Which firewall is active here, if any is seen; asked on the search
    // worker only after a search that heard nothing.
    std::function<ops::FirewallKind()> firewall_check;
    // Where the settings file the search read holds a malformed value
    // ("PATH: [SECTION] KEY=VALUE"); asked on the search worker.
    std::function<std::vector<std::string>()> settings_warnings;
    // The help file command 111 opens: the program folder's qolmaxXX.qch of
    // the language setting.
    std::function<QString()> help_file;
    // The table Apply Table reads: the file dialog unless set (tests); the
    // path, empty for Cancel.
    std::function<QString(QWidget* owner)> choose_table;
    // Where Export List writes: the file dialog unless set (tests); the
    // path, empty for Cancel. `suggested` is the path the dialog would offer.
    std::function<QString(QWidget* owner, const QString& suggested)> choose_export_path;
    // Whether that search stopped sending at its limit of requests
    // (kvt_lib_search_request_cap_reached).
    std::function<bool()> search_request_cap_reached;
    // Whether a method of that search heard more printers than its list
    // keeps (kvt_lib_search_find_cap_reached).
    std::function<bool()> search_find_cap_reached;
    // kvt_lib_check_network(2): 1 when IPv6 can be used.
    std::function<int()> ipv6_usable;
    // The device operations the commands on one printer reach through the
    // adapters (ops::real_library_calls()).
    std::optional<ops::LibraryCalls> device_calls;
    // Starts the password-check worker; throws std::system_error when no
    // thread can be started.
    std::function<std::thread(std::function<void()>)> start_worker;
  };
  // The real ones; what a frame starts with.
  static Hooks library_hooks();

  enum class Pane { Tree, List };

  explicit CMainFrame(const WindowContext& context, CQolmaxDoc& document, QWidget* parent = nullptr);
  // Waits for a search worker still running (cancelled) before the panes go.
  ~CMainFrame() override;

  void set_hooks(Hooks hooks);

  // Builds the frame from the current module: size, status bar, icon 46,
  // the splitter with both views, title 57344, menu 117. False when the
  // module lacks the menu.
  bool create();
  // The views' first updates, tree first; the list's start timer then starts
  // the first search once the window is visible. The tree pane keeps its
  // initial 90 pixels unless its items' texts need more in the module's
  // language and the desktop's font; then it is widened to show them whole.
  void initial_update();

  CQolmaxDoc& document() const { return document_; }
  // The language module and message boxes the frame and its dialogs use.
  const WindowContext& context() const { return context_; }
  CPrinterListView* list_view() const { return list_; }
  // The filter field over the list, and the list (the splitter's right pane).
  ListPane* list_pane() const { return list_pane_; }
  CIPTypeTreeView* tree_view() const { return tree_; }
  QSplitter* splitter() const { return splitter_; }
  // The menu action of command `number`, or null.
  QAction* command(int number) const;

  // Whether command `number` is available now (for menus, the context menu
  // and shortcuts alike), and bringing every action in step with that.
  bool command_available(int number) const;
  void update_command_availability();
  // Carries out command `number` as if chosen from the menu (nothing when it
  // is not available).
  void run_command(int number);
  // The same without the availability check: for the context menu, which
  // offers its items by its own rules.
  void dispatch_command(int number);
  // File > Export List...
  void export_list();
  // File > Apply Table... and Printer > History...
  void apply_table();
  void change_history();

  Pane active_pane() const { return active_pane_; }
  void set_active_pane(Pane pane);

  devlib::AddressFamily shown_family() const { return shown_family_; }
  void set_shown_family(devlib::AddressFamily family) { shown_family_ = family; }

  bool searching() const { return searching_.load() != 0; }
  bool library_busy() const { return library_busy_.load() != 0; }
  void clear_library_busy() { library_busy_.store(0); }
  bool settings_busy() const { return settings_busy_.load() != 0; }
  void set_settings_busy(bool busy);
  // True from the start of a search until its worker has done its last step.
  bool search_worker_running() const { return worker_running_.load(); }

  ops::SearchSettings& search_settings() { return search_settings_; }

  void set_status_text(const QString& text);
  // "N printers found", followed by where the settings file the last search
  // read holds a malformed value, if it does.
  QString count_status_text(int count) const;
  QString status_text() const;

  // The search run: rows cleared by the caller; lists freed, search dialog
  // shown, the document's TTL and wait taken from `settings` when given, the
  // worker started.
  void start_search(const ops::SearchSettings* settings);
  void show_search_progress();
  cdlg_discover_progress* discover_dialog() const;
  // The printers the running search has heard so far (window thread).
  const HeardPrinters& heard_printers() const { return heard_; }
  // How long finds gather before the window shows them, at most.
  static constexpr int kHeardCoalesceMs = 100;

  // The settings progress dialog around a settings write or reset: shown
  // modeless (not activated) with its bar at 20; report_progress moves the
  // bar; close_setting_progress destroys it. Progress without a dialog is
  // dropped.
  void show_setting_progress();
  void report_progress(int percent);
  void close_setting_progress();
  cdlg_setting_progress* setting_dialog() const;
  // A progress report the device library can take, from any thread: moves
  // this frame's bar on the window thread; dropped once the frame is gone.
  devlib::ProgressReporter progress_reporter();

  // The password-need check: `check` runs on a worker thread while the
  // waiting dialog runs modally (not shown while the search dialog is up);
  // returns after the worker has ended. The dialog cannot miss the worker's
  // end, however early it comes.
  void run_waiting_worker(std::function<void()> check);
  // What a command's worker shows while it runs: the waiting dialog, or the
  // settings progress dialog (writes and the reset), whose bar the worker
  // moves through the window thread.
  enum class WorkerDialog { kWaiting, kSettingProgress };
  // Runs `work` on the command's worker thread while `dialog` shows and the
  // window keeps handling its events; returns once the worker has ended.
  // Without a thread, `work` runs here.
  void run_device_worker(std::function<void()> work, WorkerDialog dialog);
  void show_waiting_dialog();
  // True from the waiting dialog's publication until its modal run returns.
  bool waiting_dialog_showing() const { return waiting_dialog_.load() != nullptr; }
  std::atomic<int>& wait_result() { return wait_result_; }

  // WM_SEARCH_DONE: a search found `count` printers of the shown family.
  void search_done(int count);
  // The size the window opens with: the one kept from an earlier run, within
  // the screen, else 5/7 of the screen.
  QSize first_window_size() const;
  // Writes the window's size and the user's column widths when they differ
  // from what the window was restored to.
  void keep_view_state();
  // After a search that heard nothing: the firewall message box (string 82
  // or 83, the ways through the firewall of that kind, and message 135, the
  // way that opens nothing); its Help button opens the help on the firewall
  // topic and keeps the box, so its commands stay there to be copied.
  void show_search_hint(ops::SearchHint hint, ops::FirewallKind kind = ops::FirewallKind::kNone);

  // What a command's worker is given, taken on the window thread before it
  // starts: it reads nothing of the frame or the document afterwards.
  struct DeviceRequest {
    ops::LibraryCalls calls;
    ops::SearchSettings settings;
  };
  DeviceRequest device_request() const;

  // The selected printer, copied: a command keeps acting on it whatever
  // happens to the selection or the lists during its waits.
  std::optional<devlib::DeviceRecord> selected_copy() const;
  // The commands that act on one printer (app/device_commands.cpp).
  void on_protocol_settings();
  void on_factory_reset();
  void on_change_password();
  // True while one of them runs: the window then refuses to close, since the
  // command's worker is still acting on the printer for it.
  bool device_command_running() const { return device_commands_running_ > 0; }
  // The password dialogs' buffer; wiped after every use.
  const PasswordBuffers& password_buffers() const { return passwords_; }
  // Command 108 and 111.
  void on_open_web_page();
  void on_open_help();
  // The help window on one page of the help ("firewall.html").
  void open_help_topic(const QString& page);
  // The help window, once command 111 has created it.
  HelpWindow* help_window() const { return help_window_.get(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const WindowContext& context_;
  class DeviceCommandScope;
  // Runs `work(adapters)` on the command's worker over the request's own
  // adapters and hands its value back on the window thread.
  template <class Work>
  auto on_device_worker(WorkerDialog dialog, Work work);
  // Handles the window's events until the command's worker has ended.
  void wait_for_device_worker();

  void connect_commands();
  // The views signal what the user asks of them; the frame acts on it.
  void connect_views();
  // The tree chose a family: the list shows it.
  void show_family(devlib::AddressFamily family);
  void show_list_context_menu(const QPoint& global_position);
  void fit_tree_pane();
  // The parts of the device commands.
  bool password_precheck(const std::optional<devlib::DeviceRecord>& device);
  int ask_password(const devlib::DeviceRecord* device);
  int write_protocol_settings(const devlib::DeviceRecord& stored, devlib::DeviceRecord& edit);
  void reset_selected_device(const devlib::DeviceRecord& device);
  void on_search_again();
  void on_search_settings();
  // On the search thread, with the request the window thread made.
  void search_worker(const devlib::SlpSearchOptions& options, const std::vector<std::string>& addresses);
  // Told of a find on a search thread: gathers it and, for the first of a
  // batch, asks the window thread to show the batch a moment later.
  void heard(const devlib::DeviceRecord& record);
  // On the window thread: the gathered finds merged and shown.
  void show_heard();
  void finish_waiting_worker();
  void wait_for_search_worker();
  const devlib::DeviceRecord* selected_device() const;
  bool device_reachable_in_shown_family(const devlib::DeviceRecord& device) const;
  bool model_has_password(const devlib::DeviceRecord& device) const;
  int shown_list_count() const;
  void free_lists();

  CQolmaxDoc& document_;
  Hooks hooks_;
  // The folder of the last export in this run; the documents folder at first.
  QString last_export_folder_;
  QString settings_note_;  // the last search's malformed settings value, shown with the count
  QSplitter* splitter_ = nullptr;
  // The status text lives in a label of the status bar, not in its message,
  // which a menu's status tip replaces and clears while the menus are browsed.
  QLabel* status_label_ = nullptr;
  CIPTypeTreeView* tree_ = nullptr;
  CPrinterListView* list_ = nullptr;
  ListPane* list_pane_ = nullptr;
  Pane active_pane_ = Pane::Tree;

  std::atomic<int> searching_{0};
  std::atomic<int> settings_busy_{0};
  std::atomic<int> wait_result_{0};
  std::atomic<int> library_busy_{0};
  ops::SearchSettings search_settings_{};
  // What the search threads hear, handed to the window thread in batches,
  // and everything heard so far, merged by MAC.
  HeardBatch heard_batch_;
  HeardPrinters heard_;
  devlib::AddressFamily shown_family_ = devlib::AddressFamily::kIpv4;

  QPointer<cdlg_discover_progress> discover_dialog_;
  QPointer<cdlg_setting_progress> setting_dialog_;
  std::atomic<cdlg_waiting_progress*> waiting_dialog_{nullptr};
  std::atomic<bool> waiting_worker_done_{false};
  std::thread waiting_worker_;
  // The loop the window thread waits in while a command's worker runs.
  QEventLoop* device_worker_loop_ = nullptr;

  std::thread search_thread_;
  std::atomic<bool> worker_running_{false};
  bool closing_ = false;
  // The state the window was restored to, so that a run that changed
  // nothing writes nothing.
  ViewState restored_state_;

  std::unique_ptr<HelpWindow> help_window_;

  PasswordBuffers passwords_;
  int device_commands_running_ = 0;
};

}  // namespace qolmax
