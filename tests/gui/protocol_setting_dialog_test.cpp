// The protocol settings dialog and its pages on a working copy of a record:
// the tabs, the IPv4 page's OK rule and enabling rule, the tab guard, what
// OK writes into the copy (and in which order it refuses), name and location
// bytes, the IPv6, NetWare and AppleTalk pages, and records with broken text.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <cstring>

#include "widgets/dialog_template.h"
#include "widgets/ipv4_address_edit.h"
#include "widgets/message_box.h"
#include "dialogs/dlg_protocol_setting.h"
#include "dialogs/page_protocol_appletalk.h"
#include "dialogs/page_protocol_ipv4.h"
#include "dialogs/page_protocol_ipv6.h"
#include "dialogs/page_protocol_netware.h"
#include "gui_test_support.h"
#include "resources/control_ids.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using namespace qolmax;
using devlib::DeviceRecord;

namespace {

// A printer as a search leaves it: answered over IPv4 and IPv6, fixed address.
DeviceRecord answered_printer() {
  // The tests change single fields of this record, so its defaults matter: IPv4 is fixed with
  // three valid entries, which leaves OK enabled, and IPv6 is on, which gives four tabs on a host
  // that has IPv6.
  DeviceRecord r;
  r.mac_address = {0x02, 0x80, 0x92, 0x01, 0x02, 0x03};
  devlib::set_padded_text(r.machine_name, "printer-1");
  devlib::set_padded_text(r.location, "floor 2");
  r.address_status = devlib::kReachAnswers;
  r.ipv6_reach = devlib::kReachAnswers;
  devlib::set_field_text(r.ipv4_address, "192.168.0.10");
  devlib::set_field_text(r.subnet_mask, "255.255.255.0");
  devlib::set_field_text(r.default_gateway, "192.168.0.1");
  // All three switches off is what makes the IPv4 page open on the fixed method, with no box
  // ticked.
  r.ipv4_bootp = r.ipv4_rarp = r.ipv4_dhcp = devlib::kSwitchOff;
  r.ipv6_enabled = devlib::kSwitchOn;
  r.ipv6_stateless_enabled = devlib::kSwitchOn;
  r.ipv6_manual_enabled = devlib::kSwitchOff;
  r.dhcpv6_enabled = devlib::kSwitchOff;
  devlib::set_field_text(r.ipv6_stateless_addresses[0], "2001:db8::10");
  // This matches the MAC address above by the usual EUI-64 rule: 02:80:92:01:02:03 has bit 0x02 of
  // its first byte flipped, giving 00, and ff:fe put in the middle, giving 0080:92ff:fe01:0203.
  devlib::set_field_text(r.ipv6_link_local_address, "fe80::80:92ff:fe01:203");
  devlib::set_field_text(r.ipv6_access_address, "2001:db8::10");
  r.ipv6_manual_prefix_length = 64;
  // The NetWare page shows 16 as index 1 and writes 16 back, so an untouched page leaves the
  // record unchanged.
  r.netware_frame_type = 16;
  return r;
}

template <class W>
W* by_id(QWidget* root, int id) {
  // Controls are found by the object name made from their number. A wrong number or a wrong widget
  // type gives null, which most callers here use without a check.
  return root->findChild<W*>(control_name(id));
}

// Builds a dialog on a private record and returns its tab count. Two negative values stand for
// failures, so that a row expecting 3 or 4 fails with a telling number: -1 when the dialog was not
// built, -2 when the IPv6 page and the fourth tab disagree.
int tab_count_with(std::uint8_t ipv6_enabled, bool host_has_ipv6, QStringList* labels = nullptr) {
  DeviceRecord r = answered_printer();
  r.ipv6_enabled = ipv6_enabled;
  CDlgProtocolSetting dialog(test::context(), r, 0, host_has_ipv6);
  if (!dialog.built()) return -1;
  if (labels != nullptr) {
    for (int i = 0; i < dialog.tabs()->count(); ++i) *labels << dialog.tabs()->tabText(i);
  }
  // The IPv6 page must exist exactly when there are four tabs. A page without its tab, or a tab
  // without its page, gives -2.
  if ((dialog.ipv6_page() != nullptr) != (dialog.tabs()->count() == 4)) return -2;
  return dialog.tabs()->count();
}

// Chooses the addressing index, then clicks the boxes named by their
// letters (r RARP, b BOOTP, d DHCP) as a user would.
void choose_method(CPageProtocolIPv4& page, int index, const QString& boxes) {
  // The index comes first because the boxes are enabled only under index 1, and a click on a
  // disabled box changes nothing.
  page.addressing()->setCurrentIndex(index);
  for (auto [letter, box] : {std::pair{'r', page.rarp()}, {'b', page.bootp()}, {'d', page.dhcp()}}) {
    // A click toggles, so this ticks a box only if it was clear before. That holds for
    // answered_printer(), whose three switches are off.
    if (boxes.contains(QLatin1Char(letter))) QTest::mouseClick(box, Qt::LeftButton);
  }
}

// Presses OK as a user would; true when the dialog closed with OK.
bool press_ok(CDlgProtocolSetting& dialog) {
  // A disabled OK button ignores the click and the result stays at its initial Rejected. False
  // therefore means either that OK was disabled or that the dialog refused the input.
  QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
  return dialog.result() == QDialog::Accepted;
}

// What the refusal box says: the rule's warning, then the refused value.
QString refusal_text(int warning, const QString& value) {
  // With the value "200" this gives the warning, an empty line, the common refusal line and then
  // 200 on a line of its own.
  return test::string(warning) + QStringLiteral("\n\n") + test::string(res::msg::kValueRefused) + u'\n' + value;
}

}  // namespace

// Qt Test runs the private slots in turn. A slot whose name ends in _data fills the table for the
// slot named without that ending, which then runs once per row. The column names there must match
// the QFETCH names and types exactly.
class ProtocolSettingDialogTest : public QObject {
  Q_OBJECT

 private:
  // Created once in initTestCase and kept as long as the test object, because the dialogs built
  // with test::context() depend on a current module.
  std::unique_ptr<test::CurrentModule> module_;

 private slots:
  void initTestCase() {
    module_ = std::make_unique<test::CurrentModule>("US");
    QVERIFY(*module_);
  }

  void init() {
    // init() runs before each test function and each data row, so a count of one shown box refers
    // to the present row alone.
    test::boxes().clearShown();
    // A standing answer lets a warning return without a user to press its button.
    test::boxes().setDefaultAnswer(MessageBox::Ok);
  }

  void tabs_follow_the_ipv6_rule_data() {
    QTest::addColumn<int>("ipv6_enabled");
    QTest::addColumn<bool>("host_has_ipv6");
    QTest::addColumn<int>("tabs");
    // 1 and 2 both keep the IPv6 tab, since a printer with IPv6 switched off can still be set. 3
    // and 0 drop it, and a host without IPv6 drops it even for 1.
    QTest::newRow("on") << 1 << true << 4;
    QTest::newRow("off") << 2 << true << 4;
    QTest::newRow("printer without IPv6 settings") << 3 << true << 3;
    QTest::newRow("not read") << 0 << true << 3;
    QTest::newRow("host without IPv6") << 1 << false << 3;
  }

  void tabs_follow_the_ipv6_rule() {
    QFETCH(int, ipv6_enabled);
    QFETCH(bool, host_has_ipv6);
    QFETCH(int, tabs);
    QStringList labels;
    QCOMPARE(tab_count_with(static_cast<std::uint8_t>(ipv6_enabled), host_has_ipv6, &labels), tabs);
    // Without the IPv6 tab the later ones move up by one: NetWare is index 2 of four tabs but
    // index 1 of three. Fixed indices in the other tests rely on the four-tab layout.
    const QStringList expected = tabs == 4 ? QStringList{"IPv4", "IPv6", "NetWare", "AppleTalk"}
                                           : QStringList{"IPv4", "NetWare", "AppleTalk"};
    QCOMPARE(labels, expected);
  }

  void opens_on_the_tab_it_is_given() {
    DeviceRecord r = answered_printer();
    // Index 3 is the last of four tabs, AppleTalk.
    CDlgProtocolSetting dialog(test::context(), r, 3, true);
    QCOMPARE(dialog.tabs()->currentIndex(), 3);
    QCOMPARE(dialog.current_tab(), 3);
    QCOMPARE(dialog.tabs()->currentWidget(), static_cast<QWidget*>(dialog.appletalk_page()));
    // With no IPv6 on the host there are three tabs, so 9 is out of range and the dialog falls
    // back to the first tab.
    CDlgProtocolSetting beyond(test::context(), r, 9, false);
    QCOMPARE(beyond.current_tab(), 0);
  }

  // The IPv4 page's OK rule: (addressing, boxes, three entries) -> OK.
  void ipv4_ok_rule_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("boxes");  // letters r, b, d
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("ok");
    QTest::newRow("fixed, first field 0") << 0 << "" << "0.1.2.3" << "255.0.0.0" << "0.0.0.0" << false;
    // An all-zero mask or gateway counts as acceptable, unlike an address that starts with 0.
    QTest::newRow("fixed, zero mask and gateway") << 0 << "" << "10.0.0.1" << "0.0.0.0" << "0.0.0.0" << true;
    QTest::newRow("fixed, three fields") << 0 << "" << "10.0.0" << "255.0.0.0" << "0.0.0.0" << false;
    QTest::newRow("fixed, blank address") << 0 << "" << "" << "255.0.0.0" << "0.0.0.0" << false;
    QTest::newRow("fixed, mask starting 0") << 0 << "" << "10.0.0.1" << "0.255.0.0" << "0.0.0.0" << false;
    QTest::newRow("fixed, gateway starting 0") << 0 << "" << "10.0.0.1" << "255.0.0.0" << "0.0.0.1" << false;
    // In binary this mask has ones after zeros (255, 0, 255, 0), so it describes no prefix.
    QTest::newRow("fixed, mask not contiguous") << 0 << "" << "10.0.0.1" << "255.0.255.0" << "10.9.9.9" << false;
    QTest::newRow("fixed, loopback address") << 0 << "" << "127.0.0.1" << "255.0.0.0" << "0.0.0.0" << false;
    QTest::newRow("fixed, multicast gateway") << 0 << "" << "10.0.0.1" << "255.0.0.0" << "224.0.0.1" << false;
    QTest::newRow("automatic, nothing ticked") << 1 << "" << "10.0.0.1" << "255.0.0.0" << "0.0.0.0" << false;
    // RARP alone takes the address out of the check but still needs a mask and gateway that are
    // valid, as the next two rows show.
    QTest::newRow("RARP, address not looked at") << 1 << "r" << "" << "255.255.0.0" << "10.0.0.1" << true;
    QTest::newRow("RARP, mask incomplete") << 1 << "r" << "" << "255.255" << "10.0.0.1" << false;
    QTest::newRow("RARP, gateway starting 0") << 1 << "r" << "" << "255.255.0.0" << "0.1.0.1" << false;
    // With BOOTP or DHCP ticked the three entries are ignored, so even an incomplete gateway does
    // not hold OK back.
    QTest::newRow("BOOTP, nothing looked at") << 1 << "b" << "" << "" << "0.1" << true;
    QTest::newRow("DHCP, nothing looked at") << 1 << "d" << "0.0.0.1" << "0.9.9.9" << "" << true;
    // The mask is blank, which RARP alone would refuse. DHCP beside it lifts the check.
    QTest::newRow("RARP and DHCP") << 1 << "rd" << "" << "" << "" << true;
  }

  void ipv4_ok_rule() {
    QFETCH(int, index);
    QFETCH(QString, boxes);
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, gateway);
    QFETCH(bool, ok);
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    CPageProtocolIPv4* page = dialog.ipv4_page();
    // The method is chosen before the texts are set, and no refresh is asked for afterwards. OK
    // must therefore follow both kinds of change on its own, down to the last set_text.
    choose_method(*page, index, boxes);
    page->address()->set_text(address);
    page->mask()->set_text(mask);
    page->gateway()->set_text(gateway);
    QCOMPARE(dialog.ok_button()->isEnabled(), ok);
  }

  // The enabling rule: which entries (and their labels) may be edited.
  void ipv4_enabling_rule_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<bool>("boxes_enabled");
    QTest::addColumn<QString>("entries");  // a m g for the enabled entries
    QTest::newRow("fixed") << 0 << "" << false << "amg";
    // With no box ticked the entries stay editable although OK is disabled for this state; the two
    // rules are separate.
    QTest::newRow("automatic, none") << 1 << "" << true << "amg";
    QTest::newRow("RARP") << 1 << "r" << true << "mg";
    QTest::newRow("BOOTP") << 1 << "b" << true << "";
    // DHCP outweighs RARP here: RARP alone would leave the mask and gateway enabled.
    QTest::newRow("DHCP and RARP") << 1 << "dr" << true << "";
  }

  void ipv4_enabling_rule() {
    QFETCH(int, index);
    QFETCH(QString, boxes);
    QFETCH(bool, boxes_enabled);
    QFETCH(QString, entries);
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    CPageProtocolIPv4* page = dialog.ipv4_page();
    choose_method(*page, index, boxes);
    for (QCheckBox* box : {page->rarp(), page->bootp(), page->dhcp()}) QCOMPARE(box->isEnabled(), boxes_enabled);
    // Letters missing from `entries` matter as much as those present, because entry and label are
    // compared with the same value in both cases. An empty string expects all three to be
    // disabled.
    for (auto [letter, entry] : {std::pair{'a', page->address()}, {'m', page->mask()}, {'g', page->gateway()}}) {
      const bool on = entries.contains(QLatin1Char(letter));
      QCOMPARE(entry->isEnabled(), on);
      QCOMPARE(page->label_of(entry)->isEnabled(), on);
    }
  }

  void switching_back_to_fixed_unticks_the_boxes() {
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    CPageProtocolIPv4* page = dialog.ipv4_page();
    page->addressing()->setCurrentIndex(1);
    QTest::mouseClick(page->dhcp(), Qt::LeftButton);
    QVERIFY(page->dhcp()->isChecked());
    page->addressing()->setCurrentIndex(0);
    QVERIFY(!page->dhcp()->isChecked());
    // Going back to the fixed method makes the entries count again. They still hold the record's
    // valid values, so OK comes back without any typing.
    QVERIFY(dialog.ok_button()->isEnabled());
  }

  void typing_with_no_method_ticked_keeps_ok_disabled() {
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    CPageProtocolIPv4* page = dialog.ipv4_page();
    page->addressing()->setCurrentIndex(1);
    QVERIFY(!dialog.ok_button()->isEnabled());
    // Field 3 is the fourth part of the address. One change comes from a real key and the next
    // from set_text, so both ways of editing get a chance to enable OK wrongly.
    page->address()->field(3)->setFocus();
    QTest::keyClick(page->address()->field(3), Qt::Key_1);
    page->mask()->set_text(QStringLiteral("255.255.0.0"));
    QVERIFY(!dialog.ok_button()->isEnabled());
  }

  // How the page opens on a record.
  void ipv4_page_fills_from_the_record_data() {
    QTest::addColumn<int>("address_status");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("rarp");
    QTest::addColumn<int>("bootp");
    QTest::addColumn<int>("dhcp");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<bool>("ok");
    // Status 2 means the printer answered, and then the three switches decide, with 1 for on and 2
    // for off. With status 0 the bits in `flags` decide instead.
    QTest::newRow("answered, all off") << 2 << 0 << 2 << 2 << 2 << "10.0.0.5" << 0 << "" << true;
    QTest::newRow("answered, DHCP on") << 2 << 4 << 2 << 2 << 1 << "10.0.0.5" << 1 << "d" << true;
    // The fixed method needs an address, so a record without one opens with OK disabled before the
    // user has touched anything.
    QTest::newRow("answered, fixed, no address") << 2 << 0 << 2 << 2 << 2 << "" << 0 << "" << false;
    // Flags 3 is BOOTP (1) plus RARP (2), so r and b are ticked.
    QTest::newRow("no SNMP answer, bits set") << 0 << 3 << 1 << 1 << 2 << "10.0.0.5" << 1 << "rb" << true;
    // The switches all say on, yet no box is ticked: without an answer they are not consulted, and
    // flags 0 means a fixed address.
    QTest::newRow("no SNMP answer, no bits") << 0 << 0 << 1 << 1 << 1 << "10.0.0.5" << 0 << "" << true;
    // Switches of 0 are neither on nor off. The page then opens on index 1 with nothing ticked,
    // and the user must choose a method before OK is enabled.
    QTest::newRow("answered, switches unread") << 2 << 0 << 0 << 0 << 0 << "10.0.0.5" << 1 << "" << false;
  }

  void ipv4_page_fills_from_the_record() {
    QFETCH(int, address_status);
    QFETCH(int, flags);
    QFETCH(int, rarp);
    QFETCH(int, bootp);
    QFETCH(int, dhcp);
    QFETCH(QString, address);
    QFETCH(int, index);
    QFETCH(QString, ticked);
    QFETCH(bool, ok);
    DeviceRecord r = answered_printer();
    r.address_status = static_cast<std::uint8_t>(address_status);
    r.ipv4_method_flags = static_cast<std::uint16_t>(flags);
    r.ipv4_rarp = static_cast<std::int16_t>(rarp);
    r.ipv4_bootp = static_cast<std::int16_t>(bootp);
    r.ipv4_dhcp = static_cast<std::int16_t>(dhcp);
    devlib::set_field_text(r.ipv4_address, address.toStdString());
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    CPageProtocolIPv4* page = dialog.ipv4_page();
    QCOMPARE(page->addressing()->currentIndex(), index);
    QCOMPARE(page->addressing()->count(), 2);
    auto* protocol = by_id<QComboBox>(page, res::ctl::kIpv4Protocol);
    QCOMPARE(protocol->count(), 1);
    // The protocol box has a single entry and is disabled, so it offers no choice.
    QVERIFY(!protocol->isEnabled());
    QCOMPARE(page->rarp()->isChecked(), ticked.contains(QLatin1Char('r')));
    QCOMPARE(page->bootp()->isChecked(), ticked.contains(QLatin1Char('b')));
    QCOMPARE(page->dhcp()->isChecked(), ticked.contains(QLatin1Char('d')));
    QCOMPARE(page->address()->text(), address);
    // The mask was not part of the row, so it must still be the one from answered_printer().
    QCOMPARE(page->mask()->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(dialog.ok_button()->isEnabled(), ok);
  }

  // OK writes the IPv4 page: the method switches and only the entries the
  // method uses.
  void ipv4_apply_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QVector<int>>("switches");  // rarp, bootp, dhcp
    QTest::addColumn<QStringList>("stored");     // address, mask, gateway
    const QStringList typed{"10.1.2.3", "255.255.0.0", "10.1.0.1"};
    QTest::newRow("fixed") << 0 << "" << 0 << QVector<int>{2, 2, 2} << typed;
    // The flag bits are BOOTP 1, RARP 2 and DHCP 4. RARP stores the typed mask and gateway but
    // leaves the old address, which the method does not use.
    QTest::newRow("RARP") << 1 << "r" << 2 << QVector<int>{1, 2, 2}
                          << QStringList{"192.168.0.10", "255.255.0.0", "10.1.0.1"};
    // BOOTP uses none of the entries, so all three keep the record's old values although new ones
    // were typed.
    QTest::newRow("BOOTP") << 1 << "b" << 1 << QVector<int>{2, 1, 2}
                           << QStringList{"192.168.0.10", "255.255.255.0", "192.168.0.1"};
    // The flags add up to 1 + 2 + 4 = 7. The typed mask and gateway are still stored because RARP
    // is among the ticked boxes, even though the other two disable these entries.
    QTest::newRow("all three") << 1 << "rbd" << 7 << QVector<int>{1, 1, 1}
                               << QStringList{"192.168.0.10", "255.255.0.0", "10.1.0.1"};
  }

  void ipv4_apply() {
    QFETCH(int, index);
    QFETCH(QString, boxes);
    QFETCH(int, flags);
    QFETCH(QVector<int>, switches);
    QFETCH(QStringList, stored);
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    CPageProtocolIPv4* page = dialog.ipv4_page();
    // All rows type the same three values before choosing the method, so a difference in what is
    // stored can come only from the method.
    page->address()->set_text(QStringLiteral("10.1.2.3"));
    page->mask()->set_text(QStringLiteral("255.255.0.0"));
    page->gateway()->set_text(QStringLiteral("10.1.0.1"));
    choose_method(*page, index, boxes);
    QVERIFY(press_ok(dialog));
    QCOMPARE(int(r.ipv4_method_flags), flags);
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    QCOMPARE((QVector<int>{r.ipv4_rarp, r.ipv4_bootp, r.ipv4_dhcp}), switches);
    QCOMPARE(QString::fromStdString(std::string(devlib::field_text(r.ipv4_address))), stored[0]);
    QCOMPARE(QString::fromStdString(std::string(devlib::field_text(r.subnet_mask))), stored[1]);
    QCOMPARE(QString::fromStdString(std::string(devlib::field_text(r.default_gateway))), stored[2]);
  }

  // `entry` 0 address, 1 mask, 2 gateway; `named` the value the warning
  // names (empty: the warning alone, as for a method not ticked).
  void tab_guard_brings_the_ipv4_page_back_with_one_warning_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("warning");
    QTest::addColumn<QString>("named");
    const int invalid = res::msg::kAddressInvalid;
    // The values are all valid here and the missing tick is the fault, so there is no value to
    // name and `named` stays empty.
    QTest::newRow("automatic, nothing ticked") << 1 << 0 << "10.0.0.1" << res::msg::kNoMethodTicked << "";
    QTest::newRow("address not valid") << 0 << 0 << "0.1.2.3" << invalid << "0.1.2.3";
    // Named as the entry holds it, blank fields included.
    QTest::newRow("address incomplete") << 0 << 0 << "10.1" << invalid << "10.1..";
    QTest::newRow("loopback address") << 0 << 0 << "127.0.0.1" << invalid << "127.0.0.1";
    QTest::newRow("broadcast address") << 0 << 0 << "255.255.255.255" << invalid << "255.255.255.255";
    QTest::newRow("multicast address") << 0 << 0 << "239.1.2.3" << invalid << "239.1.2.3";
    QTest::newRow("mask not contiguous") << 0 << 1 << "255.0.255.0" << invalid << "255.0.255.0";
    QTest::newRow("multicast gateway") << 0 << 2 << "224.0.0.1" << invalid << "224.0.0.1";
    // The gateway has four complete fields and fails only because it begins with 0 without being
    // 0.0.0.0.
    QTest::newRow("gateway in 0/8") << 0 << 2 << "0.1.0.1" << invalid << "0.1.0.1";
  }

  void tab_guard_brings_the_ipv4_page_back_with_one_warning() {
    QFETCH(int, index);
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(int, warning);
    QFETCH(QString, named);
    DeviceRecord r = answered_printer();
    const DeviceRecord before = r;
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    dialog.show();
    dialog.activateWindow();
    // Focus is checked further down, and focusWidget() is dependable only while the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    CPageProtocolIPv4* page = dialog.ipv4_page();
    page->addressing()->setCurrentIndex(index);
    // Same order as the numbers in the `entry` column.
    CIpv4AddressEdit* entries[] = {page->address(), page->mask(), page->gateway()};
    entries[entry]->set_text(typed);
    QVERIFY(!dialog.ok_button()->isEnabled());
    // A click on the NetWare tab, as the user gives it.
    QTabBar* bar = dialog.tabs()->tabBar();
    // Index 2 is NetWare in the four-tab layout. The click goes through the tab bar, so the guard
    // meets a real change of tab and not a direct call.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    // Exactly one box: putting the IPv4 tab back is itself a change of tab and must not set the
    // guard off a second time.
    QCOMPARE(test::boxes().shown().size(), std::size_t{1});
    QCOMPARE(test::boxes().shown().front().text_number, warning);
    QCOMPARE(test::boxes().shown().front().text,
             named.isEmpty() ? test::string(warning) : refusal_text(warning, named));
    // The address edit is made of several fields, so the focus may sit in a child of the entry and
    // not on the entry itself. Without a named value there is no entry to focus.
    if (!named.isEmpty()) QVERIFY(entries[entry]->isAncestorOf(QApplication::focusWidget()) ||
                                  entries[entry] == QApplication::focusWidget());
    QCOMPARE(dialog.tabs()->currentIndex(), 0);
    // The tab widget and the dialog each report the current tab, and both must be back at 0.
    QCOMPARE(dialog.current_tab(), 0);
    QVERIFY(dialog.ipv4_page()->isVisible());
    QVERIFY(r == before);  // nothing applied
  }

  void valid_ipv4_input_lets_the_user_on_and_remembers_the_tab() {
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    dialog.show();
    // A change made by code passes the guard too; with valid entries it raises no box and the new
    // tab stays.
    dialog.tabs()->setCurrentIndex(2);
    QVERIFY(test::boxes().shown().empty());
    QCOMPARE(dialog.current_tab(), 2);
    QVERIFY(dialog.netware_page()->isVisible());
    QVERIFY(!dialog.ipv4_page()->isVisible());
  }

  void ok_without_changes_leaves_the_copy_byte_for_byte() {
    DeviceRecord r = answered_printer();
    r.location.fill('L');  // 32 characters, no terminator
    r.machine_name[0] = 'n';
    r.machine_name[1] = '\xff';  // not text
    r.machine_name[2] = '\x01';
    r.machine_name[3] = '\0';
    r.machine_name[4] = 'z';  // behind the terminator, kept all the same
    const DeviceRecord before = r;
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    QCOMPARE(dialog.location_edit()->text(), QString(32, QLatin1Char('L')));
    // The bytes are n, ff, 01 and 0. The two that cannot be shown each become U+FFFD, and the text
    // ends at the terminator, so z does not appear.
    QCOMPARE(dialog.name_edit()->text(), QStringLiteral("n\uFFFD\uFFFD"));
    // The name as shown cannot be turned back into the stored bytes: U+FFFD would be written as
    // three bytes of UTF-8 and the z would be lost. An untouched edit must therefore not be
    // written at all.
    QVERIFY(press_ok(dialog));
    // The whole field is compared, including what lies behind the terminator, which a text
    // comparison would skip.
    QVERIFY(std::memcmp(&r.machine_name, &before.machine_name, sizeof r.machine_name) == 0);
    QVERIFY(std::memcmp(&r.location, &before.location, sizeof r.location) == 0);
    QVERIFY(r == before);
  }

  void name_and_location_bytes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");  // all 32 bytes
    QTest::newRow("emptied") << "" << QByteArray(32, '\0');
    // Three letters and 29 zeros make 32, so nothing of the longer old text "printer-1" may remain
    // behind the new one.
    QTest::newRow("short") << "lab" << QByteArray("lab") + QByteArray(29, '\0');
    QTest::newRow("full width, no terminator") << QString(32, QLatin1Char('x')) << QByteArray(32, 'x');
    // 16 two-byte characters fill the field (a 17th is refused, below).
    QTest::newRow("full width in two-byte characters") << QString(16, QChar(0x00E4))
                                                        << QByteArray("\xc3\xa4").repeated(16);
  }

  void name_and_location_bytes() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    dialog.name_edit()->setText(typed);
    dialog.location_edit()->setText(typed);
    QVERIFY(press_ok(dialog));
    // Length 32 is given explicitly. Without it the conversion would stop at the first zero byte,
    // or run past the end of a full field that has no terminator.
    QCOMPARE(QByteArray(r.machine_name.data(), 32), stored);
    QCOMPARE(QByteArray(r.location.data(), 32), stored);
  }

  // A name or location the rules refuse is named in the warning, its entry
  // takes the focus, the dialog stays and nothing reaches the copy: never a
  // text cut to fit. Rows: which edit, the typed text, the warning, the
  // value as the box names it.
  void refused_name_or_location_is_named_data() {
    QTest::addColumn<bool>("location");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("warning");
    QTest::addColumn<QString>("named");
    const int too_long = res::msg::kDeviceTextTooLong;
    const int invalid = res::msg::kDeviceTextInvalid;
    const QString euros(11, QChar(0x20AC));  // 33 bytes in UTF-8
    // The edits take at most 32 characters; these fit them and not the field.
    const QString one_over = QString(31, QLatin1Char('n')) + QChar(0x00E9);  // 33 bytes
    QTest::newRow("name one byte over") << false << one_over << too_long << one_over;
    // 32 letters of two bytes each make 64 bytes, twice the field, while still passing the edit's
    // limit of 32 characters.
    QTest::newRow("location of 32 two-byte letters") << true << QString(32, QChar(0x00E9)) << too_long
                                                     << QString(32, QChar(0x00E9));
    QTest::newRow("name of eleven euro signs") << false << euros << too_long << euros;
    QTest::newRow("location of 17 two-byte letters") << true << QString(17, QChar(0x00E4)) << too_long
                                                     << QString(17, QChar(0x00E4));
    // Length is not the problem here. The control characters are refused, and the box shows them
    // as \x1b and \x07 so that they do not reach the screen raw.
    QTest::newRow("name with an escape sequence") << false << QStringLiteral("a\x1b[31mb\a") << invalid
                                                  << QStringLiteral("a\\x1b[31mb\\x07");
    QTest::newRow("location with a line break") << true << QStringLiteral("a\nb") << invalid
                                                << QStringLiteral("a\\x0ab");
    // U+0085 is named by its code point, \x85, and not by its two UTF-8 bytes c2 85.
    QTest::newRow("location with a C1 control") << true << QStringLiteral("x\u0085y") << invalid
                                                << QStringLiteral("x\\x85y");
  }

  void refused_name_or_location_is_named() {
    QFETCH(bool, location);
    QFETCH(QString, typed);
    QFETCH(int, warning);
    QFETCH(QString, named);
    DeviceRecord r = answered_printer();
    const DeviceRecord before = r;
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* edit = location ? dialog.location_edit() : dialog.name_edit();
    edit->setText(typed);
    // Makes sure the edit took the text whole. If it had cut or changed the text, the refusal
    // below would be tested on another value.
    QCOMPARE(edit->text(), typed);
    QVERIFY(!press_ok(dialog));
    QCOMPARE(test::boxes().shown().size(), std::size_t{1});
    QCOMPARE(test::boxes().shown().front().text_number, warning);
    QCOMPARE(test::boxes().shown().front().text, refusal_text(warning, named));
    QVERIFY(dialog.isVisible());
    // The focus must go to the edit that was refused, so a location fault may not end on the name.
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(r == before);
  }

  // An IPv6 value refused on OK brings its page to the front, names the
  // value and focuses its entry.
  void refused_ipv6_value_brings_its_page_back() {
    DeviceRecord r = answered_printer();
    const DeviceRecord before = r;
    // Opened on NetWare, so finding the IPv6 page in front later shows that the refusal switched
    // the tab.
    CDlgProtocolSetting dialog(test::context(), r, 2, true);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    CPageProtocolIPv6* page = dialog.ipv6_page();
    // 200 lies above 128, the longest IPv6 prefix. Manual addressing is off in this record, yet an
    // edited prefix is still judged.
    by_id<QLineEdit>(page, res::ctl::kManualPrefixLength)->setText(QStringLiteral("200"));
    QVERIFY(!press_ok(dialog));
    QCOMPARE(test::boxes().shown().size(), std::size_t{1});
    QCOMPARE(test::boxes().shown().front().text,
             refusal_text(res::msg::kPrefixLengthInvalid, QStringLiteral("200")));
    QCOMPARE(dialog.tabs()->currentWidget(), page);
    QCOMPARE(QApplication::focusWidget(), by_id<QLineEdit>(page, res::ctl::kManualPrefixLength));
    QVERIFY(r == before);
  }

  void name_and_location_disabled_when_the_printer_answered_nowhere() {
    DeviceRecord r = answered_printer();
    r.address_status = devlib::kReachNoAnswer;
    r.ipv6_reach = devlib::kReachNoAnswer;
    const DeviceRecord before = r;
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    QVERIFY(!dialog.name_edit()->isEnabled());
    QVERIFY(!dialog.location_edit()->isEnabled());
    // OK is available although the printer did not answer: the method flags are 0, so the page
    // opens on the fixed method, and the address in the record is valid.
    QVERIFY(press_ok(dialog));
    QVERIFY(r.machine_name == before.machine_name);
    QVERIFY(r.location == before.location);
    DeviceRecord v6only = answered_printer();
    // IPv4 alone is silent here. An answer over IPv6 is enough to keep the name editable.
    v6only.address_status = devlib::kReachNoAnswer;
    CDlgProtocolSetting second(test::context(), v6only, 0, true);
    QVERIFY(second.name_edit()->isEnabled());
  }

  void ipv6_page_shows_the_link_local_address_with_its_zone() {
    DeviceRecord r = answered_printer();
    // The interface name is what the page adds after the % sign, since a link-local address means
    // something only together with its interface.
    devlib::set_field_text(r.heard_on, "enp3s0");
    CDlgProtocolSetting dialog(test::context(), r, 1, true);
    CPageProtocolIPv6* page = dialog.ipv6_page();
    QVERIFY(page != nullptr);
    QCOMPARE(by_id<QLineEdit>(page, res::ctl::kLinkLocalAddress)->text(),
             QStringLiteral("fe80::80:92ff:fe01:203%enp3s0"));
    // Shown only: the record keeps the address as the printer gave it.
    const DeviceRecord before = r;
    QVERIFY(press_ok(dialog));
    QVERIFY(r == before);
  }

  void ipv6_page_fills_from_the_record() {
    DeviceRecord r = answered_printer();
    // Slot 0 is emptied so that slots 2 and 5 are the only ones filled. The list skips the blanks
    // and shows them as rows 0 and 1.
    r.ipv6_stateless_addresses[0] = {};
    devlib::set_field_text(r.ipv6_stateless_addresses[2], "2001:db8::2");
    devlib::set_field_text(r.ipv6_stateless_addresses[5], "2001:db8::5");
    devlib::set_field_text(r.dhcpv6_address, "2001:db8::d");
    // As an unsigned 16-bit number -1 is 65535, which is the text expected in the edit below.
    r.ipv6_manual_prefix_length = -1;  // read as unsigned 16-bit
    r.ipv6_gateway_prefix_length = 48;
    CDlgProtocolSetting dialog(test::context(), r, 1, true);
    CPageProtocolIPv6* page = dialog.ipv6_page();
    QVERIFY(page != nullptr);
    QVERIFY(by_id<QRadioButton>(page, res::ctl::kIpv6On)->isChecked());
    QVERIFY(by_id<QRadioButton>(page, res::ctl::kStatelessOn)->isChecked());
    QVERIFY(by_id<QRadioButton>(page, res::ctl::kManualOff)->isChecked());
    QVERIFY(by_id<QRadioButton>(page, res::ctl::kDhcpv6Off)->isChecked());
    auto* list = by_id<QListWidget>(page, res::ctl::kStatelessAddresses);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("2001:db8::2"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("2001:db8::5"));
    QCOMPARE(by_id<QLineEdit>(page, res::ctl::kManualPrefixLength)->text(), QStringLiteral("65535"));
    QCOMPARE(by_id<QLineEdit>(page, res::ctl::kIpv6GatewayPrefixLength)->text(), QStringLiteral("48"));
    auto* dhcpv6 = by_id<QLineEdit>(page, res::ctl::kDhcpv6Address);
    QCOMPARE(dhcpv6->text(), QStringLiteral("2001:db8::d"));
    QVERIFY(!dhcpv6->isEnabled());
    QVERIFY(!by_id<QLineEdit>(page, res::ctl::kLinkLocalAddress)->isEnabled());
    // Without the interface it was heard on, the address as the printer gave it.
    QCOMPARE(by_id<QLineEdit>(page, res::ctl::kLinkLocalAddress)->text(), QStringLiteral("fe80::80:92ff:fe01:203"));
    // Nothing changed: the slots and everything else stay as they were.
    const DeviceRecord before = r;
    // The prefix on show, 65535, is far out of range but passes because nobody edited it, while an
    // edited 200 is refused. Opening the dialog and pressing OK must not fail on what the printer
    // itself reported.
    QVERIFY(press_ok(dialog));
    QVERIFY(r == before);
  }

  void ipv6_apply_data() {
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("warning");
    QTest::addColumn<QString>("stored_manual");
    QTest::addColumn<int>("stored_prefix");
    QTest::addColumn<QString>("named");  // the value the warning names
    const int none = res::msg::kNone;
    const int invalid = res::msg::kAddressInvalid;
    const int prefix = res::msg::kPrefixLengthInvalid;
    // A link-local address is accepted as a manual one as long as it carries no zone; the row with
    // %lo is the counterpart.
    QTest::newRow("link-local") << "fe80::1" << "" << "64" << true << none << "fe80::1" << 64 << "";
    // Blank address and gateway are allowed even with manual addressing on. They mean that none is
    // set.
    QTest::newRow("empty texts") << "" << "" << "64" << true << none << "" << 64 << "";
    // In the refused rows `stored_manual` is empty because the record started without a manual
    // address and must stay that way.
    QTest::newRow("host name as address") << "printer.example" << "" << "64" << false << invalid << "" << 64 << "printer.example";
    // The value rules judge the whole edit before anything is stored.
    QTest::newRow("host name as gateway, nothing stored") << "2001:db8::7" << "gw.example" << "64" << false
                                                           << invalid << "" << 64 << "gw.example";
    QTest::newRow("IPv4 text") << "10.0.0.1" << "" << "64" << false << invalid << "" << 64 << "10.0.0.1";
    QTest::newRow("zone on the address") << "fe80::1%lo" << "" << "64" << false << invalid << "" << 64 << "fe80::1%lo";
    QTest::newRow("loopback address") << "::1" << "" << "64" << false << invalid << "" << 64 << "::1";
    QTest::newRow("multicast address") << "ff02::1" << "" << "64" << false << invalid << "" << 64 << "ff02::1";
    // The 0 for the stored prefix is not compared: ipv6_apply returns before that check when the
    // input is refused.
    QTest::newRow("prefix letters") << "" << "" << "ab" << false << prefix << "" << 0 << "ab";
    QTest::newRow("prefix out of range") << "" << "" << "200" << false << prefix << "" << 0 << "200";
    // The whole text must be a number. Reading the leading 48 and dropping the x would store
    // something the user did not type.
    QTest::newRow("prefix with trailing letters") << "" << "" << "48x" << false << prefix << "" << 0 << "48x";
    // 128 is the upper end of the range and still valid.
    QTest::newRow("prefix 128") << "" << "" << "128" << true << none << "" << 128 << "";
  }

  void ipv6_apply() {
    QFETCH(QString, manual);
    QFETCH(QString, gateway);
    QFETCH(QString, prefix);
    QFETCH(bool, accepted);
    QFETCH(int, warning);
    QFETCH(QString, stored_manual);
    QFETCH(int, stored_prefix);
    QFETCH(QString, named);
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    dialog.show();
    CPageProtocolIPv6* page = dialog.ipv6_page();
    QTest::mouseClick(by_id<QRadioButton>(page, res::ctl::kManualOn), Qt::LeftButton);
    by_id<QLineEdit>(page, res::ctl::kManualAddress)->setText(manual);
    by_id<QLineEdit>(page, res::ctl::kIpv6Gateway)->setText(gateway);
    by_id<QLineEdit>(page, res::ctl::kManualPrefixLength)->setText(prefix);
    // The new name is valid in itself. It shows whether a refusal on the IPv6 page also holds back
    // the other parts of the dialog: it must be stored with an accepted edit and left out with a
    // refused one.
    dialog.name_edit()->setText(QStringLiteral("renamed"));
    QCOMPARE(press_ok(dialog), accepted);
    QCOMPARE(QString::fromStdString(std::string(devlib::field_text(r.ipv6_manual_address))), stored_manual);
    if (!accepted) {
      // The page's warning, the dialog stays, and nothing is applied.
      QCOMPARE(test::boxes().shown().size(), std::size_t{1});
      QCOMPARE(test::boxes().shown().front().text_number, warning);
      QCOMPARE(test::boxes().shown().front().text, refusal_text(warning, named));
      QVERIFY(dialog.isVisible());
      // Still the old name, so the pages are judged before the name is written.
      QCOMPARE(QString::fromUtf8(devlib::field_text(r.machine_name).data()), QStringLiteral("printer-1"));
      return;
    }
    // 1 is on, set by the click on the manual button; the record began with this switch off.
    QCOMPARE(int(r.ipv6_manual_enabled), 1);
    QCOMPARE(int(r.ipv6_manual_prefix_length), stored_prefix);
    QCOMPARE(std::string(devlib::field_text(r.machine_name)), std::string("renamed"));
  }

  void netware_and_appletalk_data() {
    QTest::addColumn<int>("frame_type");
    QTest::addColumn<int>("netware_index");
    QTest::addColumn<int>("stored_frame_type");
    QTest::addColumn<int>("appletalk");
    QTest::addColumn<int>("appletalk_index");
    QTest::addColumn<int>("stored_appletalk");
    QTest::newRow("frame 16, AppleTalk off") << 16 << 1 << 16 << 0 << 0 << 0;
    // The index is a place in the list and not the stored number: frame type 8 is at index 5 and
    // 16 at index 1.
    QTest::newRow("frame 8, AppleTalk on") << 8 << 5 << 8 << 2 << 1 << 2;
    // Unlike the name, these two values are brought to a known one even when the user changes
    // nothing. The unknown frame type 32 shows as index 0 and is stored as 0, and AppleTalk 1
    // shows as on and is stored as 2.
    QTest::newRow("frame 32 unknown, AppleTalk 1") << 32 << 0 << 0 << 1 << 1 << 2;
    QTest::newRow("NetWare off") << 0 << 0 << 0 << 0 << 0 << 0;
  }

  void netware_and_appletalk() {
    QFETCH(int, frame_type);
    QFETCH(int, netware_index);
    QFETCH(int, stored_frame_type);
    QFETCH(int, appletalk);
    QFETCH(int, appletalk_index);
    QFETCH(int, stored_appletalk);
    DeviceRecord r = answered_printer();
    r.netware_frame_type = static_cast<std::int16_t>(frame_type);
    r.appletalk_state = static_cast<std::int16_t>(appletalk);
    // The host has no IPv6 here. The pages are reached through their accessors, so the moved tab
    // indices do not matter.
    CDlgProtocolSetting dialog(test::context(), r, 0, false);
    auto* netware = by_id<QComboBox>(dialog.netware_page(), res::ctl::kNetWareFrameType);
    auto* apple = by_id<QComboBox>(dialog.appletalk_page(), res::ctl::kAppleTalkState);
    QCOMPARE(netware->count(), 6);
    QCOMPARE(apple->count(), 2);
    QCOMPARE(netware->currentIndex(), netware_index);
    QCOMPARE(apple->currentIndex(), appletalk_index);
    QVERIFY(press_ok(dialog));
    QCOMPARE(int(r.netware_frame_type), stored_frame_type);
    QCOMPARE(int(r.appletalk_state), stored_appletalk);
  }

  void netware_choice_is_written() {
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    // Index 3 stands for frame type 2, as the check below shows. Index 1 of the AppleTalk box
    // stands for the stored value 2.
    by_id<QComboBox>(dialog.netware_page(), res::ctl::kNetWareFrameType)->setCurrentIndex(3);
    by_id<QComboBox>(dialog.appletalk_page(), res::ctl::kAppleTalkState)->setCurrentIndex(1);
    QVERIFY(press_ok(dialog));
    QCOMPARE(int(r.netware_frame_type), 2);
    QCOMPARE(int(r.appletalk_state), 2);
  }

  void help_and_cancel() {
    DeviceRecord r = answered_printer();
    const DeviceRecord before = r;
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    dialog.show();
    // The spy has to be connected before the click, or the signal would pass uncounted.
    QSignalSpy help(&dialog, &CDlgProtocolSetting::help_requested);
    QTest::mouseClick(by_id<QPushButton>(&dialog, res::ctl::kProtocolHelp), Qt::LeftButton);
    QCOMPARE(help.count(), 1);
    QVERIFY(dialog.isVisible());
    dialog.name_edit()->setText(QStringLiteral("changed"));
    // Cancel drops the changed name. The record passed in is written on OK, so it still equals the
    // saved copy.
    QTest::mouseClick(by_id<QPushButton>(&dialog, res::ctl::kProtocolCancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(r == before);
  }

  void keys_in_the_pages() {
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(test::context(), r, 0, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Esc on the IPv4 page does nothing.
    dialog.ipv4_page()->mask()->setFocus();
    // The key goes to whichever widget has the focus, since the address edit may hand it on to one
    // of its fields.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // Enter on a page acts as Enter in the dialog: OK.
    dialog.name_edit()->setText(QStringLiteral("by-enter"));
    // setText does not move the focus, so Return is still pressed inside the IPv4 page and has to
    // travel from there to the dialog's OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(std::string(devlib::field_text(r.machine_name)), std::string("by-enter"));
  }

  void every_page_builds_in_german() {
    // A second module for this test alone. The dialog takes its context from it and not from the
    // US module, and must be gone before it; being declared later, it is destroyed first.
    test::CurrentModule german("DE");
    QVERIFY(german);
    DeviceRecord r = answered_printer();
    CDlgProtocolSetting dialog(german.context(), r, 0, true);
    QVERIFY(dialog.built());
    QCOMPARE(dialog.tabs()->count(), 4);
    QCOMPARE(by_id<QComboBox>(dialog.ipv4_page(), res::ctl::kIpv4Addressing)->itemText(0),
             german.get()->string(res::str::kAddressingFixed));
    // The caption must differ from the English one, which shows that the dialog did not fall back
    // to the US texts.
    QVERIFY(dialog.windowTitle() != QStringLiteral("Protocol Settings"));
  }
};

QTEST_MAIN(ProtocolSettingDialogTest)
#include "protocol_setting_dialog_test.moc"
