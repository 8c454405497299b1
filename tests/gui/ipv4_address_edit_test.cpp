// The four-field IPv4 address entry: what typing, "." and pasting put into
// its fields, the filled count and 32-bit value it reports, and that it is
// built from a template like any control.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/dialog_template.h"
#include "widgets/ipv4_address_edit.h"
#include "gui_test_support.h"
#include "resources/control_ids.h"
#include "resources/template_numbers.h"

using namespace qolmax;

namespace {

// Types into whichever field has the focus, as a user's keystrokes go.
void type(const QString& keys) {
  for (QChar c : keys) {
    // Looked up again for every key, because the entry itself moves the focus after a third digit
    // or a dot; a target kept from the first key would receive the whole address.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, c.toLatin1());
  }
}

QStringList fields_of(const CIpv4AddressEdit& edit) {
  QStringList fields;
  // Goes through the fields from left to right and keeps blank ones as empty strings, so a
  // comparison also shows where a gap lies.
  for (int i = 0; i < CIpv4AddressEdit::kFields; ++i) fields << edit.field(i)->text();
  return fields;
}

}  // namespace

// Checks the entry along its three ways in, which follow different rules: typing cuts a field
// above 255 and keeps leading zeros, set_text() cuts and drops them, and pasting refuses an
// address with a field above 255. Typing and pasting need a shown, active window because they go
// through the keyboard focus; set_text() works on an entry that was never shown.
class Ipv4AddressEditTest : public QObject {
  Q_OBJECT

 private slots:
  void typing_fills_the_fields_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("filled");
    QTest::addColumn<quint32>("address");
    // The third digit moves the focus without a dot. The fields keep "001" and "010" as typed
    // while the value reads them as 1 and 10, hence 0xC0A8010A.
    QTest::newRow("three digits move on") << "192168001010" << QStringList{"192", "168", "001", "010"} << 4
                                          << quint32{0xC0A8010A};
    QTest::newRow("dots move on") << "10.0.0.1" << QStringList{"10", "0", "0", "1"} << 4 << quint32{0x0A000001};
    // After "192" the focus is already in the second field, so the dot that follows meets a blank
    // field and must do nothing; otherwise 168 would land in the third.
    QTest::newRow("dots after a full field") << "192.168.1.20" << QStringList{"192", "168", "1", "20"} << 4
                                             << quint32{0xC0A80114};
    // The first dot leaves "10", the second finds the new field blank and stays, so 5 goes into
    // field 1. Blank fields count as 0 in the value: 0x0A050000.
    QTest::newRow("dot on a blank field stays") << "10..5" << QStringList{"10", "5", "", ""} << 2
                                                << quint32{0x0A050000};
    QTest::newRow("above 255 is 255") << "999.300" << QStringList{"255", "255", "", ""} << 2 << quint32{0xFFFF0000};
    QTest::newRow("letters are not taken") << "1a2.b3" << QStringList{"12", "3", "", ""} << 2 << quint32{0x0C030000};
    // In the last field a dot neither moves nor enters anything, so the 5 joins the 4 to make 45,
    // which is 0x2D in the lowest byte.
    QTest::newRow("no dot past the last field") << "1.2.3.4.5" << QStringList{"1", "2", "3", "45"} << 4
                                                << quint32{0x0102032D};
  }

  void typing_fills_the_fields() {
    QFETCH(QString, keys);
    QFETCH(QStringList, fields);
    QFETCH(int, filled);
    QFETCH(quint32, address);
    CIpv4AddressEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    // The focus is given to the entry as a whole, yet the first key must reach the first field, so
    // the entry has to pass its focus on.
    edit.setFocus();
    type(keys);
    QCOMPARE(fields_of(edit), fields);
    QCOMPARE(edit.filled_fields(), filled);
    QCOMPARE(edit.address(), address);
  }

  void backspace_at_a_field_start_goes_back() {
    CIpv4AddressEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    type(QStringLiteral("10.2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);  // removes the 2
    // This key must move without deleting: had it also taken the 0, the next one would remove the
    // 1 and leave the first field empty.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);  // back to the first field
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);  // removes its 0
    QCOMPARE(fields_of(edit), (QStringList{"1", "", "", ""}));
  }

  void set_text_reads_a_dotted_text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("reported");
    QTest::newRow("whole") << "172.16.5.4" << QStringList{"172", "16", "5", "4"} << "172.16.5.4";
    // With every field blank the reported text is empty, not three dots, whereas a partly filled
    // entry keeps its dots, as "10.0.0." does in the next row.
    QTest::newRow("empty") << "" << QStringList{"", "", "", ""} << "";
    QTest::newRow("three fields") << "10.0.0" << QStringList{"10", "0", "0", ""} << "10.0.0.";
    QTest::newRow("blank inside") << "10..0.1" << QStringList{"10", "", "0", "1"} << "10..0.1";
    QTest::newRow("too big") << "256.1.1.1" << QStringList{"255", "1", "1", "1"} << "255.1.1.1";
    // A part that is not a number of at most three digits leaves its field blank, here "a", "-1"
    // and "1234", and the good part after them still lands in its own field.
    QTest::newRow("garbage parts") << "a.-1.1234.7" << QStringList{"", "", "", "7"} << "...7";
    QTest::newRow("leading zeros kept as typed value") << "010.001.0.0" << QStringList{"10", "1", "0", "0"}
                                                       << "10.1.0.0";
  }

  void set_text_reads_a_dotted_text() {
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(QString, reported);
    CIpv4AddressEdit edit;
    edit.set_text(text);
    QCOMPARE(fields_of(edit), fields);
    QCOMPARE(edit.text(), reported);
  }

  void pasting_a_dotted_address_fills_every_field_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("fields");
    // The field holds "7" before the paste. Blanks around the address are ignored, and an accepted
    // address replaces the 7 even when it has fewer than four parts, as "10.1" shows.
    QTest::newRow("address") << " 192.0.2.33\n" << QStringList{"192", "0", "2", "33"};
    QTest::newRow("part of an address") << "10.1" << QStringList{"10", "1", "", ""};
    QTest::newRow("not an address") << "printer.local" << QStringList{"7", "", "", ""};
    QTest::newRow("five fields") << "1.2.3.4.5" << QStringList{"7", "", "", ""};
    // Refused as a whole and not cut to 255, so the 7 stays and no part of the address is entered.
    QTest::newRow("field above 255") << "1.2.3.400" << QStringList{"7", "", "", ""};
    QTest::newRow("a number goes into the field") << "5" << QStringList{"75", "", "", ""};
  }

  void pasting_a_dotted_address_fills_every_field() {
    QFETCH(QString, clipboard);
    QFETCH(QStringList, fields);
    CIpv4AddressEdit edit;
    edit.set_text(QStringLiteral("7"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.field(0)->setFocus();
    // Puts the cursor behind the 7 with nothing selected, so that pasting "5" gives "75"; over a
    // selected 7 it would give "5".
    edit.field(0)->end(false);
    QApplication::clipboard()->setText(clipboard);
    QTest::keySequence(edit.field(0), QKeySequence::Paste);
    QCOMPARE(fields_of(edit), fields);
  }

  void changes_are_reported_once_per_change() {
    CIpv4AddressEdit edit;
    QSignalSpy changed(&edit, &CIpv4AddressEdit::changed);
    edit.set_text(QStringLiteral("10.0.0.1"));
    // One call fills four fields but must emit changed() once; the same holds for clear() below,
    // which empties all four.
    QCOMPARE(changed.count(), 1);
    edit.set_text(QStringLiteral("10.0.0.1"));  // same text: nothing changed
    QCOMPARE(changed.count(), 1);
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.field(3)->setFocus();
    edit.field(3)->end(false);
    QTest::keyClick(edit.field(3), Qt::Key_2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(edit.text(), QStringLiteral("10.0.0.12"));
    edit.clear();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(edit.filled_fields(), 0);
  }

  void a_template_places_it_by_identifier() {
    test::CurrentModule module("US");
    QVERIFY(module);
    QWidget host;
    // The module object is declared first and therefore lives until the form and its host are
    // gone; the host in turn outlives the form built into it.
    auto form = DialogTemplate::load(test::context().module(), res::tpl::kIpv4Page, host);
    QVERIFY(form);
    for (int id : {res::ctl::kIpv4Address, res::ctl::kSubnetMask, res::ctl::kDefaultGateway}) {
      auto* entry = form->control<CIpv4AddressEdit>(id);
      QVERIFY2(entry != nullptr, qPrintable(QString::number(id)));
      entry->set_text(QStringLiteral("1.2.3.4"));
      QCOMPARE(entry->address(), quint32{0x01020304});
    }
    QVERIFY(form->complete());
  }
};

QTEST_MAIN(Ipv4AddressEditTest)
#include "ipv4_address_edit_test.moc"
