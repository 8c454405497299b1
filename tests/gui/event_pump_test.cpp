// The pump hook: while the device library waits on the window thread, timers
// and posted events are handled; with nothing pending the hook sleeps in the
// dispatcher instead of spinning; on other threads it only sleeps.

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <thread>

#include "widgets/event_pump.h"
#include "devlib/core/library.h"

using namespace qolmax;
using namespace std::chrono_literals;

class EventPumpTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { install_event_pump(); }
  void cleanupTestCase() { devlib::set_pump_hook(nullptr); }

  void library_wait_keeps_handling_events() {
    QVERIFY(devlib::pump_hook() == &pump_events);
    int fired = 0;
    QTimer::singleShot(50, [&] { ++fired; });
    QTimer::singleShot(300, [&] { ++fired; });
    devlib::kvt_lib_wait_pumping(1);
    QCOMPARE(fired, 2);
  }

  void nothing_pending_blocks_instead_of_spinning() {
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    pump_events(300ms);
    // A spinning hook would return at once; one that sleeps in the
    // dispatcher returns only when its wake-up timer fires.
    QVERIFY2(clock.elapsed() >= 250, qPrintable(QString::number(clock.elapsed())));
  }

  void an_event_ends_the_wait_early() {
    bool fired = false;
    QTimer::singleShot(30, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    while (!fired && clock.elapsed() < 10000) pump_events(5000ms);
    QVERIFY(fired);
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
  }

  void other_threads_only_sleep() {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    std::atomic<bool> done{false};
    std::thread worker([&] {
      pump_events(20ms);
      done = true;
    });
    worker.join();
    QVERIFY(done);
    QVERIFY(!fired);  // the window thread's timer was not run by the worker
    QCoreApplication::processEvents();
    QVERIFY(fired);
  }
};

QTEST_MAIN(EventPumpTest)
#include "event_pump_test.moc"
