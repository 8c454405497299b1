// Finding printers by MAC and by the address a datagram was sent to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/fleet.h"
#include "sim_test_support.h"

namespace sim {
namespace {

using test::v4;

Fleet three_printers() {
  std::vector<Printer> ps = {test::make_printer(1), test::make_printer(2), test::make_printer(3)};
  ps[1].ipv4.address = {198, 18, 1, 1};  // conflicts with printer 1 on purpose
  ps[2].ipv4.address = {198, 18, 200, 3};
  ps[2].ipv4.mask = {255, 255, 255, 0};
  ps[2].ipv6 = Ipv6Settings{};
  ps[2].ipv6->link_local = *parse_ipv6("fe80::3");
  return Fleet(std::move(ps));
}

TEST(FleetIndex, RecipientsOfADestination) {
  const Fleet f = three_printers();
  struct Case {
    const char* label;
    IpAddress dst;
    std::vector<std::size_t> expected;
  };
  const Case cases[] = {
      {"limited broadcast", v4(255, 255, 255, 255), {0, 1, 2}},
      {"SLP multicast", v4(239, 255, 255, 253), {0, 1, 2}},
      {"directed broadcast of the /15", v4(198, 19, 255, 255), {0, 1}},
      {"directed broadcast of the /24", v4(198, 18, 200, 255), {2}},
      {"address held twice", v4(198, 18, 1, 1), {0, 1}},
      {"single owner", v4(198, 18, 200, 3), {2}},
      {"link-local", *parse_ip("fe80::3"), {2}},
      {"IPv6 multicast", *parse_ip("ff02::1"), {0, 1, 2}},
      {"nobody's address", v4(198, 18, 0, 2), {}},
      {"nobody's IPv6 address", *parse_ip("2001:db8::99"), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(f.recipients(c.dst), c.expected) << c.label;
}

// A lossy network: each printer misses its own copy of a datagram, so over
// many broadcasts every printer loses about the share asked, independently
// of the others (some broadcasts reach all three, some none).
TEST(FleetIndex, LossLeavesOutEachPrinterOnItsOwn) {
  Fleet f = three_printers();
  f.set_lose_percent(30);
  constexpr int kDatagrams = 3000;
  std::vector<int> missed(3, 0);
  int reached_all = 0, reached_none = 0;
  for (int i = 0; i < kDatagrams; ++i) {
    const auto got = f.recipients(v4(255, 255, 255, 255));
    std::vector<bool> in(3, false);
    for (std::size_t index : got) in.at(index) = true;
    for (std::size_t p = 0; p < 3; ++p) missed[p] += in[p] ? 0 : 1;
    reached_all += got.size() == 3 ? 1 : 0;
    reached_none += got.empty() ? 1 : 0;
  }
  for (int m : missed) {
    EXPECT_GT(m, kDatagrams * 25 / 100);
    EXPECT_LT(m, kDatagrams * 35 / 100);
  }
  // Independent losses: 0.7^3 and 0.3^3 of the datagrams.
  EXPECT_GT(reached_all, kDatagrams * 28 / 100);
  EXPECT_LT(reached_all, kDatagrams * 41 / 100);
  EXPECT_GT(reached_none, 0);
  EXPECT_LT(reached_none, kDatagrams * 6 / 100);
  // Unicast too, and a share of 0 loses nothing.
  int unicast_missed = 0;
  for (int i = 0; i < kDatagrams; ++i) unicast_missed += f.recipients(v4(198, 18, 200, 3)).empty() ? 1 : 0;
  EXPECT_GT(unicast_missed, kDatagrams * 25 / 100);
  EXPECT_LT(unicast_missed, kDatagrams * 35 / 100);
  f.set_lose_percent(0);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(f.recipients(v4(255, 255, 255, 255)).size(), 3u);
}

struct AddressHookCall {
  std::vector<std::string> added;
  std::vector<std::string> removed;
  bool operator==(const AddressHookCall&) const = default;
};

std::vector<std::string> texts_of(const std::vector<IpAddress>& addresses) {
  std::vector<std::string> out;
  for (const auto& a : addresses) out.push_back(ip_text(a));
  return out;
}

// Records what the interface is told to gain and lose.
struct HookRecorder {
  std::vector<AddressHookCall> calls;
  void attach(Fleet& f) {
    f.set_address_hook([this](const std::vector<IpAddress>& added, const std::vector<IpAddress>& removed) {
      calls.push_back({texts_of(added), texts_of(removed)});
    });
  }
};

TEST(FleetIndex, RefreshMovesThePrinter) {
  Fleet f = three_printers();
  f.at(2).ipv4.address = {198, 18, 200, 4};
  f.refresh_addresses(2);
  EXPECT_EQ(f.find_by_address(v4(198, 18, 200, 4)), std::vector<std::size_t>{2});
  EXPECT_TRUE(f.find_by_address(v4(198, 18, 200, 3)).empty());
  f.at(2).ipv4.address = {198, 18, 1, 1};
  f.refresh_addresses(2);
  EXPECT_EQ(f.find_by_address(v4(198, 18, 1, 1)), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(f.find_by_mac(f.at(1).mac), std::optional<std::size_t>(1));
  EXPECT_FALSE(f.find_by_mac(MacAddress{1, 2, 3, 4, 5, 6}).has_value());
}

// Each step changes one printer and names what the interface must gain and
// lose: an address leaves only when no printer holds it any more, and the
// interface's own addresses never leave.
TEST(FleetIndex, RefreshTellsTheInterfaceWhatToAddAndRemove) {
  struct Step {
    const char* label;
    std::size_t printer;
    Ipv4Bytes address;
    AddressHookCall expected;  // no call at all when both lists are empty
  };
  const Step steps[] = {
      {"moved to a new address", 2, {198, 18, 200, 4}, {{"198.18.200.4"}, {"198.18.200.3"}}},
      {"moved back: the old address returns", 2, {198, 18, 200, 3}, {{"198.18.200.3"}, {"198.18.200.4"}}},
      {"onto a shared address: nothing to add", 2, {198, 18, 1, 1}, {{}, {"198.18.200.3"}}},
      {"leaves a shared address another still holds", 1, {198, 18, 9, 9}, {{"198.18.9.9"}, {}}},
      {"onto the interface's own address: kept", 1, {198, 18, 0, 2}, {{}, {"198.18.9.9"}}},
      {"off the interface's own address: it stays", 1, {198, 18, 9, 10}, {{"198.18.9.10"}, {}}},
      {"outside the test ranges: handed over all the same", 1, {10, 0, 0, 5}, {{"10.0.0.5"}, {"198.18.9.10"}}},
      {"rewritten unchanged: nothing", 1, {10, 0, 0, 5}, {{}, {}}},
  };
  Fleet f = three_printers();
  f.keep_addresses({v4(198, 18, 0, 2)});
  HookRecorder hook;
  hook.attach(f);
  for (const auto& s : steps) {
    hook.calls.clear();
    f.at(s.printer).ipv4.address = s.address;
    f.refresh_addresses(s.printer);
    if (s.expected.added.empty() && s.expected.removed.empty()) {
      EXPECT_TRUE(hook.calls.empty()) << s.label;
      continue;
    }
    ASSERT_EQ(hook.calls.size(), 1u) << s.label;
    EXPECT_EQ(hook.calls[0].added, s.expected.added) << s.label;
    EXPECT_EQ(hook.calls[0].removed, s.expected.removed) << s.label;
  }
}

TEST(FleetIndex, SwitchingIpv6OffRemovesItsAddresses) {
  Fleet f = three_printers();
  HookRecorder hook;
  hook.attach(f);
  f.at(2).ipv6->enabled = false;
  f.refresh_addresses(2);
  ASSERT_EQ(hook.calls.size(), 1u);
  EXPECT_EQ(hook.calls[0], (AddressHookCall{{}, {"fe80::3"}}));
  f.at(2).ipv6->enabled = true;
  f.refresh_addresses(2);
  ASSERT_EQ(hook.calls.size(), 2u);
  EXPECT_EQ(hook.calls[1], (AddressHookCall{{"fe80::3"}, {}}));
}

TEST(FleetIndex, AllAddressesAreDistinct) {
  const Fleet f = three_printers();
  const auto all = f.all_addresses();
  // 198.18.1.1 once for two printers, printer 3's IPv4 and link-local.
  std::vector<std::string> texts;
  for (const auto& a : all) texts.push_back(ip_text(a));
  EXPECT_EQ(texts, (std::vector<std::string>{"198.18.1.1", "198.18.200.3", "fe80::3"}));
}

}  // namespace
}  // namespace sim
