// The search worker builds its lists in a result of its own and hands the
// finished result to the window thread: whatever the user does meanwhile on
// the list (a column header click sorts it and relinks the document's list)
// touches nothing the search is building, and no find is lost.

#include <QHeaderView>
#include <QtTest>

#include "app/printer_list_view.h"
#include "frame_fixture.h"
#include "ops/window_library.h"
#include "resources/string_numbers.h"

using namespace qolmax;
using namespace qolmax::test;
using devlib::AddressFamily;

namespace {

QStringList column(const CPrinterListView& list, int col) {
  QStringList texts;
  for (int row = 0; row < list.row_count(); ++row) texts << list.cell(row, col);
  return texts;
}

void click_header(CPrinterListView& list, int section) {
  QHeaderView* header = list.header();
  const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace

class SearchHandoverTest : public QObject {
  Q_OBJECT

 private slots:
  void a_header_click_during_a_search_leaves_its_list_alone() {
    FrameFixture f({make_record(4), make_record(2)});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->row_count(), 2);

    f.search().early_records = {make_record(9), make_record(7)};
    f.search().records = {make_record(8), make_record(6), make_record(5)};
    f.search().hold = true;
    f.frame().start_search(nullptr);
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load() && f.search().building.load() != nullptr; }));
    // The list being built is the search's own, not one the window reads.
    for (AddressFamily family : {AddressFamily::kIpv4, AddressFamily::kIpv6}) {
      const CQolmaxDoc::Records shown = f.document().records(family);
      QVERIFY(shown.empty() || &*shown.begin() != &f.search().building.load()->record);
    }

    // The user sorts by name and by address twice while the search holds.
    for (int section : {0, 4, 4}) {
      click_header(*list, section);
      QCoreApplication::processEvents();
    }
    QVERIFY(f.search().inside.load());

    f.search().hold = false;
    QVERIFY(f.wait_for_searches(2));
    QVERIFY(f.search().links_whole_at_end.load());
    QCOMPARE(f.search().nodes_at_end.load(), 5);
    QCOMPARE(f.document().count(AddressFamily::kIpv4), 5);
    QCOMPARE(f.document().count(AddressFamily::kIpv6), 5);
    QCOMPARE(list->row_count(), 5);
    // The finished list in the order a search shows it: by status, then MAC.
    QCOMPARE(column(*list, 0),
             (QStringList{"Printer-5", "Printer-6", "Printer-7", "Printer-8", "Printer-9"}));
    QCOMPARE(f.frame().status_text(), test::context().module()->count_string(res::str::kStatusBarPrintersShown, 5));
  }

  // A cancelled search shows no list; the finds it had are not mixed into
  // the lists a later search hands over.
  void a_cancelled_search_then_a_whole_one() {
    FrameFixture f({make_record(1)});
    QVERIFY(f.wait_for_searches(1));
    f.search().early_records = {make_record(3)};
    f.search().hold = true;
    f.frame().start_search(nullptr);
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }));
    ops::request_cancel();
    QVERIFY(f.wait_for_searches(2));
    QVERIFY(f.search().links_whole_at_end.load());
    f.search().hold = false;
    f.search().early_records.clear();
    f.search().records = {make_record(2), make_record(1)};
    f.frame().start_search(nullptr);
    QVERIFY(f.wait_for_searches(3));
    QCOMPARE(f.document().count(AddressFamily::kIpv4), 2);
    QCOMPARE(column(*f.frame().list_view(), 0), (QStringList{"Printer-1", "Printer-2"}));
  }
};

QTEST_MAIN(SearchHandoverTest)
#include "search_handover_test.moc"
