// qolmax: the desktop program. Everything lives in the window library so
// that tests can drive it in process; this file only starts it.

#include "app/qolmax_app.h"

int main(int argc, char** argv) {
  qolmax::CQolmaxApp app(argc, argv);
  return app.run();
}
