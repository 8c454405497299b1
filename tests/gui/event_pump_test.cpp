// The window thread's wait for a worker: timers and posted events are
// handled; with nothing pending it sleeps in the dispatcher instead of
// spinning; on other threads it only sleeps.

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <thread>

#include "widgets/event_pump.h"

using namespace qolmax;
using namespace std::chrono_literals;

class EventPumpTest : public QObject {
  Q_OBJECT

 private slots:
  void waiting_keeps_handling_events() {
    int fired = 0;
    QTimer::singleShot(50, [&] { ++fired; });
    QTimer::singleShot(300, [&] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) pump_events(100ms);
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
