#include "widgets/event_pump.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <thread>

namespace qolmax {

void pump_events(std::chrono::milliseconds max_wait) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() != app->thread()) {
    if (max_wait.count() > 0) std::this_thread::sleep_for(max_wait);
    return;
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (max_wait.count() <= 0) return;
  // A waiting dispatch returns once something happens; the timer makes sure
  // something does within max_wait, so the wait neither spins nor overruns.
  QTimer wake;
  wake.setSingleShot(true);
  wake.start(max_wait);
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (dispatcher == nullptr) {
    std::this_thread::sleep_for(max_wait);
    return;
  }
  dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace qolmax
