// Start-up of the program object, in process: the module the environment
// picks, the steps that end it early (no network: network_error_box; no
// qolmax.ini or no module: one stderr line, exit status 1), the titled main
// frame when every check passes, and the About command.
//
// The application object is the test's QApplication, made once per process,
// so the language each run expects comes from QOLMAX_TEST_EXPECT_MODULE.

#include <sys/prctl.h>
#include <sys/resource.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "widgets/dialog_template.h"
#include "app/main_frame.h"
#include "widgets/message_box.h"
#include "app/qolmax_app.h"
#include "devlib/core/library.h"
#include "devlib/platform/network_checks.h"
#include "devlib/search/search.h"
#include "dialogs/dlg_version.h"
#include "dialogs/product_info.h"
#include "gui_test_support.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/icon_numbers.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using namespace qolmax;

namespace {

// What the network check answers; nullopt: the real check.
std::optional<int> g_network_answer;
// Whether qolmal.ini counts as there but unreadable for this user.
bool g_library_config_unreadable = false;

struct RunResult {
  int exit_code = -1;
  QStringList reasons;  // stderr lines of the program itself
};

// Runs a copy of the program from `folder` with nothing in front of it.
RunResult run_program(const QString& folder) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
  process.setProcessEnvironment(env);
  process.start(folder + QStringLiteral("/qolmax"), {});
  RunResult result;
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return result;
  }
  result.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  for (const QByteArray& line : process.readAllStandardError().split('\n')) {
    if (line.startsWith("qolmax: ")) result.reasons << QString::fromUtf8(line);
  }
  return result;
}

bool copy_from_stage(const QString& name, const QString& folder) {
  return QFile::copy(test::stage_file(name), folder + QLatin1Char('/') + name);
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 public:
  explicit StartupTest(CQolmaxApp& app) : app_(app) {}

 private slots:
  void init() {
    test::boxes().clearShown();
    test::boxes().setDefaultAnswer(MessageBox::Ok);
  }

  void module_follows_the_setting_or_locale() {
    const QString expected = qEnvironmentVariable("QOLMAX_TEST_EXPECT_MODULE", QStringLiteral("US"));
    QVERIFY(app_.resource_module() != nullptr);
    QVERIFY2(app_.resource_module()->file_path().endsWith(QStringLiteral("qolmar%1.rcc").arg(expected)),
             qPrintable(app_.resource_module()->file_path()));
  }

  void no_operational_network_shows_the_box_and_ends() {
    g_network_answer = 0;
    QVERIFY(!app_.init_instance());
    expect_network_error_box();
  }

  void passing_every_check_shows_the_titled_frame() {
    g_network_answer = 1;
    QVERIFY(app_.init_instance());
    QVERIFY(app_.early_end_reason().isEmpty());
    QVERIFY(test::boxes().shown().empty());
    CMainFrame* frame = app_.main_frame();
    QVERIFY(frame != nullptr && frame->isVisible());
    QCOMPARE(frame->windowTitle(), app_.resource_module()->string(res::str::kAppTitle));
    QVERIFY(!frame->windowIcon().isNull());
    QVERIFY(frame->command(res::cmd::kSearchAgain) != nullptr);
    QVERIFY(app_.document() != nullptr);
    QCOMPARE(app_.ini_path(), test::stage_file(QStringLiteral("qolmax.ini")));
    // Waits inside the device library keep the windows alive from now on.
  }

  // The library's line on stderr reaches no desktop user: the window says it
  // once, in a box of its own, and starts all the same.
  void an_unreadable_library_settings_file_is_said_once_in_a_box() {
    g_network_answer = 1;
    g_library_config_unreadable = true;
    const bool started = app_.init_instance();
    g_library_config_unreadable = false;
    QVERIFY(started);
    QCOMPARE(test::boxes().shown().size(), std::size_t{1});
    const MessageBox::Shown& box = test::boxes().shown().front();
    QCOMPARE(box.text_number, res::msg::kLibrarySettingsUnreadable);
    QCOMPARE(box.text, app_.resource_module()->string(res::msg::kLibrarySettingsUnreadable));
    QVERIFY(box.text.contains(QLatin1String("qolmal.ini")));
    QCOMPARE(box.icon, MessageBox::Warning);
    QVERIFY(app_.main_frame() != nullptr && app_.main_frame()->isVisible());
  }

  // Before any window can hold a device password: no core dump, no reading
  // by a debugger of the same user.
  void the_program_leaves_no_core_dump() {
    QCOMPARE(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    rlimit core{};
    QCOMPARE(::getrlimit(RLIMIT_CORE, &core), 0);
    QCOMPARE(core.rlim_cur, rlim_t{0});
    QCOMPARE(core.rlim_max, rlim_t{0});
  }

  void about_command_shows_the_version_box() {
    g_network_answer = 1;
    QVERIFY(app_.init_instance());
    QAction* about = app_.main_frame()->command(res::cmd::kAbout);
    QVERIFY(about != nullptr);
    QString version_shown;
    bool saw_box = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<CDlgVersion*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      saw_box = true;
      if (auto* label = box->findChild<QLabel*>(control_name(res::ctl::kVersionText))) version_shown = label->text();
      box->accept();
    });
    about->trigger();  // returns when the box closes
    QVERIFY(saw_box);
    std::string version;
    QVERIFY(read_product_string(app_.ini_path().toStdString(), "version", version));
    QCOMPARE(version_shown, QString::fromStdString(version));
  }

  void without_product_information_file_the_program_ends() {
    QTemporaryDir dir;
    QVERIFY(copy_from_stage(QStringLiteral("qolmax"), dir.path()));
    QVERIFY(copy_from_stage(QStringLiteral("qolmarUS.rcc"), dir.path()));
    const RunResult run = run_program(dir.path());
    QCOMPARE(run.exit_code, CQolmaxApp::kEarlyEndExitCode);
    QCOMPARE(run.reasons.size(), 1);
    QVERIFY2(run.reasons.front().contains(QLatin1String("qolmax.ini")), qPrintable(run.reasons.front()));
  }

  void without_any_module_the_program_ends() {
    QTemporaryDir dir;
    QVERIFY(copy_from_stage(QStringLiteral("qolmax"), dir.path()));
    QVERIFY(copy_from_stage(QStringLiteral("qolmax.ini"), dir.path()));
    QFile damaged(dir.filePath(QStringLiteral("qolmarUS.rcc")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("qres");  // a module cut short counts as none
    damaged.close();
    const RunResult run = run_program(dir.path());
    QCOMPARE(run.exit_code, CQolmaxApp::kEarlyEndExitCode);
    QCOMPARE(run.reasons.size(), 1);
    // Where the machine has no network the network check ends it first.
    QVERIFY2(run.reasons.front().contains(QLatin1String("language module")) ||
                 run.reasons.front().contains(QLatin1String("network")),
             qPrintable(run.reasons.front()));
  }

  // Run by the lan test inside a namespace that has only lo.
  void real_network_check_finds_no_interface() {
    if (qEnvironmentVariable("QOLMAX_TEST_ONLY_LOOPBACK") != QLatin1String("1")) {
      QSKIP("needs a network namespace with only lo (run_without_network.sh)");
    }
    QCOMPARE(devlib::kvt_lib_check_network(devlib::kCheckAdapterUp), 0);
    g_network_answer.reset();
    QVERIFY(!app_.init_instance());
    expect_network_error_box();
  }

 private:
  void expect_network_error_box() {
    QCOMPARE(test::boxes().shown().size(), std::size_t{1});
    const MessageBox::Shown& box = test::boxes().shown().front();
    QCOMPARE(box.text_number, res::msg::kNoUsableNetwork);
    QCOMPARE(box.text, app_.resource_module()->string(res::msg::kNoUsableNetwork));
    QCOMPARE(box.caption, QStringLiteral("Zelvantic"));
    QCOMPARE(box.icon, MessageBox::Warning);
    QVERIFY(box.owner == nullptr);
    QVERIFY(app_.main_frame() == nullptr);
    QVERIFY(app_.early_end_reason().contains(QLatin1String("network")));
  }

  CQolmaxApp& app_;
};

int main(int argc, char** argv) {
  CQolmaxApp::Environment environment;
  environment.program_directory = QStringLiteral(QOLMAX_STAGE_DIR "/");
  environment.check_network = [] {
    return g_network_answer ? *g_network_answer : devlib::kvt_lib_check_network(devlib::kCheckAdapterUp);
  };
  // The frame's first search must never reach a real network from here.
  // It says it heard something: the start-up tests do not look at the
  // firewall message of a silent search.
  environment.frame_hooks.search = [](const devlib::SlpSearchOptions*, const std::vector<std::string>&,
                                      devlib::FoundDevice**, devlib::SearchTally* tally, const ops::HeardHandler&) {
    if (tally != nullptr) tally->heard = 1;
    return devlib::ResultCode{1};
  };
  environment.frame_hooks.ipv6_usable = [] { return 1; };
  environment.frame_hooks.load_addresses = [] { return std::vector<std::string>{}; };
  environment.frame_hooks.save_addresses = [](const std::vector<std::string>&) {};
  environment.library_config_unreadable = [] { return g_library_config_unreadable; };
  // Every box of the start-up is answered by the test.
  environment.box_presenter = &test::boxes();
  CQolmaxApp app(argc, argv, environment);
  StartupTest test(app);
  return QTest::qExec(&test, argc, argv);
}

#include "startup_test.moc"
