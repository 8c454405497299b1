#include "app/qolmax_app.h"

#include <QAction>
#include <QFileInfo>
#include <cstdio>

#include "widgets/language_selection.h"
#include "app/main_frame.h"
#include "app/qolmax_doc.h"
#include "devlib/core/result_code.h"
#include "ops/window_library.h"
#include "dialogs/dlg_version.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "resources/command_ids.h"

namespace qolmax {
namespace {

constexpr const char* kProductInformationFile = "qolmax.ini";

}  // namespace

CQolmaxApp::CQolmaxApp(int& argc, char** argv, Environment environment)
    : QApplication(argc, argv), environment_(std::move(environment)) {
  // Before any window can take a device password or the library reads the
  // communities.
  (void)ops::forbid_core_dumps();
  program_directory_ = environment_.program_directory.isEmpty() ? program_directory().value_or(QString())
                                                                 : environment_.program_directory;
  // The module is chosen before any window exists, so the first one can use it.
  if (!program_directory_.isEmpty()) resource_module_ = load_resource_module(select_language(), program_directory_);
  BoxPresenter& presenter = environment_.box_presenter != nullptr ? *environment_.box_presenter : qt_boxes_;
  window_context_ = std::make_unique<WindowContext>(resource_module_.get(), presenter);
}

CQolmaxApp::~CQolmaxApp() {
  main_frame_.reset();
  document_.reset();  // frees the lists
  window_context_.reset();
  resource_module_.reset();  // no longer in use once it goes
  ops::library_shutdown();
}

bool CQolmaxApp::end_early(const QString& reason) {
  early_end_reason_ = reason;
  std::fprintf(stderr, "qolmax: %s\n", qPrintable(reason));
  return false;
}

bool CQolmaxApp::init_instance() {
  early_end_reason_.clear();
  main_frame_.reset();
  document_.reset();
  // Steps 1 and 2 (common controls, the framework's own initialisation) are
  // done by constructing the Qt application.
  if (resource_module_ != nullptr) resource_module_->use();
  ops::library_startup();  // its result is not examined

  if (program_directory_.isEmpty()) return end_early(QStringLiteral("the program's folder is unknown"));
  ini_path_ = program_directory_ + QLatin1String(kProductInformationFile);
  if (!QFileInfo::exists(ini_path_)) {
    return end_early(QStringLiteral("the product information file %1 is missing").arg(ini_path_));
  }

  // Steps 6 and 7 (component layer, embedded controls) have no counterpart here.

  const int network = environment_.check_network ? environment_.check_network()
                                                 : ops::check_host(ops::HostCheck::kAdapterUp);
  if (network == devlib::rc::kCheckNegative) {
    window_context_->boxes().network_error_box(nullptr);
    return end_early(QStringLiteral("no network interface is operational"));
  }
  warn_if_library_config_unreadable();

  document_ = std::make_unique<CQolmaxDoc>();
  main_frame_ = std::make_unique<CMainFrame>(*window_context_, *document_);
  main_frame_->set_hooks(environment_.frame_hooks);
  if (!main_frame_->create()) {
    main_frame_.reset();
    document_.reset();
    if (resource_module_ == nullptr) {
      return end_early(QStringLiteral("no language module could be loaded from %1 (qolmarUS.rcc is missing or damaged)")
                           .arg(program_directory_));
    }
    return end_early(QStringLiteral("the main window could not be built: %1 lacks the menu 117")
                         .arg(resource_module_->file_path()));
  }
  if (QAction* about = main_frame_->command(res::cmd::kAbout)) {
    connect(about, &QAction::triggered, this, &CQolmaxApp::on_app_about);
  }

  // The views' first updates; the list's start timer then starts the first
  // search once the window is visible.
  main_frame_->initial_update();
  main_frame_->show();
  main_frame_->repaint();
  return true;
}

void CQolmaxApp::warn_if_library_config_unreadable() {
  const bool unreadable = environment_.library_config_unreadable ? environment_.library_config_unreadable()
                                                                 : ops::library_config_unreadable();
  if (!unreadable) return;
  // A desktop user never sees the library's line on stderr; without the
  // site's communities the printers set up with them answer nothing.
  window_context_->boxes().warning_box(nullptr, res::msg::kLibrarySettingsUnreadable);
}

int CQolmaxApp::run() {
  if (!init_instance()) return kEarlyEndExitCode;
  return exec();
}

void CQolmaxApp::on_app_about() {
  // Owned by the main window, so that it blocks that window only and the
  // help window stays usable meanwhile.
  CDlgVersion dialog(*window_context_, ini_path_, main_frame_.get());
  dialog.exec();
}

}  // namespace qolmax
