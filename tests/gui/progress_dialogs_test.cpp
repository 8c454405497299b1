// The progress dialogs: the user cannot end them, the search dialog's clip
// follows its visibility, the setting dialog's bar follows the reports, and
// the waiting dialog never misses its worker's end.

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "dialogs/dlg_discover_progress.h"
#include "dialogs/dlg_setting_progress.h"
#include "dialogs/dlg_waiting_progress.h"
#include "frame_fixture.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"

using namespace qolmax;
using namespace qolmax::test;

namespace {

// Looks the label up by object name, which is built as "id_" plus the control number. A dialog
// without that label gives null, and so does a label that has no movie set, so callers must test
// the result before use.
QMovie* clip_of(QWidget* dialog) {
  auto* label = dialog->findChild<QLabel*>(QStringLiteral("id_%1").arg(res::ctl::kAnimation));
  return label != nullptr ? label->movie() : nullptr;
}

// Enter, Esc and the close command leave the dialog open.
void check_user_cannot_end(QDialog* dialog) {
  // A failing QVERIFY in a helper returns from the helper alone. The calling test is marked as
  // failed but runs on.
  QVERIFY(dialog->isVisible());
  QTest::keyClick(dialog, Qt::Key_Escape);
  QTest::keyClick(dialog, Qt::Key_Return);
  QTest::keyClick(dialog, Qt::Key_Enter);
  // The keys go to the child widgets as well, since a focused child could turn Return or Esc into
  // an accept or reject that the dialog itself never sees.
  for (QWidget* child : dialog->findChildren<QWidget*>()) {
    QTest::keyClick(child, Qt::Key_Return);
    QTest::keyClick(child, Qt::Key_Escape);
  }
  // close() returns false when the close event is ignored, so this checks the refusal itself and
  // the next line its effect.
  QVERIFY(!dialog->close());
  QVERIFY(dialog->isVisible());
}

}  // namespace

class ProgressDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void search_dialog() {
    FrameFixture f;
    f.search().hold = true;
    // The hold keeps the search from ending. Once `inside` is set the search is running, and the
    // dialog can be examined without racing its end.
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }, 5000));
    cdlg_discover_progress* dialog = f.frame().discover_dialog();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), test::string(res::str::kSearchProgressCaption));
    QMovie* clip = clip_of(dialog);
    QVERIFY(clip != nullptr);
    QCOMPARE(clip->state(), QMovie::Running);
    check_user_cannot_end(dialog);
    // Minimising the main window hides the dialog and stops the clip.
    f.frame().showMinimized();
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(clip->state(), QMovie::NotRunning);
    f.frame().showNormal();
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(clip->state(), QMovie::Running);
    // Frame 0 or 1 shows that the clip began again from its start. One frame of slack is left
    // because the clip may advance before this line runs.
    QCOMPARE(clip->currentFrameNumber() <= 1, true);
    // The held search must be let go, or the wait for its completion below would run out.
    f.search().hold = false;
    QVERIFY(f.wait_for_searches(1));
  }

  void setting_dialog_bar_starts_at_20_and_follows_reports() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    f.frame().progress_reporter()(50);  // no dialog: dropped
    f.frame().show_setting_progress();
    cdlg_setting_progress* dialog = f.frame().setting_dialog();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), test::string(res::str::kSettingProgressCaption));
    QCOMPARE(dialog->percent(), 20);
    check_user_cannot_end(dialog);
    for (int percent : {60, 70, 80, 90, 95}) {
      f.frame().progress_reporter()(percent);
      // No events are processed between report and check, so a report made on the window thread
      // has to reach the bar before the call returns.
      QCOMPARE(dialog->percent(), percent);
    }
    // QPointer turns null when the dialog is deleted. The frame forgets its dialog at once, while
    // the deletion may need the event loop, hence the plain check first and the retrying one after
    // it.
    QPointer<cdlg_setting_progress> guard(dialog);
    f.frame().close_setting_progress();
    QVERIFY(f.frame().setting_dialog() == nullptr);
    QTRY_VERIFY(guard.isNull());
    f.frame().progress_reporter()(40);  // after the close: dropped, no crash
  }

  // Reports from another thread reach the bar on the window thread.
  void progress_from_a_worker_thread() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    f.frame().show_setting_progress();
    std::atomic<bool> done{false};
    std::thread worker([&] {
      f.frame().progress_reporter()(77);
      done = true;
    });
    // Waiting this way keeps the window thread's events running while the worker reports. A bare
    // join would block them.
    QTRY_VERIFY(done.load());
    worker.join();
    QCOMPARE(f.frame().setting_dialog()->percent(), 77);
    f.frame().close_setting_progress();
  }

  void waiting_dialog_closes_for_a_worker_that_ends_at_once() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    // Twenty rounds give the race between the worker's end and the dialog's opening several
    // chances to show. `ran` is a local captured by reference, so the call must not return before
    // the worker has finished with it.
    for (int i = 0; i < 20; ++i) {
      std::atomic<bool> ran{false};
      f.frame().run_waiting_worker([&] { ran = true; });
      QVERIFY(ran.load());
      QVERIFY(!f.frame().waiting_dialog_showing());
    }
  }

  void waiting_dialog_shows_until_the_worker_ends() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    std::atomic<bool> release{false};
    std::atomic<bool> saw_dialog{false};
    // Armed before run_waiting_worker because that call blocks. The timer fires from the event
    // loop that runs while the dialog is up.
    QTimer::singleShot(50, &f.frame(), [&] {
      auto* dialog = f.frame().findChild<cdlg_waiting_progress*>();
      if (dialog != nullptr && dialog->isVisible()) {
        saw_dialog = true;
        QMovie* clip = clip_of(dialog);
        // Inside the lambda a failed condition only clears `saw_dialog`; the verdict is given by
        // the QVERIFY after the call has returned.
        if (clip == nullptr || clip->state() != QMovie::Running) saw_dialog = false;
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (!dialog->isVisible() || dialog->close()) saw_dialog = false;
      }
      // Set whether or not a dialog was found, since the worker loops until it sees this flag and
      // the test would otherwise hang.
      release = true;
    });
    f.frame().run_waiting_worker([&] {
      while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      f.frame().wait_result().store(5);
    });
    QVERIFY(saw_dialog.load());
    QCOMPARE(f.frame().wait_result().load(), 5);
  }

  // While a search runs, the check runs without the waiting dialog.
  void no_waiting_dialog_during_a_search() {
    FrameFixture f;
    f.search().hold = true;
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }, 5000));
    std::atomic<bool> dialog_seen{false};
    // The worker takes the sample itself, 50 ms into its run, as the calling thread is busy in
    // run_waiting_worker. The result is checked only after that call returns.
    f.frame().run_waiting_worker([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      dialog_seen = f.frame().waiting_dialog_showing();
    });
    QVERIFY(!dialog_seen.load());
    QVERIFY(f.frame().findChild<cdlg_waiting_progress*>() == nullptr);
    f.search().hold = false;
    QVERIFY(f.wait_for_searches(1));
  }
};

QTEST_MAIN(ProgressDialogsTest)
#include "progress_dialogs_test.moc"
