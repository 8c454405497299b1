// Which help file command 111 opens: the same language rule as the modules,
// the LANG system setting first, then the user's locale. The language comes
// from the environment, so CMake runs this once per case of its table with
// the help file the case expects in QOLMAX_TEST_EXPECT_HELP.

#include <QFileInfo>
#include <QtTest>

#include "app/help_window.h"
#include "frame_fixture.h"
#include "resources/command_ids.h"

using namespace qolmax;

class HelpSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void help_of_the_selected_language() {
    const QString expected = qEnvironmentVariable("QOLMAX_TEST_EXPECT_HELP");
    QVERIFY2(!expected.isEmpty(), "QOLMAX_TEST_EXPECT_HELP names the help file this case expects");
    test::FrameFixture f;
    QVERIFY(f.created());
    QVERIFY(f.wait_for_searches(1));
    f.frame().command(res::cmd::kOpenHelp)->trigger();
    HelpWindow* window = f.frame().help_window();
    QVERIFY(window != nullptr);
    QCOMPARE(QFileInfo(window->help_file()).fileName(), expected);
    // The file is looked for next to the program.
    QCOMPARE(QFileInfo(window->help_file()).absolutePath(), QCoreApplication::applicationDirPath());
    // The file the rule names exists among the built help files.
    QVERIFY2(QFileInfo::exists(test::stage_file(expected)), qPrintable(expected + " not built"));
  }
};

QTEST_MAIN(HelpSelectionTest)
#include "help_selection_test.moc"
