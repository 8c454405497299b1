// The commands on one printer (105 protocol settings, 106 factory reset, 124
// password change) on the real main window over a fake device library: the
// password check and its dialog, the settings loop with its warnings and
// reopening, the outcomes, the document and list after a write, the busy
// state and the close refusal, and a worker thread that cannot start.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <system_error>

#include "app/ip_type_tree_view.h"
#include "widgets/ipv4_address_edit.h"
#include "widgets/message_box.h"
#include "widgets/window_thread.h"
#include "app/printer_list_view.h"
#include "devlib/core/address_family.h"
#include "devlib/core/library.h"
#include "dialogs/dlg_certify_password.h"
#include "dialogs/dlg_change_password.h"
#include "dialogs/dlg_protocol_setting.h"
#include "dialogs/dlg_setting_progress.h"
#include "dialogs/page_protocol_ipv4.h"
#include "frame_fixture.h"
#include "modal_script.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using devlib::AddressFamily;

using namespace qolmax;
using test::FrameFixture;
using test::make_record;
using test::ModalScript;

namespace {

// What the fake printer holds and how it answers.
struct FakePrinter {
  // Passed back by model_has_password, so with true the frame treats the model as one that can
  // hold a password.
  bool has_password = true;
  std::string password;  // empty: no password set
  // With 1 the read copies `password` out; with another code, such as 222 or 1000, the caller's
  // buffer stays as it was and only the code tells what happened.
  devlib::ResultCode read_result = 1;
  devlib::ResultCode change_result = 1;
  devlib::ResultCode reset_result = 1;
  // Zero is the success code of a settings write, while the password and reset calls above report
  // success with 1. Mixing the two up would turn the default printer into a failing one.
  devlib::ResultCode apply_result = 0;
  devlib::ResultCode ping_result = 11010;  // anything but 0: nobody answers
  devlib::ResultCode confirm_result = 1;    // 222: another device has the address
  // Counts of calls that reached the fake library, whatever result they returned. A zero therefore
  // proves that the frame stopped before the call, not that the call failed.
  int reads = 0, writes = 0, resets = 0, pings = 0;
  // Set by each change_password call, even one that returns a failure. While it is empty, no new
  // password with any characters has been sent.
  std::string changed_to;
  std::string reset_address;
  // A copy of the record as it was handed to the write, kept so that a test can check what would
  // have gone to the printer apart from what the document shows.
  devlib::DeviceRecord written{};
  std::function<void()> during_write;  // runs inside the write, on the thread that writes

  // The lambdas keep a pointer to this object and read its fields at the moment of the call. A
  // test may thus change a result or the password after the frame is built, even between two
  // commands, and the next call answers with the new value.
  ops::LibraryCalls calls() {
    ops::LibraryCalls c;
    c.read_password = [this](devlib::AddressFamily, const char*, const devlib::DeviceRecord*, ops::PasswordBuffer& out, std::uint16_t) {
      ++reads;
      // Copies just the characters of the password, no terminator, so the bytes behind them stay
      // as the caller left them. The password must fit in the buffer, because the copy goes by the
      // password's own length. An empty one writes nothing.
      if (read_result == 1) std::copy(password.begin(), password.end(), out.begin());
      return read_result;
    };
    // The current password is not compared here. A wrong one has to be noticed by the caller,
    // through read_password.
    c.change_password = [this](devlib::AddressFamily, const char*, const char* fresh, std::uint16_t) {
      changed_to = fresh;
      return change_result;
    };
    // The address is kept along with the count, so a test with two printers can tell which of them
    // was reset.
    c.reset_to_defaults = [this](devlib::AddressFamily, const char* address, std::uint16_t) {
      ++resets;
      reset_address = address;
      return reset_result;
    };
    c.confirm_device = [this](devlib::AddressFamily, const char*, const devlib::DeviceRecord&, std::uint16_t) { return confirm_result; };
    // The order inside matters: the record is stored and 70 percent reported before during_write
    // runs, so a hook that looks at the window finds a write already under way at 70. The result
    // is returned only after the hook has finished.
    c.apply_settings = [this](const char*, const char*, devlib::DeviceRecord& edited, std::uint16_t, std::uint16_t,
                              int, const devlib::ProgressReporter& progress) {
      ++writes;
      written = edited;
      if (progress) progress(70);
      if (during_write) during_write();
      return apply_result;
    };
    c.ping = [this](const char*, std::uint16_t, std::uint16_t) {
      ++pings;
      return ping_result;
    };
    // The same lambda serves both families, so `pings` counts IPv4 and IPv6 echoes together and
    // both give ping_result.
    c.ping6 = c.ping;
    c.wakeup = [](int) { return 1; };
    c.model_has_password = [this](const std::string&, const devlib::DeviceRecord&) { return has_password; };
    c.settings_path = [] { return std::string("qolmax.ini"); };
    // Returns at once, so a command that waits between retries costs the test no time.
    c.retry_wait = [] {};
    return c;
  }
};

// A real mouse event rather than a direct call of the slot, so a disabled button ignores it just
// as it would for a user.
void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

struct Setup {
  std::unique_ptr<FrameFixture> fixture;
  // Held through a pointer so that the object stays at one address when the Setup is returned or
  // moved. The lambdas from calls() captured that address.
  std::shared_ptr<FakePrinter> printer = std::make_shared<FakePrinter>();
};

// A frame with the given printers found, the fake library in, the row of
// `selected_id` selected and the list pane active.
Setup frame_with(std::vector<devlib::DeviceRecord> records, std::uint8_t selected_id) {
  Setup s;
  s.fixture = std::make_unique<FrameFixture>(std::move(records));
  CMainFrame::Hooks hooks;
  // The fake calls go in before the wait for the search and before a test can run a command, so no
  // device command in these tests runs on the real library.
  hooks.device_calls = s.printer->calls();
  s.fixture->frame().set_hooks(std::move(hooks));
  // Without a finished search there are no rows to select. The Setup then comes back with no
  // selection made, and the checks of the test itself fail.
  if (!s.fixture->wait_for_searches(1)) return s;
  CPrinterListView* list = s.fixture->frame().list_view();
  // Whatever the frame selected by itself is dropped first, so the wanted printer is the only one
  // selected. An id that no row carries, such as 0 for printers 1 to 3, leaves nothing selected.
  list->clearSelection();
  for (int row = 0; row < list->row_count(); ++row) {
    // The id of a test printer is the last byte of its MAC, index 5. Matching by it keeps the
    // selection independent of how the list is sorted.
    if (list->mac_of_row(row)[5] == selected_id) list->select_row(row);
  }
  s.fixture->frame().set_active_pane(CMainFrame::Pane::List);
  return s;
}

// A printer as a search leaves it: fixed address with mask and gateway,
// no automatic method, so the settings dialog opens with OK usable.
devlib::DeviceRecord printer(std::uint8_t id, std::uint8_t status = devlib::kReachAnswers) {
  // The base record comes from make_record, and only the fields the settings dialog depends on are
  // set on top. Two calls with the same id give the same MAC, so a fresh printer(1) also serves as
  // a lookup key for the document.
  devlib::DeviceRecord r = make_record(id, status);
  devlib::set_field_text(r.subnet_mask, "255.254.0.0");
  devlib::set_field_text(r.default_gateway, "198.18.0.1");
  r.ipv4_bootp = r.ipv4_rarp = r.ipv4_dhcp = devlib::kSwitchOff;
  r.ipv6_stateless_enabled = r.ipv6_manual_enabled = r.dhcpv6_enabled = devlib::kSwitchOff;
  return r;
}

// The numbers come in the order the boxes were shown. Comparing the whole vector thus checks the
// order too, and catches an extra box as well as a missing one.
std::vector<int> shown_numbers() {
  std::vector<int> numbers;
  for (const auto& box : test::boxes().shown()) numbers.push_back(box.text_number);
  return numbers;
}

bool buffers_wiped(const CMainFrame& frame) {
  const PasswordBuffers& b = frame.password_buffers();
  // Looks at every byte, not only up to the first zero, so the tail of a longer password left
  // behind a terminator also counts as not wiped.
  auto zero = [](const ops::PasswordBuffer& f) { return std::all_of(f.begin(), f.end(), [](char c) { return c == 0; }); };
  return zero(b.password_entry) && zero(b.new_password);
}

}  // namespace

// Qt Test runs each private slot as a test on its own. A slot whose name ends in _data only fills
// the table for the slot named without that ending, which then runs once for each row. Most tests
// build a frame, queue dialog steps in a ModalScript, run one command, and then check the boxes,
// the fake's counters and the document.
class DeviceCommandsTest : public QObject {
  Q_OBJECT

 private slots:

  // Runs before each test and each data row. The record of shown boxes outlives a single test, so
  // without the clearing shown_numbers() would also return boxes from the one before.
  void init() {
    test::boxes().clearShown();
    test::boxes().setDefaultAnswer(MessageBox::Ok);
  }

  void empty_printer_password_opens_the_settings_without_a_password_dialog() {
    Setup s = frame_with({printer(1)}, 1);
    // The fake copies nothing for an empty password, and an empty password needs no question. One
    // read is still expected, because only the printer can tell that none is set.
    s.printer->password = "";
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) { d.reject(); });
    script.start();
    s.fixture->frame().run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    // The script has a step for the settings dialog alone. This check names the password dialog,
    // so a failure says which rule was broken.
    QVERIFY(!script.seen().contains(QStringLiteral("qolmax::CDlgCertifyPassword")));
    QCOMPARE(s.printer->reads, 1);
    QCOMPARE(s.printer->writes, 0);
    QVERIFY(!s.fixture->frame().settings_busy());
  }

  void wrong_then_right_password_then_the_settings() {
    Setup s = frame_with({printer(1)}, 1);
    s.printer->password = "1234";
    ModalScript script;
    script.then<CDlgCertifyPassword>([](CDlgCertifyPassword& d) {
      // Differs from the real password only in the last character, so a comparison that stopped
      // early would let it through.
      QTest::keyClicks(d.password_edit(), "1235");
      press(d.ok_button());
    });
    script.then<CDlgCertifyPassword>([](CDlgCertifyPassword& d) {
      // The dialog opens again empty: the rejected text must not be offered a second time.
      QVERIFY(d.password_edit()->text().isEmpty());
      QTest::keyClicks(d.password_edit(), "1234");
      press(d.ok_button());
    });
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) { d.reject(); });
    script.start();
    s.fixture->frame().run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kPasswordWrong});
    // Both password buffers of the frame must be all zeros once the command is over, even though
    // the settings dialog was cancelled.
    QVERIFY(buffers_wiped(s.fixture->frame()));
  }

  void cancelled_password_stops_and_silence_warns() {
    Setup s = frame_with({printer(1)}, 1);
    s.printer->password = "1";
    ModalScript script;
    script.then<CDlgCertifyPassword>([](CDlgCertifyPassword& d) { d.reject(); });
    script.start();
    s.fixture->frame().run_command(res::cmd::kFactoryReset);
    QVERIFY(script.done());
    // No box at all, not even the question whether to reset. That places the password check before
    // the confirmation.
    QVERIFY(test::boxes().shown().empty());
    QCOMPARE(s.printer->resets, 0);
    // A printer that does not answer the check: warning 42, nothing else.
    s.printer->read_result = 1000;
    // The script has no step left, so the command has to end by itself with the one warning.
    // Nothing was cleared in between, and the list of boxes was still empty from the first half.
    s.fixture->frame().run_command(res::cmd::kProtocolSettings);
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kNoAnswer});
    QCOMPARE(s.printer->writes, 0);
  }

  void settings_unreadable_printer_gets_warning_76() {
    // The status alone decides here. The printer would answer the fake library normally, yet the
    // password is not even read, as the zero below shows.
    Setup s = frame_with({printer(1, devlib::kReachSlpSilent)}, 1);
    s.fixture->frame().dispatch_command(res::cmd::kProtocolSettings);
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kSettingsUnreadable});
    QCOMPARE(s.printer->reads, 0);
  }

  void ok_without_changes_warns_41_and_reopens_on_the_same_page() {
    Setup s = frame_with({printer(1)}, 1);
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      // A page other than the first is chosen, so that a dialog that simply started over at page 0
      // would fail the check in the next step.
      d.tabs()->setCurrentIndex(2);
      press(d.ok_button());
    });
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      // The second dialog is a new step of the script, so reaching it at all proves the reopening,
      // and the index proves that the page was carried over.
      QCOMPARE(d.tabs()->currentIndex(), 2);
      d.reject();
    });
    script.start();
    s.fixture->frame().run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kNothingChanged});
    QCOMPARE(s.printer->writes, 0);
  }

  void a_written_name_lands_in_both_lists_and_the_row_is_selected_again() {
    Setup s = frame_with({printer(1), printer(2)}, 2);
    CMainFrame& frame = s.fixture->frame();
    // Starts at -1 so that three cases stay apart: the step never ran (-1), the frame was not busy
    // (0) and the frame was busy (1).
    int settings_busy_during_dialog = -1;
    ModalScript script;
    script.then<CDlgProtocolSetting>([&](CDlgProtocolSetting& d) {
      settings_busy_during_dialog = frame.settings_busy() ? 1 : 0;
      d.name_edit()->setText(QStringLiteral("Renamed"));
      press(d.ok_button());
    });
    script.start();
    frame.run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    QCOMPARE(settings_busy_during_dialog, 1);
    QVERIFY(!frame.settings_busy());
    QCOMPARE(s.printer->writes, 1);
    // Checked in the record the write received, so the new name is known to have reached the
    // library and not just the document.
    QCOMPARE(std::string(devlib::field_text(s.printer->written.machine_name)), std::string("Renamed"));
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kCompleted});
    // The key still has the old name and the old status, while the record it must find has new
    // ones. Finding it therefore depends on the MAC and not on the fields that the write changed.
    const devlib::DeviceRecord key = printer(2);
    // The write was started from one view, but both families hold a record for this printer and
    // both must show the new name and status.
    for (AddressFamily family : {AddressFamily::kIpv4, AddressFamily::kIpv6}) {
      const devlib::DeviceRecord* r = s.fixture->document().find_record(family, key);
      QVERIFY(r != nullptr);
      QCOMPARE(int(r->address_status), int(devlib::kReachWritten));
      QCOMPARE(std::string(devlib::field_text(r->machine_name)), std::string("Renamed"));
    }
    QCOMPARE(frame.list_view()->selectionModel()->selectedRows().size(), 1);
    // The row is identified by its MAC, since its position may differ after the status change.
    // Exactly one row may be selected, and it must be printer 2.
    QCOMPARE(frame.list_view()->mac_of_row(frame.list_view()->selected_row())[5], 2);
    QVERIFY(!frame.command_available(res::cmd::kProtocolSettings));  // status 3 until the next search
  }

  // Each row pairs a result of the write with the one warning expected for it. 333 stands for the
  // codes that have no message of their own and must end in the general one.
  void write_outcomes_warn_and_reopen_with_the_edits_data() {
    QTest::addColumn<int>("library_result");
    QTest::addColumn<int>("warning");
    QTest::newRow("4098") << 4098 << res::msg::kStatus4098;
    QTest::newRow("4097") << 4097 << res::msg::kStatus4097;
    QTest::newRow("4100") << 4100 << res::msg::kStatus4100;
    QTest::newRow("silent") << 1000 << res::msg::kNoAnswer;
    QTest::newRow("other failure") << 333 << res::msg::kWriteFailed;
  }

  void write_outcomes_warn_and_reopen_with_the_edits() {
    QFETCH(int, library_result);
    QFETCH(int, warning);
    Setup s = frame_with({printer(1)}, 1);
    s.printer->apply_result = library_result;
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.tabs()->setCurrentIndex(3);
      // The found record says "Lab". The edit must survive in the reopened dialog, while the
      // document keeps "Lab" because the write did not succeed.
      d.location_edit()->setText(QStringLiteral("Hall"));
      press(d.ok_button());
    });
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      QCOMPARE(d.tabs()->currentIndex(), 3);
      QCOMPARE(d.location_edit()->text(), QStringLiteral("Hall"));
      d.reject();
    });
    script.start();
    s.fixture->frame().run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    QCOMPARE(shown_numbers(), std::vector<int>{warning});
    const devlib::DeviceRecord* r = s.fixture->document().find_record(AddressFamily::kIpv4, printer(1));
    // A failed write must not mark the printer as written. The status stays as the search set it,
    // so the printer can be tried again.
    QCOMPARE(int(r->address_status), int(devlib::kReachAnswers));
    QCOMPARE(std::string(devlib::field_text(r->location)), std::string("Lab"));
  }

  void a_fixed_address_in_use_is_not_written() {
    Setup s = frame_with({printer(1)}, 1);
    s.printer->ping_result = 0;  // an echo came back
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.ipv4_page()->address()->set_text(QStringLiteral("198.18.1.77"));
      press(d.ok_button());
    });
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) { d.reject(); });
    script.start();
    s.fixture->frame().run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    // One echo is enough to decide, and it comes before the write: the write count stays zero and
    // the dialog opens again after the warning.
    QCOMPARE(s.printer->pings, 1);
    QCOMPARE(s.printer->writes, 0);
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kAddressInUse});
  }

  void the_window_does_not_close_while_a_command_runs() {
    Setup s = frame_with({printer(1)}, 1);
    CMainFrame& frame = s.fixture->frame();
    // Both flags start as true, the failing value. If the dialog step or the write hook never ran,
    // the checks below would fail instead of passing unnoticed.
    bool closed_during_dialog = true;
    bool closed_during_write = true;
    // The write runs on the command's worker; the close is asked on the
    // window thread meanwhile, as a user's would be.
    s.printer->during_write = [&] { run_on_window_thread(frame, [&] { closed_during_write = frame.close(); }); };
    ModalScript script;
    script.then<CDlgProtocolSetting>([&](CDlgProtocolSetting& d) {
      closed_during_dialog = frame.close();
      // The name has to change, otherwise OK ends in the "nothing changed" warning and the write
      // with its close request never takes place.
      d.name_edit()->setText(QStringLiteral("x"));
      press(d.ok_button());
    });
    script.start();
    frame.run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    QVERIFY(!closed_during_dialog);
    QVERIFY(!closed_during_write);
    QVERIFY(frame.isVisible());
    // Pairs with the refusals above: once the command has ended, nothing may remain that would
    // keep the window from closing.
    QVERIFY(!frame.device_command_running());
  }

  void the_progress_bar_follows_the_write_and_the_window_paints() {
    Setup s = frame_with({printer(1)}, 1);
    CMainFrame& frame = s.fixture->frame();
    // Stays -1 if there is no progress dialog during the write, which the comparison with 70 then
    // reports.
    int bar_during_write = -1;
    int paints = 0;
    struct PaintCounter : QObject {
      int* count;
      explicit PaintCounter(int* c) : count(c) {}
      // Only counts. Returning false lets the paint event go on to the list, so the window is
      // drawn as usual.
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++*count;
        return false;
      }
    } counter(&paints);
    // The write runs on the command's worker: what it looks at in the window
    // is looked at on the window thread.
    s.printer->during_write = [&] {
      run_on_window_thread(frame, [&] {
        if (frame.setting_dialog() != nullptr) bar_during_write = frame.setting_dialog()->percent();
        frame.list_view()->viewport()->installEventFilter(&counter);
        // update() only asks for a paint; the event is delivered once the window thread is back in
        // its event loop. The wait that follows on the worker gives it the time, so a command that
        // blocked the window would leave the count at zero.
        frame.list_view()->viewport()->update();
      });
      devlib::kvt_lib_wait_pumping(1);  // a wait inside the library
      // Taken off before the write returns, so the count covers the write alone and not the
      // repainting after the command.
      run_on_window_thread(frame, [&] { frame.list_view()->viewport()->removeEventFilter(&counter); });
    };
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.name_edit()->setText(QStringLiteral("y"));
      press(d.ok_button());
    });
    script.start();
    frame.run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    QCOMPARE(bar_during_write, 70);
    QVERIFY(paints > 0);
    QVERIFY(frame.setting_dialog() == nullptr);
  }

  // No password is set, so both runs go straight to the question. One frame is used for both,
  // which also shows that a declined reset leaves the command usable.
  void factory_reset_confirmed_and_declined() {
    Setup s = frame_with({printer(1)}, 1);
    CMainFrame& frame = s.fixture->frame();
    test::boxes().setNextAnswer(MessageBox::No);
    frame.run_command(res::cmd::kFactoryReset);
    QCOMPARE(s.printer->resets, 0);
    // The question is the only box: a declined reset must not report completion.
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kConfirmFactoryReset});
    // Clears the box of the first run, so that the next comparison sees just the question and the
    // completion message.
    test::boxes().clearShown();
    test::boxes().setNextAnswer(MessageBox::Yes);
    frame.run_command(res::cmd::kFactoryReset);
    QCOMPARE(s.printer->resets, 1);
    QCOMPARE(shown_numbers(), (std::vector<int>{res::msg::kConfirmFactoryReset, res::msg::kCompleted}));
    for (AddressFamily family : {AddressFamily::kIpv4, AddressFamily::kIpv6}) {
      const devlib::DeviceRecord* r = s.fixture->document().find_record(family, printer(1));
      // After a reset the old name and address no longer hold, so both lists must show them empty
      // and mark the printer as written.
      QVERIFY(devlib::field_text(r->machine_name).empty());
      QVERIFY(devlib::field_text(r->ipv4_address).empty());
      QCOMPARE(int(r->address_status), int(devlib::kReachWritten));
    }
  }

  void password_change_with_a_wrong_current_password_first() {
    Setup s = frame_with({printer(1)}, 1);
    s.printer->password = "1234";
    ModalScript script;
    script.then<CDlgChangePassword>([](CDlgChangePassword& d) {
      QTest::keyClicks(d.current_edit(), "1111");
      // The new password is typed the same way twice, so the wrong current password is the only
      // reason for this attempt to fail.
      QTest::keyClicks(d.new_edit(), "22");
      QTest::keyClicks(d.again_edit(), "22");
      press(d.ok_button());
    });
    script.then<CDlgChangePassword>([&](CDlgChangePassword& d) {
      QVERIFY(buffers_wiped(s.fixture->frame()));  // both cleared before the dialog again
      QTest::keyClicks(d.current_edit(), "1234");
      QTest::keyClicks(d.new_edit(), "5678");
      QTest::keyClicks(d.again_edit(), "5678");
      press(d.ok_button());
    });
    script.start();
    s.fixture->frame().run_command(res::cmd::kChangePassword);
    QVERIFY(script.done());
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kPasswordWrongOrChangeFailed});
    // The fake keeps the last password it was sent, so this is the one from the second dialog and
    // not the "22" of the rejected attempt.
    QCOMPARE(s.printer->changed_to, std::string("5678"));
    QVERIFY(buffers_wiped(s.fixture->frame()));
  }

  void another_device_at_the_address_stops_the_command_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("read_result");
    QTest::addColumn<int>("confirm_result");
    QTest::addColumn<std::vector<int>>("messages");
    // The command ends at the first call that reports 222. For the settings this is the password
    // read, so confirm_result can stay at 1.
    QTest::newRow("settings: the password read meets another device")
        << res::cmd::kProtocolSettings << 222 << 1 << std::vector<int>{res::msg::kNotThatPrinter};
    // Here the password read succeeds and the device check fails. The expected order shows that
    // the user is asked first and the device is confirmed afterwards, right before the reset that
    // must not happen.
    QTest::newRow("reset: the reset meets another device")
        << res::cmd::kFactoryReset << 1 << 222
        << std::vector<int>{res::msg::kConfirmFactoryReset, res::msg::kNotThatPrinter};
  }

  void another_device_at_the_address_stops_the_command() {
    QFETCH(int, command);
    QFETCH(int, read_result);
    QFETCH(int, confirm_result);
    QFETCH(std::vector<int>, messages);
    Setup s = frame_with({printer(1)}, 1);
    s.printer->read_result = read_result;
    s.printer->confirm_result = confirm_result;
    test::boxes().setNextAnswer(MessageBox::Yes);
    ModalScript script;  // no settings or password dialog may open
    script.start();
    s.fixture->frame().run_command(command);
    QVERIFY(script.done());
    // The filter goes by part of the class name, so it covers the password, change and settings
    // dialogs in a single check.
    QVERIFY(script.seen().filter(QStringLiteral("CDlg")).isEmpty());
    QCOMPARE(shown_numbers(), messages);
    QCOMPARE(s.printer->writes, 0);
    QCOMPARE(s.printer->resets, 0);
  }

  void a_worker_that_cannot_start_still_checks_the_password() {
    Setup s = frame_with({printer(1)}, 1);
    CMainFrame::Hooks hooks;
    // Throws the same error that the std::thread constructor raises when the system can give no
    // more threads.
    hooks.start_worker = [](std::function<void()>) -> std::thread {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    s.fixture->frame().set_hooks(std::move(hooks));
    s.printer->password = "42";
    ModalScript script;
    script.then<CDlgCertifyPassword>([](CDlgCertifyPassword& d) { d.reject(); });
    script.start();
    // The read has to happen without a worker: one read is counted and the password dialog still
    // opens. The count also shows that the calls put in by frame_with stay in use, although these
    // second hooks set only start_worker.
    s.fixture->frame().run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    QCOMPARE(s.printer->reads, 1);
    QCOMPARE(s.printer->writes, 0);
  }

  // A MAC two senders claimed: each command ends with "not that printer"
  // before anything reaches the library, in the IPv4 view and in the IPv6
  // view, where the record still names an IPv6 address.
  void a_claimed_mac_is_refused_in_both_views_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<AddressFamily>("family");
    // Two views and three commands give six rows. The view is part of the name because the names
    // of rows must tell them apart.
    for (AddressFamily family : {AddressFamily::kIpv4, AddressFamily::kIpv6}) {
      const QByteArray view = family == AddressFamily::kIpv4 ? "IPv4 view: " : "IPv6 view: ";
      QTest::newRow(view + "settings") << res::cmd::kProtocolSettings << family;
      QTest::newRow(view + "reset") << res::cmd::kFactoryReset << family;
      QTest::newRow(view + "password change") << res::cmd::kChangePassword << family;
    }
  }

  void a_claimed_mac_is_refused_in_both_views() {
    QFETCH(int, command);
    QFETCH(AddressFamily, family);
    devlib::DeviceRecord claimed = printer(1);
    // Set on the record before the search result is shown, so the frame meets the conflict as
    // something the search found.
    claimed.mac_conflict = 1;
    claimed.address_status = devlib::kReachDuplicate;  // the IPv6 reach left as an older search set it
    Setup s = frame_with({claimed}, 1);
    CMainFrame& frame = s.fixture->frame();
    if (family == AddressFamily::kIpv6) {
      frame.tree_view()->setCurrentItem(frame.tree_view()->leaf(AddressFamily::kIpv6));
      // The row is selected again after the view has changed, because the command needs a
      // selection in the view now shown. Row 0 will do, as there is one printer.
      frame.list_view()->select_row(0);
      frame.set_active_pane(CMainFrame::Pane::List);
    }
    // Guards the test itself: if the switch of view failed, the IPv6 rows would repeat the IPv4
    // case and prove nothing.
    QCOMPARE(frame.shown_family(), family);
    s.printer->password = "";
    ModalScript script;
    // Only the password change shows its dialog before the refusal. The settings and the reset are
    // refused with no dialog, so for them the script stays empty.
    if (command == res::cmd::kChangePassword) {
      script.then<CDlgChangePassword>([](CDlgChangePassword& d) {
        QTest::keyClicks(d.current_edit(), "1");
        QTest::keyClicks(d.new_edit(), "2");
        QTest::keyClicks(d.again_edit(), "2");
        press(d.ok_button());
      });
    }
    script.start();
    frame.dispatch_command(command);
    QVERIFY(script.done());
    QVERIFY(!script.seen().contains(QStringLiteral("qolmax::CDlgProtocolSetting")));
    // For the reset this means that not even the confirmation was asked, unlike the case where the
    // device check fails only after the question.
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kNotThatPrinter});
    QCOMPARE(s.printer->reads, 0);
    QCOMPARE(s.printer->writes, 0);
    QCOMPARE(s.printer->resets, 0);
    QVERIFY(s.printer->changed_to.empty());
    QVERIFY(!frame.settings_busy());
  }

  // Every device command keeps the frame busy from its first wait to its
  // end, the password change too: no second command starts inside it.
  void no_second_command_starts_inside_the_first_ones_waits_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("settings") << res::cmd::kProtocolSettings;
    QTest::newRow("reset") << res::cmd::kFactoryReset;
    QTest::newRow("password change") << res::cmd::kChangePassword;
  }

  void no_second_command_starts_inside_the_first_ones_waits() {
    QFETCH(int, command);
    Setup s = frame_with({printer(1)}, 1);
    CMainFrame& frame = s.fixture->frame();
    s.printer->password = "7";
    // Collects positive numbers for commands that command_available() allows and negative ones for
    // enabled actions. A failure message thus tells which of the two let a command through.
    std::vector<int> available_inside;
    QStringList dialogs_inside;
    const auto try_others = [&] {
      for (int other : {res::cmd::kProtocolSettings, res::cmd::kFactoryReset, res::cmd::kChangePassword,
                        res::cmd::kSearchAgain}) {
        if (frame.command_available(other)) available_inside.push_back(other);
        // A command may have no action of its own, so a null pointer is passed over and not
        // counted.
        if (QAction* action = frame.command(other); action != nullptr && action->isEnabled()) {
          available_inside.push_back(-other);
        }
      }
      // Even called directly, a second command does nothing.
      const int before = s.printer->reads;
      frame.dispatch_command(res::cmd::kFactoryReset);
      frame.dispatch_command(res::cmd::kChangePassword);
      // An increased read count means that a second command got as far as the library although the
      // first was still waiting for its dialog.
      if (s.printer->reads != before) dialogs_inside << QStringLiteral("a second password read");
    };
    ModalScript script;
    if (command == res::cmd::kChangePassword) {
      script.then<CDlgChangePassword>([&](CDlgChangePassword& d) {
        try_others();
        QTest::keyClicks(d.current_edit(), "7");
        QTest::keyClicks(d.new_edit(), "8");
        QTest::keyClicks(d.again_edit(), "8");
        press(d.ok_button());
      });
    } else {
      // The settings and the reset both begin with the password dialog, so one step serves them
      // both. It makes its attempts while the first command waits there.
      script.then<CDlgCertifyPassword>([&](CDlgCertifyPassword& d) {
        try_others();
        QTest::keyClicks(d.password_edit(), "7");
        press(d.ok_button());
      });
      // After the right password the settings go on to their own dialog, which needs a second
      // step. The reset goes on to a message box instead, answered just below.
      if (command == res::cmd::kProtocolSettings) {
        script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) { d.reject(); });
      }
    }
    if (command == res::cmd::kFactoryReset) test::boxes().setNextAnswer(MessageBox::No);
    script.start();
    frame.run_command(command);
    QVERIFY(script.done());
    QString available;
    for (int number : available_inside) available += QString::number(number) + u' ';
    QVERIFY2(available_inside.empty(), qPrintable(QStringLiteral("available inside: ") + available));
    QVERIFY2(dialogs_inside.isEmpty(), qPrintable(dialogs_inside.join(u',')));
    QVERIFY(!frame.settings_busy());
    // The busy state must also end. A frame that stayed busy would pass the checks made inside the
    // dialog but fail here.
    QVERIFY(frame.command_available(res::cmd::kFactoryReset));
  }

  // The selection moving while the password is asked for does not move the
  // reset: the printer whose password was checked is the one reset.
  void the_reset_goes_to_the_printer_whose_password_was_checked() {
    Setup s = frame_with({printer(1), printer(2)}, 1);
    CMainFrame& frame = s.fixture->frame();
    s.printer->password = "7";
    ModalScript script;
    script.then<CDlgCertifyPassword>([&](CDlgCertifyPassword& d) {
      CPrinterListView* list = frame.list_view();
      list->clearSelection();
      for (int row = 0; row < list->row_count(); ++row) {
        // Selects printer 2 while the dialog for printer 1 is still open. The password is typed
        // only afterwards, so the command goes on with the selection already moved.
        if (list->mac_of_row(row)[5] == 2) list->select_row(row);
      }
      QTest::keyClicks(d.password_edit(), "7");
      press(d.ok_button());
    });
    test::boxes().setNextAnswer(MessageBox::Yes);
    script.start();
    frame.run_command(res::cmd::kFactoryReset);
    QVERIFY(script.done());
    QCOMPARE(shown_numbers(), (std::vector<int>{res::msg::kConfirmFactoryReset, res::msg::kCompleted}));
    QCOMPARE(s.printer->resets, 1);
    // The address of printer 1. Following the selection as it stood after the dialog would have
    // sent the reset to printer 2.
    QCOMPARE(s.printer->reset_address, std::string("198.18.1.1"));
    QCOMPARE(int(s.fixture->document().find_record(AddressFamily::kIpv4, printer(1))->address_status), int(devlib::kReachWritten));
    // The document must agree with what was sent: printer 1 is marked as written, and printer 2
    // keeps its status although its row is the selected one.
    QCOMPARE(int(s.fixture->document().find_record(AddressFamily::kIpv4, printer(2))->address_status), int(devlib::kReachAnswers));
  }

  void ipv6_view_selects_the_written_row_past_printers_without_ipv6() {
    devlib::DeviceRecord no_ipv6 = printer(1);
    no_ipv6.ipv6_enabled = devlib::kIpv6NotPresent;
    // Id 0 belongs to none of these printers, so nothing is selected yet. The selection is made
    // below, after the change to the IPv6 view.
    Setup s = frame_with({no_ipv6, printer(2), printer(3)}, 0);
    CMainFrame& frame = s.fixture->frame();
    frame.tree_view()->setCurrentItem(frame.tree_view()->leaf(AddressFamily::kIpv6));
    CPrinterListView* list = frame.list_view();
    // Printer 1 has no row in this view, so printer 3 is the third one found but stands in row 1.
    // A row number taken from the found printers would point past the end or at the wrong one.
    QCOMPARE(list->row_count(), 2);
    list->clearSelection();
    for (int row = 0; row < list->row_count(); ++row) {
      if (list->mac_of_row(row)[5] == 3) list->select_row(row);
    }
    frame.set_active_pane(CMainFrame::Pane::List);
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.name_edit()->setText(QStringLiteral("v6"));
      press(d.ok_button());
    });
    script.start();
    frame.run_command(res::cmd::kProtocolSettings);
    QVERIFY(script.done());
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    // Compared by MAC, so the check fails if the frame picks printer 2 or leaves the selection
    // empty after the write.
    QCOMPARE(list->mac_of_row(list->selected_row())[5], 3);
  }
};

QTEST_MAIN(DeviceCommandsTest)
#include "device_commands_test.moc"
