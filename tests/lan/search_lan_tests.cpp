// The whole search against the simulated fleet of fleets/search_fleet.json,
// run in the client namespace of scripts/lan: kvt_lib_search called
// directly, its list checked printer by printer, the simulator's request log
// read where the test must know what was (not) asked.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/library.h"
#include "devlib/search/search.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;

constexpr std::uint16_t kWakeWait = 3;
constexpr std::uint16_t kReplyWait = 1;

struct SearchOutcome {
  ResultCode result = 0;
  std::map<std::string, DeviceRecord> by_name;
  int count = 0;
};

SearchOutcome run_search(std::int32_t passes) {
  SearchOutcome outcome;
  const SlpSearchOptions slp{6, 1};
  FoundList list;
  outcome.result = kvt_lib_search("qolmax.ini", passes, kWakeWait, kReplyWait, &slp, list.head_address());
  for (const FoundDevice* n = list.head(); n != nullptr; n = n->next) {
    outcome.by_name[std::string(field_text(n->record.machine_name))] = n->record;
    ++outcome.count;
  }
  return outcome;
}

bool have_simulator() {
  const char* pid = std::getenv("QOLMAX_SIM_PID");
  return pid != nullptr && pid[0] != '\0';
}

// Requests the simulator logged for one destination address and protocol.
int logged_requests(const std::string& proto, const std::string& dst) {
  std::ifstream log(std::getenv("QOLMAX_SIM_LOG"));
  int count = 0;
  for (std::string line; std::getline(log, line);) {
    const auto entry = nlohmann::json::parse(line, nullptr, false);
    if (!entry.is_discarded() && entry.value("proto", "") == proto && entry.value("dst", "") == dst) ++count;
  }
  return count;
}

class SearchFleet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (have_simulator()) outcome_ = new SearchOutcome(run_search(2));
  }
  static void TearDownTestSuite() {
    delete outcome_;
    outcome_ = nullptr;
  }
  void SetUp() override {
    if (outcome_ == nullptr) GTEST_SKIP() << "needs the simulated fleet";
    ASSERT_EQ(outcome_->result, rc::kSuccess);
  }
  static const DeviceRecord* printer(const std::string& name) {
    const auto it = outcome_->by_name.find(name);
    return it == outcome_->by_name.end() ? nullptr : &it->second;
  }
  static SearchOutcome* outcome_;
};
SearchOutcome* SearchFleet::outcome_ = nullptr;

TEST_F(SearchFleet, ExactlyTheExpectedPrintersAreListed) {
  for (const char* name : {"All-Methods", "Old-With-Snmp", "Slp-Silent-Snmp", "Shared-A", "Shared-B", "Sleeper",
                           "Slp-Only"}) {
    EXPECT_NE(printer(name), nullptr) << name;
  }
  EXPECT_EQ(printer("Old-No-Snmp"), nullptr) << "a v1.0 find without SNMP must be dropped";
  EXPECT_EQ(printer("Unsupported"), nullptr) << "an unsupported model must never be listed";
  EXPECT_EQ(outcome_->count, 7);
}

// A v1.1 reply of a printer without IPv6 says IPv6 is off (2); only a v1.0
// find has no IPv6 part at all (3).
struct Expect {
  const char* name;
  std::uint32_t found_by;
  std::uint8_t address_status;
  std::uint8_t ipv6_enabled;
  const char* ipv4;
};

TEST_F(SearchFleet, EachPrinterCarriesItsMethodAndAddressStatus) {
  const Expect table[] = {
      {"All-Methods", kFoundByP33717v11, kReachAnswers, kSwitchOn, "198.18.20.1"},
      {"Old-With-Snmp", kFoundByP33717v10, kReachAnswers, kIpv6NotPresent, "198.18.20.2"},
      {"Slp-Silent-Snmp", kFoundByCompletionSilent, kReachSlpSilent, 0, "198.18.20.4"},
      {"Shared-A", kFoundByP33717v11, kReachDuplicate, kSwitchOff, "198.18.20.5"},
      {"Shared-B", kFoundByP33717v11, kReachDuplicate, kSwitchOff, "198.18.20.5"},
      {"Sleeper", kFoundByP33717v11, kReachAnswers, kSwitchOff, "198.18.20.8"},
      {"Slp-Only", kFoundBySlp, kReachAnswers, kSwitchOn, "198.18.20.9"},
  };
  for (const Expect& e : table) {
    SCOPED_TRACE(e.name);
    const DeviceRecord* r = printer(e.name);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->found_by, e.found_by);
    EXPECT_EQ(r->address_status, e.address_status);
    EXPECT_EQ(r->ipv6_enabled, e.ipv6_enabled);
    EXPECT_EQ(field_text(r->ipv4_address), e.ipv4);
  }
}

TEST_F(SearchFleet, AnsweredPrinterTakesGatewayAndMaskFromItsReply) {
  const DeviceRecord* r = printer("All-Methods");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(field_text(r->default_gateway), "198.18.0.1");
  EXPECT_EQ(field_text(r->subnet_mask), "255.254.0.0");
}

TEST_F(SearchFleet, Ipv6AccessAddressIsTheFirstCandidateThatAnswers) {
  const DeviceRecord* all = printer("All-Methods");
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->ipv6_reach, kReachAnswers);
  EXPECT_EQ(field_text(all->ipv6_access_address), "2001:db8::80:92ff:fe20:1");
  EXPECT_EQ(all->ipv6_auto_flag, 5);
  const DeviceRecord* slp = printer("Slp-Only");
  ASSERT_NE(slp, nullptr);
  EXPECT_EQ(slp->ipv6_reach, kReachAnswers);
  EXPECT_EQ(field_text(slp->ipv6_access_address), "2001:db8::80:92ff:fe20:9");
}

TEST_F(SearchFleet, SilentSlpCompletionIsNotAskedAgain) {
  // The kind check alone: neither the rest of the completion nor the IPv4
  // check may go to a printer whose completion was silent.
  EXPECT_EQ(logged_requests("snmp", "198.18.20.4"), 1);
}

// The search told of printers as they are heard: every printer that answers
// is told (the unsupported model and the v1.0 one without SNMP too, before
// the filter), the awake ones during the wake-up wait, and the list is the
// one the search gives without being told.
TEST_F(SearchFleet, HeardSearchTellsEveryPrinterAndListsTheSame) {
  std::mutex mutex;
  std::map<int, bool> told;  // last MAC byte: told during the wake-up wait (a v1.0 reply has no name)
  const auto start = std::chrono::steady_clock::now();
  const HeardReport report = [&](const DeviceRecord& r) {
    const bool early = std::chrono::steady_clock::now() - start < std::chrono::seconds(kWakeWait);
    std::lock_guard lock(mutex);
    told.emplace(r.mac_address[5], early);
  };
  const SlpSearchOptions slp{6, 1};
  FoundList list;
  ASSERT_EQ(kvt_lib_search_heard("qolmax.ini", 2, kWakeWait, kReplyWait, &slp, nullptr, 0, list.head_address(),
                                 nullptr, report),
            rc::kSuccess);
  // 02:80:92:20:00:01 All-Methods to :09 Slp-Only, every one of the fleet.
  for (int mac = 1; mac <= 9; ++mac) EXPECT_EQ(told.count(mac), 1u) << mac;
  EXPECT_TRUE(told[1]) << "an awake printer is told during the wake-up wait";
  int count = 0;
  for (const FoundDevice* n = list.head(); n != nullptr; n = n->next, ++count) {
    const std::string name(field_text(n->record.machine_name));
    SCOPED_TRACE(name);
    const DeviceRecord* before = printer(name);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(n->record.found_by, before->found_by);
    EXPECT_EQ(n->record.address_status, before->address_status);
    EXPECT_EQ(n->record.ipv6_reach, before->ipv6_reach);
    EXPECT_EQ(field_text(n->record.ipv4_address), field_text(before->ipv4_address));
    EXPECT_EQ(field_text(n->record.ipv6_access_address), field_text(before->ipv6_access_address));
  }
  EXPECT_EQ(count, outcome_->count);
}

TEST(SearchArguments, PassCountZeroRefusedAndResultUntouched) {
  FoundDevice marker;
  FoundDevice* result = &marker;
  EXPECT_EQ(kvt_lib_search("qolmax.ini", 0, kWakeWait, kReplyWait, nullptr, &result), rc::kInvalidArgument);
  EXPECT_EQ(result, &marker);
}

TEST(SearchArguments, SettingsFileOtherThanTheTwoKnownRefused) {
  FoundList list;
  EXPECT_EQ(kvt_lib_search("../etc/passwd", 1, kWakeWait, kReplyWait, nullptr, list.head_address()),
            rc::kSettingsFileRejected);
  EXPECT_EQ(list.head(), nullptr);
}

// Also while the early look's listeners are waiting for replies.
TEST(SearchCancel, CancelDuringWakeupWaitReturnsAtOnce) {
  for (const bool told : {false, true}) {
    SCOPED_TRACE(told);
    const SlpSearchOptions slp{6, 1};
    FoundList list;
    ResultCode result = 0;
    std::chrono::steady_clock::time_point ended;
    const HeardReport report = [](const DeviceRecord&) {};
    std::thread search([&] {
      result = kvt_lib_search_heard("qolmax.ini", 2, 10, 30, &slp, nullptr, 0, list.head_address(), nullptr,
                                    told ? report : HeardReport{});
      ended = std::chrono::steady_clock::now();
    });
    std::this_thread::sleep_for(1s);
    const auto cancelled = std::chrono::steady_clock::now();
    kvt_lib_cancel();
    search.join();
    EXPECT_EQ(result, rc::kSearchCancelled);
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_LT(ended - cancelled, 500ms);
    clear_cancel();
  }
}

TEST(SearchEmptyNetwork, NoPrinterIsSuccessWithEmptyList) {
  if (have_simulator()) GTEST_SKIP() << "only on a LAN without printers";
  FoundList list;
  const SlpSearchOptions slp{6, 1};
  EXPECT_EQ(kvt_lib_search("qolmax.ini", 1, kWakeWait, kReplyWait, &slp, list.head_address()), rc::kSuccess);
  EXPECT_EQ(list.head(), nullptr);
}

}  // namespace
}  // namespace devlib

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  devlib::kvt_lib_startup();
  const int status = RUN_ALL_TESTS();
  devlib::kvt_lib_shutdown();
  return status;
}
