// The requests a search sends after listening go only where a printer can be
// and stop at the search's cap, whatever the finds name; what is refused is
// never handed to the transport.
#include <arpa/inet.h>
#include <net/if_arp.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/search/search.h"
#include "devlib/search/search_request_limits.h"

namespace devlib {
namespace {

InterfaceAddress address(int family, const char* text, int prefix) {
  InterfaceAddress a;
  a.family = family;
  inet_pton(family, text, a.bytes.data());
  a.prefix_length = prefix;
  return a;
}

// The test LAN's client link.
TargetScope client_scope() {
  InterfaceListing l;
  l.interfaces = {NetInterface{"eth0", 2, false, true, ARPHRD_ETHER,
                               {address(AF_INET, "198.18.0.1", 15), address(AF_INET6, "2001:db8::1", 64),
                                address(AF_INET6, "fe80::1", 64)}}};
  return TargetScope::of_interfaces(l);
}

// A transport that answers everything and notes every target it was given.
struct Recorder {
  std::mutex mutex;
  std::multiset<std::string> asked;
  CheckTransport transport() {
    return check_transport_of(
        [this](const char* a, std::uint16_t, SnmpValueBlock&) {
          std::lock_guard lock(mutex);
          asked.insert(a);
          return rc::kSuccess;
        },
        [this](const char* a, std::uint16_t) {
          std::lock_guard lock(mutex);
          asked.insert(a);
          return rc::kSuccess;
        });
  }
};

TEST(SearchRequestLimits, ChecksAskOnlyOnLinkTargets) {
  SearchRequestLimits limits(client_scope());
  Recorder recorder;
  const CheckTransport limited = limited_check_transport(recorder.transport(), limits);
  CheckAsks asks;
  for (const char* a : {"198.18.30.1", "198.20.0.1", "127.0.0.1", "255.255.255.255", "198.19.255.255", "0.0.0.0",
                        "198.18.0.1", "224.0.0.1"}) {
    asks.ipv4.push_back({a});
  }
  for (const char* a : {"2001:db8::30:1", "2001:db8:77::1", "::1", "ff02::1", "::", "fe80::2%2", "2001:db8::1"}) {
    Ipv6Ask ask;
    set_field_text(ask.target, a);
    asks.ipv6.push_back(ask);
  }
  limited.ask(asks, 1, 8);
  EXPECT_EQ(recorder.asked, (std::multiset<std::string>{"198.18.30.1", "2001:db8::30:1", "fe80::2%2"}));
  for (const GatewayMaskAsk& a : asks.ipv4) {
    EXPECT_EQ(a.result, a.ipv4_address == "198.18.30.1" ? rc::kSuccess : rc::kAddressNotUsable) << a.ipv4_address;
  }
  for (const Ipv6Ask& a : asks.ipv6) {
    const std::string t(field_text(a.target));
    EXPECT_EQ(a.result, t == "2001:db8::30:1" || t == "fe80::2%2" ? rc::kSuccess : rc::kAddressNotUsable) << t;
  }
  EXPECT_FALSE(limits.cap_reached());
}

TEST(SearchRequestLimits, TheCapStopsRequestsAndIsNoted) {
  SearchRequestLimits limits(TargetScope::everywhere(), 5);
  Recorder recorder;
  const CheckTransport limited = limited_check_transport(recorder.transport(), limits);
  CheckAsks asks;
  for (int i = 1; i <= 4; ++i) asks.ipv4.push_back({"198.18.1." + std::to_string(i)});
  limited.ask(asks, 1, 8);
  EXPECT_EQ(recorder.asked.size(), 4u);
  EXPECT_FALSE(limits.cap_reached());

  // One left: a gap request takes it, the next one is refused.
  int reads = 0;
  GapRequests gaps;
  gaps.read_p33717 = [&reads](bool, const MacAddress&, std::uint16_t, DeviceRecord&) {
    ++reads;
    return rc::kNoReply;
  };
  gaps.identify_snmp = [&reads](const char*, std::uint16_t, DeviceRecord&) {
    ++reads;
    return rc::kNoReply;
  };
  const GapRequests limited_gaps = limited_gap_requests(gaps, limits);
  EXPECT_FALSE(limited_gaps.ask_slp) << "no SLP request where none was given";
  DeviceRecord record{};
  EXPECT_EQ(limited_gaps.read_p33717(true, record.mac_address, 1, record), rc::kNoReply);
  EXPECT_EQ(limited_gaps.identify_snmp("198.18.1.9", 1, record), rc::kAddressNotUsable);
  EXPECT_EQ(reads, 1);
  EXPECT_TRUE(limits.cap_reached());
}

// Whether every ask may go (asked where it is) or some are refused (the
// others asked apart), each answer lands on its own ask.
TEST(SearchRequestLimits, EachAnswerLandsOnItsOwnAsk) {
  for (const bool all_on_link : {true, false}) {
    SCOPED_TRACE(all_on_link);
    SearchRequestLimits limits(client_scope());
    const CheckTransport answering = check_transport_of(
        [](const char* a, std::uint16_t, SnmpValueBlock& block) {
          set_field_text(block.default_gateway, a);  // each printer answers with its own address
          return rc::kSuccess;
        },
        [](const char* a, std::uint16_t) { return std::string(a).ends_with("::2") ? rc::kSuccess : rc::kNoReply; });
    const CheckTransport limited = limited_check_transport(answering, limits);
    CheckAsks asks;
    for (const char* a : {"198.18.4.1", "198.18.4.2", all_on_link ? "198.18.4.3" : "198.20.4.3", "198.18.4.4"}) {
      asks.ipv4.push_back({a});
    }
    for (const char* a : {"2001:db8::2", all_on_link ? "2001:db8::3" : "2001:db8:77::2", "2001:db8::4"}) {
      Ipv6Ask ask;
      set_field_text(ask.target, a);
      asks.ipv6.push_back(ask);
    }
    limited.ask(asks, 1, 8);
    for (const GatewayMaskAsk& a : asks.ipv4) {
      if (a.ipv4_address == "198.20.4.3") {
        EXPECT_EQ(a.result, rc::kAddressNotUsable);
        EXPECT_EQ(field_text(a.block.default_gateway), "");
      } else {
        EXPECT_EQ(a.result, rc::kSuccess) << a.ipv4_address;
        EXPECT_EQ(field_text(a.block.default_gateway), a.ipv4_address);
      }
    }
    const std::vector<ResultCode> ipv6_expected =
        all_on_link ? std::vector{rc::kSuccess, rc::kNoReply, rc::kNoReply}
                    : std::vector{rc::kSuccess, rc::kAddressNotUsable, rc::kNoReply};
    ASSERT_EQ(asks.ipv6.size(), ipv6_expected.size());
    for (std::size_t i = 0; i < asks.ipv6.size(); ++i) EXPECT_EQ(asks.ipv6[i].result, ipv6_expected[i]) << i;
  }
}

TEST(SearchRequestLimits, GapsAndCompletionsGoOnlyOnLink) {
  SearchRequestLimits limits(client_scope());
  std::vector<std::string> asked;
  GapRequests gaps;
  gaps.read_p33717 = [](bool, const MacAddress&, std::uint16_t, DeviceRecord&) { return rc::kNoReply; };
  gaps.identify_snmp = [&asked](const char* a, std::uint16_t, DeviceRecord&) {
    asked.emplace_back(a);
    return rc::kNoReply;
  };
  gaps.ask_slp = gaps.identify_snmp;
  const GapRequests limited = limited_gap_requests(gaps, limits);
  DeviceRecord record{};
  for (const char* a : {"198.18.30.1", "127.0.0.1", "198.19.255.255", "192.0.2.1"}) {
    (void)limited.identify_snmp(a, 1, record);
    (void)limited.ask_slp(a, 1, record);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"198.18.30.1", "198.18.30.1"}));

  std::vector<std::string> completed;
  const SlpCompletions complete = limited_slp_completions(
      [&completed](std::span<DeviceRecord> records, std::span<ResultCode> results, std::size_t) {
        for (std::size_t i = 0; i < records.size(); ++i) {
          completed.emplace_back(field_text(records[i].ipv4_address));
          set_field_text(records[i].machine_name, "completed");
          results[i] = rc::kSuccess;
        }
      },
      limits);
  std::vector<DeviceRecord> records(3);
  set_field_text(records[0].ipv4_address, "127.0.0.1");
  set_field_text(records[1].ipv4_address, "198.18.30.2");
  set_field_text(records[2].ipv4_address, "224.0.0.1");
  std::vector<ResultCode> results(3, 0);
  complete(records, results, 8);
  EXPECT_EQ(completed, (std::vector<std::string>{"198.18.30.2"}));
  EXPECT_EQ(results, (std::vector<ResultCode>{rc::kAddressNotUsable, rc::kSuccess, rc::kAddressNotUsable}));
  EXPECT_EQ(field_text(records[1].machine_name), "completed");
}

// A whole search over a find that names addresses no printer can have: the
// checks ask none of them, and the printer's own on-link ones are asked.
TEST(SearchRequestLimits, ASearchAsksNoAddressOutsideTheLinks) {
  clear_cancel();
  SearchEnvironment e;
  e.select_settings_file = [](const char*) { return rc::kSuccess; };
  e.settings_path = [] { return std::string("/nowhere/qolmax.ini"); };
  e.wakeup_start = [](std::uint32_t, const SlpSearchOptions*) {};
  e.wakeup_stop = [] {};
  e.wait = [](std::uint16_t) {};
  const auto nothing = [](FoundDevice**, std::uint16_t) {};
  const auto find = [](const char* ipv4, const std::vector<const char*>& stateless) {
    DeviceRecord r{};
    r.mac_address = {0x02, 0x80, 0x92, 0x40, 0x00, static_cast<std::uint8_t>(stateless.size())};
    set_field_text(r.product_name, "Varda LP-3200");
    set_field_text(r.ipv4_address, ipv4);
    r.ipv6_enabled = kSwitchOn;
    r.ipv6_stateless_enabled = kSwitchOn;
    for (std::size_t i = 0; i < stateless.size(); ++i) set_field_text(r.ipv6_stateless_addresses[i], stateless[i]);
    set_field_text(r.ipv6_link_local_address, "fe80::5");
    set_field_text(r.heard_on, "eth0");
    return r;
  };
  e.listen_v10 = nothing;
  e.listen_v11 = [&find](FoundDevice** head, std::uint16_t) {
    found_list_append_unique(head, find("198.18.30.1", {"2001:db8::30:1"}));
    found_list_append_unique(head, find("127.0.0.1", {"::1", "ff02::1", "2001:db8:5::1", "::ffff:127.0.0.1"}));
    found_list_append_unique(head, find("198.19.255.255", {"2001:db8::1", "2001:db9::1", "::"}));
  };
  e.listen_snmp = nothing;
  e.listen_slp = [](FoundDevice**, const SlpSearchOptions*) {};
  e.supported = [](const std::string&, const DeviceRecord&) { return true; };
  e.complete_slp = slp_completions_of([](DeviceRecord&) { return rc::kSuccess; });
  Recorder recorder;
  e.checks = recorder.transport();
  e.target_scope = client_scope;

  FoundDevice* result = nullptr;
  ASSERT_EQ(search_with(e, "qolmax.ini", 1, 3, 1, nullptr, &result), rc::kSuccess);
  // Each printer's link-local candidate goes out with the zone of the
  // interface it was heard on.
  std::multiset<std::string> global;
  std::size_t link_local = 0;
  for (const std::string& a : recorder.asked) {
    if (a.starts_with("fe80::5")) {
      ++link_local;
    } else {
      global.insert(a);
    }
  }
  EXPECT_EQ(global, (std::multiset<std::string>{"198.18.30.1", "2001:db8::30:1"}));
  EXPECT_EQ(link_local, 3u);
  EXPECT_FALSE(kvt_lib_search_request_cap_reached());
  kvt_lib_free_found_list(result);

  // The same with room for two requests: the search says the cap was reached.
  recorder.asked.clear();
  e.request_cap = 2;
  result = nullptr;
  ASSERT_EQ(search_with(e, "qolmax.ini", 1, 3, 1, nullptr, &result), rc::kSuccess);
  EXPECT_EQ(recorder.asked.size(), 2u);
  EXPECT_TRUE(kvt_lib_search_request_cap_reached());
  kvt_lib_free_found_list(result);
}

// SLP replies from off every link searched came through a router, from
// anyone: such a find is completed over SNMP only where the user told the
// search to look; otherwise it is listed as SLP told it, settings unread,
// and no request goes there.
TEST(SearchRequestLimits, AnSlpFindOffTheLinksIsAskedOnlyWhereTheUserLooked) {
  clear_cancel();
  InterfaceListing l;
  l.interfaces = {NetInterface{"eth0", 2, false, true, ARPHRD_ETHER, {address(AF_INET, "198.18.0.1", 24)}}};
  const struct {
    const char* what;
    const char* ipv4;
    bool completed;
  } cases[] = {
      {"on the link", "198.18.0.30", true},
      {"off the links, typed by the user", "198.19.4.6", true},
      {"off the links, not typed", "198.19.4.5", false},
  };
  SearchEnvironment e;
  e.select_settings_file = [](const char*) { return rc::kSuccess; };
  e.settings_path = [] { return std::string("/nowhere/qolmax.ini"); };
  e.wakeup_start = [](std::uint32_t, const SlpSearchOptions*) {};
  e.wakeup_stop = [] {};
  e.wait = [](std::uint16_t) {};
  const auto nothing = [](FoundDevice**, std::uint16_t) {};
  e.listen_v10 = nothing;
  e.listen_v11 = nothing;
  e.listen_snmp = nothing;
  e.listen_slp = [&cases](FoundDevice** head, const SlpSearchOptions*) {
    std::uint8_t id = 0;
    for (const auto& c : cases) {
      DeviceRecord r{};
      r.mac_address = {0x02, 0x80, 0x92, 0x41, 0x00, ++id};
      set_field_text(r.product_name, "Varda LP-3200");
      set_field_text(r.ipv4_address, c.ipv4);
      found_list_append_unique(head, r);
    }
  };
  e.supported = [](const std::string&, const DeviceRecord&) { return true; };
  std::mutex mutex;
  std::multiset<std::string> completed;
  e.complete_slp = slp_completions_of([&](DeviceRecord& r) {
    std::lock_guard lock(mutex);
    completed.insert(std::string(field_text(r.ipv4_address)));
    return rc::kSuccess;
  });
  in_addr typed{};
  inet_pton(AF_INET, "198.19.4.6", &typed);
  e.asked_ipv4 = [typed](std::uint32_t ipv4) { return ipv4 == typed.s_addr; };
  Recorder recorder;
  e.checks = recorder.transport();
  e.target_scope = [l] { return TargetScope::of_interfaces(l); };

  FoundList result;
  ASSERT_EQ(search_with(e, "qolmax.ini", 1, 3, 1, nullptr, result.head_address()), rc::kSuccess);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(completed.count(c.ipv4), c.completed ? 1u : 0u);
    EXPECT_EQ(recorder.asked.count(c.ipv4), c.completed ? 1u : 0u);
    const FoundDevice* listed = result.head();
    while (listed != nullptr && field_text(listed->record.ipv4_address) != c.ipv4) listed = listed->next;
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->record.found_by, c.completed ? kFoundBySlp : kFoundByCompletionSilent);
    if (!c.completed) {
      EXPECT_EQ(listed->record.address_status, kReachSlpSilent);
    }
  }
}

}  // namespace
}  // namespace devlib

namespace devlib {
namespace {

// The addresses the user gave are asked in the first passes only: a search
// of 100 passes asks each of them as often as one of two.
TEST(SearchRequestLimits, TypedAddressesAreAskedInABoundedNumberOfPasses) {
  int runs = 0;
  auto listen = at_most_passes([&runs](FoundDevice**, std::uint16_t) { ++runs; });
  for (int pass = 0; pass < 100; ++pass) listen(nullptr, 1);
  EXPECT_EQ(runs, kAddressedPasses);
}

}  // namespace
}  // namespace devlib
