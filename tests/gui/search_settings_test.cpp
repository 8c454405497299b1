// The search settings dialog: its defaults, ranges, OK and cancel; the
// Addresses page, which checks what is typed, and the user's own settings
// that keep its list for every later search.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QtTest>

#include <QTextBrowser>

#include "app/help_window.h"
#include "dialogs/dlg_search_setting.h"
#include "app/search_address_store.h"
#include "dialogs/page_search_set_addresses.h"
#include "dialogs/page_search_set_multicast.h"
#include "frame_fixture.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using namespace qolmax;
using namespace qolmax::test;

// Drives the dialog as a user would, through key and button events sent from inside its modal
// loop. Slots about the dialog alone give it a local SearchSettings and read that back once exec()
// returns. Slots about the frame open it with run_command and then look at what the fixture's
// search hooks recorded or at the frame's help window. The last slot leaves widgets aside and
// checks the stored list through a redirected QSettings path. Each slot builds its own settings,
// dialog or fixture, so none relies on values from an earlier one.
class SearchSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void opens_with_5_and_3_and_two_tabs() {
    CurrentModule module("US");
    ops::SearchSettings settings;
    CDlgSearchSetting dialog(test::context(), settings);
    QVERIFY(dialog.built());
    // Child controls are looked up by object name, which is "id_" followed by the control's
    // resource number.
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("id_%1").arg(res::ctl::kSearchTabs));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), test::string(res::str::kMulticastTab));
    QCOMPARE(tabs->tabText(1), test::string(res::str::kAddressesTab));
    QCOMPARE(dialog.addresses_page()->address_list()->count(), 0);
    QCOMPARE(dialog.page()->hops_spin()->value(), 5);
    QCOMPARE(dialog.page()->wait_spin()->value(), 3);
  }

  void spins_stay_in_range() {
    CurrentModule module("US");
    ops::SearchSettings settings;
    CDlgSearchSetting dialog(test::context(), settings);
    QSpinBox* hops = dialog.page()->hops_spin();
    QSpinBox* wait = dialog.page()->wait_spin();
    // Each value lies one step outside the range, and setValue() moves it to the nearest bound:
    // hops -1 becomes 0 and 10 becomes 9, wait 0 becomes 1 and 10 becomes 9.
    hops->setValue(-1);
    wait->setValue(0);
    QCOMPARE(hops->value(), 0);
    QCOMPARE(wait->value(), 1);
    hops->setValue(10);
    wait->setValue(10);
    QCOMPARE(hops->value(), 9);
    QCOMPARE(wait->value(), 9);
  }

  void ok_writes_cancel_leaves() {
    CurrentModule module("US");
    ops::SearchSettings settings;
    {
      CDlgSearchSetting dialog(test::context(), settings);
      // The values are changed first so that cancelling has something to discard; with untouched
      // spins the checks below would pass even if Cancel wrote them.
      dialog.page()->hops_spin()->setValue(0);
      dialog.page()->wait_spin()->setValue(8);
      // exec() blocks until the dialog closes, so the click is queued beforehand and runs once the
      // modal loop starts. The same pattern serves every dialog opened in this class.
      QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QPushButton*>(QStringLiteral("id_%1").arg(res::ctl::kSearchCancel))->click();
      });
      QCOMPARE(dialog.exec(), int(QDialog::Rejected));
      QCOMPARE(settings.hops, 5);
      QCOMPARE(settings.wait_seconds, 3);
    }
    {
      // Uses the same settings object, which still holds 5 and 3 after the cancel, so 0 and 8
      // afterwards can only come from this accepted dialog.
      CDlgSearchSetting dialog(test::context(), settings);
      QTimer::singleShot(0, &dialog, [&] {
        dialog.page()->hops_spin()->setValue(0);
        dialog.page()->wait_spin()->setValue(8);
        // Enter in a spin box is OK.
        QTest::keyClick(dialog.page()->wait_spin(), Qt::Key_Return);
      });
      QCOMPARE(dialog.exec(), int(QDialog::Accepted));
      QCOMPARE(settings.hops, 0);
      QCOMPARE(settings.wait_seconds, 8);
    }
  }

  void frame_settings_start_at_defaults() {
    FrameFixture f({}, 1, false);
    QCOMPARE(f.frame().search_settings().hops, 5);
    QCOMPARE(f.frame().search_settings().wait_seconds, 3);
  }

  // Add is on only for what a search can take; the line under it says why
  // anything else cannot be added, in the module's words.
  void addresses_page_checks_each_key() {
    CurrentModule module("US");
    ops::SearchSettings settings;
    settings.addresses = {"198.18.30.7"};
    CDlgSearchSetting dialog(test::context(), settings);
    CPageSearchSetAddresses* page = dialog.addresses_page();
    QCOMPARE(page->address_list()->count(), 1);
    // An empty line is a third state beside good and bad input: Add is off, yet nothing is
    // complained about.
    QVERIFY(!page->add_button()->isEnabled());
    QVERIFY(page->problem_label()->text().isEmpty());
    struct Case {
      const char* typed;
      bool addable;
      int message;  // 0: no complaint
    };
    const Case cases[] = {
        {"198.18", false, res::msg::kAddressNotValid},
        {"198.18.4.0/22", true, 0},
        {"198.18.0.0/16", false, res::msg::kAddressPrefixTooLarge},
        {"198.18.30.7", false, res::msg::kAddressAlreadyListed},
        {"2001:db8::7", true, 0},
        {"printer.example", false, res::msg::kAddressNotValid},
        // Addresses of no printer: loopback, multicast, the limited broadcast.
        {"127.0.0.1", false, res::msg::kAddressNotSearchable},
        {"ff02::1", false, res::msg::kAddressNotSearchable},
        {"255.255.255.255", false, res::msg::kAddressNotSearchable},
    };
    for (const Case& c : cases) {
      // keyClicks() adds to what the line holds, so the previous case has to be cleared first.
      // Text is judged as it grows, passing through unfinished forms such as "198.18.30.", and
      // only the verdict on the full text is compared.
      page->address_edit()->clear();
      QTest::keyClicks(page->address_edit(), QString::fromLatin1(c.typed));
      QCOMPARE(page->add_button()->isEnabled(), c.addable);
      QCOMPARE(page->problem_label()->text(), c.message == 0 ? QString() : test::string(c.message));
    }
  }

  // A complaint appearing or going moves nothing: the list stays where it
  // is; a prefix written with host bits is the network already listed, and
  // one added is listed as its network.
  void addresses_page_keeps_its_layout_and_lists_networks() {
    // The complaint's wording comes from the module, so the room it needs can differ by language;
    // each pass starts over with a fresh dialog and list.
    for (const char* language : {"US", "DE"}) {
      CurrentModule module(language);
      ops::SearchSettings settings;
      settings.addresses = {"198.18.1.0/24"};
      CDlgSearchSetting dialog(test::context(), settings);
      CPageSearchSetAddresses* page = dialog.addresses_page();
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("id_%1").arg(res::ctl::kSearchTabs));
      // The page has to be the current tab of a shown window, and pending layout events have to
      // run, before its geometry means anything. The position taken next is the reference without
      // a complaint.
      tabs->setCurrentWidget(page);
      QCoreApplication::processEvents();
      const int list_top = page->address_list()->geometry().top();
      QTest::keyClicks(page->address_edit(), QStringLiteral("198.18.1.5/24"));
      QCoreApplication::processEvents();
      QCOMPARE(page->problem_label()->text(), test::string(res::msg::kAddressAlreadyListed));
      QCOMPARE(page->address_list()->geometry().top(), list_top);
      page->address_edit()->clear();
      QTest::keyClicks(page->address_edit(), QStringLiteral("198.18.2.9/24"));
      QVERIFY(page->add_button()->isEnabled());
      page->add_button()->click();
      QCoreApplication::processEvents();
      QCOMPARE(page->address_list()->item(1)->text(), QStringLiteral("198.18.2.0/24"));
      QCOMPARE(page->address_list()->geometry().top(), list_top);
    }
  }

  void addresses_page_adds_removes_and_ok_writes() {
    CurrentModule module("US");
    ops::SearchSettings settings;
    settings.addresses = {"198.18.30.7"};
    {
      CDlgSearchSetting dialog(test::context(), settings);
      CPageSearchSetAddresses* page = dialog.addresses_page();
      QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClicks(page->address_edit(), QStringLiteral("198.18.4.0/22"));
        // Enter in the line adds; it does not close the dialog.
        QTest::keyClick(page->address_edit(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // The line is not cleared here, so this also relies on Enter having emptied it: leftover
        // text would run together with the new address. The spaces around the address must be gone
        // from the stored entry.
        QTest::keyClicks(page->address_edit(), QStringLiteral(" 2001:db8::7 "));
        page->add_button()->click();
        QCOMPARE(page->address_edit()->text(), QString());
        page->address_list()->setCurrentRow(0);
        QVERIFY(page->remove_button()->isEnabled());
        page->remove_button()->click();
        dialog.findChild<QPushButton*>(QStringLiteral("id_%1").arg(res::ctl::kSearchOk))->click();
      });
      QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }
    QCOMPARE(settings.addresses, (std::vector<std::string>{"198.18.4.0/22", "2001:db8::7"}));
    {
      // Removes an entry and then cancels; the unchanged list afterwards shows that the page's
      // edits reach the settings only through OK.
      CDlgSearchSetting dialog(test::context(), settings);
      QTimer::singleShot(0, &dialog, [&] {
        dialog.addresses_page()->address_list()->setCurrentRow(0);
        dialog.addresses_page()->remove_button()->click();
        dialog.findChild<QPushButton*>(QStringLiteral("id_%1").arg(res::ctl::kSearchCancel))->click();
      });
      QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
    QCOMPARE(settings.addresses, (std::vector<std::string>{"198.18.4.0/22", "2001:db8::7"}));
  }

  // Confirmed addresses go to the user's settings and into every later
  // search; a cancelled dialog stores nothing.
  void frame_keeps_addresses_for_later_searches() {
    FrameFixture f({}, 1, false);
    // The frame creates the dialog itself and run_command() returns only after it closes, so the
    // queued lambda finds it as the active modal widget.
    QTimer::singleShot(0, &f.frame(), [] {
      auto* dialog = qobject_cast<CDlgSearchSetting*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QTest::keyClicks(dialog->addresses_page()->address_edit(), QStringLiteral("198.19.128.0/22"));
      dialog->addresses_page()->add_button()->click();
      dialog->findChild<QPushButton*>(QStringLiteral("id_%1").arg(res::ctl::kSearchOk))->click();
    });
    f.frame().run_command(res::cmd::kSearchSettings);
    {
      // The recorded addresses are read under their mutex because searches run on a worker thread.
      // The block releases it before the next search is started and waited for.
      std::lock_guard lock(f.search().addresses_mutex);
      QCOMPARE(f.search().address_saves, 1);
      QCOMPARE(f.search().stored_addresses, (std::vector<std::string>{"198.19.128.0/22"}));
    }
    f.frame().run_command(res::cmd::kSearchAgain);
    QVERIFY(f.wait_for_searches(1));
    // wait_for_searches() takes the running total, not the number of further searches, hence 2 for
    // the second one.
    f.frame().run_command(res::cmd::kSearchAgain);
    QVERIFY(f.wait_for_searches(2));
    {
      std::lock_guard lock(f.search().addresses_mutex);
      QCOMPARE(f.search().seen_addresses, (std::vector<std::string>{"198.19.128.0/22"}));
    }
    QTimer::singleShot(0, &f.frame(), [] {
      auto* dialog = qobject_cast<CDlgSearchSetting*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      dialog->reject();
    });
    f.frame().run_command(res::cmd::kSearchSettings);
    // The count is still the 1 from the confirmed dialog, so the rejected one did not save, not
    // even an unchanged list.
    std::lock_guard lock(f.search().addresses_mutex);
    QCOMPARE(f.search().address_saves, 1);
  }

  // The Addresses page's Help opens the help on the addresses topic beside
  // the dialog, which stays open.
  void addresses_help_opens_its_topic() {
    FrameFixture f({}, 1, false);
    CMainFrame::Hooks hooks;
    // Points the frame at the staged help file; the hooks have to be in place before the Help
    // button asks for it.
    hooks.help_file = [] { return stage_file(QStringLiteral("qolmaxUS.qch")); };
    f.frame().set_hooks(std::move(hooks));
    bool still_open = false;
    QTimer::singleShot(0, &f.frame(), [&f, &still_open] {
      auto* dialog = qobject_cast<CDlgSearchSetting*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QPushButton* help = dialog->addresses_page()->help_button();
      QVERIFY(help != nullptr);
      QCOMPARE(help->text(), QStringLiteral("&Help"));
      help->click();
      // Recorded inside the lambda because the dialog is closed by the time run_command() returns.
      // Being the active modal widget as well as visible shows that opening the help did not take
      // the dialog's place.
      still_open = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
      QVERIFY(f.frame().help_window() != nullptr);
      dialog->reject();
    });
    f.frame().run_command(res::cmd::kSearchSettings);
    QVERIFY(still_open);
    HelpWindow* help = f.frame().help_window();
    QVERIFY(help != nullptr);
    QVERIFY2(help->help_loaded(), qPrintable(help->help_file()));
    QVERIFY(help->page()->source().toString().endsWith(QStringLiteral("/addresses.html")));
  }

  // The list lives in the user's own settings file; what the file holds is
  // checked again when read, as the user may edit it.
  void store_keeps_the_list_in_the_user_settings() {
    QTemporaryDir user_dir;
    QTemporaryDir system_dir;
    // The redirect applies to QSettings objects created afterwards, so it must come before the
    // first save to keep the test out of the real settings. It lasts for the rest of the process,
    // so a slot added after this one would see it too.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user_dir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system_dir.path());
    save_search_addresses({"198.18.4.0/22", "2001:db8::7"});
    QCOMPARE(load_search_addresses(), (std::vector<std::string>{"198.18.4.0/22", "2001:db8::7"}));
    QVERIFY(QFile::exists(user_dir.path() + QStringLiteral("/Varda/TELM/Zelvantic.conf")));
    QVERIFY(!QFile::exists(system_dir.path() + QStringLiteral("/Varda/TELM/Zelvantic.conf")));
    {
      // Writes past save_search_addresses(), as a hand edit would. The block ends before the load
      // because QSettings writes out pending changes on destruction at the latest.
      QSettings raw(QSettings::UserScope, QStringLiteral("Varda/TELM"), QStringLiteral("Zelvantic"));
      raw.setValue(QStringLiteral("Search/Addresses"),
                   QStringList{QStringLiteral("198.18.0.0/16"), QStringLiteral("rm -rf /"),
                               QStringLiteral(" 198.18.9.9 "), QStringLiteral("198.18.9.9")});
    }
    // Of the four entries, the /16 is too large, the second is no address, the third is kept
    // without its spaces, and the fourth then repeats it, leaving one.
    QCOMPARE(load_search_addresses(), (std::vector<std::string>{"198.18.9.9"}));
    save_search_addresses({});
    QCOMPARE(load_search_addresses(), std::vector<std::string>{});
  }
};

// Supplies a main() that creates the QApplication the widgets need and runs the slots in the order
// declared. The moc include below is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(SearchSettingsTest)
#include "search_settings_test.moc"
