// A search with a report of what it hears: one pass of the four listeners
// also runs during the wake-up wait and tells the report of every awake
// printer, and the passes after the wait tell it too; the search's result
// is the one it gives without the report.

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/find_collector.h"
#include "devlib/search/search.h"
#include "platform/silent_peer.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;

enum Method : unsigned { kV10 = 1, kV11 = 2, kSnmp = 4, kSlp = 8 };

struct FakePrinter {
  DeviceRecord record;
  unsigned methods = 0;
  bool awake = true;        // answers before the wake-up wait is over
  bool completes = true;    // answers the SLP completion
  bool leaves = false;      // unplugged during the wait: heard by the early look only
};

std::uint32_t ip(const DeviceRecord& r) { return reported_ipv4(r); }

FakePrinter fake(std::uint8_t id, unsigned methods, bool awake, const std::string& address = {}) {
  FakePrinter p;
  p.record.mac_address = {0x02, 0x80, 0x92, 0, 3, id};
  set_field_text(p.record.product_name, "Varda LP-3200");
  set_field_text(p.record.machine_name, "printer-" + std::to_string(id));
  set_field_text(p.record.ipv4_address, address.empty() ? "198.18.6." + std::to_string(id) : address);
  p.record.ipv6_enabled = kIpv6NotPresent;
  p.methods = methods;
  p.awake = awake;
  return p;
}

// A fleet the search hears through fake listeners that take their finds as
// the real ones do, so that the report sees what a real search would.
class Fleet {
 public:
  std::vector<FakePrinter> printers;
  std::atomic<bool> wait_over{false};
  std::atomic<int> listener_runs{0}, address_runs{0};
  // Whether the fake wait lets the early look's listeners end before it does.
  bool wait_for_early_look = false;

  SearchEnvironment env() {
    wait_over = false;
    listener_runs = 0;
    address_runs = 0;
    SearchEnvironment e;
    e.select_settings_file = [](const char*) { return rc::kSuccess; };
    e.settings_path = [] { return std::string("/nowhere/qolmax.ini"); };
    e.wakeup_start = [](std::uint32_t, const SlpSearchOptions*) {};
    e.wakeup_stop = [] {};
    e.wait = [this](std::uint16_t) {
      const auto until = std::chrono::steady_clock::now() + 10s;
      while (wait_for_early_look && listener_runs.load() < 4 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
      }
      wait_over = true;
    };
    e.listen_v10 = [this](FoundDevice** head, std::uint16_t) { hear(head, kV10); };
    e.listen_v11 = [this](FoundDevice** head, std::uint16_t) { hear(head, kV11); };
    e.listen_snmp = [this](FoundDevice** head, std::uint16_t) { hear(head, kSnmp); };
    e.listen_slp = [this](FoundDevice** head, const SlpSearchOptions*) { hear(head, kSlp); };
    e.listen_addresses = [this](FoundDevice**, std::uint16_t) { ++address_runs; };
    e.supported = [](const std::string&, const DeviceRecord& r) { return field_text(r.product_name) != "Other"; };
    e.complete_slp = slp_completions_of([this](DeviceRecord& r) {
      for (const FakePrinter& p : printers) {
        if (same_mac(p.record, r)) return p.completes ? rc::kSuccess : rc::kNoReply;
      }
      return rc::kNoReply;
    });
    e.checks = check_transport_of(
        [](const char* address, std::uint16_t, SnmpValueBlock&) {
          return std::string_view(address).ends_with("7") ? rc::kNoReply : rc::kSuccess;
        },
        [](const char*, std::uint16_t) { return rc::kNoReply; });
    return e;
  }

 private:
  void hear(FoundDevice** head, unsigned method) {
    FindCollector finds(head);
    const bool after_wait = wait_over.load();
    for (const FakePrinter& p : printers) {
      const bool answers = p.leaves ? !after_wait : (p.awake || after_wait);
      if ((p.methods & method) != 0 && answers) finds.offer(p.record, ip(p.record));
    }
    ++listener_runs;
  }
};

struct Told {
  DeviceRecord record;
  bool during_wait;
  std::thread::id thread;
};

class SearchEarlyLook : public ::testing::Test {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }

  Fleet fleet;
  std::mutex told_mutex;
  std::vector<Told> told;

  HeardReport recorder() {
    return [this](const DeviceRecord& r) {
      std::lock_guard lock(told_mutex);
      told.push_back({r, !fleet.wait_over.load(), std::this_thread::get_id()});
    };
  }
  std::set<std::string> told_names(bool during_wait_only) {
    std::set<std::string> out;
    for (const Told& t : told) {
      if (!during_wait_only || t.during_wait) out.emplace(field_text(t.record.machine_name));
    }
    return out;
  }
};

std::vector<DeviceRecord> records(const FoundList& list) {
  std::vector<DeviceRecord> out;
  for (const FoundDevice* n = list.head(); n != nullptr; n = n->next) out.push_back(n->record);
  return out;
}

TEST_F(SearchEarlyLook, AwakePrintersAreToldDuringTheWaitSleepingOnesAfterIt) {
  fleet.printers = {fake(1, kV11 | kSnmp, true), fake(2, kSlp, true), fake(3, kV10, false), fake(4, kSnmp, false)};
  fleet.printers[1].record.product_name = {};
  set_field_text(fleet.printers[1].record.product_name, "Other");  // heard, though never listed
  fleet.wait_for_early_look = true;
  SearchEnvironment e = fleet.env();
  e.heard = recorder();
  FoundList result;
  ASSERT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address()), rc::kSuccess);
  EXPECT_EQ(told_names(true), (std::set<std::string>{"printer-1", "printer-2"}));
  EXPECT_EQ(told_names(false), (std::set<std::string>{"printer-1", "printer-2", "printer-3", "printer-4"}));
  // Told with what the reply carried, on the search's own threads.
  for (const Told& t : told) {
    EXPECT_NE(t.thread, std::this_thread::get_id());
    if (field_text(t.record.machine_name) == "printer-1") {
      EXPECT_EQ(field_text(t.record.ipv4_address), "198.18.6.1");
    }
  }
  // The early look is one pass of the four listeners, the addresses are
  // asked by the passes only.
  EXPECT_EQ(fleet.listener_runs, 4 + 2 * 4);
  EXPECT_EQ(fleet.address_runs, 2);
}

TEST_F(SearchEarlyLook, WithoutAReportThereIsNoEarlyLook) {
  fleet.printers = {fake(1, kV11, true)};
  SearchEnvironment e = fleet.env();
  e.wait = [this](std::uint16_t) {
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(fleet.listener_runs, 0);
    fleet.wait_over = true;
  };
  FoundList result;
  ASSERT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address()), rc::kSuccess);
  EXPECT_EQ(fleet.listener_runs, 2 * 4);
  EXPECT_EQ(result.count(), 1);
}

// Random fleets of awake and sleeping printers over every method, with
// unsupported models, shared addresses, silent SLP completions and printers
// gone before the passes: the result and the tally are the same with the
// early look as without it.
TEST_F(SearchEarlyLook, SameResultAndTallyAsWithoutTheEarlyLookOnRandomFleets) {
  std::mt19937 rng(20261215);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    fleet.printers.clear();
    const int count = 1 + static_cast<int>(rng() % 40);
    for (int i = 0; i < count; ++i) {
      const std::string address = rng() % 5 == 0 ? "198.18.7." + std::to_string(rng() % 4) : std::string();
      FakePrinter p = fake(static_cast<std::uint8_t>(i), 1 + rng() % 15, rng() % 3 != 0, address);
      if (rng() % 6 == 0) set_field_text(p.record.product_name, "Other");
      p.completes = rng() % 4 != 0;
      p.leaves = rng() % 7 == 0;
      fleet.printers.push_back(p);
    }
    std::vector<std::vector<DeviceRecord>> lists;
    std::vector<std::uint32_t> heard;
    for (const bool early : {false, true}) {
      fleet.wait_for_early_look = early;
      SearchEnvironment e = fleet.env();
      if (early) e.heard = recorder();
      SearchTally tally;
      FoundList result;
      ASSERT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address(), &tally), rc::kSuccess);
      lists.push_back(records(result));
      heard.push_back(tally.heard);
    }
    EXPECT_EQ(lists[0], lists[1]);
    EXPECT_EQ(heard[0], heard[1]);
  }
}

TEST_F(SearchEarlyLook, CancelDuringTheWaitEndsTheEarlyLookWithNoResult) {
  SearchEnvironment e = fleet.env();
  e.heard = recorder();
  std::atomic<int> started{0};
  e.listen_snmp = [&started](FoundDevice**, std::uint16_t) {
    ++started;
    while (!cancel_requested()) std::this_thread::sleep_for(1ms);
  };
  e.wait = [&started](std::uint16_t) {
    while (started.load() == 0) std::this_thread::sleep_for(1ms);
    request_cancel();
  };
  FoundList result;
  EXPECT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address()), rc::kSearchCancelled);
  EXPECT_EQ(result.head(), nullptr);
  EXPECT_EQ(started, 1);
}

TEST_F(SearchEarlyLook, EarlyLookStillRunningAfterThePassLimitGives700) {
  SearchEnvironment e = fleet.env();
  e.heard = recorder();
  e.pass_time_limit = 100ms;
  std::atomic<int> started{0};
  e.listen_v10 = [&started](FoundDevice**, std::uint16_t) {
    ++started;
    while (!cancel_requested()) std::this_thread::sleep_for(1ms);
  };
  FoundList result;
  EXPECT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address()), rc::kThreadsStillRunning);
  EXPECT_EQ(result.head(), nullptr);
  EXPECT_EQ(started, 1);  // no pass after it
}

// A large fleet keeps the early look's listeners hearing, and each would
// wait a reply wait of silence after the last reply: the look must end with
// the wake-up wait all the same, or the passes start late by that much.
TEST_F(SearchEarlyLook, TheEarlyLookEndsWhenTheWakeUpWaitEnds) {
  SearchEnvironment e = fleet.env();
  e.heard = recorder();
  test::SilentPeer peer;
  std::atomic<int> look_receives{0};
  std::atomic<ResultCode> look_result{0};
  // The early look is the only listener running during the wait; its receive
  // would last 20 s.
  e.listen_snmp = [&](FoundDevice**, std::uint16_t) {
    if (fleet.wait_over.load()) return;
    ++look_receives;
    std::array<std::uint8_t, 16> buffer{};
    look_result = udp_receive(peer.fd(), 20, buffer.data(), buffer.size());
  };
  e.wait = [&](std::uint16_t) {
    while (look_receives.load() == 0) std::this_thread::sleep_for(1ms);
    fleet.wait_over = true;
  };
  const auto start = std::chrono::steady_clock::now();
  FoundList result;
  ASSERT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address()), rc::kSuccess);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "the passes waited for the early look's receive";
  EXPECT_EQ(look_result.load(), rc::kNoReply);
  EXPECT_FALSE(cancel_requested()) << "ending the look is no cancel of the search";
}

}  // namespace
}  // namespace devlib
