// File > Apply Table and Printer > History in the real window with the real
// library, against the twelve printers of fleets/apply_fleet.json in the
// client namespace of scripts/lan: a table gives four printers a new
// location and two of them a new address, the password is typed once, the
// simulator's state shows every change, and the journal holds the window's
// entries; then Undo in the history window brings the settings back: of two
// printers whose location the table changed, and of one it moved to a new
// address (the move back passes the address check only because the old
// address is free again).

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <csignal>
#include <memory>

#include "app/apply_table.h"
#include "app/main_frame.h"
#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"
#include "devlib/core/library.h"
#include "dialogs/dlg_apply_plan.h"
#include "dialogs/dlg_certify_password.h"
#include "dialogs/dlg_change_history.h"
#include "modal_script.h"
#include "ops/journal_file.h"
#include "resources/command_ids.h"
#include "widgets/message_box.h"
#include "gui_test_support.h"
#include "widgets/resource_module.h"

using namespace qolmax;
using test::ModalScript;

namespace {

constexpr int kSearchTimeoutMs = 120000;
constexpr int kWritesTimeoutMs = 400000;
// Four of the twelve are enough to show the window's run; the command
// line's test writes the whole fleet.
constexpr int kTableRows = 4;

QJsonArray sim_printers() {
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
  return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("printers")).toArray();
}

// MAC -> "location address" of every printer, as the simulator holds them.
QMap<QString, QString> sim_settings() {
  QMap<QString, QString> settings;
  for (const QJsonValue p : sim_printers()) {
    const QJsonObject o = p.toObject();
    settings[o.value(QStringLiteral("mac")).toString()] =
        o.value(QStringLiteral("location")).toString() + u' ' +
        o.value(QStringLiteral("ipv4")).toObject().value(QStringLiteral("address")).toString();
  }
  return settings;
}

// MAC -> the name and every IPv4 setting, for what a write must leave alone.
QMap<QString, QString> sim_other_settings() {
  QMap<QString, QString> settings;
  for (const QJsonValue p : sim_printers()) {
    const QJsonObject o = p.toObject();
    QJsonObject v4 = o.value(QStringLiteral("ipv4")).toObject();
    v4.remove(QStringLiteral("address"));
    settings[o.value(QStringLiteral("mac")).toString()] =
        o.value(QStringLiteral("name")).toString() + u' ' +
        QString::fromUtf8(QJsonDocument(v4).toJson(QJsonDocument::Compact));
  }
  return settings;
}

QString mac_of(int i) { return QStringLiteral("02:80:92:00:00:%1").arg(i, 2, 16, QLatin1Char('0')).toUpper(); }
QString new_address(int i) { return QStringLiteral("198.18.1.%1").arg(100 + i); }

void press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Types the fleet's password into the password dialog whenever it is up.
class PasswordAnswer : public QObject {
 public:
  PasswordAnswer() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* ask = qobject_cast<CDlgCertifyPassword*>(QApplication::activeModalWidget());
      if (ask == nullptr || ask->property("answered").toBool()) return;
      ask->setProperty("answered", true);
      ++asked;
      ask->password_edit()->setText(QStringLiteral("2468"));
      press(ask->ok_button());
    });
    timer_.start(20);
  }
  int asked = 0;

 private:
  QTimer timer_;
};

// Apply on the plan dialog, then Close once the writes have ended.
void apply_and_close(CDlgApplyPlan& d, QString& summary) {
  press(d.apply_button());
  if (!QTest::qWaitFor([&d] { return d.close_button()->isVisible(); }, kWritesTimeoutMs)) return;
  summary = d.summary_label()->text();
  press(d.close_button());
}

}  // namespace

class ApplyWindowLanTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::CurrentModule> module_;
  CQolmaxDoc document_;
  std::unique_ptr<CMainFrame> frame_;
  QTemporaryDir folder_;

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("QOLMAX_SIM_PID")) QSKIP("needs the simulated fleet of scripts/lan");
    QVERIFY(folder_.isValid());
    qputenv("XDG_STATE_HOME", folder_.filePath(QStringLiteral("state")).toUtf8());
    devlib::kvt_lib_startup();
    test::boxes().setDefaultAnswer(MessageBox::Ok);
    module_ = std::make_unique<test::CurrentModule>(ResourceModule::open(QStringLiteral(QOLMAX_STAGE_DIR "/qolmarUS.rcc")));
    QVERIFY(*module_);
    frame_ = std::make_unique<CMainFrame>(module_->context(), document_);
    QVERIFY(frame_->create());
    frame_->show();
    frame_->initial_update();
    QVERIFY(QTest::qWaitFor(
        [&] { return !frame_->search_worker_running() && frame_->list_view()->row_count() >= 12; },
        kSearchTimeoutMs));
  }
  void cleanupTestCase() {
    frame_.reset();
    module_.reset();
    devlib::kvt_lib_shutdown();
  }

  void apply_table_writes_every_row() {
    before_ = sim_settings();
    const QMap<QString, QString>& before = before_;
    QCOMPARE(before.size(), 12);
    const QString table = folder_.filePath(QStringLiteral("table.csv"));
    {
      QFile file(table);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QByteArray text = "mac_address,location,ipv4_address\r\n";
      for (int i = 1; i <= kTableRows; ++i) {
        text += QStringLiteral("%1,\"Floor %2, east\",%3\r\n")
                    .arg(mac_of(i))
                    .arg(i)
                    .arg(i % 2 ? new_address(i) : QString())
                    .toUtf8();
      }
      file.write(text);
    }
    CMainFrame::Hooks hooks;
    hooks.choose_table = [table](QWidget*) { return table; };
    frame_->set_hooks(std::move(hooks));
    others_before_ = sim_other_settings();
    PasswordAnswer password;
    QString summary;
    int planned = -1;
    ModalScript script;
    script.then<CDlgApplyPlan>([&](CDlgApplyPlan& d) {
      planned = d.plan_list()->topLevelItemCount();
      apply_and_close(d, summary);
    });
    script.start();
    frame_->run_command(res::cmd::kApplyTable);
    QVERIFY(script.done());
    QCOMPARE(planned, kTableRows);
    QCOMPARE(summary, QStringLiteral("Written: 4, Failed: 0, Skipped: 0, Unchanged: 0"));
    QCOMPARE(password.asked, 1);
    after_ = sim_settings();
    const QMap<QString, QString>& after = after_;
    for (int i = 1; i <= 12; ++i) {
      if (i > kTableRows) {
        QCOMPARE(after[mac_of(i)], before[mac_of(i)]);
        continue;
      }
      const QString address = i % 2 ? new_address(i) : before[mac_of(i)].section(u' ', -1);
      QCOMPARE(after[mac_of(i)], QStringLiteral("Floor %1, east %2").arg(i).arg(address));
    }
    const ops::JournalContents journal = ops::read_journal(ops::journal_path());
    QCOMPARE(journal.entries.size(), std::size_t{kTableRows});
  }


  void undo_in_the_history_writes_the_old_settings_back() {
    if (after_.isEmpty()) QSKIP("needs the table applied");
    list_printers_as_found_now();
    if (QTest::currentTestFailed()) return;
    for (const int i : {2, 4}) {
      const UndoRun run = undo_from_history(i);
      QCOMPARE(run.entries, 1);
      QVERIFY(run.script_done);
      QCOMPARE(run.summary, QStringLiteral("Written: 1, Failed: 0, Skipped: 0, Unchanged: 0"));
    }
    const QMap<QString, QString> undone = sim_settings();
    QCOMPARE(undone[mac_of(2)], before_[mac_of(2)]);
    QCOMPARE(undone[mac_of(4)], before_[mac_of(4)]);
    QCOMPARE(undone[mac_of(3)], after_[mac_of(3)]);
    QCOMPARE(ops::read_journal(ops::journal_path()).entries.back().command, std::string("undo"));
  }

  // The table moved printer 1 to a new address; its undo writes the old
  // address back, which the address check lets through only once no one
  // answers there any more.
  void undo_of_a_moved_printer_writes_its_old_address_back() {
    if (after_.isEmpty()) QSKIP("needs the table applied");
    QVERIFY(after_[mac_of(1)] != before_[mac_of(1)]);
    list_printers_as_found_now();
    if (QTest::currentTestFailed()) return;
    const UndoRun run = undo_from_history(1);
    QCOMPARE(run.entries, 1);
    QVERIFY(run.script_done);
    QCOMPARE(run.summary, QStringLiteral("Written: 1, Failed: 0, Skipped: 0, Unchanged: 0"));
    const QMap<QString, QString> undone = sim_settings();
    QCOMPARE(undone[mac_of(1)], before_[mac_of(1)]);
    QCOMPARE(undone[mac_of(3)], after_[mac_of(3)]);
    QCOMPARE(sim_other_settings()[mac_of(1)], others_before_[mac_of(1)]);
    const ops::JournalContents journal = ops::read_journal(ops::journal_path());
    QCOMPARE(journal.entries.back().command, std::string("undo"));
    QCOMPARE(QString::fromStdString(journal.entries.back().mac), mac_of(1));
  }

 private:
  struct UndoRun {
    int entries = -1;
    QString summary;
    bool script_done = false;
  };

  // The window lists the printers as a search finds them now (the moved
  // ones at their new addresses); once is enough, undo moves nothing the
  // later steps look at.
  void list_printers_as_found_now() {
    if (searched_after_apply_) return;
    frame_->run_command(res::cmd::kSearchAgain);
    QVERIFY(QTest::qWaitFor([&] { return !frame_->search_worker_running() && !frame_->searching(); },
                            kSearchTimeoutMs));
    searched_after_apply_ = true;
  }

  // Selects printer `i`, opens its history and undoes its one entry. The
  // script's steps only record; the caller compares.
  UndoRun undo_from_history(int i) {
    PasswordAnswer password;
    CPrinterListView* list = frame_->list_view();
    list->clearSelection();
    for (int row = 0; row < list->row_count(); ++row) {
      if (list->cell(row, list->column_count() - 1) == mac_of(i)) list->select_row(row);
    }
    frame_->set_active_pane(CMainFrame::Pane::List);
    UndoRun run;
    QPointer<CDlgChangeHistory> history;
    ModalScript undo;
    undo.then<CDlgChangeHistory>([&](CDlgChangeHistory& d) {
      history = &d;
      run.entries = d.entry_list()->topLevelItemCount();
      // Anything but the one entry closes the window, so the test fails
      // on the count rather than waiting on a window nobody closes.
      if (run.entries == 1) {
        QTimer::singleShot(0, &d, [&d] { press(d.undo_button()); });
      } else {
        QTimer::singleShot(0, &d, [&d] { d.reject(); });
      }
    });
    undo.then<CDlgApplyPlan>([&](CDlgApplyPlan& d) {
      apply_and_close(d, run.summary);
      QTimer::singleShot(0, [&history] {
        if (history) history->accept();
      });
    });
    undo.start();
    frame_->run_command(res::cmd::kChangeHistory);
    run.script_done = undo.done();
    return run;
  }

  QMap<QString, QString> before_;
  QMap<QString, QString> after_;
  QMap<QString, QString> others_before_;
  bool searched_after_apply_ = false;
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ApplyWindowLanTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "apply_window_lan_test.moc"
