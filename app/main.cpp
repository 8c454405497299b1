// qolmax: the desktop program. Everything lives in the window library so
// that tests can drive it in process; this file only starts it.

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <cstdio>

#include "app/event_pump.h"
#include "app/resource_module.h"
#include "devlib/core/library.h"
#include "resources/string_numbers.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto module = qolmax::ResourceModule::open(QCoreApplication::applicationDirPath() + "/qolmarUS.rcc");
  if (!module) {
    std::fprintf(stderr, "qolmax: no language module could be loaded\n");
    return 1;
  }
  qolmax::make_current(module.get());
  qolmax::install_event_pump();
  devlib::kvt_lib_startup();
  QMainWindow frame;
  frame.setWindowTitle(qolmax::load_string(res::str::kAppTitle));
  frame.show();
  const int code = QApplication::exec();
  devlib::kvt_lib_shutdown();
  return code;
}
