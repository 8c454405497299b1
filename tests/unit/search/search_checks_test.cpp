#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/search/search_checks.h"

namespace devlib {
namespace {

// Answers for the addresses in `answering`; counts every request and the
// most requests ever in flight at once.
class FakePrinters {
 public:
  std::set<std::string> answering;
  std::chrono::milliseconds delay{0};
  int cancel_after = -1;  // request_cancel() once this many requests were made

  CheckTransport transport() {
    return check_transport_of(
        [this](const char* address, std::uint16_t, SnmpValueBlock& block) {
          if (!request(address)) return rc::kNoReply;
          set_field_text(block.default_gateway, "198.18.0.1");
          set_field_text(block.subnet_mask, "255.254.0.0");
          return rc::kSuccess;
        },
        [this](const char* address, std::uint16_t) { return request(address) ? rc::kSuccess : rc::kNoReply; });
  }
  std::vector<std::string> asked() {
    std::lock_guard lock(mutex_);
    return asked_;
  }
  int most_in_flight() const { return most_in_flight_.load(); }

 private:
  bool request(const char* address) {
    const int now = ++in_flight_;
    int seen = most_in_flight_.load();
    while (now > seen && !most_in_flight_.compare_exchange_weak(seen, now)) {
    }
    std::size_t made = 0;
    {
      std::lock_guard lock(mutex_);
      asked_.emplace_back(address);
      made = asked_.size();
    }
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    if (cancel_after >= 0 && made >= static_cast<std::size_t>(cancel_after)) request_cancel();
    --in_flight_;
    return answering.count(address) != 0;
  }
  std::mutex mutex_;
  std::vector<std::string> asked_;
  std::atomic<int> in_flight_{0};
  std::atomic<int> most_in_flight_{0};
};

DeviceRecord v4(std::uint8_t mac, const char* address, std::uint8_t status = 0) {
  DeviceRecord r;
  r.mac_address = {0x02, 0x80, 0x92, 0, 1, mac};
  set_field_text(r.ipv4_address, address);
  r.address_status = status;
  r.ipv6_enabled = kIpv6NotPresent;
  return r;
}

FoundList list_of(const std::vector<DeviceRecord>& records) {
  FoundList list;
  for (const auto& r : records) found_list_append_unique(list.head_address(), r);
  return list;
}

std::vector<DeviceRecord> records(const FoundList& list) {
  std::vector<DeviceRecord> out;
  for (const FoundDevice* n = list.head(); n != nullptr; n = n->next) out.push_back(n->record);
  return out;
}

class SearchChecks : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }
  FakePrinters printers;
};

struct Ipv4Case {
  const char* name;
  std::vector<DeviceRecord> nodes;
  std::set<std::string> answering;
  std::vector<std::uint8_t> expect_status;
  std::vector<std::string> expect_asked;  // sorted
};

const std::vector<Ipv4Case>& ipv4_cases() {
  static const std::vector<Ipv4Case> cases{
      {"unique_answers_and_silent", {v4(1, "198.18.1.1"), v4(2, "198.18.1.2")}, {"198.18.1.1"}, {2, 0},
       {"198.18.1.1", "198.18.1.2"}},
      {"two_on_one_address_both_marked", {v4(1, "198.18.1.1"), v4(2, "198.18.1.1")}, {"198.18.1.1"}, {1, 1},
       {"198.18.1.1"}},
      {"silent_node_then_same_address", {v4(1, "198.18.1.1"), v4(2, "198.18.1.1")}, {}, {0, 0},
       {"198.18.1.1", "198.18.1.1"}},
      {"slp_silent_not_asked_but_marked_as_later", {v4(1, "198.18.1.1"), v4(2, "198.18.1.1", kReachSlpSilent)},
       {"198.18.1.1"}, {1, 1}, {"198.18.1.1"}},
      {"slp_silent_earlier_stays", {v4(1, "198.18.1.1", kReachSlpSilent), v4(2, "198.18.1.1")}, {"198.18.1.1"},
       {kReachSlpSilent, 2}, {"198.18.1.1"}},
      {"three_on_one_address_interleaved",
       {v4(1, "198.18.1.1"), v4(2, "198.18.1.2"), v4(3, "198.18.1.1"), v4(4, "198.18.1.1")},
       {"198.18.1.1", "198.18.1.2"}, {1, 2, 1, 1}, {"198.18.1.1", "198.18.1.2"}},
  };
  return cases;
}

TEST_P(SearchChecks, Ipv4StatusesAndDuplicates) {
  for (const Ipv4Case& c : ipv4_cases()) {
    SCOPED_TRACE(c.name);
    FakePrinters fake;
    fake.answering = c.answering;
    FoundList list = list_of(c.nodes);
    ASSERT_EQ(search_ipv4_check(list.head(), 1, fake.transport(), GetParam()), rc::kSuccess);
    std::vector<std::uint8_t> status;
    for (const auto& r : records(list)) {
      status.push_back(r.address_status);
      // Only a printer alone on an address that answered takes the answer.
      EXPECT_EQ(field_text(r.subnet_mask), r.address_status == kReachAnswers ? "255.254.0.0" : "");
      EXPECT_EQ(field_text(r.default_gateway), r.address_status == kReachAnswers ? "198.18.0.1" : "");
    }
    EXPECT_EQ(status, c.expect_status);
    auto asked = fake.asked();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, c.expect_asked);
  }
}

DeviceRecord v6(std::uint8_t mac, std::uint8_t enabled) {
  DeviceRecord r = v4(mac, "198.18.1.1");
  r.ipv6_enabled = enabled;
  r.ipv6_stateless_enabled = kSwitchOn;
  r.dhcpv6_enabled = kSwitchOn;
  r.ipv6_manual_enabled = kSwitchOn;
  for (std::size_t i = 0; i < kStatelessAddressCount; ++i) {
    set_field_text(r.ipv6_stateless_addresses[i], "2001:db8::" + std::to_string(mac) + ":" + std::to_string(i + 1));
  }
  set_field_text(r.dhcpv6_address, "2001:db8::" + std::to_string(mac) + ":d");
  set_field_text(r.ipv6_manual_address, "2001:db8::" + std::to_string(mac) + ":f");
  set_field_text(r.ipv6_link_local_address, "fe80::" + std::to_string(mac) + "%lo");
  return r;
}

struct ChoiceCase {
  const char* name;
  std::uint8_t stateless, dhcpv6, manual;
  std::set<std::string> answering;
  ResultCode expect;
  const char* expect_address;
  std::int16_t expect_auto_flag;
};

TEST_P(SearchChecks, Ipv6AddressChoiceTakesFirstAnsweringCandidateInOrder) {
  const std::vector<ChoiceCase> cases{
      {"third_stateless", 1, 1, 1, {"2001:db8::7:3", "2001:db8::7:d", "2001:db8::7:f"}, 1, "2001:db8::7:3", 5},
      {"dhcpv6_before_manual", 1, 1, 1, {"2001:db8::7:d", "2001:db8::7:f"}, 1, "2001:db8::7:d", 5},
      {"stateless_off_skipped", 2, 1, 1, {"2001:db8::7:1", "2001:db8::7:f"}, 1, "2001:db8::7:f", 0},
      {"manual_clears_auto_flag", 1, 1, 1, {"2001:db8::7:f", "fe80::7%lo"}, 1, "2001:db8::7:f", 0},
      {"manual_off_link_local", 1, 1, 2, {"2001:db8::7:f", "fe80::7%lo"}, 1, "fe80::7%lo", 5},
      {"none_answers", 1, 1, 1, {}, 0, "", 5},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    DeviceRecord r = v6(7, kSwitchOn);
    r.ipv6_stateless_enabled = c.stateless;
    r.dhcpv6_enabled = c.dhcpv6;
    r.ipv6_manual_enabled = c.manual;
    FakePrinters fake;
    fake.answering = c.answering;
    EXPECT_EQ(search_choose_ipv6_address(r, 1, fake.transport()), c.expect);
    EXPECT_EQ(field_text(r.ipv6_access_address), c.expect_address);
    EXPECT_EQ(r.ipv6_auto_flag, c.expect_auto_flag);
  }
}

TEST_P(SearchChecks, Ipv6UnspecifiedAndEmptyCandidatesAreNeverSent) {
  DeviceRecord r = v6(3, kSwitchOn);
  set_field_text(r.ipv6_stateless_addresses[0], "::");
  set_field_text(r.ipv6_stateless_addresses[1], "");
  FakePrinters fake;
  fake.answering = {"::"};
  EXPECT_EQ(search_choose_ipv6_address(r, 1, fake.transport()), rc::kNoCandidateAnswered);
  for (const auto& a : fake.asked()) EXPECT_TRUE(a != "::" && !a.empty()) << a;
  EXPECT_EQ(fake.asked().size(), 7u);  // four usable stateless, DHCPv6, manual, link-local
}

// A link-local candidate needs the interface the printer was heard on;
// without one it is not asked through whichever interface comes first.
TEST_P(SearchChecks, ALinkLocalCandidateWithoutItsInterfaceIsSkipped) {
  const struct {
    const char* what;
    const char* link_local;
    const char* heard_on;
    const char* asked;  // the link-local text asked, "" none
  } cases[] = {
      {"heard on an interface", "fe80::7", "lo", "fe80::7%lo"},
      {"heard on none", "fe80::7", "", ""},
      {"its own zone", "fe80::7%lo", "", "fe80::7%lo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeviceRecord r = v6(7, kSwitchOn);
    r.ipv6_stateless_enabled = kSwitchOff;
    r.dhcpv6_enabled = kSwitchOff;
    r.ipv6_manual_enabled = kSwitchOff;
    set_field_text(r.ipv6_link_local_address, c.link_local);
    set_field_text(r.heard_on, c.heard_on);
    FakePrinters fake;
    fake.answering = {"fe80::7%lo"};
    search_choose_ipv6_address(r, 1, fake.transport());
    std::vector<std::string> expected;
    if (c.asked[0] != '\0') expected.push_back(c.asked);
    EXPECT_EQ(fake.asked(), expected);
  }
}

TEST_P(SearchChecks, Ipv6CheckSetsReachOnlyWhereIpv6IsOnOrUnread) {
  FakePrinters fake;
  fake.answering = {"2001:db8::1:1", "2001:db8::2:1", "2001:db8::5:1"};
  FoundList list = list_of({v6(1, kSwitchOn), v6(2, kSwitchOff), v6(3, kIpv6NotPresent), v6(4, 0), v6(5, kSwitchOn),
                            v6(6, kSwitchOn)});
  for (FoundDevice* n = list.head(); n != nullptr; n = n->next) n->record.ipv6_reach = 9;
  ASSERT_EQ(search_ipv6_check(list.head(), 1, fake.transport(), GetParam()), rc::kSuccess);
  std::vector<std::uint8_t> reach;
  for (const auto& r : records(list)) reach.push_back(r.ipv6_reach);
  EXPECT_EQ(reach, (std::vector<std::uint8_t>{2, 9, 9, 0, 2, 0}));
}

// A claimed MAC's IPv6 candidates may be the impostor's: none is asked, and
// the record keeps its conflict mark in both families.
TEST_P(SearchChecks, AClaimedMacIsNotProbedOverIpv6) {
  FakePrinters fake;
  fake.answering = {"2001:db8::1:1", "2001:db8::2:1"};
  DeviceRecord claimed = v6(1, kSwitchOn);
  mark_mac_conflict(claimed);
  FoundList list = list_of({claimed, v6(2, kSwitchOn)});
  ASSERT_EQ(search_check_addresses(list.head(), 1, fake.transport(), GetParam()), rc::kSuccess);
  search_mark_duplicate_ipv6(list.head());
  for (const auto& a : fake.asked()) EXPECT_EQ(a.find("2001:db8::1:"), std::string::npos) << a;
  const auto got = records(list);
  EXPECT_EQ(got[0].address_status, kReachDuplicate);
  EXPECT_EQ(got[0].ipv6_reach, kReachDuplicate);
  EXPECT_EQ(field_text(got[0].ipv6_access_address), "");
  EXPECT_EQ(got[1].ipv6_reach, kReachAnswers);
}

TEST_P(SearchChecks, CancelStopsTheChecksAndReports612) {
  std::vector<DeviceRecord> nodes;
  for (std::uint8_t i = 1; i <= 200; ++i) nodes.push_back(v4(i, ("198.18.2." + std::to_string(i)).c_str()));
  FoundList list = list_of(nodes);
  printers.cancel_after = 3;
  EXPECT_EQ(search_ipv4_check(list.head(), 1, printers.transport(), GetParam()), rc::kSearchCancelled);
  EXPECT_LE(printers.asked().size(), 3 + GetParam());
  if (GetParam() == 1) {
    EXPECT_EQ(printers.asked().size(), 3u);
  }

  clear_cancel();
  std::vector<DeviceRecord> v6nodes;
  for (std::uint8_t i = 1; i <= 100; ++i) v6nodes.push_back(v6(i, kSwitchOn));
  FoundList list6 = list_of(v6nodes);
  FakePrinters fake6;
  fake6.cancel_after = 2;
  EXPECT_EQ(search_ipv6_check(list6.head(), 1, fake6.transport(), GetParam()), rc::kSearchCancelled);
  EXPECT_LE(fake6.asked().size(), 2 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(InFlight, SearchChecks, ::testing::Values(std::size_t{1}, kCheckRequestsInFlight),
                         [](const auto& p) { return p.param == 1 ? "Sequential" : "Concurrent"; });

TEST(SearchChecksConcurrency, ManyRequestsInFlightButNeverMoreThanTheBound) {
  clear_cancel();
  std::vector<DeviceRecord> nodes;
  for (int i = 0; i < 150; ++i) {
    nodes.push_back(v4(static_cast<std::uint8_t>(i), ("198.18.3." + std::to_string(i)).c_str()));
  }
  FoundList list = list_of(nodes);
  FakePrinters fake;
  fake.delay = std::chrono::milliseconds(20);
  ASSERT_EQ(search_ipv4_check(list.head(), 1, fake.transport(), 8), rc::kSuccess);
  EXPECT_EQ(fake.asked().size(), 150u);
  EXPECT_GT(fake.most_in_flight(), 1);
  EXPECT_LE(fake.most_in_flight(), 8);
}

// Random fleets with shared addresses, SLP-silent finds and IPv6 candidates:
// the concurrent checks must leave every record exactly as the sequential
// ones do.
TEST(SearchChecksConcurrency, SameOutcomeAsSequentialOnRandomFleets) {
  clear_cancel();
  std::mt19937 rng(20261215);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    std::vector<DeviceRecord> nodes;
    std::set<std::string> answering;
    const int count = 1 + static_cast<int>(rng() % 60);
    for (int i = 0; i < count; ++i) {
      const std::string address = "198.18.4." + std::to_string(rng() % 25);
      DeviceRecord r = v6(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(rng() % 4));
      set_field_text(r.ipv4_address, address);
      r.address_status = (rng() % 5 == 0) ? kReachSlpSilent : 0;
      r.ipv6_stateless_enabled = static_cast<std::uint8_t>(1 + rng() % 2);
      r.dhcpv6_enabled = static_cast<std::uint8_t>(1 + rng() % 2);
      r.ipv6_manual_enabled = static_cast<std::uint8_t>(1 + rng() % 2);
      // Some printers share an IPv6 address with another.
      if (rng() % 6 == 0) set_field_text(r.ipv6_manual_address, "2001:DB8::AB");
      if (rng() % 2) answering.insert(address);
      if (rng() % 3 == 0) answering.insert(std::string(field_text(r.ipv6_manual_address)));
      if (rng() % 3 == 0) answering.insert(std::string(field_text(r.ipv6_stateless_addresses[rng() % 6])));
      if (rng() % 4 == 0) answering.insert(std::string(field_text(r.ipv6_link_local_address)));
      nodes.push_back(r);
    }
    answering.insert("2001:db8::ab");
    answering.insert("2001:DB8::AB");
    std::vector<std::vector<DeviceRecord>> outcomes;
    for (const std::size_t in_flight : {std::size_t{1}, std::size_t{7}, kCheckRequestsInFlight}) {
      FoundList list = list_of(nodes);
      FakePrinters fake;
      fake.answering = answering;
      ASSERT_EQ(search_ipv4_check(list.head(), 1, fake.transport(), in_flight), rc::kSuccess);
      ASSERT_EQ(search_ipv6_check(list.head(), 1, fake.transport(), in_flight), rc::kSuccess);
      search_mark_duplicate_ipv6(list.head());
      outcomes.push_back(records(list));
    }
    // Both checks in one go, as the search runs them.
    {
      FoundList list = list_of(nodes);
      FakePrinters fake;
      fake.answering = answering;
      ASSERT_EQ(search_check_addresses(list.head(), 1, fake.transport(), kCheckRequestsInFlight), rc::kSuccess);
      search_mark_duplicate_ipv6(list.head());
      outcomes.push_back(records(list));
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
    EXPECT_EQ(outcomes[0], outcomes[2]);
    EXPECT_EQ(outcomes[0], outcomes[3]);
  }
}

struct DupCase {
  const char* name;
  std::vector<const char*> access;  // "" = did not answer
  std::vector<std::uint8_t> enabled;
  std::vector<std::uint8_t> expect_reach;
};

TEST(SearchDuplicateIpv6, SharedAccessAddressesMarkedCaseInsensitively) {
  const std::vector<DupCase> cases{
      {"distinct", {"2001:db8::1", "2001:db8::2"}, {1, 1}, {2, 2}},
      {"same_text_other_case", {"2001:db8::a", "2001:DB8::A"}, {1, 1}, {1, 1}},
      {"three_one_shared", {"2001:db8::a", "2001:db8::b", "2001:db8::a"}, {1, 1, 1}, {1, 2, 1}},
      {"ipv6_off_ignored_as_first", {"2001:db8::a", "2001:db8::a"}, {2, 1}, {2, 2}},
  };
  for (const DupCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<DeviceRecord> nodes;
    for (std::size_t i = 0; i < c.access.size(); ++i) {
      DeviceRecord r = v4(static_cast<std::uint8_t>(i), "198.18.1.1");
      r.ipv6_enabled = c.enabled[i];
      set_field_text(r.ipv6_access_address, c.access[i]);
      r.ipv6_reach = kReachAnswers;
      nodes.push_back(r);
    }
    FoundList list = list_of(nodes);
    search_mark_duplicate_ipv6(list.head());
    std::vector<std::uint8_t> reach;
    for (const auto& r : records(list)) reach.push_back(r.ipv6_reach);
    EXPECT_EQ(reach, c.expect_reach);
  }
}

}  // namespace
}  // namespace devlib
