#pragma once
// The application object: picks and loads the language module before any
// window exists, starts the device library, checks that the product
// information file and a working network are there, and creates the
// document and the main window. Wherever start-up ends early it writes one
// line naming the reason to stderr, and the program exits non-zero.

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

#include "app/main_frame.h"
#include "widgets/qt_box_presenter.h"
#include "widgets/resource_module.h"
#include "widgets/window_context.h"

namespace qolmax {

class CMainFrame;
class CQolmaxDoc;

class CQolmaxApp : public QApplication {
  Q_OBJECT

 public:
  // What start-up looks at, replaceable for tests.
  struct Environment {
    // Folder of the language modules and qolmax.ini, ending in '/'; empty:
    // the folder of the running program.
    QString program_directory;
    // Whether a network interface is operational: kvt_lib_check_network(0)
    // unless set.
    std::function<int()> check_network;
    // Whether the library's qolmal.ini exists but this user may not read it:
    // devlib::library_config_unreadable() unless set.
    std::function<bool()> library_config_unreadable;
    // The device library calls of the main window; the real ones where a
    // hook is not set.
    CMainFrame::Hooks frame_hooks;
    // What puts the message boxes before the user; the real boxes unless set
    // (it must outlive the application object).
    BoxPresenter* box_presenter;
  };

  // Exit status of a start-up that ended early.
  static constexpr int kEarlyEndExitCode = 1;

  CQolmaxApp(int& argc, char** argv, Environment environment = {});
  ~CQolmaxApp() override;

  // The start-up steps in order. False: the program ends now (the reason
  // went to stderr and is kept in early_end_reason()).
  bool init_instance();
  // init_instance, then the event loop; the program's exit status.
  int run();

  ResourceModule* resource_module() const { return resource_module_.get(); }
  const WindowContext& window_context() const { return *window_context_; }
  const QString& ini_path() const { return ini_path_; }
  const QString& early_end_reason() const { return early_end_reason_; }
  CQolmaxDoc* document() const { return document_.get(); }
  CMainFrame* main_frame() const { return main_frame_.get(); }

  // Command 112: the About box, modal.
  void on_app_about();

 private:
  bool end_early(const QString& reason);
  // Once per start: the site's communities cannot be read (a box, since a
  // desktop user never sees stderr).
  void warn_if_library_config_unreadable();

  Environment environment_;
  QString program_directory_;
  QString ini_path_;
  QString early_end_reason_;
  std::unique_ptr<ResourceModule> resource_module_;
  QtBoxPresenter qt_boxes_;
  std::unique_ptr<WindowContext> window_context_;
  std::unique_ptr<CQolmaxDoc> document_;
  std::unique_ptr<CMainFrame> main_frame_;
};

}  // namespace qolmax
