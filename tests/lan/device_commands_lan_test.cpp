// The commands on one printer in the real window with the real library,
// against the simulated fleet of fleets/writes_fleet.json in the client
// namespace of scripts/lan: what the dialogs send reaches the simulator's
// printers (its state dump tells), and the list shows the outcome.

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <memory>

#include "app/ip_type_tree_view.h"
#include "widgets/ipv4_address_edit.h"
#include "app/main_frame.h"
#include "widgets/message_box.h"
#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"
#include "gui_test_support.h"
#include "widgets/resource_module.h"
#include "devlib/core/address_family.h"
#include "devlib/core/library.h"
#include "dialogs/page_protocol_ipv4.h"
#include "modal_script.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using devlib::AddressFamily;

using namespace qolmax;
using test::ModalScript;

namespace {

constexpr int kSearchTimeoutMs = 120000;
constexpr int kCommandTimeoutMs = 90000;

// The simulator's state of one printer, freshly dumped.
QJsonObject sim_printer(const QString& mac) {
  const QString path = qEnvironmentVariable("QOLMAX_SIM_STATE");
  auto sequence = [&] {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("dump_seq")).toInt(-1);
  };
  const int before = sequence();
  ::kill(qEnvironmentVariableIntValue("QOLMAX_SIM_PID"), SIGUSR1);
  if (!QTest::qWaitFor([&] { return sequence() > before; }, 10000)) return {};
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  for (const QJsonValue p : QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("printers")).toArray()) {
    if (p.toObject().value(QStringLiteral("mac")).toString() == mac) return p.toObject();
  }
  return {};
}

int log_lines() {
  QFile log(qEnvironmentVariable("QOLMAX_SIM_LOG"));
  if (!log.open(QIODevice::ReadOnly)) return 0;
  return static_cast<int>(log.readAll().count('\n'));
}

// Requests with the write community sent to `address` after line `mark`.
int sets_since(int mark, const QString& address) {
  QFile log(qEnvironmentVariable("QOLMAX_SIM_LOG"));
  if (!log.open(QIODevice::ReadOnly)) return -1;
  int line = 0, sets = 0;
  while (!log.atEnd()) {
    const QByteArray text = log.readLine();
    if (++line <= mark) continue;
    const QJsonObject e = QJsonDocument::fromJson(text).object();
    if (e.value(QStringLiteral("dst")).toString() != address) continue;
    if (e.value(QStringLiteral("proto")).toString() == QLatin1String("p33717") ||
        e.value(QStringLiteral("decoded")).toObject().value(QStringLiteral("community")).toString() ==
            QLatin1String("write")) {
      ++sets;
    }
  }
  return sets;
}

std::vector<int> shown_numbers() {
  std::vector<int> numbers;
  for (const auto& box : test::boxes().shown()) numbers.push_back(box.text_number);
  return numbers;
}

void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

struct LanWindow {
  test::CurrentModule current{ResourceModule::open(QStringLiteral(QOLMAX_STAGE_DIR "/qolmarUS.rcc"))};
  ResourceModule* module = current.get();
  CQolmaxDoc document;
  std::unique_ptr<CMainFrame> frame;

  LanWindow() {
    frame = std::make_unique<CMainFrame>(current.context(), document);
    // The first start's window; the user's own settings stay untouched.
    CMainFrame::Hooks hooks;
    hooks.load_view_state = [] { return ViewState{}; };
    hooks.save_view_state = [](const ViewState&) {};
    frame->set_hooks(std::move(hooks));
    if (frame->create()) {
      frame->show();
      frame->initial_update();
    }
  }
  ~LanWindow() {
    frame.reset();
  }
  CPrinterListView& list() { return *frame->list_view(); }
  int row_of(const QString& mac) {
    const int mac_column = list().column_count() - 1;
    for (int row = 0; row < list().row_count(); ++row) {
      if (list().cell(row, mac_column) == mac) return row;
    }
    return -1;
  }
  bool select(const QString& mac) {
    const int row = row_of(mac);
    if (row < 0) return false;
    list().clearSelection();
    list().select_row(row);
    frame->set_active_pane(CMainFrame::Pane::List);
    return true;
  }
  // Runs a command with its dialogs answered by `script`; false when the
  // command did not end in time.
  bool run(int command, ModalScript& script) {
    script.start();
    bool ended = false;
    QTimer::singleShot(0, frame.get(), [&] {
      frame->run_command(command);
      ended = true;
    });
    return QTest::qWaitFor([&] { return ended; }, kCommandTimeoutMs) && script.done();
  }
};

// The fleet's printers by the names they are found with; their MACs are
// read off the list after the first search.
QString kSnmpPath, kSleepy, kRefuses, kGuarded, kReset;

devlib::MacAddress mac_bytes(const QString& text) {
  devlib::MacAddress mac{};
  const QStringList parts = text.split(QLatin1Char(':'));
  for (int i = 0; i < parts.size() && i < 6; ++i) {
    mac[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(parts[i].toUInt(nullptr, 16));
  }
  return mac;
}

}  // namespace

class DeviceCommandsLanTest : public QObject {
  Q_OBJECT

  std::unique_ptr<LanWindow> w_;

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("QOLMAX_SIM_PID")) QSKIP("needs the simulated fleet of scripts/lan");
    devlib::kvt_lib_startup();
    test::boxes().setDefaultAnswer(MessageBox::Ok);
    w_ = std::make_unique<LanWindow>();
    QVERIFY(w_->module != nullptr);
    QVERIFY(QTest::qWaitFor([&] { return !w_->frame->search_worker_running() && w_->list().row_count() > 0; },
                            kSearchTimeoutMs));
    const std::pair<QString*, const char*> named[] = {{&kSnmpPath, "Snmp-Path"}, {&kSleepy, "Sleepy-v11"},
                                                      {&kRefuses, "Refuses"},     {&kGuarded, "Guarded"},
                                                      {&kReset, "Reset-v4"}};
    CPrinterListView& list = w_->list();
    for (const auto& [mac, name] : named) {
      for (int row = 0; row < list.row_count(); ++row) {
        if (list.cell(row, 0) == QLatin1String(name)) *mac = list.cell(row, list.column_count() - 1);
      }
      QVERIFY2(!mac->isEmpty(), name);
    }
  }
  void cleanupTestCase() {
    w_.reset();
    devlib::kvt_lib_shutdown();
  }
  void init() { test::boxes().clearShown(); }

  // Name and location through the dialog: the printer has them, the row
  // shows them with status 3 and stays selected; the window painted while
  // the write waited.
  void name_and_location_change() {
    QVERIFY(w_->select(kSnmpPath));
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.name_edit()->setText(QStringLiteral("Lan-Name"));
      d.location_edit()->setText(QStringLiteral("Lan-Loc"));
      press(d.ok_button());
    });
    QVERIFY(w_->run(res::cmd::kProtocolSettings, script));
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kCompleted});
    const QJsonObject printer = sim_printer(kSnmpPath);
    QCOMPARE(printer.value(QStringLiteral("name")).toString(), QStringLiteral("Lan-Name"));
    QCOMPARE(printer.value(QStringLiteral("location")).toString(), QStringLiteral("Lan-Loc"));
    const int row = w_->row_of(kSnmpPath);
    QVERIFY(row >= 0);
    QCOMPARE(w_->list().cell(row, 0), QStringLiteral("Lan-Name"));
    QCOMPARE(w_->list().cell(row, 1), test::string(res::str::kStatusWritten));
    QVERIFY(w_->list().row_selected(row));
  }

  // A new fixed address is first checked with an echo that nobody answers:
  // the library waits for it, and the window keeps painting meanwhile.
  void the_window_paints_while_a_write_waits() {
    QVERIFY(w_->select(kSleepy));
    int paints_during_write = 0;
    struct PaintCounter : QObject {
      CMainFrame* frame;
      int* count;
      PaintCounter(CMainFrame* f, int* c) : frame(f), count(c) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && frame->setting_dialog() != nullptr) ++*count;
        return false;
      }
    } counter(w_->frame.get(), &paints_during_write);
    w_->list().viewport()->installEventFilter(&counter);
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &w_->list(), [&] { w_->list().viewport()->update(); });
    repaint.start(20);
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.ipv4_page()->address()->set_text(QStringLiteral("198.18.2.102"));
      press(d.ok_button());
    });
    const bool ran = w_->run(res::cmd::kProtocolSettings, script);
    repaint.stop();
    w_->list().viewport()->removeEventFilter(&counter);
    QVERIFY(ran);
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kCompleted});
    QVERIFY(paints_during_write > 0);
    QCOMPARE(sim_printer(kSleepy).value(QStringLiteral("ipv4")).toObject().value(QStringLiteral("address")).toString(),
             QStringLiteral("198.18.2.102"));
  }

  void password_protected_printer_wrong_then_right() {
    QVERIFY(w_->select(kGuarded));
    ModalScript script;
    script.then<CDlgCertifyPassword>([](CDlgCertifyPassword& d) {
      QTest::keyClicks(d.password_edit(), "7654329");
      press(d.ok_button());
    });
    script.then<CDlgCertifyPassword>([](CDlgCertifyPassword& d) {
      QTest::keyClicks(d.password_edit(), "1234567");
      press(d.ok_button());
    });
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.location_edit()->setText(QStringLiteral("Behind-Password"));
      press(d.ok_button());
    });
    QVERIFY(w_->run(res::cmd::kProtocolSettings, script));
    QCOMPARE(shown_numbers(), (std::vector<int>{res::msg::kPasswordWrong, res::msg::kCompleted}));
    QCOMPARE(sim_printer(kGuarded).value(QStringLiteral("location")).toString(), QStringLiteral("Behind-Password"));
  }

  void a_refused_write_warns_17_and_reopens() {
    QVERIFY(w_->select(kRefuses));
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.tabs()->setCurrentIndex(1);
      d.location_edit()->setText(QStringLiteral("Refused"));
      press(d.ok_button());
    });
    int reopened_tab = -1;
    script.then<CDlgProtocolSetting>([&](CDlgProtocolSetting& d) {
      reopened_tab = d.tabs()->currentIndex();
      d.reject();
    });
    QVERIFY(w_->run(res::cmd::kProtocolSettings, script));
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kStatus4098});
    QCOMPARE(reopened_tab, 1);
    QCOMPARE(sim_printer(kRefuses).value(QStringLiteral("location")).toString(), QStringLiteral("Lab 3"));
  }

  void a_fixed_address_in_use_is_not_written() {
    QVERIFY(w_->select(kReset));
    const int mark = log_lines();
    ModalScript script;
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) {
      d.ipv4_page()->address()->set_text(QStringLiteral("198.18.2.3"));  // the printer "Refuses" has it
      press(d.ok_button());
    });
    script.then<CDlgProtocolSetting>([](CDlgProtocolSetting& d) { d.reject(); });
    QVERIFY(w_->run(res::cmd::kProtocolSettings, script));
    QCOMPARE(shown_numbers(), std::vector<int>{res::msg::kAddressInUse});
    QCOMPARE(sets_since(mark, QStringLiteral("198.18.2.6")), 0);
    QCOMPARE(sim_printer(kReset).value(QStringLiteral("ipv4")).toObject().value(QStringLiteral("address")).toString(),
             QStringLiteral("198.18.2.6"));
  }

  void factory_reset_declined_then_confirmed() {
    QVERIFY(w_->select(kReset));
    const int mark = log_lines();
    test::boxes().setNextAnswer(MessageBox::No);
    ModalScript none;
    QVERIFY(w_->run(res::cmd::kFactoryReset, none));
    QCOMPARE(sets_since(mark, QStringLiteral("198.18.2.6")), 0);
    QCOMPARE(sim_printer(kReset).value(QStringLiteral("counters")).toObject().value(QStringLiteral("factory_resets")).toInt(),
             0);
    test::boxes().clearShown();
    test::boxes().setNextAnswer(MessageBox::Yes);
    ModalScript again;
    QVERIFY(w_->run(res::cmd::kFactoryReset, again));
    QCOMPARE(shown_numbers(), (std::vector<int>{res::msg::kConfirmFactoryReset, res::msg::kCompleted}));
    QCOMPARE(sim_printer(kReset).value(QStringLiteral("counters")).toObject().value(QStringLiteral("factory_resets")).toInt(),
             1);
    devlib::DeviceRecord key{};
    key.mac_address = mac_bytes(kReset);
    for (AddressFamily family : {AddressFamily::kIpv4, AddressFamily::kIpv6}) {
      const devlib::DeviceRecord* r = w_->document.find_record(family, key);
      QVERIFY(r != nullptr);
      QVERIFY(devlib::field_text(r->machine_name).empty());
      QVERIFY(devlib::field_text(r->ipv4_address).empty());
    }
  }

  void password_change() {
    // A fresh search first: the guarded printer carries status 3 since its
    // write, and a password change needs an answered printer.
    w_->frame->run_command(res::cmd::kSearchAgain);
    QVERIFY(QTest::qWaitFor([&] { return !w_->frame->search_worker_running() && w_->row_of(kGuarded) >= 0; },
                            kSearchTimeoutMs));
    QVERIFY(w_->select(kGuarded));
    ModalScript script;
    script.then<CDlgChangePassword>([](CDlgChangePassword& d) {
      QTest::keyClicks(d.current_edit(), "1234567");
      QTest::keyClicks(d.new_edit(), "7654321");
      QTest::keyClicks(d.again_edit(), "7654321");
      press(d.ok_button());
    });
    QVERIFY(w_->run(res::cmd::kChangePassword, script));
    QVERIFY(test::boxes().shown().empty());
    QCOMPARE(sim_printer(kGuarded).value(QStringLiteral("password")).toString(), QStringLiteral("7654321"));
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DeviceCommandsLanTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "device_commands_lan_test.moc"
