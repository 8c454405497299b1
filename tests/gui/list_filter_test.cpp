// The filter field over the printer list: words matched against name,
// model, location, address and MAC (with or without colons), the status
// text while it is set, the selection and the commands following the rows
// shown, Esc, and the keys that reach the field.

#include <QLineEdit>
#include <QtTest>

#include "app/list_filter_field.h"
#include "app/list_pane.h"
#include "app/printer_list_view.h"
#include "frame_fixture.h"
#include "resources/command_ids.h"
#include "resources/string_numbers.h"
#include "widgets/message_box.h"

using namespace qolmax;
using namespace qolmax::test;

namespace {

devlib::DeviceRecord printer(std::uint8_t id, const char* name, const char* location, const char* model) {
  devlib::DeviceRecord r = make_record(id);
  devlib::set_padded_text(r.machine_name, name);
  devlib::set_padded_text(r.location, location);
  devlib::set_field_text(r.product_name, model);
  return r;
}

// The texts overlap on purpose of the tests: two printers say Room, two say Lab, and the two
// models cut across both groups. Ids 10 and 11 end their MACs in 0a and 0b, which gives the hex
// digits a letter case. Changing an entry changes the expected ids and counts below.
std::vector<devlib::DeviceRecord> fleet() {
  return {printer(1, "Reception", "Room 3.12", "Varda LP-3200"),
          printer(2, "Accounts", "Room 1.04", "Varda LP-9000"),
          printer(10, "Lab-North", "Lab 3", "Varda LP-3200"),
          printer(11, "Lab-South", "Lab 3", "Varda LP-9000"),
          printer(12, "Müller Büro", "Raum 2.01", "Varda LP-3200")};
}

// The MACs of the rows shown, last byte each, in shown order.
QList<int> shown_ids(const CPrinterListView& list) {
  QList<int> ids;
  // Index 5 is the last of the six bytes and equals the id given to printer(), so the tests can
  // name rows by id. row_count() counts the rows the filter lets through, not the whole list.
  for (int row = 0; row < list.row_count(); ++row) ids << list.mac_of_row(row)[5];
  return ids;
}

ListFilterField* field_of(FrameFixture& f) { return f.frame().list_pane()->filter_field(); }

}  // namespace

// Every test starts a frame over the same five printers, waits for the first search, changes the
// text of the filter field and then reads the list, the status text or the available commands.
// Rows are numbered among those shown, so the same printer has another row number under another
// filter.
class ListFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { test::boxes().setDefaultAnswer(MessageBox::Ok); }

  void words_match_any_of_the_columns_case_insensitively_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("one word, a location") << "room" << QList<int>{1, 2};
    // Each word is looked for on its own: printer 2 has "Room" but not "3.12", so only printer 1
    // has both.
    QTest::newRow("two words, both needed, any order") << "3.12 ROOM" << QList<int>{1};
    // Both Lab printers match the first word; "south" is only in the name of printer 11.
    QTest::newRow("words in different columns") << "lab south" << QList<int>{11};
    QTest::newRow("model") << "lp-9000" << QList<int>{2, 11};
    QTest::newRow("address") << "198.18.1.10" << QList<int>{10};
    // Part of a MAC is enough: this is the end of printer 11's, with 11 written as 0b.
    QTest::newRow("MAC with colons") << "00:00:0b" << QList<int>{11};
    QTest::newRow("MAC without colons, any case") << "02809200000A" << QList<int>{10};
    QTest::newRow("non-ASCII, other case") << "MÜLLER" << QList<int>{12};
    QTest::newRow("spaces only: no filter") << "   " << QList<int>{1, 2, 10, 11, 12};
    QTest::newRow("no match") << "room nowhere" << QList<int>{};
    // Printer 1 has the location "Room 3.12" and the model "Varda LP-3200". Joining the two texts
    // without a gap would make this match, so the columns must be kept apart.
    QTest::newRow("a word across two columns matches nothing") << "3.12varda" << QList<int>{};
  }
  void words_match_any_of_the_columns_case_insensitively() {
    QFETCH(QString, typed);
    QFETCH(QList<int>, shown);
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    // The keys arrive one by one and the list is compared directly afterwards without waiting, so
    // the filter has to be applied at once with every change of the text.
    QTest::keyClicks(field_of(f), typed);
    QCOMPARE(shown_ids(*list), shown);
    // Three spaces contain no word, so the list does not count as filtering and the status text
    // keeps its unfiltered form.
    QCOMPARE(list->filtering(), !typed.trimmed().isEmpty());
    if (list->filtering()) {
      QCOMPARE(f.frame().status_text(), QStringLiteral("%1 of 5 printers").arg(shown.size()));
    } else {
      QCOMPARE(f.frame().status_text(), QStringLiteral("5 printers found"));
    }
  }

  void selection_and_commands_follow_the_rows_shown() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    list->setFocus();
    f.frame().set_active_pane(CMainFrame::Pane::List);
    // Row 1 is printer 2 while no filter is set. Under "room" the rows are printers 1 and 2, so it
    // stays; under "lab" it is hidden.
    list->select_row(1);  // Accounts
    QTest::keyClicks(field_of(f), QStringLiteral("room"));
    // Still shown: still selected.
    QCOMPARE(list->mac_of_row(list->selected_row())[5], 2);
    // Hidden: the first row shown is selected and the commands act on it.
    field_of(f)->setText(QStringLiteral("lab"));
    // The parentheses around the list are needed: the preprocessor would take the comma inside the
    // braces as one between macro arguments.
    QCOMPARE(shown_ids(*list), (QList<int>{10, 11}));
    // Row 0 is now printer 10. The selection has to move to a shown row, or a command would act on
    // a printer the user cannot see.
    QCOMPARE(list->selected_row(), 0);
    QVERIFY(list->selected_record() != nullptr);
    QCOMPARE(list->selected_record()->mac_address[5], 10);
    QVERIFY(f.frame().command_available(res::cmd::kProtocolSettings));
    // Nothing shown: nothing selected, no command on a printer, no export.
    field_of(f)->setText(QStringLiteral("nowhere"));
    QCOMPARE(list->row_count(), 0);
    QVERIFY(list->selected_record() == nullptr);
    QVERIFY(!f.frame().command_available(res::cmd::kProtocolSettings));
    QVERIFY(!f.frame().command_available(res::cmd::kExportList));
    QCOMPARE(f.frame().status_text(), QStringLiteral("0 of 5 printers"));
  }

  void escape_clears_then_returns_to_the_list() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    ListFilterField* field = field_of(f);
    f.frame().activateWindow();
    // A widget gets the keyboard focus only in an active window, so this comes before the focus
    // checks.
    QVERIFY(QTest::qWaitForWindowActive(&f.frame()));
    field->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return field->hasFocus(); }, 2000));
    QTest::keyClicks(field, QStringLiteral("lab"));
    QCOMPARE(list->row_count(), 2);
    // With text in the field, Esc only empties it, and all five rows come back. The second Esc
    // finds the field empty and hands the focus to the list.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(field->text().isEmpty());
    QCOMPARE(list->row_count(), 5);
    QVERIFY(!list->filtering());
    QCOMPARE(f.frame().status_text(), QStringLiteral("5 printers found"));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return list->hasFocus(); }, 2000));
  }

  void ctrl_f_and_slash_reach_the_field() {
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::Find), QKeySequence(Qt::Key_Slash)}) {
      // A new frame for each key, so the second one does not start with the focus already in the
      // field.
      FrameFixture f(fleet());
      QVERIFY(f.wait_for_searches(1));
      f.frame().activateWindow();
      CPrinterListView* list = f.frame().list_view();
      list->setFocus();
      QVERIFY(QTest::qWaitFor([&] { return list->hasFocus(); }, 2000));
      // The keys are sent to the list, which has the focus, and must still reach the field.
      QTest::keySequence(list, keys);
      QVERIFY2(QTest::qWaitFor([&] { return field_of(f)->hasFocus(); }, 2000), qPrintable(keys.toString()));
      // The slash is a key to the field, not a character in it.
      QVERIFY(field_of(f)->text().isEmpty());
    }
  }

  // After a write the list is rebuilt and the written printer selected by
  // its MAC; the filter shows it elsewhere, or hides it.
  void a_rebuild_selects_the_written_printer_where_the_filter_shows_it() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    field_of(f)->setText(QStringLiteral("lab"));
    list->OnUpdate(nullptr, -1, &f.document());
    // Index 3 is printer 11, the fourth row unfiltered but the second under "lab". Selecting by
    // MAC finds it there; its old row number would lie past the end.
    list->select_printer(fleet()[3].mac_address);
    QCOMPARE(shown_ids(*list), (QList<int>{10, 11}));
    QCOMPARE(list->selected_record()->mac_address[5], 11);
    // A printer the filter hides: the first row shown.
    list->OnUpdate(nullptr, -1, &f.document());
    // Printer 1 is in a Room and so hidden by "lab"; the selection falls to printer 10.
    list->select_printer(fleet()[0].mac_address);
    QCOMPARE(list->selected_record()->mac_address[5], 10);
    QCOMPARE(f.frame().status_text(), QStringLiteral("2 of 5 printers"));
  }

  // The rows of printers heard during a search are filtered as they come;
  // the status keeps saying that a search runs.
  void heard_rows_are_filtered_as_they_come() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    field_of(f)->setText(QStringLiteral("lab"));
    f.search().heard_records = fleet();
    // Holding the search open gives the test time to look at the heard rows before any result
    // replaces them.
    f.search().hold = true;
    f.frame().run_command(res::cmd::kSearchAgain);
    QTRY_COMPARE_WITH_TIMEOUT(list->unfiltered_row_count(), 5, 3000);
    QCOMPARE(shown_ids(*list), (QList<int>{10, 11}));
    QVERIFY(list->row_searching(0));
    // Changing the filter in the middle of a search must act on the heard rows too, and must not
    // put a count in the status text.
    field_of(f)->setText(QStringLiteral("room"));
    QCOMPARE(shown_ids(*list), (QList<int>{1, 2}));
    QCOMPARE(f.frame().status_text(), test::string(res::str::kStatusBarSearching));
    f.search().hold = false;
    QVERIFY(f.wait_for_searches(2));
    // The count replaces the searching text only once the frame has taken the result, so it is
    // waited for.
    QTRY_COMPARE_WITH_TIMEOUT(f.frame().status_text(), QStringLiteral("2 of 5 printers"), 3000);
    QVERIFY(!list->row_searching(0));
  }

  void a_new_search_result_is_filtered_too() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    field_of(f)->setText(QStringLiteral("lp-3200"));
    QCOMPARE(list->row_count(), 3);
    // Adds a sixth printer to what the next search finds. Printers 1, 10 and 12 already match
    // "lp-3200", so the list goes from 3 of 5 to 4 of 6 with the filter text untouched.
    f.search().records.push_back(printer(20, "New", "Room 9", "Varda LP-3200"));
    f.frame().run_command(res::cmd::kSearchAgain);
    QVERIFY(f.wait_for_searches(2));
    QVERIFY(QTest::qWaitFor([&] { return list->row_count() == 4; }, 2000));
    QCOMPARE(f.frame().status_text(), QStringLiteral("4 of 6 printers"));
  }
};

// Supplies main() and the application object; the .moc include gives the Q_OBJECT class in this
// source file its meta-object code.
QTEST_MAIN(ListFilterTest)
#include "list_filter_test.moc"
