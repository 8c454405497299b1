// The main window: its size rule, command availability, the search run on
// its worker, and closing while a search runs.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QtTest>

#include <vector>

#include "devlib/core/address_family.h"
#include "app/ip_type_tree_view.h"
#include "widgets/message_box.h"
#include "app/printer_list_view.h"
#include "dialogs/dlg_discover_progress.h"
#include "frame_fixture.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using devlib::AddressFamily;

using namespace qolmax;
using namespace qolmax::test;

class MainFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void size_is_five_sevenths_plus_30() {
    QCOMPARE(main_frame_size(QSize(1024, 768)), QSize(760, 545));
    QCOMPARE(main_frame_size(QSize(1920, 1080)), QSize(1400, 770));
  }

  void frame_is_built_from_the_module() {
    FrameFixture f;
    QVERIFY(f.created());
    QCOMPARE(f.frame().windowTitle(), test::string(res::str::kAppTitle));
    QVERIFY(!f.frame().windowIcon().isNull());
    QCOMPARE(f.frame().splitter()->widget(0), f.frame().tree_view());
    QCOMPARE(f.frame().splitter()->widget(1), f.frame().list_view()->parentWidget());
    // The tree pane starts at 90 pixels, wider only where its items need it.
    QCOMPARE(f.frame().splitter()->sizes().front(), std::max(90, f.frame().tree_view()->content_width()));
    QVERIFY(f.frame().tree_view()->viewport()->width() >= f.frame().tree_view()->content_width() - 2 * f.frame().tree_view()->frameWidth());
    QVERIFY(f.frame().command(res::cmd::kSearchAgain) != nullptr);
    QCOMPARE(f.frame().command(res::cmd::kSearchAgain)->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(f.frame().command(res::cmd::kOpenHelp)->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(f.frame().command(res::cmd::kExit)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  }

  // The start timer runs the first search with the document's TTL 5 and
  // wait 3; the list fills, sorted, and the list pane becomes active.
  void first_search_fills_the_list() {
    FrameFixture f({make_record(3), make_record(1, devlib::kReachNoAnswer), make_record(2)});
    QVERIFY(f.wait_for_searches(1));
    QCOMPARE(f.search().seen_ttl.load(), 5);
    QCOMPARE(f.search().seen_wait.load(), 3);
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->row_count(), 3);
    // Status 0 first, then by MAC.
    QCOMPARE(list->cell(0, 6), QStringLiteral("02:80:92:00:00:01"));
    QCOMPARE(list->cell(1, 0), QStringLiteral("Printer-2"));
    QCOMPARE(list->cell(2, 0), QStringLiteral("Printer-3"));
    QCOMPARE(f.frame().status_text(), test::context().module()->count_string(res::str::kStatusBarPrintersShown, 3));
    QCOMPARE(f.frame().active_pane(), CMainFrame::Pane::List);
    QCOMPARE(f.document().count(AddressFamily::kIpv6), 3);
    QVERIFY(!f.frame().searching());
  }

  // Browsing the menus shows each command's status tip in the status bar and
  // clears it again; the count of printers found stays to be read.
  void status_text_stays_while_menus_are_browsed() {
    FrameFixture f({make_record(1), make_record(2)});
    QVERIFY(f.wait_for_searches(1));
    const QString count = test::context().module()->count_string(res::str::kStatusBarPrintersShown, 2);
    QCOMPARE(f.frame().status_text(), count);
    for (QAction* action : f.frame().menuBar()->actions()) {
      action->showStatusText(&f.frame());  // what hovering a menu title does
      if (action->menu() == nullptr) continue;
      for (QAction* item : action->menu()->actions()) item->showStatusText(&f.frame());
    }
    QStatusTipEvent cleared{QString()};
    QCoreApplication::sendEvent(&f.frame(), &cleared);
    QCOMPARE(f.frame().status_text(), count);
    auto* label = f.frame().statusBar()->findChild<QLabel*>();
    QVERIFY(label != nullptr);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), count);
  }

  // A malformed value of the settings file is named after the count, with
  // the file and key; a good file adds nothing.
  void malformed_settings_value_is_named_in_the_status_text() {
    FrameFixture f({make_record(1)});
    QVERIFY(f.wait_for_searches(1));
    const QString count = test::context().module()->count_string(res::str::kStatusBarPrintersShown, 1);
    QCOMPARE(f.frame().status_text(), count);
    {
      std::lock_guard lock(f.search().addresses_mutex);
      f.search().malformed_settings = {"/opt/qolmax/qolmax.ini: [SUPPORTPRINTER] COUNT=-5"};
    }
    f.frame().command(res::cmd::kSearchAgain)->trigger();
    QVERIFY(f.wait_for_searches(2));
    QTRY_COMPARE(f.frame().status_text(), count + QStringLiteral("  ") +
                                          test::string(res::msg::kSettingsFileMalformed) +
                                          QStringLiteral(" /opt/qolmax/qolmax.ini: [SUPPORTPRINTER] COUNT=-5"));
  }

  void empty_result_makes_the_tree_active() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    QCOMPARE(f.frame().list_view()->row_count(), 0);
    QCOMPARE(f.frame().active_pane(), CMainFrame::Pane::Tree);
    QCOMPARE(f.frame().status_text(), test::context().module()->count_string(res::str::kStatusBarPrintersShown, 0));
  }

  void cancelled_or_refused_search_fills_no_rows() {
    for (devlib::ResultCode code : {612, 2}) {
      FrameFixture f({make_record(1)});
      f.search().result = code;
      QVERIFY(f.wait_for_searches(1));
      QCOMPARE(f.frame().list_view()->row_count(), 0);
      QCOMPARE(f.frame().active_pane(), CMainFrame::Pane::Tree);
    }
  }

  // A search that stopped at its limit of requests, or heard more printers
  // than a method's list keeps, shows its list and then says so, once for
  // each limit; one that reached neither says nothing.
  void search_at_its_limits_says_so() {
    const struct {
      bool requests;
      bool finds;
      std::vector<int> told;
    } cases[] = {
        {false, false, {}},
        {true, false, {res::msg::kSearchRequestCap}},
        {false, true, {res::msg::kSearchFindCap}},
        {true, true, {res::msg::kSearchFindCap, res::msg::kSearchRequestCap}},
    };
    for (const auto& c : cases) {
      test::boxes().clearShown();
      test::boxes().setDefaultAnswer(MessageBox::Ok);
      FrameFixture f({make_record(1), make_record(2)});
      f.search().cap_reached = c.requests;
      f.search().find_cap_reached = c.finds;
      QVERIFY(f.wait_for_searches(1));
      QVERIFY(QTest::qWaitFor([&] { return test::boxes().shown().size() >= c.told.size(); }, 5000));
      // Nothing more comes after the last one.
      QTest::qWait(50);
      QCOMPARE(f.frame().list_view()->row_count(), 2);
      std::vector<int> told;
      for (const auto& box : test::boxes().shown()) {
        told.push_back(box.text_number);
        QCOMPARE(box.icon, MessageBox::Warning);
      }
      QCOMPARE(told, c.told);
      test::boxes().setDefaultAnswer(std::nullopt);
    }
  }

  void failed_search_is_shown_like_a_result() {
    FrameFixture f({make_record(1)});
    f.search().result = 700;
    QVERIFY(f.wait_for_searches(1));
    QCOMPARE(f.frame().list_view()->row_count(), 1);
  }

  // While searching: status string 13, no rows, 121 and 125 unavailable;
  // tree switching changes the columns only.
  void state_while_searching() {
    FrameFixture f({make_record(1)});
    f.search().hold = true;
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }, 5000));
    QVERIFY(f.frame().searching());
    QCOMPARE(f.frame().status_text(), test::string(res::str::kStatusBarSearching));
    QVERIFY(!f.frame().command(res::cmd::kSearchAgain)->isEnabled());
    QVERIFY(!f.frame().command(res::cmd::kSearchSettings)->isEnabled());
    QVERIFY(f.frame().command(res::cmd::kOpenHelp)->isEnabled());
    f.frame().tree_view()->setCurrentItem(f.frame().tree_view()->leaf(AddressFamily::kIpv6));
    QCOMPARE(f.frame().list_view()->column_count(), CPrinterListView::kIpv6Columns);
    QCOMPARE(f.frame().list_view()->row_count(), 0);
    f.search().hold = false;
    QVERIFY(f.wait_for_searches(1));
    QCOMPARE(f.frame().list_view()->row_count(), 1);
    QVERIFY(f.frame().command(res::cmd::kSearchAgain)->isEnabled());
  }

  // Search settings apply at the next search: hops 0 gives TTL 1.
  void search_again_takes_the_settings() {
    FrameFixture f({make_record(1)});
    QVERIFY(f.wait_for_searches(1));
    f.frame().search_settings().hops = 0;
    f.frame().search_settings().wait_seconds = 7;
    f.frame().command(res::cmd::kSearchAgain)->trigger();
    QVERIFY(f.wait_for_searches(2));
    QCOMPARE(f.search().seen_ttl.load(), 1);
    QCOMPARE(f.search().seen_wait.load(), 7);
    QCOMPARE(f.frame().list_view()->row_count(), 1);
  }

  // A search started while the search dialog still exists shows that one.
  void search_dialog_is_reused() {
    FrameFixture f({make_record(1)});
    f.search().hold = true;
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }, 5000));
    cdlg_discover_progress* first = f.frame().discover_dialog();
    QVERIFY(first != nullptr);
    QVERIFY(first->isVisible());
    f.frame().show_search_progress();
    QCOMPARE(f.frame().discover_dialog(), first);
    QCOMPARE(f.frame().findChildren<cdlg_discover_progress*>().size(), 1);
    f.search().hold = false;
    QVERIFY(f.wait_for_searches(1));
    QVERIFY(f.frame().discover_dialog() == nullptr);
    QTRY_COMPARE(f.frame().findChildren<cdlg_discover_progress*>().size(), 0);
  }

  // Hiding the search dialog through its cancel command leaves the search
  // running; the list fills when it ends.
  void hiding_the_search_dialog_keeps_searching() {
    FrameFixture f({make_record(1), make_record(2)});
    f.search().hold = true;
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }, 5000));
    f.frame().discover_dialog()->destroy_window();
    QTRY_VERIFY(f.frame().discover_dialog() == nullptr);
    QVERIFY(!devlib::cancel_requested());
    QVERIFY(f.search().inside.load());
    f.search().hold = false;
    QVERIFY(f.wait_for_searches(1));
    QCOMPARE(f.frame().list_view()->row_count(), 2);
  }

  // Close during a search: the cancel reaches the library, the window waits
  // for the worker's last step, then closes; a second close meanwhile does
  // nothing.
  void close_during_search_waits_for_the_worker() {
    FrameFixture f({make_record(1)});
    f.search().hold = true;
    f.search().honour_cancel = false;
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }, 5000));
    bool second_close_ran = false;
    bool still_searching_after_second = false;
    QTimer::singleShot(0, &f.frame(), [&] {
      // Runs inside the first close's wait, the search still in the library.
      QVERIFY(devlib::cancel_requested());
      QVERIFY(f.frame().library_busy());
      f.frame().close();
      second_close_ran = true;
      still_searching_after_second = f.frame().isVisible() && f.frame().search_worker_running();
      f.search().hold = false;
    });
    const bool closed = f.frame().close();
    QVERIFY(closed);
    QVERIFY(second_close_ran);
    QVERIFY(still_searching_after_second);
    QVERIFY(!f.frame().isVisible());
    QVERIFY(!f.frame().search_worker_running());
    QVERIFY(!f.search().inside.load());
    QCOMPARE(f.frame().list_view()->row_count(), 0);
  }

  // With the tree pane active the list's selection is drawn as inactive, as
  // no command acts on it; the list's own look returns with the list pane.
  void selection_looks_inactive_with_the_tree_pane() {
    FrameFixture f({make_record(1)});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(f.frame().active_pane(), CMainFrame::Pane::List);
    const QColor active = list->palette().color(QPalette::Active, QPalette::Highlight);
    f.frame().set_active_pane(CMainFrame::Pane::Tree);
    QVERIFY(list->selected_row() >= 0);
    QVERIFY(!list->pane_active());
    QVERIFY(list->palette().color(QPalette::Active, QPalette::Highlight) != active);
    f.frame().set_active_pane(CMainFrame::Pane::List);
    QVERIFY(list->pane_active());
    QCOMPARE(list->palette().color(QPalette::Active, QPalette::Highlight), active);
  }

  // The frame going without a close (the application quitting) cancels a
  // running search and waits only for its end, not for the whole search:
  // the held search here would never end without the cancel.
  void frame_going_during_search_cancels_it() {
    FrameFixture f({make_record(1)});
    f.search().hold = true;
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }, 5000));
    QVERIFY(!devlib::cancel_requested());
    f.frame_ptr().reset();
    QVERIFY(f.search().ended_by_cancel.load());
    QVERIFY(!f.search().inside.load());
    QCOMPARE(f.search().calls.load(), 1);
  }

  // With the tree pane active, the commands on one printer are unavailable
  // even though a row is still selected.
  void tree_pane_disables_printer_commands() {
    FrameFixture f({make_record(1)});
    QVERIFY(f.wait_for_searches(1));
    QVERIFY(f.frame().list_view()->selected_row() >= 0);
    f.frame().set_active_pane(CMainFrame::Pane::List);
    for (int c : {res::cmd::kProtocolSettings, res::cmd::kFactoryReset, res::cmd::kOpenWebPage,
                  res::cmd::kChangePassword}) {
      QVERIFY2(f.frame().command_available(c), qPrintable(QString::number(c)));
    }
    f.frame().set_active_pane(CMainFrame::Pane::Tree);
    for (int c : {res::cmd::kProtocolSettings, res::cmd::kFactoryReset, res::cmd::kOpenWebPage,
                  res::cmd::kChangePassword}) {
      QVERIFY2(!f.frame().command_available(c), qPrintable(QString::number(c)));
      QVERIFY(!f.frame().command(c)->isEnabled());
    }
    QVERIFY(f.frame().command_available(res::cmd::kSearchAgain));
    f.frame().set_settings_busy(true);
    QVERIFY(!f.frame().command_available(res::cmd::kSearchAgain));
    QVERIFY(!f.frame().command_available(res::cmd::kExit));
    QVERIFY(f.frame().command_available(res::cmd::kOpenHelp));
    QVERIFY(f.frame().command_available(res::cmd::kAbout));
  }

  // The availability rules by status and family.
  void availability_by_status_and_family() {
    devlib::DeviceRecord written = make_record(1, devlib::kReachWritten);
    devlib::DeviceRecord silent4 = make_record(2, devlib::kReachNoAnswer);
    silent4.ipv6_reach = devlib::kReachNoAnswer;
    FrameFixture f({written, silent4});
    QVERIFY(f.wait_for_searches(1));
    auto select = [&](std::uint8_t id) {
      CPrinterListView* list = f.frame().list_view();
      list->clearSelection();
      for (int row = 0; row < list->row_count(); ++row) {
        if (list->mac_of_row(row)[5] == id) list->select_row(row);
      }
      f.frame().set_active_pane(CMainFrame::Pane::List);
    };
    select(1);  // written: answers over IPv6
    QVERIFY(!f.frame().command_available(res::cmd::kProtocolSettings));
    QVERIFY(!f.frame().command_available(res::cmd::kChangePassword));
    QVERIFY(!f.frame().command_available(res::cmd::kFactoryReset));  // IPv4 view, status 3
    QVERIFY(!f.frame().command_available(res::cmd::kOpenWebPage));
    select(2);  // no answer anywhere
    QVERIFY(f.frame().command_available(res::cmd::kProtocolSettings));
    QVERIFY(!f.frame().command_available(res::cmd::kFactoryReset));
    QVERIFY(!f.frame().command_available(res::cmd::kOpenWebPage));
    // IPv6 view: the web page is offered even without an answer there.
    f.frame().tree_view()->setCurrentItem(f.frame().tree_view()->leaf(AddressFamily::kIpv6));
    select(2);
    QVERIFY(f.frame().command_available(res::cmd::kOpenWebPage));
    QVERIFY(!f.frame().command_available(res::cmd::kFactoryReset));
    select(1);
    QVERIFY(f.frame().command_available(res::cmd::kFactoryReset));  // ipv6_reach 2
  }

  // Tab and Shift+Tab move between the two panes.
  void tab_moves_between_panes() {
    FrameFixture f({make_record(1)});
    QVERIFY(f.wait_for_searches(1));
    QApplication::setActiveWindow(&f.frame());
    QVERIFY(QTest::qWaitForWindowActive(&f.frame()));
    f.frame().tree_view()->setFocus();
    QCOMPARE(f.frame().active_pane(), CMainFrame::Pane::Tree);
    QTest::keyClick(f.frame().tree_view(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.frame().list_view());
    QCOMPARE(f.frame().active_pane(), CMainFrame::Pane::List);
    QTest::keyClick(f.frame().list_view(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.frame().tree_view());
    QCOMPARE(f.frame().active_pane(), CMainFrame::Pane::Tree);
  }
};

QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
