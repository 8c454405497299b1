// qolmax: the desktop program. Everything lives in the window library so
// that tests can drive it in process; this file only starts it.

#include <QGuiApplication>

#include "app/qolmax_app.h"

int main(int argc, char** argv) {
  // Wayland compositors match the window to the desktop entry (its icon and
  // name) by this id; X11 desktops use the class name "qolmax".
  QGuiApplication::setDesktopFileName(QStringLiteral("com.zelvantic.Qolmax"));
  qolmax::CQolmaxApp app(argc, argv);
  return app.run();
}
