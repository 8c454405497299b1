#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "devlib/core/cancel_flag.h"
#include "devlib/search/search.h"

#include <arpa/inet.h>

namespace devlib {
namespace {

using namespace std::chrono_literals;

DeviceRecord printer(std::uint8_t mac) {
  DeviceRecord r;
  r.mac_address = {0x02, 0x80, 0x92, 0, 2, mac};
  set_field_text(r.product_name, "Varda LP-3200");
  set_field_text(r.ipv4_address, "198.18.5.1");
  r.ipv6_enabled = kIpv6NotPresent;
  return r;
}

// A search environment that sends nothing: counts what the search did.
class SearchRun : public ::testing::Test {
 protected:
  std::atomic<int> wakeups_started{0}, wakeups_stopped{0}, listener_runs{0};
  std::atomic<std::uint32_t> period{0};
  std::atomic<int> waited{-1};
  bool v11_finds = false;

  SearchEnvironment env() {
    SearchEnvironment e;
    e.select_settings_file = [](const char* name) {
      return name != nullptr && std::string_view(name) == "qolmax.ini" ? rc::kSuccess : rc::kSettingsFileRejected;
    };
    e.settings_path = [] { return std::string("/nowhere/qolmax.ini"); };
    e.wakeup_start = [this](std::uint32_t p, const SlpSearchOptions*) {
      period = p;
      ++wakeups_started;
    };
    e.wakeup_stop = [this] { ++wakeups_stopped; };
    e.wait = [this](std::uint16_t s) { waited = s; };
    const auto nothing = [this](FoundDevice**, std::uint16_t) { ++listener_runs; };
    e.listen_v10 = nothing;
    e.listen_snmp = nothing;
    e.listen_v11 = [this](FoundDevice** head, std::uint16_t) {
      ++listener_runs;
      if (v11_finds) found_list_append_unique(head, printer(1));
    };
    e.listen_slp = [this](FoundDevice**, const SlpSearchOptions*) { ++listener_runs; };
    e.supported = [](const std::string&, const DeviceRecord&) { return true; };
    e.complete_slp = slp_completions_of([](DeviceRecord&) { return rc::kSuccess; });
    e.checks = check_transport_of([](const char*, std::uint16_t, SnmpValueBlock&) { return rc::kSuccess; },
                                  [](const char*, std::uint16_t) { return rc::kNoReply; });
    return e;
  }
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }
};

TEST_F(SearchRun, PassCountBelowOneRefusedAndResultUntouched) {
  for (const std::int32_t passes : {0, -1}) {
    FoundDevice marker;
    FoundDevice* result = &marker;
    EXPECT_EQ(search_with(env(), "qolmax.ini", passes, 10, 3, nullptr, &result), rc::kInvalidArgument);
    EXPECT_EQ(result, &marker);
  }
  EXPECT_EQ(wakeups_started, 0);
  EXPECT_EQ(listener_runs, 0);
}

TEST_F(SearchRun, SettingsFileRefusedBeforeAnyWakeup) {
  FoundList result;
  EXPECT_EQ(search_with(env(), "other.ini", 2, 10, 3, nullptr, result.head_address()), rc::kSettingsFileRejected);
  EXPECT_EQ(wakeups_started, 0);
}

TEST_F(SearchRun, NoPrinterIsSuccessWithEmptyListAndWakeupStopped) {
  FoundList result;
  EXPECT_EQ(search_with(env(), "qolmax.ini", 3, 10, 3, nullptr, result.head_address()), rc::kSuccess);
  EXPECT_EQ(result.head(), nullptr);
  EXPECT_EQ(listener_runs, 12);  // four listeners per pass
  EXPECT_EQ(wakeups_started, 1);
  EXPECT_EQ(wakeups_stopped, 1);
  EXPECT_EQ(period, 8u);
  EXPECT_EQ(waited, 10);
}

TEST_F(SearchRun, WakeupPeriodNeverBelowOneSecond) {
  const std::pair<std::uint16_t, std::uint32_t> cases[] = {{0, 1}, {2, 1}, {3, 1}, {4, 2}, {10, 8}, {65535, 65533}};
  for (const auto& [wait, expect] : cases) EXPECT_EQ(wakeup_period_for(wait), expect) << wait;
}

TEST_F(SearchRun, CancelDuringWakeupWaitEndsBeforeListening) {
  SearchEnvironment e = env();
  e.wait = [](std::uint16_t) { request_cancel(); };
  v11_finds = true;
  FoundList result;
  EXPECT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address()), rc::kSearchCancelled);
  EXPECT_EQ(result.head(), nullptr);
  EXPECT_EQ(listener_runs, 0);
  EXPECT_EQ(wakeups_stopped, 1);
}

TEST_F(SearchRun, ListenerStillRunningAfterTheLimitGives700AndNoResult) {
  SearchEnvironment e = env();
  e.pass_time_limit = 100ms;
  v11_finds = true;
  // The SNMP listener only stops when the search cancels it.
  e.listen_snmp = [](FoundDevice**, std::uint16_t) {
    while (!cancel_requested()) std::this_thread::sleep_for(5ms);
  };
  FoundList result;
  EXPECT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address()), rc::kThreadsStillRunning);
  EXPECT_EQ(result.head(), nullptr);
  EXPECT_EQ(wakeups_stopped, 1);
}

TEST_F(SearchRun, FindsAreMergedAndChecked) {
  v11_finds = true;
  FoundList result;
  ASSERT_EQ(search_with(env(), "qolmax.ini", 2, 10, 3, nullptr, result.head_address()), rc::kSuccess);
  ASSERT_EQ(result.count(), 1);
  EXPECT_EQ(result.head()->record.found_by, kFoundByP33717v11);
  EXPECT_EQ(result.head()->record.address_status, kReachAnswers);
}

// The tally tells "nothing was heard" (a firewall's silence) from "heard,
// but nothing listed" (models the supported list does not name).
TEST_F(SearchRun, TallyCountsWhatTheMethodsHeardBeforeTheModelFilter) {
  struct Case {
    const char* what;
    bool finds;
    bool supported;
    std::uint32_t heard;
    int listed;
  };
  const Case cases[] = {
      {"silence", false, false, 0, 0},
      {"heard, model not supported", true, false, 1, 0},
      {"heard and listed", true, true, 1, 1},
  };
  for (const Case& c : cases) {
    v11_finds = c.finds;
    SearchEnvironment e = env();
    e.supported = [&c](const std::string&, const DeviceRecord&) { return c.supported; };
    SearchTally tally{99};
    FoundList result;
    ASSERT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address(), &tally), rc::kSuccess)
        << c.what;
    EXPECT_EQ(tally.heard, c.heard) << c.what;
    EXPECT_EQ(result.count(), c.listed) << c.what;
  }
}

TEST_F(SearchRun, TallyZeroWhenTheSearchEndsBeforeListening) {
  SearchEnvironment e = env();
  e.wait = [](std::uint16_t) { request_cancel(); };
  v11_finds = true;
  SearchTally tally{7};
  FoundList result;
  EXPECT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address(), &tally), rc::kSearchCancelled);
  EXPECT_EQ(tally.heard, 0u);
}

// The addresses the user gave are asked in every pass beside the four
// listeners; what answers there joins the SNMP finds by MAC, so a printer the
// broadcast also heard is listed once, and one only an address reached is
// listed as such and checked like any other.
TEST_F(SearchRun, AddressedFindsJoinTheSearchByMac) {
  struct Case {
    const char* what;
    bool broadcast_hears_it;
    std::uint32_t found_by;
  };
  const Case cases[] = {
      {"beyond the broadcasts", false, kFoundBySnmpAddress},
      {"also heard by the broadcasts", true, kFoundByP33717v11},
  };
  for (const Case& c : cases) {
    listener_runs = 0;
    v11_finds = c.broadcast_hears_it;
    std::atomic<int> address_runs{0};
    SearchEnvironment e = env();
    e.listen_addresses = [&](FoundDevice** head, std::uint16_t wait) {
      EXPECT_EQ(wait, 3);
      ++address_runs;
      found_list_append_unique(head, printer(1));
    };
    if (c.broadcast_hears_it) {
      e.listen_snmp = [this](FoundDevice** head, std::uint16_t) {
        ++listener_runs;
        found_list_append_unique(head, printer(1));
      };
    }
    SearchTally tally;
    FoundList result;
    ASSERT_EQ(search_with(e, "qolmax.ini", 2, 10, 3, nullptr, result.head_address(), &tally), rc::kSuccess) << c.what;
    EXPECT_EQ(address_runs, 2) << c.what;
    EXPECT_EQ(listener_runs, 8) << c.what;
    ASSERT_EQ(result.count(), 1) << c.what;
    EXPECT_EQ(result.head()->record.found_by, c.found_by) << c.what;
    EXPECT_EQ(result.head()->record.address_status, kReachAnswers) << c.what;
    EXPECT_GE(tally.heard, 1u) << c.what;
  }
}

// A printer behind a router is on no link of this computer, so the requests
// after listening would not go to it; the address the user gave may be asked,
// an address nobody gave stays refused.
TEST_F(SearchRun, AddressedFindOffEveryLinkIsCompletedOnlyWhenItsAddressWasGiven) {
  for (const bool given : {true, false}) {
    std::atomic<int> completions{0};
    SearchEnvironment e = env();
    e.target_scope = [] { return TargetScope::of_interfaces(InterfaceListing{}); };
    e.listen_addresses = [](FoundDevice** head, std::uint16_t) { found_list_append_unique(head, printer(1)); };
    e.asked_ipv4 = [given](std::uint32_t ipv4) { return given && ipv4 == htonl(0xC6120501); };  // 198.18.5.1
    e.complete_slp = slp_completions_of([&](DeviceRecord&) {
      ++completions;
      return rc::kSuccess;
    });
    FoundList result;
    ASSERT_EQ(search_with(e, "qolmax.ini", 1, 10, 3, nullptr, result.head_address()), rc::kSuccess) << given;
    EXPECT_EQ(completions, given ? 1 : 0) << given;
    ASSERT_EQ(result.count(), given ? 1 : 0) << given;
    if (given) {
      EXPECT_EQ(result.head()->record.found_by, kFoundBySnmpAddress);
      EXPECT_EQ(result.head()->record.address_status, kReachAnswers);
    }
  }
}

TEST(SearchAddressed, TextsThatAreNoAddressesSendNothing) {
  const char* bad[] = {"198.18.0.0/16"};
  const char* none[] = {nullptr};
  FoundList result;
  EXPECT_EQ(kvt_lib_search_addressed("qolmax.ini", 2, 3, 1, nullptr, bad, 1, result.head_address(), nullptr),
            rc::kInvalidArgument);
  EXPECT_EQ(kvt_lib_search_addressed("qolmax.ini", 2, 3, 1, nullptr, none, 1, result.head_address(), nullptr),
            rc::kInvalidArgument);
  EXPECT_EQ(kvt_lib_search_addressed("qolmax.ini", 2, 3, 1, nullptr, nullptr, 2, result.head_address(), nullptr),
            rc::kInvalidArgument);
  EXPECT_EQ(result.head(), nullptr);
}

}  // namespace
}  // namespace devlib
