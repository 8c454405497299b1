// The firewall message after a search that heard nothing at all: which
// searches lead to it, its wording ("is active" or "may be") with the
// commands that open the firewall, and its Help button opening the help on
// the firewall topic.

#include <QTextBrowser>
#include <QtTest>

#include "app/help_window.h"
#include "widgets/message_box.h"
#include "widgets/resource_module.h"
#include "frame_fixture.h"
#include "ops/search_hint.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using namespace qolmax;
using namespace qolmax::test;

Q_DECLARE_METATYPE(ops::FirewallKind)

namespace {

// The boxes the hook answered with the firewall strings.
std::vector<MessageBox::Shown> firewall_boxes() {
  std::vector<MessageBox::Shown> boxes;
  for (const MessageBox::Shown& box : test::boxes().shown()) {
    if (box.text_number == res::msg::kFirewallActive || box.text_number == res::msg::kFirewallPossible) {
      boxes.push_back(box);
    }
  }
  return boxes;
}

void use_stage_help(FrameFixture& f, const char* language) {
  CMainFrame::Hooks hooks;
  hooks.help_file = [language] { return stage_file(QStringLiteral("qolmax%1.qch").arg(QLatin1String(language))); };
  f.frame().set_hooks(std::move(hooks));
}

}  // namespace

class FirewallHintTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    test::boxes().clearShown();
    test::boxes().setDefaultAnswer(MessageBox::Ok);  // no box may block a test
  }

  void which_searches_show_it_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("heard");
    QTest::addColumn<int>("result");
    QTest::addColumn<ops::FirewallKind>("firewall");
    QTest::addColumn<int>("expected_text");  // 0: no box
    QTest::newRow("silence, ufw active") << 0 << 0 << 1 << ops::FirewallKind::kUfw << res::msg::kFirewallActive;
    QTest::newRow("silence, firewalld active") << 0 << 0 << 1 << ops::FirewallKind::kFirewalld
                                               << res::msg::kFirewallActive;
    QTest::newRow("silence, a rule set of its own") << 0 << 0 << 1 << ops::FirewallKind::kNftables
                                                    << res::msg::kFirewallActive;
    QTest::newRow("silence, nothing seen") << 0 << 0 << 1 << ops::FirewallKind::kNone << res::msg::kFirewallPossible;
    QTest::newRow("heard, none listed") << 0 << 3 << 1 << ops::FirewallKind::kUfw << 0;
    QTest::newRow("printers listed") << 2 << 2 << 1 << ops::FirewallKind::kUfw << 0;
    QTest::newRow("cancelled") << 0 << 0 << 612 << ops::FirewallKind::kUfw << 0;
  }

  void which_searches_show_it() {
    QFETCH(int, records);
    QFETCH(int, heard);
    QFETCH(int, result);
    QFETCH(ops::FirewallKind, firewall);
    QFETCH(int, expected_text);
    std::vector<devlib::DeviceRecord> found;
    for (int i = 1; i <= records; ++i) found.push_back(make_record(static_cast<std::uint8_t>(i)));
    FrameFixture f(found);
    f.search().heard = static_cast<std::uint32_t>(heard);
    f.search().result = result;
    f.search().firewall = firewall;
    QVERIFY(f.wait_for_searches(1));
    if (expected_text == 0) {
      QTest::qWait(100);  // the box would be queued behind the worker's last step
      QVERIFY(firewall_boxes().empty());
      QCOMPARE(f.search().firewall_checks.load(), 0);  // the firewall is only looked for after silence
      return;
    }
    QTRY_COMPARE(firewall_boxes().size(), std::size_t{1});
    const MessageBox::Shown box = firewall_boxes().front();
    QCOMPARE(box.text_number, expected_text);
    QCOMPARE(box.caption, test::string(res::str::kWarningCaption));
    QCOMPARE(box.owner, static_cast<QWidget*>(&f.frame()));
    QCOMPARE(box.buttons, MessageBox::OkHelp);
    // The module's text, then each way through that firewall on a line of
    // its own, then the way that opens nothing: the Addresses page.
    QVERIFY(box.text.startsWith(test::string(expected_text)));
    const QStringList lines = box.text.split(u'\n');
    for (const std::string& way : ops::firewall_ways_through(firewall)) {
      QVERIFY2(lines.contains(QString::fromStdString(way)), qPrintable(box.text));
    }
    const bool own_rule_set = firewall == ops::FirewallKind::kNftables;
    QCOMPARE(lines.contains(QStringLiteral("ufw allow from any app qolmax")), !own_rule_set);
    QCOMPARE(box.text.contains(QLatin1String("nft add rule inet filter input udp sport { 161, 427, 33717 } accept")),
             own_rule_set);
    QVERIFY(box.text.endsWith(u'\n' + test::string(res::msg::kSearchByAddressInstead)));
    QVERIFY(test::string(res::msg::kSearchByAddressInstead).contains(QLatin1String("Addresses page of Search Settings")));
    QCOMPARE(f.search().firewall_checks.load(), 1);
    // OK leaves the help closed and the window ready for another search.
    QVERIFY(f.frame().help_window() == nullptr);
    QVERIFY(f.frame().command_available(res::cmd::kSearchAgain));
  }

  // Help opens the help window on the firewall page of the module's
  // language, whose rules match the commands in the box.
  void help_button_opens_the_firewall_topic_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"US", "DE", "FR", "IT", "ES", "JP", "CN", "KR", "RU"}) {
      QTest::newRow(language) << QString::fromLatin1(language);
    }
  }

  void help_button_opens_the_firewall_topic() {
    QFETCH(QString, language);
    const QByteArray code = language.toLatin1();
    test::boxes().setNextAnswer(MessageBox::Help);
    FrameFixture f({}, 1, true, code.constData());
    QVERIFY(f.created());
    use_stage_help(f, code.constData());
    f.search().heard = 0;
    QVERIFY(f.wait_for_searches(1));
    QTRY_VERIFY(f.frame().help_window() != nullptr);
    // Help keeps the box: it comes back, the same, until OK answers it.
    QTRY_COMPARE(firewall_boxes().size(), std::size_t{2});
    QCOMPARE(firewall_boxes().front().answer, MessageBox::Help);
    QCOMPARE(firewall_boxes().back().answer, MessageBox::Ok);
    QCOMPARE(firewall_boxes().back().text, firewall_boxes().front().text);
    HelpWindow* help = f.frame().help_window();
    QVERIFY2(help->help_loaded(), qPrintable(help->help_file()));
    QVERIFY(help->isVisible());
    QVERIFY(help->page()->source().toString().endsWith(QStringLiteral("/firewall.html")));
    const QString page = help->page()->toPlainText();
    for (const std::string& way : ops::firewall_ways_through()) {
      QVERIFY2(page.contains(QString::fromStdString(way)), qPrintable(language + ": " + QString::fromStdString(way)));
    }
    for (const char* port : {"161", "427", "33717"}) QVERIFY(page.contains(QLatin1String(port)));
    // ... and it names the way that opens nothing: the Addresses page (its
    // topic linked) and the command line's search by address.
    QVERIFY2(help->page()->toHtml().contains(QLatin1String("addresses.html")), qPrintable(language));
    QVERIFY2(page.contains(QLatin1String("qolmax-cli search --address")), qPrintable(language));
    QVERIFY(!help->page()->documentTitle().isEmpty());
  }
};

QTEST_MAIN(FirewallHintTest)
#include "firewall_hint_test.moc"
