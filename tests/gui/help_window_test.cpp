// The help window: the built English help with its contents and start page,
// a missing file reported inside the window, one window kept for the run,
// and usable while a dialog is open over the main window.

#include <QAbstractItemModel>
#include <QHelpContentWidget>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "app/help_window.h"
#include "dialogs/dlg_version.h"
#include "frame_fixture.h"
#include "resources/command_ids.h"
#include "resources/string_numbers.h"
#include "widgets/owner_modality.h"

using namespace qolmax;
using namespace qolmax::test;

namespace {

// Whether a window is blocked by a modal dialog now, after the events Qt
// sends it when one opens or closes.
class BlockWatch : public QObject {
 public:
  explicit BlockWatch(QWidget& window) { window.installEventFilter(this); }
  bool blocked = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked = true;
    if (event->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
};

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void file_names_by_language() {
    QCOMPARE(help_file_name(lang::kGerman), QStringLiteral("qolmaxDE.qch"));
    QCOMPARE(help_file_name(lang::kSpanishModern), QStringLiteral("qolmaxES.qch"));
    QCOMPARE(help_file_name(lang::kSpanish), QStringLiteral("qolmaxES.qch"));
    QCOMPARE(help_file_name(lang::kEnglish), QStringLiteral("qolmaxUS.qch"));
    QCOMPARE(help_file_name(lang::kChineseTraditional), QStringLiteral("qolmaxUS.qch"));
    QCOMPARE(help_file_name(lang::kUnknown), QStringLiteral("qolmaxUS.qch"));
  }

  void english_help_opens_on_its_start_page_with_contents() {
    CurrentModule module("US");
    HelpWindow window(test::context(), stage_file(QStringLiteral("qolmaxUS.qch")));
    QVERIFY(window.help_loaded());
    window.show_start_topic();
    window.show_contents();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), test::string(res::str::kHelpWindowCaption));
    QCOMPARE(window.page()->documentTitle(), QStringLiteral("Getting Started"));
    auto* contents = qobject_cast<QHelpContentWidget*>(window.contents());
    QVERIFY(contents != nullptr);
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    const QModelIndex top = contents->model()->index(0, 0);
    QTRY_COMPARE(contents->model()->rowCount(top), 6);
    // Following a link stays inside the help.
    window.page()->setSource(window.page()->source().resolved(QUrl(QStringLiteral("troubleshooting.html"))));
    QCOMPARE(window.page()->documentTitle(), QStringLiteral("Troubleshooting"));
    QVERIFY(window.page()->toPlainText().contains(QStringLiteral("33717")));
  }

  // The contents open expanded once they are read, with the topic shown
  // marked and followed when the page changes; no title is cut short.
  void contents_open_expanded_with_the_shown_topic_marked() {
    CurrentModule module("US");
    HelpWindow window(test::context(), stage_file(QStringLiteral("qolmaxUS.qch")));
    QVERIFY(window.help_loaded());
    window.show_start_topic();
    window.show_contents();
    auto* contents = qobject_cast<QHelpContentWidget*>(window.contents());
    QVERIFY(contents != nullptr);
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    const QModelIndex top = contents->model()->index(0, 0);
    QTRY_VERIFY(contents->isExpanded(top));
    QCOMPARE(contents->textElideMode(), Qt::ElideNone);
    QTRY_COMPARE(contents->currentIndex(), contents->indexOf(window.page()->source()));
    window.show_topic(QStringLiteral("troubleshooting.html"));
    const QModelIndex shown = contents->indexOf(window.page()->source());
    QVERIFY(shown.isValid());
    QCOMPARE(contents->currentIndex(), shown);
    QTRY_VERIFY(contents->viewport()->width() >= static_cast<const QAbstractItemView*>(contents)->sizeHintForColumn(0));
  }

  // Every language's help: its own start page and the same seven topics as
  // the English help, each page found inside the file.
  void help_of_every_language_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start_title");
    const std::pair<const char*, const char*> languages[] = {
        {"US", "Getting Started"}, {"DE", "Erste Schritte"},  {"FR", "Prise en main"},
        {"IT", "Introduzione"},    {"ES", "Primeros pasos"}, {"JP", "はじめに"},
        {"CN", "入门"},  {"KR", "시작하기"}, {"RU", "Начало работы"},
    };
    for (const auto& [language, title] : languages) {
      QTest::newRow(language) << QString::fromLatin1(language) << QString::fromUtf8(title);
    }
  }

  void help_of_every_language() {
    QFETCH(QString, language);
    QFETCH(QString, start_title);
    CurrentModule module(qPrintable(language));
    QVERIFY(module);
    HelpWindow window(test::context(), stage_file(QStringLiteral("qolmax%1.qch").arg(language)));
    QVERIFY2(window.help_loaded(), qPrintable(window.help_file()));
    window.show_start_topic();
    QCOMPARE(window.page()->documentTitle(), start_title);
    auto* contents = qobject_cast<QHelpContentWidget*>(window.contents());
    QVERIFY(contents != nullptr);
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    const QModelIndex top = contents->model()->index(0, 0);
    QTRY_COMPARE(contents->model()->rowCount(top), 6);
    const QUrl start = window.page()->source();
    QStringList titles{start_title};
    for (const char* page :
         {"search.html", "list.html", "commands.html", "troubleshooting.html", "firewall.html", "addresses.html"}) {
      window.page()->setSource(start.resolved(QUrl(QString::fromLatin1(page))));
      const QString title = window.page()->documentTitle();
      QVERIFY2(!title.isEmpty() && !titles.contains(title), qPrintable(language + ": " + page));
      titles << title;
      // The same facts on every page: the firewall table's port on the
      // troubleshooting page, the F5 key in the commands.
      if (QLatin1String(page) == QLatin1String("troubleshooting.html")) {
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("33717")));
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("qolmax%1.qch").arg(language)));
      }
      if (QLatin1String(page) == QLatin1String("commands.html")) {
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("F5")));
        // The export, and the keys of the filter field.
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral(".json")));
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("+F")));
      }
      // The commands the firewall message names, as the package's
      // definitions take them.
      if (QLatin1String(page) == QLatin1String("firewall.html")) {
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("firewall-cmd --add-service=qolmax")));
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("ufw allow from any app qolmax")));
        QVERIFY(window.page()->toPlainText().contains(
            QStringLiteral("nft add rule inet filter input udp sport { 161, 427, 33717 } accept")));
      }
      // Printers behind a router: the limits the Addresses page applies and
      // the command line's option.
      if (QLatin1String(page) == QLatin1String("addresses.html")) {
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("4096")));
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("16384")));
        QVERIFY(window.page()->toPlainText().contains(QStringLiteral("qolmax-cli search --address")));
      }
    }
    // The contents tree names the topics as the pages do.
    for (int row = 0; row < 6; ++row) {
      QCOMPARE(contents->model()->index(row, 0, top).data().toString(), titles[row + 1]);
    }
  }

  void missing_file_is_reported_in_the_window() {
    CurrentModule module("US");
    const QString missing = stage_file(QStringLiteral("qolmaxXX-missing.qch"));
    HelpWindow window(test::context(), missing);
    QVERIFY(!window.help_loaded());
    window.show_start_topic();
    window.show_contents();
    QVERIFY(window.isVisible());
    QCOMPARE(window.page()->toPlainText(), test::string(res::str::kHelpFileMissing) + u'\n' + missing);
  }

  // Command 111 creates the window on first use and keeps it; it does not
  // keep the program running on its own.
  void frame_keeps_one_help_window() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    QVERIFY(f.frame().help_window() == nullptr);
    f.frame().command(res::cmd::kOpenHelp)->trigger();
    HelpWindow* first = f.frame().help_window();
    QVERIFY(first != nullptr);
    QVERIFY(first->isVisible());
    QVERIFY(!first->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(first->parentWidget() == nullptr);
    first->close();
    f.frame().command(res::cmd::kOpenHelp)->trigger();
    QCOMPARE(f.frame().help_window(), first);
    QVERIFY(first->isVisible());
  }

  // A dialog open over the main window blocks that window only: the help
  // window (which the dialogs' Help buttons open) can still be read. The
  // About box, the search settings and a message box, each in turn.
  void help_window_stays_usable_while_a_dialog_is_open() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    f.frame().command(res::cmd::kOpenHelp)->trigger();
    HelpWindow* help = f.frame().help_window();
    QVERIFY(help != nullptr);
    BlockWatch help_watch(*help);
    BlockWatch frame_watch(f.frame());
    const std::vector<std::function<void()>> openers = {
        [&] { f.frame().command(res::cmd::kSearchSettings)->trigger(); },
        [&] {
          CDlgVersion about(test::context(), stage_file(QStringLiteral("qolmax.ini")), &f.frame());
          about.exec();
        },
        [&] {
          QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("t"), QMessageBox::Ok,
                          &f.frame());
          block_owner_only(box);
          box.exec();
        },
    };
    for (std::size_t i = 0; i < openers.size(); ++i) {
      bool frame_blocked = false;
      bool help_blocked = true;
      bool seen = false;
      QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        frame_blocked = frame_watch.blocked;
        help_blocked = help_watch.blocked;
        seen = true;
        QApplication::activeModalWidget()->close();
      });
      openers[i]();
      QVERIFY2(seen, qPrintable(QString::number(i)));
      QVERIFY2(frame_blocked, qPrintable(QString::number(i)));
      QVERIFY2(!help_blocked, qPrintable(QString::number(i)));
    }
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
