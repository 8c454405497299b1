// File > Apply Table and Printer > History on the real main window over a
// fake fleet: the plan dialog and its outcome column, the password asked
// once, Cancel after the printer in hand, tables refused before any write,
// a journal that cannot be written, the journal entries the window makes,
// and undo from the history window writing back what an entry replaced.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <atomic>
#include <map>
#include <mutex>

#include "app/apply_table.h"
#include "app/change_history.h"
#include "app/change_labels.h"
#include "app/printer_list_view.h"
#include "devlib/core/device_record.h"
#include "dialogs/dlg_apply_plan.h"
#include "dialogs/dlg_certify_password.h"
#include "dialogs/dlg_change_history.h"
#include "frame_fixture.h"
#include "gui_test_support.h"
#include "modal_script.h"
#include "ops/device_adapters.h"
#include "ops/device_csv.h"
#include "ops/journal_file.h"
#include "ops/record_json.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "widgets/message_box.h"

using namespace qolmax;
using test::FrameFixture;
using test::make_record;
using test::ModalScript;

namespace {

// The tests drive the main window's commands from end to end: fleet_of() builds a window over
// records and hands it FakeFleet's functions in place of the device library, and table() puts a
// CSV file behind the file chooser. run_command() then blocks inside modal dialogs, so a
// ModalScript has to be filled and started first; its steps press the buttons from within. What
// happened is read back from three places: the dialog's own texts, the fleet's record of writes,
// and the journal under a temporary state folder. Message boxes go to test::boxes(), which records
// them, and init() clears that record before a test starts.
constexpr int kOutcomeColumn = 3;

// Printers that each hold a password (empty: none) and take what is written.
struct FakeFleet {
  // Guards both maps, since writes run away from the GUI thread while the test reads from it. The
  // counters and flags are atomic and need no lock.
  std::mutex mutex;
  // Keyed by the last byte of the MAC address, which is the id the tests use. operator[] adds an
  // empty entry for a printer not listed, which reads as having no password; that insertion is why
  // even the lookups take the lock.
  std::map<std::uint8_t, std::string> passwords;
  std::map<std::uint8_t, devlib::DeviceRecord> written;
  // Counts settings writes and factory resets together, so a test that expects 0 rules out both.
  std::atomic<int> writes{0};
  std::atomic<bool> hold{false};  // a write waits while set
  // True from the moment a settings write begins until it is finished, including the time it waits
  // on hold; the cancel test uses it to know that a printer is in hand.
  std::atomic<bool> inside{false};

  // The functions keep a plain pointer to this fleet, so the fleet must be alive and at the same
  // address whenever one of them runs. All but the settings write, the ping and the password check
  // answer with code 1 or do nothing, so a run depends on the test's own data.
  ops::LibraryCalls calls() {
    ops::LibraryCalls c;
    c.read_password = [this](devlib::AddressFamily, const char*, const devlib::DeviceRecord* record,
                             ops::PasswordBuffer& out, std::uint16_t) {
      std::lock_guard lock(mutex);
      const std::string& password = passwords[record->mac_address[5]];
      std::copy(password.begin(), password.end(), out.begin());
      return devlib::ResultCode{1};
    };
    c.change_password = [](devlib::AddressFamily, const char*, const char*, std::uint16_t) {
      return devlib::ResultCode{1};
    };
    c.reset_to_defaults = [this](devlib::AddressFamily, const char*, std::uint16_t) {
      ++writes;
      return devlib::ResultCode{1};
    };
    c.confirm_device = [](devlib::AddressFamily, const char*, const devlib::DeviceRecord&, std::uint16_t) {
      return devlib::ResultCode{1};
    };
    // The wait comes before the lock is taken: holding the mutex while waiting would block
    // location_written() and the password lookups. The record is stored before the count goes up,
    // so a test that sees the new count also finds the record.
    c.apply_settings = [this](const char*, const char*, devlib::DeviceRecord& edited, std::uint16_t, std::uint16_t,
                              int, const devlib::ProgressReporter&) {
      inside = true;
      while (hold.load()) QThread::msleep(2);
      {
        std::lock_guard lock(mutex);
        written[edited.mac_address[5]] = edited;
      }
      ++writes;
      inside = false;
      return devlib::ResultCode{0};
    };
    // Nobody answers a ping: every new address is free.
    c.ping = [](const char*, std::uint16_t, std::uint16_t) { return devlib::ResultCode{11010}; };
    // Copies the function just assigned, so it has to stay after the ping line; copied earlier it
    // would be an empty std::function.
    c.ping6 = c.ping;
    c.wakeup = [](int) { return devlib::ResultCode{1}; };
    c.model_has_password = [this](const std::string&, const devlib::DeviceRecord& record) {
      std::lock_guard lock(mutex);
      return !passwords[record.mac_address[5]].empty();
    };
    c.settings_path = [] { return std::string("qolmax.ini"); };
    // Retries follow one another without a pause, which keeps the tests quick.
    c.retry_wait = [] {};
    return c;
  }
  // Returns "(none)" for a printer that got no write, so that case stays distinct from a write of
  // an empty location.
  std::string location_written(std::uint8_t id) {
    std::lock_guard lock(mutex);
    const auto it = written.find(id);
    return it == written.end() ? std::string("(none)") : std::string(devlib::field_text(it->second.location));
  }
};

devlib::DeviceRecord printer(std::uint8_t id) {
  devlib::DeviceRecord r = make_record(id);
  devlib::set_field_text(r.subnet_mask, "255.254.0.0");
  devlib::set_field_text(r.default_gateway, "198.18.0.1");
  r.ipv4_bootp = r.ipv4_rarp = r.ipv4_dhcp = devlib::kSwitchOff;
  r.ipv6_stateless_enabled = r.ipv6_manual_enabled = r.dhcpv6_enabled = devlib::kSwitchOff;
  return r;
}

std::string mac(std::uint8_t id) { return ops::mac_text(make_record(id).mac_address); }

// The fleet lives on the heap because the window's functions point to it: returning a Setup by
// value moves the pointer and leaves the fleet where it is.
struct Setup {
  std::unique_ptr<FrameFixture> fixture;
  std::shared_ptr<FakeFleet> fleet = std::make_shared<FakeFleet>();
};

// The fake calls are installed before any command can run, and the wait for the first search means
// the printers are known to the window when the test goes on.
Setup fleet_of(std::vector<std::uint8_t> ids) {
  Setup s;
  std::vector<devlib::DeviceRecord> records;
  for (std::uint8_t id : ids) records.push_back(printer(id));
  s.fixture = std::make_unique<FrameFixture>(std::move(records));
  CMainFrame::Hooks hooks;
  hooks.device_calls = s.fleet->calls();
  s.fixture->frame().set_hooks(std::move(hooks));
  s.fixture->wait_for_searches(1);
  s.fixture->frame().set_active_pane(CMainFrame::Pane::List);
  return s;
}

// Clears the old selection first, so the result is the one printer asked for. An id that is not in
// the list leaves nothing selected.
void select(CMainFrame& frame, std::uint8_t id) {
  CPrinterListView* list = frame.list_view();
  list->clearSelection();
  for (int row = 0; row < list->row_count(); ++row) {
    if (list->mac_of_row(row)[5] == id) list->select_row(row);
  }
}

// The click handler runs before this returns. If it opens a modal dialog, the call comes back once
// that dialog is closed, so such a press needs its answer queued beforehand.
void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The row must exist, as topLevelItem() gives null past the end. Top-level rows are printers; the
// changes of a printer are its child items.
QString outcome(CDlgApplyPlan& d, int row) { return d.plan_list()->topLevelItem(row)->text(kOutcomeColumn); }

// The numbers come in the order the boxes were shown since the last clearShown(), so comparing the
// whole list also catches an extra box.
std::vector<int> shown_numbers() {
  std::vector<int> numbers;
  for (const auto& box : test::boxes().shown()) numbers.push_back(box.text_number);
  return numbers;
}

// Presses Apply and waits for the writes to end (Close is offered).
bool apply_and_wait(CDlgApplyPlan& d) {
  press(d.apply_button());
  return QTest::qWaitFor([&d] { return d.close_button()->isVisible(); }, 10000);
}

}  // namespace

class ApplyTableTest : public QObject {
  Q_OBJECT

 private slots:

  // Qt Test calls this before every test and every data row. The temporary folders live as long as
  // the test object, so entries of an earlier test would still be in the journal if it were not
  // removed. Setting the variable again also undoes the blocked path that one test puts there.
  void init() {
    test::boxes().clearShown();
    test::boxes().setDefaultAnswer(MessageBox::Ok);
    QVERIFY(state_.isValid());
    qputenv("XDG_STATE_HOME", state_.path().toUtf8());
    QFile::remove(journal());
  }

  // The plan per printer, Apply, the outcome column filling in, the summary;
  // each written printer gets one journal entry under one command id.
  void plan_then_outcomes_then_summary_and_journal() {
    Setup s = fleet_of({1, 2, 3});
    // One row per case: printer 1 moves from Lab to Hall, printer 2 is at Lab already, the MAC
    // ending in 63 belongs to no printer of the fleet, and printer 3 moves to Cellar. That gives
    // two writes, one unchanged and one skipped.
    table(*s.fixture, "mac_address,location\n" + mac(1) + ",Hall\n" + mac(2) + ",Lab\n02:80:92:00:00:63,Roof\n" + mac(3) + ",Cellar\n");
    // A failed QCOMPARE inside the lambda leaves just the lambda, so this flag shows that the step
    // ran to its end.
    bool checked = false;
    ModalScript script;
    script.then<CDlgApplyPlan>([&](CDlgApplyPlan& d) {
      QCOMPARE(d.plan_list()->topLevelItemCount(), 4);
      QCOMPARE(outcome(d, 0), QStringLiteral("To write"));
      QCOMPARE(outcome(d, 1), QStringLiteral("Unchanged"));
      QCOMPARE(outcome(d, 2), QStringLiteral("Skipped"));
      const QTreeWidgetItem* change = d.plan_list()->topLevelItem(0)->child(0);
      QCOMPARE(change->text(1), QStringLiteral("Location"));
      QCOMPARE(change->text(2), QStringLiteral("Lab \u2192 Hall"));
      QVERIFY(apply_and_wait(d));
      QCOMPARE(outcome(d, 0), QStringLiteral("Written"));
      QCOMPARE(outcome(d, 3), QStringLiteral("Written"));
      QCOMPARE(outcome(d, 2), QStringLiteral("Skipped"));
      // The bar counts printers written, 2 here, and not the 4 rows of the plan.
      QCOMPARE(d.progress_bar()->value(), 2);
      QCOMPARE(d.summary_label()->text(), QStringLiteral("Written: 2, Failed: 0, Skipped: 1, Unchanged: 1"));
      checked = true;
      press(d.close_button());
    });
    script.start();
    s.fixture->frame().run_command(res::cmd::kApplyTable);
    QVERIFY(script.done());
    QVERIFY(checked);
    QCOMPARE(s.fleet->location_written(1), std::string("Hall"));
    QCOMPARE(s.fleet->location_written(3), std::string("Cellar"));
    QCOMPARE(s.fleet->writes.load(), 2);
    const ops::JournalContents contents = ops::read_journal(journal().toStdString());
    QCOMPARE(contents.entries.size(), std::size_t{2});
    QCOMPARE(contents.entries[0].command, std::string("apply"));
    // Both entries come from one Apply, so they share the command id.
    QCOMPARE(contents.entries[0].command_id, contents.entries[1].command_id);
    QCOMPARE(contents.entries[0].before["location"].get<std::string>(), std::string("Lab"));
    QCOMPARE(contents.entries[0].after["location"].get<std::string>(), std::string("Hall"));
    QVERIFY(!s.fixture->frame().settings_busy());
  }

  // One password typed once; a printer whose password differs is skipped.
  void password_asked_once_and_a_different_one_skipped() {
    Setup s = fleet_of({1, 2, 3});
    // Printers 1 and 2 share the password that will be typed; printer 3 has another one, so the
    // typed password cannot fit it.
    s.fleet->passwords = {{1, "1234"}, {2, "1234"}, {3, "9999"}};
    table(*s.fixture, "mac_address,location\n" + mac(1) + ",A\n" + mac(2) + ",B\n" + mac(3) + ",C\n");
    ModalScript script;
    script.then<CDlgApplyPlan>([&](CDlgApplyPlan& d) {
      // The password dialog comes up inside Apply; answered from a timer.
      QTimer::singleShot(50, [] {
        auto* ask = qobject_cast<CDlgCertifyPassword*>(QApplication::activeModalWidget());
        QVERIFY(ask != nullptr);
        QTest::keyClicks(ask->password_edit(), "1234");
        press(ask->ok_button());
      });
      QVERIFY(apply_and_wait(d));
      QCOMPARE(outcome(d, 0), QStringLiteral("Written"));
      QCOMPARE(outcome(d, 1), QStringLiteral("Written"));
      QCOMPARE(outcome(d, 2), QStringLiteral("Its password differs; skipped"));
      // A printer with a different password counts as failed, although its row says skipped;
      // Skipped is 0 here.
      QCOMPARE(d.summary_label()->text(), QStringLiteral("Written: 2, Failed: 1, Skipped: 0, Unchanged: 0"));
      press(d.close_button());
    });
    script.start();
    s.fixture->frame().run_command(res::cmd::kApplyTable);
    QVERIFY(script.done());
    QCOMPARE(s.fleet->writes.load(), 2);
    QCOMPARE(s.fleet->location_written(3), std::string("(none)"));
  }

  // Cancel while a printer is written: it is finished, no other is started.
  void cancel_stops_after_the_printer_in_hand() {
    Setup s = fleet_of({1, 2, 3});
    table(*s.fixture, "mac_address,location\n" + mac(1) + ",A\n" + mac(2) + ",B\n" + mac(3) + ",C\n");
    // Set before the command runs, so the first write is sure to stop and wait.
    s.fleet->hold = true;
    ModalScript script;
    script.then<CDlgApplyPlan>([&](CDlgApplyPlan& d) {
      press(d.apply_button());
      // Cancel must come while printer 1 is being written. Pressed earlier, it could stop the run
      // before any printer was started, and row 0 would not read Written.
      QVERIFY(QTest::qWaitFor([&] { return s.fleet->inside.load(); }, 5000));
      press(d.cancel_button());
      QVERIFY(d.isVisible());  // it stays until the printer in hand is done
      // Lets the waiting write finish; until then the dialog cannot offer Close.
      s.fleet->hold = false;
      QVERIFY(QTest::qWaitFor([&d] { return d.close_button()->isVisible(); }, 5000));
      QCOMPARE(outcome(d, 0), QStringLiteral("Written"));
      QCOMPARE(outcome(d, 1), QStringLiteral("Not started"));
      QCOMPARE(outcome(d, 2), QStringLiteral("Not started"));
      press(d.close_button());
    });
    script.start();
    s.fixture->frame().run_command(res::cmd::kApplyTable);
    QVERIFY(script.done());
    QCOMPARE(s.fleet->writes.load(), 1);
  }

  // Tables that cannot be valid are refused with their lines before any
  // plan is shown or anything written.
  void bad_tables_are_refused_with_their_lines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("MAC listed twice") << QString::fromStdString("mac_address,location\n" + mac(1) + ",A\n" + mac(1) + ",B\n")
                                      << "line 3";
    QTest::newRow("unknown column") << QString::fromStdString("mac_address,colour\n" + mac(1) + ",red\n") << "colour";
    QTest::newRow("bad address") << QString::fromStdString("mac_address,ipv4_address\n" + mac(1) + ",300.1.1.1\n")
                                 << "line 2";
    // Two different printers would get the same new address. Each row is valid alone, so this is
    // found by comparing rows, and the message is checked for the address.
    QTest::newRow("one address twice")
        << QString::fromStdString("mac_address,ipv4_address\n" + mac(1) + ",198.18.9.9\n" + mac(2) + ",198.18.9.9\n")
        << "198.18.9.9";
  }
  void bad_tables_are_refused_with_their_lines() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    Setup s = fleet_of({1, 2});
    table(*s.fixture, text.toStdString());
    // Has no steps: it is there to record which dialogs come up, by their class name with
    // namespace, so the test can show that the plan dialog was not among them.
    ModalScript script;
    script.start();
    s.fixture->frame().run_command(res::cmd::kApplyTable);
    QVERIFY(!script.seen().contains(QStringLiteral("qolmax::CDlgApplyPlan")));
    // Exactly one box, which also makes back() on the next line valid.
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kTableRefused});
    QVERIFY2(test::boxes().shown().back().text.contains(line), qPrintable(test::boxes().shown().back().text));
    QCOMPARE(s.fleet->writes.load(), 0);
  }

  // No write without its record: Apply and a factory reset are refused, saying why.
  void unwritable_journal_refuses_the_writes() {
    Setup s = fleet_of({1});
    // The state folder is a file: no journal can be made under it.
    QFile blocker(state_.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path now leads through a plain file, so no folder can be created below it. The window
    // exists already, so this works because the journal's place is looked up after it was built.
    qputenv("XDG_STATE_HOME", blocker.fileName().toUtf8());
    table(*s.fixture, "mac_address,location\n" + mac(1) + ",Hall\n");
    ModalScript script;
    script.then<CDlgApplyPlan>([&](CDlgApplyPlan& d) {
      press(d.apply_button());
      // The refusal comes before the run starts, so Cancel on the next line closes the dialog at
      // once instead of waiting for a printer.
      QVERIFY(!d.running());
      press(d.cancel_button());
    });
    script.start();
    s.fixture->frame().run_command(res::cmd::kApplyTable);
    QVERIFY(script.done());
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kJournalUnwritable});
    QVERIFY(test::boxes().shown().back().text.contains(QStringLiteral("blocked")));

    test::boxes().clearShown();
    // The default answer is Ok, which is not the Yes that the confirmation asks for. It holds for
    // one box; the refusal after it gets the default again.
    test::boxes().setNextAnswer(MessageBox::Yes);  // the reset's confirmation
    select(s.fixture->frame(), 1);
    s.fixture->frame().run_command(res::cmd::kFactoryReset);
    // The order matters: the user confirms first and is then told that the journal cannot be
    // written.
    QCOMPARE(shown_numbers(), (std::vector<int>{res::msg::kConfirmFactoryReset, res::msg::kJournalUnwritable}));
    QCOMPARE(s.fleet->writes.load(), 0);
  }

  // The history lists the selected printer's entries, newest first; a
  // password change says it cannot be undone; Undo writes back the settings
  // the entry replaced, through the plan dialog, and is journaled as undo.
  void history_lists_entries_and_undo_writes_back() {
    Setup s = fleet_of({1, 2});
    {
      // The block closes the writer before the window opens the same journal.
      ops::JournalWriter writer(journal().toStdString());
      std::string error;
      QVERIFY(writer.open(error));
      devlib::DeviceRecord before = printer(1), after = printer(1);
      devlib::set_padded_text(before.location, "Hall");
      devlib::set_padded_text(after.location, "Lab");
      QVERIFY(writer.append(entry("settings", 1, before, after), error));
      // An entry of another printer, which must not show up: the journal holds three entries and
      // the list for printer 1 has two.
      QVERIFY(writer.append(entry("settings", 2, printer(2), printer(2)), error));
      QVERIFY(writer.append(entry("password", 1, {}, {}), error));
    }
    select(s.fixture->frame(), 1);
    // Becomes null by itself when the dialog is deleted, so the late timer below can test it
    // before use.
    QPointer<CDlgChangeHistory> history;
    ModalScript script;
    script.then<CDlgChangeHistory>([&](CDlgChangeHistory& d) {
      history = &d;
      QCOMPARE(d.entry_list()->topLevelItemCount(), 2);
      QCOMPARE(d.entry_list()->topLevelItem(0)->text(1), QStringLiteral("Change Password"));
      QCOMPARE(d.entry_list()->topLevelItem(1)->text(1), QStringLiteral("Location: Hall \u2192 Lab"));
      QCOMPARE(d.entry_list()->topLevelItem(1)->text(2), QStringLiteral("Written"));
      press(d.undo_button());  // the password change, chosen first
      QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kPasswordChangeNoUndo});
      d.entry_list()->setCurrentItem(d.entry_list()->topLevelItem(1));
      // Undo opens the plan dialog and blocks until it closes. Pressing it from a timer lets this
      // step return first, so the script can go on to the next step.
      QTimer::singleShot(0, &d, [&d] { press(d.undo_button()); });
    });
    script.then<CDlgApplyPlan>([&](CDlgApplyPlan& d) {
      const QTreeWidgetItem* change = d.plan_list()->topLevelItem(0)->child(0);
      // The reverse of the entry's Hall to Lab: the left side is what the printer holds now, the
      // right side the value the entry replaced.
      QCOMPARE(change->text(2), QStringLiteral("Lab \u2192 Hall"));
      QVERIFY(apply_and_wait(d));
      QCOMPARE(outcome(d, 0), QStringLiteral("Written"));
      press(d.close_button());
      // Runs once the plan dialog has closed and control is back in the history dialog. The list
      // then holds the password change, the settings change and the undo, 3 in all. accept() ends
      // the history dialog, without which run_command() would not return.
      QTimer::singleShot(0, [&history] {
        if (history) {
          QCOMPARE(history->entry_list()->topLevelItemCount(), 3);  // the undo is listed too
          history->accept();
        }
      });
    });
    script.start();
    s.fixture->frame().run_command(res::cmd::kChangeHistory);
    QVERIFY(script.done());
    QCOMPARE(s.fleet->location_written(1), std::string("Hall"));
    const ops::JournalContents contents = ops::read_journal(journal().toStdString());
    QCOMPARE(contents.entries.back().command, std::string("undo"));
  }

  // Every setting a table may change has a name of its own from the module,
  // never its table key, in English and in German alike.
  void every_writable_setting_has_a_name_from_the_module_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("US");
    QTest::newRow("German") << QStringLiteral("DE");
  }
  void every_writable_setting_has_a_name_from_the_module() {
    QFETCH(QString, language);
    test::CurrentModule module(language.toLatin1().constData());
    QVERIFY(module);
    QSet<QString> names;
    int writable = 0;
    for (const ops::CsvColumn& column : ops::csv_columns()) {
      if (column.access != ops::CsvAccess::kWritable) continue;
      ++writable;
      // Built from pointer and length, so the key need not end in a null character.
      const QString key = QString::fromLatin1(column.key.data(), static_cast<qsizetype>(column.key.size()));
      const QString name = setting_label(test::context(), column.key);
      QVERIFY2(!name.isEmpty() && name != key, qPrintable(key));
      // A "%" would be a placeholder left unfilled and a "&" an accelerator mark; neither belongs
      // in a plain name.
      QVERIFY2(!name.contains(u'%') && !name.contains(u'&'), qPrintable(key + ": " + name));
      names.insert(name);
    }
    // The set drops repeats, so equal counts mean that no two settings share a name.
    QCOMPARE(names.size(), writable);
  }

  // The history shows the module's words for the journal's: the kind of
  // change, each setting with its switches as Off/On, and the outcome.
  void history_reads_in_the_language_of_the_module_data() {
    QTest::addColumn<QString>("language");
    // The full text expected for the reset entry: the kind of change, then each changed setting as
    // name, old value and new value, joined by semicolons.
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("not_written");
    QTest::newRow("English") << QStringLiteral("US")
                             << QStringLiteral("Factory Reset; IPv4: Subnet Mask: 255.254.0.0 \u2192 255.255.255.0; "
                                               "IPv4: DHCP: Off \u2192 On")
                             << QStringLiteral("Written") << QStringLiteral("The printer does not answer.");
    QTest::newRow("German") << QStringLiteral("DE")
                            << QStringLiteral("Zur\u00fccksetzen auf Werkseinstellungen; IPv4: Subnetzmaske: 255.254.0.0 "
                                              "\u2192 255.255.255.0; IPv4: DHCP: Aus \u2192 Ein")
                            << QStringLiteral("Geschrieben") << QStringLiteral("Der Drucker antwortet nicht.");
  }
  void history_reads_in_the_language_of_the_module() {
    QFETCH(QString, language);
    QFETCH(QString, reset);
    QFETCH(QString, written);
    QFETCH(QString, not_written);
    test::CurrentModule module(language.toLatin1().constData());
    QVERIFY(module);
    devlib::DeviceRecord before = printer(1), after = printer(1);
    // DHCP is set before the mask here, yet the expected text names the mask first: the order
    // follows the settings, not the order of these lines.
    after.ipv4_dhcp = devlib::kSwitchOn;
    devlib::set_field_text(after.subnet_mask, "255.255.255.0");
    ops::JournalContents contents;
    contents.entries.push_back(entry("reset", 1, before, after));
    contents.entries.push_back(entry("settings", 1, printer(1), printer(1)));
    // Replaces the outcome 1 that entry() gave it, so one row reads as written and the other as
    // not answered.
    contents.entries.back().outcome = ops::outcome::kNoAnswer;
    const std::vector<CDlgChangeHistory::Entry> rows = ChangeHistory::rows(test::context(), contents, mac(1));
    QCOMPARE(rows.size(), std::size_t{2});
    // Rows come newest first, so the reset, appended first, is row 1 and the settings entry is row
    // 0.
    QCOMPARE(rows[1].change, reset);
    QCOMPARE(rows[1].outcome, written);
    QCOMPARE(rows[0].outcome, not_written);
  }

 private:
  QString journal() const { return state_.filePath(QStringLiteral("qolmax/journal.jsonl")); }

  // Writes the file again for each call and makes the chooser return it without a dialog. The path
  // is captured by value because the hook runs later, after this function has returned. A failed
  // QVERIFY here leaves this helper, not the test that called it.
  void table(FrameFixture& f, const std::string& text) {
    const QString path = tables_.filePath(QStringLiteral("table.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    CMainFrame::Hooks hooks;
    hooks.choose_table = [path](QWidget*) { return path; };
    f.frame().set_hooks(std::move(hooks));
  }

  // The time is the same for all entries, so "newest first" in the tests rests on the order in
  // which they were added. A password entry gets no before and after settings; callers pass empty
  // records for it, which are ignored.
  static ops::JournalEntry entry(const std::string& kind, std::uint8_t id, const devlib::DeviceRecord& before,
                                 const devlib::DeviceRecord& after) {
    ops::JournalEntry e;
    e.time = "2026-12-18T03:00:00Z";
    e.command_id = "test-" + kind;
    e.command = "set";
    e.kind = kind;
    e.mac = mac(id);
    e.model = "Varda LP-3200";
    e.address = "198.18.1." + std::to_string(id);
    if (kind != "password") {
      e.before = ops::settings_snapshot(before);
      e.after = ops::settings_snapshot(after);
    }
    // The value the history shows as Written.
    e.outcome = 1;
    e.outcome_text = "done";
    return e;
  }

  // Stands in for the user's state folder, apart from the tables, so the journal tests do not
  // touch the real one. Both folders are deleted with the test object.
  QTemporaryDir state_;
  QTemporaryDir tables_;
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(ApplyTableTest)
#include "apply_table_test.moc"
