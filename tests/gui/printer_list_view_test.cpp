// The printer list: both column layouts and their cells, widths per family,
// sorting and the document's list following it, the context menu, and
// printer texts shown as text.

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolTip>
#include <QMenu>
#include <QtTest>
#include <array>

#include "devlib/core/address_family.h"
#include "app/column_fit.h"
#include "app/ip_type_tree_view.h"
#include "app/main_frame.h"
#include "app/printer_list_view.h"
#include "app/view_state_store.h"
#include "frame_fixture.h"
#include "resources/command_ids.h"
#include "resources/string_numbers.h"

using devlib::AddressFamily;
using qolmax::ColumnNeed;

Q_DECLARE_METATYPE(std::vector<qolmax::ColumnNeed>)
Q_DECLARE_METATYPE(std::vector<int>)

using namespace qolmax;
using namespace qolmax::test;

namespace {

// The first start's window on a 1280x800 screen, the screen the column
// widths are laid out for (the offscreen screen is smaller).
void first_start_size(FrameFixture& f) { f.frame().resize(main_frame_size(QSize(1280, 800))); }

void show_family(FrameFixture& f, AddressFamily family) {
  f.frame().tree_view()->setCurrentItem(f.frame().tree_view()->leaf(family));
}

QStringList column(const CPrinterListView& list, int col) {
  QStringList texts;
  for (int row = 0; row < list.row_count(); ++row) texts << list.cell(row, col);
  return texts;
}

// The widest cell of a column as the item delegate lays it out.
int widest_cell(const CPrinterListView& list, int col) {
  QStyleOptionViewItem option;
  option.initFrom(&list);
  option.font = list.font();
  option.fontMetrics = list.fontMetrics();
  option.decorationSize = list.iconSize();
  int widest = 0;
  for (int row = 0; row < list.row_count(); ++row) {
    const QModelIndex index = list.model()->index(row, col);
    widest = std::max(widest, list.itemDelegateForIndex(index)->sizeHint(option, index).width());
  }
  return widest;
}

}  // namespace

class PrinterListViewTest : public QObject {
  Q_OBJECT

 private slots:
  void columns_follow_the_family_however_often_it_switches() {
    FrameFixture f({make_record(1)});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->column_count(), CPrinterListView::kIpv4Columns);
    for (int i = 0; i < 3; ++i) {
      show_family(f, AddressFamily::kIpv6);
      QCOMPARE(list->column_count(), CPrinterListView::kIpv6Columns);
      QCOMPARE(list->header_text(6), test::string(res::str::kColumnIpv6Enabled));
      QCOMPARE(list->header_text(7), test::string(res::str::kColumnMacAddress));
      show_family(f, AddressFamily::kIpv4);
      QCOMPARE(list->column_count(), CPrinterListView::kIpv4Columns);
      QCOMPARE(list->header_text(6), test::string(res::str::kColumnMacAddress));
      QCOMPARE(list->row_count(), 1);
      QVERIFY(list->row_selected(0));
    }
  }

  void widths_are_kept_per_family() {
    FrameFixture f({make_record(1)});
    first_start_size(f);
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->columnWidth(4), 120);
    list->header()->resizeSection(4, 222);
    show_family(f, AddressFamily::kIpv6);
    // The IPv6 starting widths (890 px) do not fit the pane: the address
    // column gives up part of its slack.
    const int v6_address = list->columnWidth(4);
    QVERIFY(v6_address < 180);
    list->header()->resizeSection(6, 99);
    show_family(f, AddressFamily::kIpv4);
    QCOMPARE(list->columnWidth(4), 222);
    // The IPv4 MAC column has its own width, not the 99 of IPv6's column 6
    // (the wider address column took some of its slack).
    QVERIFY(list->columnWidth(6) >= list->header()->sectionSizeHint(6));
    QVERIFY(list->columnWidth(6) > 99);
    QCOMPARE(list->columnWidth(6), list->width_map(AddressFamily::kIpv4).at(6));
    show_family(f, AddressFamily::kIpv6);
    QCOMPARE(list->columnWidth(6), 99);
    QCOMPARE(list->user_widths(AddressFamily::kIpv6), (std::map<int, int>{{6, 99}}));
    QCOMPARE(list->user_widths(AddressFamily::kIpv4), (std::map<int, int>{{4, 222}}));
  }

  // A column grows to its header and to the rows of a search's first fill;
  // where the pane has the room for the contents, no column is cut and none
  // needs the horizontal scroll bar.
  void columns_widen_to_headers_and_first_rows() {
    auto long_product = make_record(1);
    devlib::set_field_text(long_product.product_name, "Varda LP-3200 Network Edition");
    FrameFixture f({long_product, make_record(2, devlib::kReachDuplicate)}, 1, true, "FR");
    first_start_size(f);
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    for (int col = 0; col < CPrinterListView::kIpv4Columns; ++col) {
      const int width = list->columnWidth(col);
      QVERIFY2(width >= list->header()->sectionSizeHint(col), qPrintable(list->header_text(col)));
      QVERIFY2(width >= widest_cell(*list, col), qPrintable(QString::number(col)));
      QCOMPARE(list->width_map(AddressFamily::kIpv4).at(col), width);
    }
    QVERIFY(list->columnWidth(2) > 90);   // the long product name
    QVERIFY(list->columnWidth(1) > 80);   // "Adresse déjà utilisée"
    QVERIFY(list->header()->length() <= list->viewport()->width());
  }

  // A column the user has sized stays so; a later search with shorter
  // texts narrows nothing; only the first fill after a search widens.
  void fitting_leaves_user_widths_and_never_narrows() {
    auto long_product = make_record(1);
    devlib::set_field_text(long_product.product_name, "Varda LP-3200 with a much longer model name");
    FrameFixture f({long_product});
    first_start_size(f);
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    const int widened = list->columnWidth(2);
    QVERIFY(widened > 90);
    list->header()->resizeSection(3, 50);  // the user narrows the location

    auto long_location = make_record(1);
    devlib::set_padded_text(long_location.location, "A location of thirty-two chars");
    f.search().records = {long_location};
    f.frame().command(res::cmd::kSearchAgain)->trigger();
    QVERIFY(f.wait_for_searches(2));
    QCOMPARE(list->columnWidth(3), 50);
    QCOMPARE(list->columnWidth(2), widened);

    // A refresh that is not a search's first fill widens nothing.
    auto longer = long_location;
    devlib::set_padded_text(longer.machine_name, "A printer name of thirty-two ch");
    QVERIFY(f.document().replace_record(longer) != nullptr);
    const int name_width = list->columnWidth(0);
    list->OnUpdate(nullptr, 0, &f.document());
    QCOMPARE(list->columnWidth(0), name_width);
  }

  // How the columns share the pane: starting widths where they fit, the
  // slack given up in proportion, then the widest cut to a common width but
  // never below their header; user widths stay whatever the room.
  void column_fit_table_data() {
    QTest::addColumn<std::vector<ColumnNeed>>("columns");
    QTest::addColumn<int>("room");
    QTest::addColumn<std::vector<int>>("widths");
    // start, content, header, user sized, user width
    const ColumnNeed a{100, 60, 40, false, 0};
    const ColumnNeed b{100, 80, 50, false, 0};
    const ColumnNeed wide{60, 300, 50, false, 0};
    const ColumnNeed user{100, 60, 40, true, 150};
    QTest::newRow("room for the starting widths") << std::vector<ColumnNeed>{a, b} << 250 << std::vector<int>{100, 100};
    QTest::newRow("contents wider than the start") << std::vector<ColumnNeed>{a, wide} << 500 << std::vector<int>{100, 300};
    // 60 of the 60 slack: half of each column's.
    QTest::newRow("half the slack") << std::vector<ColumnNeed>{a, b} << 170 << std::vector<int>{80, 90};
    QTest::newRow("exactly the contents") << std::vector<ColumnNeed>{a, b} << 140 << std::vector<int>{60, 80};
    // 200 for both: the wide one is cut to what is left beside the other.
    QTest::newRow("the widest cut") << std::vector<ColumnNeed>{a, wide} << 200 << std::vector<int>{60, 140};
    QTest::newRow("both cut to a common width") << std::vector<ColumnNeed>{b, wide} << 140 << std::vector<int>{70, 70};
    QTest::newRow("never below the header") << std::vector<ColumnNeed>{a, b} << 50 << std::vector<int>{40, 50};
    QTest::newRow("user width kept, the rest fits beside it")
        << std::vector<ColumnNeed>{user, a} << 230 << std::vector<int>{150, 80};
    QTest::newRow("user width kept without room") << std::vector<ColumnNeed>{user, a} << 100 << std::vector<int>{150, 40};
  }

  void column_fit_table() {
    QFETCH(std::vector<ColumnNeed>, columns);
    QFETCH(int, room);
    QFETCH(std::vector<int>, widths);
    QCOMPARE(fit_column_widths(columns, room), widths);
  }

  // A cell cut short shows its whole text as its tooltip; a whole one none.
  void a_cut_cell_tells_its_whole_text() {
    auto long_product = make_record(1);
    const QString product = QStringLiteral("Varda LP-3200 with a much longer model name");
    devlib::set_field_text(long_product.product_name, product.toStdString());
    FrameFixture f({long_product});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    // The first start's window on a 1024x768 screen: the long name gives way.
    f.frame().resize(main_frame_size(QSize(1024, 768)));
    QCoreApplication::processEvents();
    QVERIFY(list->header()->length() <= list->viewport()->width());
    const QModelIndex cut = list->model()->index(0, 2);
    QVERIFY(list->columnWidth(2) < widest_cell(*list, 2));
    const QRect place = list->visualRect(cut);
    QHelpEvent ask(QEvent::ToolTip, place.center(), list->viewport()->mapToGlobal(place.center()));
    QCoreApplication::sendEvent(list->viewport(), &ask);
    QTRY_COMPARE(QToolTip::text(), product);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    const QModelIndex whole = list->model()->index(0, 5);
    QVERIFY(list->columnWidth(5) >= widest_cell(*list, 5));
    const QRect whole_place = list->visualRect(whole);
    QHelpEvent ask_whole(QEvent::ToolTip, whole_place.center(), list->viewport()->mapToGlobal(whole_place.center()));
    QCoreApplication::sendEvent(list->viewport(), &ask_whole);
    QVERIFY(!QToolTip::isVisible());
  }

  // The window's size and the widths the user set come back in the next
  // run; a first start the user changed nothing in keeps nothing.
  void size_and_user_widths_are_kept_between_runs() {
    ViewState kept;
    {
      FrameFixture f({make_record(1)});
      QVERIFY(f.wait_for_searches(1));
      f.frame().close();
      QCOMPARE(f.search().view_saves, 0);
    }
    {
      FrameFixture f({make_record(1)});
      QVERIFY(f.wait_for_searches(1));
      f.frame().resize(700, 450);
      f.frame().list_view()->header()->resizeSection(3, 77);
      show_family(f, AddressFamily::kIpv6);
      f.frame().list_view()->header()->resizeSection(7, 155);
      f.frame().close();
      QCOMPARE(f.search().view_saves, 1);
      kept = f.search().stored_view;
    }
    QCOMPARE(kept.window_size, std::optional<QSize>(QSize(700, 450)));
    QCOMPARE(kept.column_widths_v4, (std::map<int, int>{{3, 77}}));
    QCOMPARE(kept.column_widths_v6, (std::map<int, int>{{7, 155}}));

    FrameFixture f({make_record(1)}, 1, false);
    f.search().stored_view = kept;
    // The fixture's frame was created already; a second one reads the state.
    CQolmaxDoc document;
    CMainFrame frame(test::context(), document);
    CMainFrame::Hooks hooks;
    hooks.search = [](const devlib::SlpSearchOptions*, const std::vector<std::string>&, devlib::FoundDevice**,
                      devlib::SearchTally*, const ops::HeardHandler&) { return devlib::rc::kSuccess; };
    hooks.load_view_state = [kept] { return kept; };
    int saves = 0;
    hooks.save_view_state = [&saves](const ViewState&) { ++saves; };
    hooks.ipv6_usable = [] { return 1; };
    hooks.load_addresses = [] { return std::vector<std::string>{}; };
    hooks.save_addresses = [](const std::vector<std::string>&) {};
    frame.set_hooks(std::move(hooks));
    QVERIFY(frame.create());
    QCOMPARE(frame.size(), QSize(700, 450));
    frame.show();
    frame.initial_update();
    QTRY_VERIFY(!frame.search_worker_running());
    QCOMPARE(frame.list_view()->columnWidth(3), 77);
    QCOMPARE(frame.list_view()->user_widths(AddressFamily::kIpv6), kept.column_widths_v6);
    // Nothing changed: nothing written.
    frame.close();
    QCOMPARE(saves, 0);
  }

  // The state lives in the user's own settings file; what it holds is
  // checked when read back, as the user may edit it.
  void view_state_store_reads_back_only_sane_values() {
    QTemporaryDir user_dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user_dir.path());
    QCOMPARE(load_view_state(), ViewState{});
    ViewState state;
    state.window_size = QSize(900, 600);
    state.column_widths_v4 = {{0, 200}, {6, 131}};
    state.column_widths_v6 = {{7, 150}};
    save_view_state(state);
    QCOMPARE(load_view_state(), state);

    QSettings settings(QSettings::UserScope, QStringLiteral("Varda/TELM"), QStringLiteral("Zelvantic"));
    settings.setValue(QStringLiteral("Window/Size"), QSize(90000, 20));
    settings.setValue(QStringLiteral("Window/ColumnWidthsIPv4"),
                      QStringList{QStringLiteral("1:120"), QStringLiteral("9:100"), QStringLiteral("2:-5"),
                                  QStringLiteral("3:99999"), QStringLiteral("x:50"), QStringLiteral("4")});
    settings.sync();
    const ViewState read = load_view_state();
    QVERIFY(!read.window_size.has_value());
    QCOMPARE(read.column_widths_v4, (std::map<int, int>{{1, 120}}));
    QCOMPARE(read.column_widths_v6, state.column_widths_v6);
    // Nothing to keep: the keys go.
    save_view_state(ViewState{});
    QCOMPARE(load_view_state(), ViewState{});
  }

  // First click descending, next ascending (any column); byte-wise text
  // order, so .100 comes before .20; the order is the list's own: the
  // document keeps the search's, and later rebuilds keep the sorted one.
  void sorting_is_textual_and_the_list_follows() {
    auto a = make_record(1);
    devlib::set_field_text(a.ipv4_address, "192.168.0.20");
    devlib::set_padded_text(a.machine_name, "alpha");
    auto b = make_record(2);
    devlib::set_field_text(b.ipv4_address, "192.168.0.100");
    devlib::set_padded_text(b.machine_name, "Beta");
    auto c = make_record(3);
    devlib::set_field_text(c.ipv4_address, "192.168.0.3");
    FrameFixture f({a, b, c});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    list->sort_by_column(4);
    QCOMPARE(list->sort_direction(), 2);
    QCOMPARE(column(*list, 4), (QStringList{"192.168.0.3", "192.168.0.20", "192.168.0.100"}));
    list->sort_by_column(4);
    QCOMPARE(list->sort_direction(), 1);
    QCOMPARE(column(*list, 4), (QStringList{"192.168.0.100", "192.168.0.20", "192.168.0.3"}));
    // The document's list keeps the order the search gave it.
    QStringList order;
    for (const devlib::DeviceRecord& record : f.document().records(AddressFamily::kIpv4)) {
      order << QString::fromLatin1(devlib::field_text(record.ipv4_address).data(),
                                   static_cast<qsizetype>(devlib::field_text(record.ipv4_address).size()));
    }
    QCOMPARE(order, (QStringList{"192.168.0.20", "192.168.0.100", "192.168.0.3"}));
    // And stays so for later rebuilds.
    show_family(f, AddressFamily::kIpv6);
    show_family(f, AddressFamily::kIpv4);
    QCOMPARE(column(*list, 4), (QStringList{"192.168.0.100", "192.168.0.20", "192.168.0.3"}));
    // Case-sensitive bytes: upper case before lower case.
    list->sort_by_column(0);  // descending
    QCOMPARE(column(*list, 0), (QStringList{"alpha", "Printer-3", "Beta"}));
    list->sort_by_column(0);  // ascending
    QCOMPARE(column(*list, 0), (QStringList{"Beta", "Printer-3", "alpha"}));
  }

  // Rows with equal cells keep the order they were shown in: a sort by a
  // column where all cells read alike changes nothing, whichever direction;
  // a selected row stays selected wherever the sort moves it.
  void equal_cells_keep_the_shown_order_and_the_selection_follows() {
    auto a = make_record(1);
    devlib::set_padded_text(a.machine_name, "gamma");
    auto b = make_record(2);
    devlib::set_padded_text(b.machine_name, "alpha");
    auto c = make_record(3);
    devlib::set_padded_text(c.machine_name, "beta");
    FrameFixture f({a, b, c});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    list->select_row(0);
    QCOMPARE(list->cell(0, 0), QStringLiteral("gamma"));
    list->sort_by_column(0);  // descending
    QCOMPARE(column(*list, 0), (QStringList{"gamma", "beta", "alpha"}));
    list->sort_by_column(5);  // ascending: every method cell reads "Fixed"
    QCOMPARE(column(*list, 0), (QStringList{"gamma", "beta", "alpha"}));
    list->sort_by_column(0);  // descending again
    list->sort_by_column(0);  // ascending
    QCOMPARE(column(*list, 0), (QStringList{"alpha", "beta", "gamma"}));
    list->sort_by_column(2);  // descending: every product cell reads alike
    QCOMPARE(column(*list, 0), (QStringList{"alpha", "beta", "gamma"}));
    QCOMPARE(list->selected_row(), 2);
    QCOMPARE(list->selected_record()->mac_address[5], std::uint8_t{1});
  }

  // A record without IPv6 has no row in the IPv6 list: a sort orders the
  // rows shown, a rebuild of the family keeps that order, the document's
  // list stays as the search gave it, and the next search's rows come in
  // its own order.
  void the_list_follows_rows_with_a_record_left_out() {
    auto hidden = make_record(2);
    hidden.ipv6_enabled = devlib::kIpv6NotPresent;
    FrameFixture f({make_record(1), hidden, make_record(3), make_record(4)});
    QVERIFY(f.wait_for_searches(1));
    show_family(f, AddressFamily::kIpv6);
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->row_count(), 3);
    const QStringList descending{"Printer-4", "Printer-3", "Printer-1"};
    const QStringList ascending{"Printer-1", "Printer-3", "Printer-4"};
    for (const QStringList& sorted : {descending, ascending}) {
      list->sort_by_column(0);
      QCOMPARE(column(*list, 0), sorted);
      show_family(f, AddressFamily::kIpv4);
      show_family(f, AddressFamily::kIpv6);
      QCOMPARE(column(*list, 0), sorted);
      QStringList order;
      for (const devlib::DeviceRecord& record : f.document().records(AddressFamily::kIpv6)) {
        const std::string_view name = devlib::field_text(record.machine_name);
        order << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).trimmed();
      }
      QCOMPARE(order, (QStringList{"Printer-1", "Printer-2", "Printer-3", "Printer-4"}));
    }
    list->sort_by_column(0);  // descending again
    f.frame().command(res::cmd::kSearchAgain)->trigger();
    QVERIFY(f.wait_for_searches(2));
    QCOMPARE(column(*list, 0), ascending);
  }

  void status4_row_shows_the_mac() {
    auto r = make_record(7, devlib::kReachSlpSilent);
    FrameFixture f({r});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->cell(0, 0), QStringLiteral("02:80:92:00:00:07"));
    QCOMPARE(list->cell(0, 1), test::string(res::str::kStatusNoAnswer));
    QCOMPARE(list->cell(0, 3), QString());
    QCOMPARE(list->cell(0, 6), QStringLiteral("02:80:92:00:00:07"));
    // Image 2 is icon 119.
    const QImage shown = list->row_icon(0).pixmap(16, 16).toImage();
    const QImage icon119 = test::context().module()->icon(119).pixmap(16, 16).toImage();
    QCOMPARE(shown, icon119);
  }

  void cell_rules_table() {
    struct Case {
      std::uint8_t status;
      std::uint16_t methods;
      int status_string;
      bool named;
      bool address_shown;
      int method_string;
    };
    const Case cases[] = {
        {devlib::kReachNoAnswer, 0, res::str::kStatusNoAnswer, false, true, res::str::kMethodFixed},
        {devlib::kReachDuplicate, 0, res::str::kStatusAddressShared, true, true, res::str::kMethodFixed},
        {devlib::kReachAnswers, 4, res::str::kStatusAnswers, true, true, res::str::kMethodAutomatic},
        {devlib::kReachWritten, 4, res::str::kStatusWritten, true, false, res::str::kMethodAutomatic},
        {devlib::kReachWritten, 0, res::str::kStatusWritten, true, true, res::str::kMethodFixed},
    };
    for (const Case& c : cases) {
      auto r = make_record(1, c.status);
      r.ipv4_method_flags = c.methods;
      FrameFixture f({r});
      QVERIFY(f.wait_for_searches(1));
      CPrinterListView* list = f.frame().list_view();
      QCOMPARE(list->cell(0, 1), test::string(c.status_string));
      QCOMPARE(list->cell(0, 0), c.named ? QStringLiteral("Printer-1") : QStringLiteral("02:80:92:00:00:01"));
      QCOMPARE(list->cell(0, 4), c.address_shown ? QStringLiteral("198.18.1.1") : QString());
      QCOMPARE(list->cell(0, 5), test::string(c.method_string));
    }
  }

  void ipv6_rows() {
    auto on = make_record(1);
    on.ipv6_auto_flag = 1;
    auto absent = make_record(2);
    absent.ipv6_enabled = devlib::kIpv6NotPresent;
    auto off = make_record(3);
    off.ipv6_enabled = devlib::kSwitchOff;
    off.ipv6_reach = devlib::kReachNoAnswer;
    auto written = make_record(4, devlib::kReachWritten);
    written.ipv6_manual_enabled = devlib::kSwitchOn;
    devlib::set_field_text(written.ipv6_manual_address, "2001:db8::44");
    FrameFixture f({on, absent, off, written});
    QVERIFY(f.wait_for_searches(1));
    show_family(f, AddressFamily::kIpv6);
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->row_count(), 3);  // the record without IPv6 settings has no row
    QCOMPARE(f.frame().status_text(), test::context().module()->count_string(res::str::kStatusBarPrintersShown, 3));
    // Sorted by ipv6_reach: 0 (off) first.
    QCOMPARE(list->cell(0, 7), QStringLiteral("02:80:92:00:00:03"));
    QCOMPARE(list->cell(0, 0), QStringLiteral("02:80:92:00:00:03"));
    QCOMPARE(list->cell(0, 5), QString());
    QCOMPARE(list->cell(0, 6), test::string(res::str::kIpv6EnabledNo));
    QCOMPARE(list->cell(1, 0), QStringLiteral("Printer-1"));
    QCOMPARE(list->cell(1, 4), QStringLiteral("2001:db8::1"));
    QCOMPARE(list->cell(1, 5), test::string(res::str::kMethodAutomatic));
    QCOMPARE(list->cell(1, 6), test::string(res::str::kIpv6EnabledYes));
    QCOMPARE(list->cell(2, 4), QStringLiteral("2001:db8::44"));  // written: the manual address
  }

  // A name that fills its field (and is followed by other bytes) shows its
  // first 32 characters; bytes invalid in its character set show replaced;
  // markup is shown as text.
  void printer_texts_are_cut_and_never_interpreted() {
    auto r = make_record(1);
    devlib::set_padded_text(r.machine_name, std::string(33, 'N'));
    r.location_charset = 3;  // US-ASCII
    devlib::set_padded_text(r.location, "Lab\xE9<b>x</b>");
    FrameFixture f({r});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->cell(0, 0), QString(32, u'N'));
    QCOMPARE(list->cell(0, 3), QStringLiteral("Lab\uFFFD<b>x</b>"));
  }

  void no_context_menu_for_a_written_record() {
    FrameFixture f({make_record(1, devlib::kReachWritten), make_record(2)});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    f.frame().set_active_pane(CMainFrame::Pane::List);
    for (int row = 0; row < list->row_count(); ++row) {
      list->clearSelection();
      list->select_row(row);
      std::unique_ptr<QMenu> menu = list->build_context_menu();
      if (list->mac_of_row(row)[5] == 1) {
        QVERIFY(menu == nullptr);
      } else {
        QVERIFY(menu != nullptr);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), test::string(res::str::kContextProtocolSettings));
        QCOMPARE(items[1]->text(), test::string(res::str::kContextChangePassword));
        QCOMPARE(items[2]->text(), test::string(res::str::kContextOpenWebPage));
        for (QAction* item : items) QVERIFY(item->isEnabled());
        f.frame().set_settings_busy(true);
        menu = list->build_context_menu();
        for (QAction* item : menu->actions()) QVERIFY(!item->isEnabled());
        f.frame().set_settings_busy(false);
      }
    }
    list->clearSelection();
    QVERIFY(list->build_context_menu() == nullptr);
  }

  // A row's MAC travels as item data: it is the record's whether the row
  // shows the MAC or the name in column 0, after a sort, and in the IPv6
  // layout (column 7); a row that does not exist gives zeros.
  void mac_of_row_is_the_rows_item_data() {
    FrameFixture f({make_record(0xAB, devlib::kReachNoAnswer), make_record(0x0C)});
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    const devlib::MacAddress ab{0x02, 0x80, 0x92, 0x00, 0x00, 0xAB};
    const devlib::MacAddress c{0x02, 0x80, 0x92, 0x00, 0x00, 0x0C};
    QCOMPARE(list->mac_of_row(0), ab);  // status 0 first
    QCOMPARE(list->cell(0, 0), QStringLiteral("02:80:92:00:00:AB"));
    QCOMPARE(list->mac_of_row(1), c);
    QCOMPARE(list->cell(1, 0), QStringLiteral("Printer-12"));
    list->sort_by_column(0);  // descending: the name before the MAC text
    QCOMPARE(list->mac_of_row(0), c);
    QCOMPARE(list->mac_of_row(1), ab);
    list->select_row(0);
    QVERIFY(list->selected_record() != nullptr);
    QCOMPARE(list->selected_record()->mac_address, c);
    show_family(f, AddressFamily::kIpv6);
    QCOMPARE(list->cell(1, 7), QStringLiteral("02:80:92:00:00:AB"));
    QCOMPARE(list->mac_of_row(1), ab);
    QCOMPARE(list->mac_of_row(5), (devlib::MacAddress{}));
    QCOMPARE(list->mac_of_row(-1), (devlib::MacAddress{}));
  }
};

QTEST_MAIN(PrinterListViewTest)
#include "printer_list_view_test.moc"
