// Rows as the search hears them: a heard printer shows at once with status
// "Searching…", replies merged by MAC; the dialog counts the printers heard;
// no command acts on such a row; the checked result then replaces the rows
// in one update (a printer it drops goes), and the selection follows the
// MAC. A burst of finds reaches the list in a few batches.

#include <QAction>
#include <QMenu>
#include <QtTest>

#include "devlib/core/address_family.h"
#include "app/heard_batch.h"
#include "app/heard_printers.h"
#include "app/ip_type_tree_view.h"
#include "app/printer_list_view.h"
#include "dialogs/dlg_discover_progress.h"
#include "frame_fixture.h"
#include "ops/window_library.h"
#include "resources/command_ids.h"
#include "resources/string_numbers.h"

using devlib::AddressFamily;

using namespace qolmax;
using namespace qolmax::test;

namespace {

// What one reply tells: the MAC and the IPv4 address; the name only when
// `named`.
devlib::DeviceRecord heard(std::uint8_t id, bool named) {
  devlib::DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0x00, 0x00, id};
  devlib::set_field_text(r.ipv4_address, "198.18.1." + std::to_string(id));
  devlib::set_field_text(r.product_name, "Varda LP-3200");
  if (named) devlib::set_padded_text(r.machine_name, "Printer-" + std::to_string(id));
  return r;
}

int row_of(const CPrinterListView& list, std::uint8_t id) {
  for (int row = 0; row < list.row_count(); ++row) {
    if (list.mac_of_row(row)[5] == id) return row;
  }
  return -1;
}

}  // namespace

class RowsAsHeardTest : public QObject {
  Q_OBJECT

 private slots:
  void heard_rows_then_the_checked_result() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    const QString searching = test::string(res::str::kStatusSearching);
    QCOMPARE(searching, QStringLiteral("Searching…"));
    // B, then C (which the checks will drop), then A twice: first without
    // its name, then with it.
    f.search().heard_records = {heard(2, true), heard(3, true), heard(1, false), heard(1, true)};
    f.search().heard_pause_ms = 150;  // each reply reaches the window on its own
    f.search().records = {make_record(1), make_record(2)};
    f.search().hold = true;
    f.frame().start_search(nullptr);

    QTRY_VERIFY_WITH_TIMEOUT(list->row_count() >= 1, 3000);
    QCOMPARE(list->cell(0, 0), QStringLiteral("Printer-2"));
    QCOMPARE(list->cell(0, 1), searching);
    QCOMPARE(list->cell(0, 4), QStringLiteral("198.18.1.2"));
    QVERIFY(list->row_searching(0));
    // The rows in the order first heard; A's second reply brings its name.
    QTRY_COMPARE_WITH_TIMEOUT(list->row_count(), 3, 3000);
    const int a = row_of(*list, 1);
    QCOMPARE(a, 2);
    QTRY_COMPARE_WITH_TIMEOUT(list->cell(a, 0), QStringLiteral("Printer-1"), 3000);
    QCOMPARE(list->row_count(), 3);  // merged by MAC, not a fourth row
    QVERIFY(f.search().inside.load());
    QCOMPARE(list->cell(a, 4), QStringLiteral("198.18.1.1"));
    QCOMPARE(list->cell(a, 6), QStringLiteral("02:80:92:00:00:01"));
    cdlg_discover_progress* dialog = f.frame().discover_dialog();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->heard_text(), QStringLiteral("3 printers heard so far"));

    // No command acts on a row being searched, from the menu or the
    // context menu.
    list->select_row(row_of(*list, 2));
    f.frame().set_active_pane(CMainFrame::Pane::List);
    QVERIFY(list->selected_record() == nullptr);
    for (int command : {res::cmd::kProtocolSettings, res::cmd::kFactoryReset, res::cmd::kChangePassword,
                        res::cmd::kOpenWebPage}) {
      QVERIFY2(!f.frame().command_available(command), qPrintable(QString::number(command)));
    }
    QVERIFY(list->build_context_menu() == nullptr);
    // A header click meanwhile sorts the heard rows like any others.
    list->sort_by_column(0);  // descending
    QCOMPARE(list->cell(0, 0), QStringLiteral("Printer-3"));
    QCOMPARE(list->mac_of_row(list->selected_row())[5], 2);

    f.search().hold = false;
    QVERIFY(f.wait_for_searches(2));
    // The checked result in the order a search shows it; C is gone.
    QCOMPARE(list->row_count(), 2);
    QCOMPARE(list->cell(0, 0), QStringLiteral("Printer-1"));
    QCOMPARE(list->cell(1, 0), QStringLiteral("Printer-2"));
    for (int row = 0; row < 2; ++row) {
      QCOMPARE(list->cell(row, 1), test::string(res::str::kStatusAnswers));
      QVERIFY(!list->row_searching(row));
    }
    // B stays selected, now at row 1, and the commands act on it.
    QCOMPARE(list->selected_row(), 1);
    QVERIFY(list->selected_record() != nullptr);
    QCOMPARE(list->selected_record()->mac_address[5], std::uint8_t{2});
    f.frame().set_active_pane(CMainFrame::Pane::List);
    QVERIFY(f.frame().command_available(res::cmd::kProtocolSettings));
    QCOMPARE(f.frame().status_text(), test::context().module()->count_string(res::str::kStatusBarPrintersShown, 2));
  }

  // The IPv6 view shows only heard printers whose replies told an IPv6
  // address; switching families during the search shows the heard rows of
  // the family chosen.
  void heard_rows_follow_the_family() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    auto with_v6 = heard(1, true);
    devlib::set_field_text(with_v6.ipv6_access_address, "2001:db8::1");
    f.search().heard_records = {with_v6, heard(2, true)};
    f.search().hold = true;
    f.frame().start_search(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(list->row_count(), 2, 3000);
    f.frame().tree_view()->setCurrentItem(f.frame().tree_view()->leaf(AddressFamily::kIpv6));
    QCOMPARE(list->column_count(), CPrinterListView::kIpv6Columns);
    QCOMPARE(list->row_count(), 1);
    QCOMPARE(list->cell(0, 4), QStringLiteral("2001:db8::1"));
    QCOMPARE(list->cell(0, 7), QStringLiteral("02:80:92:00:00:01"));
    QCOMPARE(list->cell(0, 1), test::string(res::str::kStatusSearching));
    f.frame().tree_view()->setCurrentItem(f.frame().tree_view()->leaf(AddressFamily::kIpv4));
    QCOMPARE(list->row_count(), 2);
    // A cancelled search shows no list: its heard rows go.
    ops::request_cancel();
    QVERIFY(f.wait_for_searches(2));
    QCOMPARE(list->row_count(), 0);
  }

  // Five hundred finds at once reach the list in a few batches, not one
  // repaint each.
  void a_burst_of_finds_comes_in_a_few_batches() {
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    for (int i = 0; i < 500; ++i) {
      devlib::DeviceRecord r = heard(static_cast<std::uint8_t>(i % 250), true);
      r.mac_address[4] = static_cast<std::uint8_t>(i / 250);
      f.search().heard_records.push_back(r);
      f.search().heard_records.push_back(r);  // each one heard twice
    }
    f.search().hold = true;
    int inserts = 0;
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [&] { ++inserts; });
    f.frame().start_search(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(list->row_count(), 500, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(f.frame().discover_dialog()->heard_text(),
                              test::context().module()->count_string(res::str::kSearchHeardCount, 500), 3000);
    QVERIFY2(inserts <= 5, qPrintable(QString::number(inserts)));
    f.search().hold = false;
    QVERIFY(f.wait_for_searches(2));
    QCOMPARE(list->row_count(), 0);  // the checks kept none of them
  }

  // Between two takes the batch holds one record per MAC, its replies
  // merged as the rows merge them, whatever the order the replies come in
  // or how often one sender repeats or alternates them; only the first
  // find after a take asks for a hand-over.
  void the_batch_holds_one_merged_record_per_mac() {
    devlib::DeviceRecord unnamed = heard(1, false);
    devlib::DeviceRecord named = heard(1, true);
    devlib::set_field_text(named.ipv4_address, "");
    const struct {
      const char* what;
      std::vector<devlib::DeviceRecord> replies;
    } cases[] = {
        {"address, then name", {unnamed, named}},
        {"name, then address", {named, unnamed}},
        {"one sender alternating both", [&] {
           std::vector<devlib::DeviceRecord> replies;
           for (int i = 0; i < 10000; ++i) replies.push_back(i % 2 == 0 ? unnamed : named);
           return replies;
         }()},
    };
    for (const auto& c : cases) {
      HeardBatch batch;
      HeardPrinters one_by_one;
      int asks = 0;
      for (const devlib::DeviceRecord& r : c.replies) {
        asks += batch.add(r) ? 1 : 0;
        one_by_one.merge({r});
      }
      QVERIFY2(batch.add(heard(2, true)) == false, c.what);
      const std::vector<devlib::DeviceRecord> taken = batch.take();
      QCOMPARE(asks, 1);
      QCOMPARE(taken.size(), std::size_t{2});
      QVERIFY2(taken[0] == one_by_one.records()[0], c.what);
      QCOMPARE(devlib::field_text(taken[0].ipv4_address), std::string_view("198.18.1.1"));
      QCOMPARE(devlib::field_text(taken[0].machine_name), std::string_view("Printer-1"));
    }
  }

  // However many printers answer before the window takes, the batch keeps
  // at most its limit of them; after a take it fills and asks again.
  void the_batch_is_bounded() {
    HeardBatch batch;
    int asks = 0;
    for (std::size_t i = 0; i < kHeardBatchLimit + 100; ++i) {
      devlib::DeviceRecord r = heard(static_cast<std::uint8_t>(i), false);
      r.mac_address[3] = static_cast<std::uint8_t>(i >> 8);
      r.mac_address[4] = static_cast<std::uint8_t>(i >> 16);
      asks += batch.add(r) ? 1 : 0;
    }
    const std::vector<devlib::DeviceRecord> taken = batch.take();
    QCOMPARE(taken.size(), kHeardBatchLimit);
    QCOMPARE(taken.back().mac_address[3], static_cast<std::uint8_t>((kHeardBatchLimit - 1) >> 8));
    QCOMPARE(asks, 1);
    QVERIFY(batch.add(heard(1, false)));
    QCOMPARE(batch.take().size(), std::size_t{1});
  }
};

QTEST_MAIN(RowsAsHeardTest)
#include "rows_as_heard_test.moc"
