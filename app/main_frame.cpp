#include "app/main_frame.h"

#include <QAction>
#include <QStatusBar>

#include "app/dialog_template.h"
#include "app/resource_module.h"
#include "resources/command_ids.h"
#include "resources/icon_numbers.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"

namespace qolmax {
namespace {

// Room for the printer list's columns before the user sizes the window.
constexpr QSize kInitialSize{900, 560};

}  // namespace

CMainFrame::CMainFrame(CQolmaxDoc& document, QWidget* parent) : QMainWindow(parent), document_(document) {}

bool CMainFrame::create() {
  const ResourceModule* module = current_module();
  if (module == nullptr || !module->install_menu(res::tpl::kMainMenu, *this)) return false;
  setStatusBar(new QStatusBar(this));  // owned by the frame
  setWindowIcon(module->icon(res::icon::kMainWindow));
  // The title is the program's name alone; the document has none.
  setWindowTitle(module->string(res::str::kAppTitle));
  if (QAction* exit = command(res::cmd::kExit)) connect(exit, &QAction::triggered, this, &QWidget::close);
  resize(kInitialSize);
  return true;
}

QAction* CMainFrame::command(int number) const { return findChild<QAction*>(control_name(number)); }

}  // namespace qolmax
