// The desktop program's main window against the simulated fleet of
// fleets/search_fleet.json, in the client namespace of scripts/lan: the real
// frame, the real search, the offscreen platform. The simulator's request log
// tells what the window's searches sent.

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/ip_type_tree_view.h"
#include "app/main_frame.h"
#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"
#include "gui_test_support.h"
#include "widgets/resource_module.h"
#include "devlib/core/address_family.h"
#include "devlib/core/library.h"
#include "resources/command_ids.h"
#include "resources/string_numbers.h"

using devlib::AddressFamily;

using namespace qolmax;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kSearchTimeoutMs = 120000;
const QString kSlpGroup = QStringLiteral("239.255.255.253");

// The TTLs of the SLP requests the simulator logged at or after `since`
// (Unix seconds).
QList<int> slp_multicast_ttls(double since) {
  QList<int> ttls;
  QFile log(qEnvironmentVariable("QOLMAX_SIM_LOG"));
  if (!log.open(QIODevice::ReadOnly)) return ttls;
  while (!log.atEnd()) {
    const QJsonObject entry = QJsonDocument::fromJson(log.readLine()).object();
    if (entry.value(QStringLiteral("proto")).toString() != QStringLiteral("slp")) continue;
    if (entry.value(QStringLiteral("dst")).toString() != kSlpGroup) continue;
    if (entry.value(QStringLiteral("t")).toDouble() < since) continue;
    ttls << entry.value(QStringLiteral("ttl")).toInt(-1);
  }
  return ttls;
}

double unix_now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The document, the real frame and the module, in the order they must go.
struct LanWindow {
  test::CurrentModule current{ResourceModule::open(QStringLiteral(QOLMAX_STAGE_DIR "/qolmarUS.rcc"))};
  ResourceModule* module = current.get();
  CQolmaxDoc document;
  std::unique_ptr<CMainFrame> frame;
  std::atomic<std::int64_t> library_returned{0};  // steady clock ns
  std::atomic<int> searches{0};

  LanWindow() {
    frame = std::make_unique<CMainFrame>(current.context(), document);
    CMainFrame::Hooks hooks = CMainFrame::library_hooks();
    auto search = hooks.search;
    hooks.search = [this, search](const devlib::SlpSearchOptions* o, const std::vector<std::string>& addresses,
                                  devlib::FoundDevice** l, devlib::SearchTally* t, const ops::HeardHandler& heard) {
      const devlib::ResultCode r = search(o, addresses, l, t, heard);
      library_returned = Clock::now().time_since_epoch().count();
      ++searches;
      return r;
    };
    // The first start's window; the user's own settings stay untouched.
    hooks.load_view_state = [] { return ViewState{}; };
    hooks.save_view_state = [](const ViewState&) {};
    frame->set_hooks(std::move(hooks));
    if (frame->create()) {
      frame->show();
      frame->initial_update();
    }
  }
  ~LanWindow() {
    frame.reset();
  }
  bool wait_for_searches(int n) {
    return QTest::qWaitFor([&] { return searches.load() >= n && !frame->search_worker_running(); },
                           kSearchTimeoutMs);
  }
  int row_of(CPrinterListView& list, const QString& mac) {
    const int mac_column = list.column_count() - 1;
    for (int row = 0; row < list.row_count(); ++row) {
      if (list.cell(row, mac_column) == mac) return row;
    }
    return -1;
  }
};

}  // namespace

class MainWindowLanTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (qEnvironmentVariableIsEmpty("QOLMAX_SIM_PID")) QSKIP("needs the simulated fleet of scripts/lan");
    devlib::kvt_lib_startup();
  }
  void cleanupTestCase() { devlib::kvt_lib_shutdown(); }

  // The first search lists the fleet in both families with the right
  // statuses; search again with hops 0 sends its multicast with TTL 1.
  void first_search_lists_the_fleet_then_hops_0_gives_ttl_1() {
    const double started = unix_now();
    LanWindow w;
    QVERIFY(w.module != nullptr);
    QVERIFY(w.wait_for_searches(1));
    CPrinterListView& list = *w.frame->list_view();

    struct Row {
      const char* mac;
      const char* name;  // column 0
      int status;
      const char* ipv4;
    };
    const Row v4[] = {
        {"02:80:92:20:00:01", "All-Methods", res::str::kStatusAnswers, "198.18.20.1"},
        {"02:80:92:20:00:02", "Old-With-Snmp", res::str::kStatusAnswers, "198.18.20.2"},
        {"02:80:92:20:00:04", "02:80:92:20:00:04", res::str::kStatusNoAnswer, "198.18.20.4"},
        {"02:80:92:20:00:05", "Shared-A", res::str::kStatusAddressShared, "198.18.20.5"},
        {"02:80:92:20:00:06", "Shared-B", res::str::kStatusAddressShared, "198.18.20.5"},
        {"02:80:92:20:00:08", "Sleeper", res::str::kStatusAnswers, "198.18.20.8"},
        {"02:80:92:20:00:09", "Slp-Only", res::str::kStatusAnswers, "198.18.20.9"},
    };
    QCOMPARE(list.column_count(), CPrinterListView::kIpv4Columns);
    QCOMPARE(list.row_count(), int(std::size(v4)));
    QCOMPARE(w.frame->status_text(), w.module->count_string(res::str::kStatusBarPrintersShown, 7));
    QCOMPARE(w.frame->active_pane(), CMainFrame::Pane::List);
    for (const Row& r : v4) {
      const int row = w.row_of(list, QLatin1String(r.mac));
      QVERIFY2(row >= 0, r.mac);
      QCOMPARE(list.cell(row, 0), QLatin1String(r.name));
      QCOMPARE(list.cell(row, 1), w.module->string(r.status));
      QCOMPARE(list.cell(row, 4), QLatin1String(r.ipv4));
    }

    // IPv6: the v1.0 printer without IPv6 settings has no row; the two
    // printers with IPv6 answer at their first answering candidate.
    QVERIFY(w.frame->tree_view()->leaf(AddressFamily::kIpv6) != nullptr);
    w.frame->tree_view()->setCurrentItem(w.frame->tree_view()->leaf(AddressFamily::kIpv6));
    QCOMPARE(list.column_count(), CPrinterListView::kIpv6Columns);
    QCOMPARE(list.row_count(), 6);
    QCOMPARE(w.row_of(list, QStringLiteral("02:80:92:20:00:02")), -1);
    for (const auto& [mac, address] : {std::pair{"02:80:92:20:00:01", "2001:db8::80:92ff:fe20:1"},
                                       std::pair{"02:80:92:20:00:09", "2001:db8::80:92ff:fe20:9"}}) {
      const int row = w.row_of(list, QLatin1String(mac));
      QVERIFY2(row >= 0, mac);
      QCOMPARE(list.cell(row, 1), w.module->string(res::str::kStatusAnswers));
      QCOMPARE(list.cell(row, 4), QLatin1String(address));
      QCOMPARE(list.cell(row, 6), w.module->string(res::str::kIpv6EnabledYes));
    }
    const int off = w.row_of(list, QStringLiteral("02:80:92:20:00:05"));
    QVERIFY(off >= 0);
    QCOMPARE(list.cell(off, 6), w.module->string(res::str::kIpv6EnabledNo));
    QCOMPARE(list.cell(off, 0), QStringLiteral("02:80:92:20:00:05"));

    // The first search's multicast went out with TTL 5.
    const QList<int> first = slp_multicast_ttls(started);
    QVERIFY(!first.isEmpty());
    for (int ttl : first) QCOMPARE(ttl, 5);

    w.frame->search_settings().hops = 0;
    const double again = unix_now();
    w.frame->command(res::cmd::kSearchAgain)->trigger();
    QVERIFY(w.frame->searching());
    QVERIFY(w.wait_for_searches(2));
    const QList<int> second = slp_multicast_ttls(again);
    QVERIFY(!second.isEmpty());
    for (int ttl : second) QCOMPARE(ttl, 1);
    QCOMPARE(list.row_count(), 6);  // the IPv6 view, filled again
  }

  // Close while the search is inside the library: the window is gone within
  // a second of the library's return.
  void close_during_search_ends_within_a_second() {
    LanWindow w;
    QVERIFY(QTest::qWaitFor([&] { return w.frame->library_busy(); }, 10000));
    QTest::qWait(1500);  // well inside the wake-up wait
    QVERIFY(w.frame->library_busy());
    const auto before = Clock::now();
    QVERIFY(w.frame->close());
    const auto closed = Clock::now();
    QVERIFY(!w.frame->isVisible());
    QVERIFY(!w.frame->search_worker_running());
    const Clock::time_point returned{Clock::duration(w.library_returned.load())};
    QVERIFY(returned >= before);
    QVERIFY2(closed - returned < std::chrono::seconds(1),
             qPrintable(QStringLiteral("closed %1 ms after the library returned")
                            .arg(std::chrono::duration_cast<std::chrono::milliseconds>(closed - returned).count())));
    QCOMPARE(w.frame->list_view()->row_count(), 0);
  }
};

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  MainWindowLanTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_lan_test.moc"
