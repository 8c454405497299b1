// The addresses a search asks directly: which texts are taken, what a prefix
// stands for, and the limits that keep a slip of the keyboard from sending
// millions of requests.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <string>
#include <vector>

#include <arpa/inet.h>
#include <net/if_arp.h>

#include "devlib/search/search_addresses.h"

namespace devlib {
namespace {

InterfaceAddress address(int family, const char* text, int prefix) {
  InterfaceAddress a;
  a.family = family;
  inet_pton(family, text, a.bytes.data());
  a.prefix_length = prefix;
  return a;
}

// A computer with one Ethernet link besides loopback.
InterfaceListing client() {
  InterfaceListing l;
  l.interfaces = {
      NetInterface{"lo", 1, true, true, ARPHRD_LOOPBACK, {address(AF_INET, "127.0.0.1", 8), address(AF_INET6, "::1", 128)}},
      NetInterface{"eth0", 2, false, true, ARPHRD_ETHER,
                   {address(AF_INET, "198.18.0.1", 15), address(AF_INET6, "2001:db8::1", 64),
                    address(AF_INET6, "fe80::1", 64)}}};
  return l;
}

// A computer whose one link lies apart from the addresses the tests type.
InterfaceListing elsewhere() {
  InterfaceListing l;
  l.interfaces = {NetInterface{"lan0", 3, false, true, ARPHRD_ETHER,
                               {address(AF_INET, "203.0.113.1", 24), address(AF_INET6, "fe80::99", 64)}}};
  return l;
}

TEST(SearchAddressCheck, TextsTakenAndRefused) {
  struct Case {
    const char* text;
    SearchAddressCheck expected;
  };
  const Case cases[] = {
      {"198.18.4.7", SearchAddressCheck::kOk},
      {"198.18.4.0/22", SearchAddressCheck::kOk},
      {"198.18.0.0/20", SearchAddressCheck::kOk},  // 4096 addresses: the largest prefix
      {"198.18.0.0/19", SearchAddressCheck::kPrefixTooLarge},
      {"0.0.0.0/0", SearchAddressCheck::kPrefixTooLarge},
      {"198.18.4.7/32", SearchAddressCheck::kOk},
      {"2001:db8::17", SearchAddressCheck::kOk},
      {"fe80::5%eth0", SearchAddressCheck::kOk},
      {"fe80::5%no-such-if0", SearchAddressCheck::kNotSearchable},  // a zone names an interface of this computer
      {"2001:db8::17%eth0", SearchAddressCheck::kNotAnAddress},     // a zone only on link-local
      {"010.18.4.7", SearchAddressCheck::kOk},                      // decimal, as the window's entry reads it
      {"3322545159", SearchAddressCheck::kNotAnAddress},            // a bare number
      {"fe80::1%", SearchAddressCheck::kNotAnAddress},
      {"fe80::1%a/b", SearchAddressCheck::kNotAnAddress},
      {"2001:db8::/64", SearchAddressCheck::kNotAnAddress},  // IPv6 prefixes are far too large
      {"198.18.4.0/33", SearchAddressCheck::kNotAnAddress},
      {"198.18.4.0/", SearchAddressCheck::kNotAnAddress},
      {"198.18.4.0/+24", SearchAddressCheck::kNotAnAddress},
      {"198.18.4.0/024", SearchAddressCheck::kNotAnAddress},
      {"198.18.4", SearchAddressCheck::kNotAnAddress},
      {"198.18.4.256", SearchAddressCheck::kNotAnAddress},
      {"printer.example", SearchAddressCheck::kNotAnAddress},  // no name lookups
      {"", SearchAddressCheck::kNotAnAddress},
      {" 198.18.4.7", SearchAddressCheck::kNotAnAddress},
  };
  for (const Case& c : cases) EXPECT_EQ(search_address_check(c.text, client()), c.expected) << c.text;
}

// Addresses that read as addresses but name no printer to ask.
TEST(SearchAddressCheck, AddressesOfNoPrinterAreRefused) {
  const struct {
    const char* text;
    bool refused;
  } cases[] = {
      {"127.0.0.1", true},        {"127.1.2.3", true},      {"::1", true},
      {"::ffff:127.0.0.1", true}, {"198.18.0.1", true},     {"2001:db8::1", true},  // this computer
      {"224.0.0.1", true},        {"239.255.255.253", true}, {"ff02::1", true},
      {"255.255.255.255", true},  {"240.0.0.1", true},      {"0.0.0.0", true},
      {"0.1.2.3", true},          {"::", true},
      {"fe80::5", true},          {"fe80::5%wlan9", true},  // no zone, or none of this computer's
      {"198.18.0.0", true},       {"198.19.255.255", true}, // the on-link network's own two
      {"127.0.0.0/24", true},     {"224.0.0.0/24", true},   {"0.0.0.0/24", true},
      {"fe80::5%eth0", false},    {"fe80::5%2", false},     {"198.18.4.7", false},
      {"198.19.255.254", false},  {"192.0.2.0", false},     {"2001:db8::17", false},
      {"::ffff:198.18.4.7", false}, {"198.18.0.0/24", false}, {"192.0.2.0/24", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(search_address_check(c.text, client()),
              c.refused ? SearchAddressCheck::kNotSearchable : SearchAddressCheck::kOk)
        << c.text;
  }
}

TEST(SearchTargets, APrefixLeavesOutThisComputerAndItsNetworksOwnAddresses) {
  std::vector<SearchTarget> targets;
  std::string bad;
  ASSERT_EQ(search_targets_of({"198.18.0.0/30", "198.19.255.252/30"}, targets, &bad, client()),
            SearchAddressCheck::kOk);
  std::vector<std::string> got;
  for (const SearchTarget& t : targets) got.push_back(t.address);
  EXPECT_EQ(got, (std::vector<std::string>{"198.18.0.2", "198.19.255.253", "198.19.255.254"}));
  EXPECT_EQ(search_targets_of({"198.18.4.7", "127.0.0.1"}, targets, &bad, client()),
            SearchAddressCheck::kNotSearchable);
  EXPECT_EQ(bad, "127.0.0.1");
  EXPECT_TRUE(targets.empty());
}

std::vector<std::string> addresses(const std::vector<SearchTarget>& targets) {
  std::vector<std::string> out;
  for (const SearchTarget& t : targets) out.push_back(t.address);
  return out;
}

TEST(SearchTargets, PrefixStandsForItsHostsOnly) {
  struct Case {
    const char* text;
    std::size_t count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"198.18.4.0/22", 1022, "198.18.4.1", "198.18.7.254"},
      {"198.18.4.77/22", 1022, "198.18.4.1", "198.18.7.254"},  // host bits in the text do not matter
      {"198.18.4.0/30", 2, "198.18.4.1", "198.18.4.2"},
      {"198.18.4.6/31", 2, "198.18.4.6", "198.18.4.7"},  // a point-to-point link has no broadcast
      {"198.18.4.9/32", 1, "198.18.4.9", "198.18.4.9"},
      {"198.18.4.9", 1, "198.18.4.9", "198.18.4.9"},
  };
  for (const Case& c : cases) {
    std::vector<SearchTarget> targets;
    ASSERT_EQ(search_targets_of({c.text}, targets, nullptr, elsewhere()), SearchAddressCheck::kOk) << c.text;
    ASSERT_EQ(targets.size(), c.count) << c.text;
    EXPECT_EQ(targets.front().address, c.first) << c.text;
    EXPECT_EQ(targets.back().address, c.last) << c.text;
    EXPECT_EQ(targets.front().family, AF_INET) << c.text;
  }
}

TEST(SearchTargets, EveryAddressOnceInTheOrderGiven) {
  std::vector<SearchTarget> targets;
  ASSERT_EQ(search_targets_of({"198.18.9.2", "2001:db8::5", "198.18.9.0/30", "fe80::1%lan0", "198.18.009.002"},
                              targets, nullptr, elsewhere()),
            SearchAddressCheck::kOk);
  EXPECT_EQ(addresses(targets),
            (std::vector<std::string>{"198.18.9.2", "2001:db8::5", "198.18.9.1", "fe80::1%lan0"}));
  EXPECT_EQ(targets[1].family, AF_INET6);
  EXPECT_EQ(targets[3].family, AF_INET6);
}

TEST(SearchTargets, RefusalNamesTheTextAndLeavesNoTargets) {
  struct Case {
    std::vector<std::string> texts;
    SearchAddressCheck expected;
    const char* bad;
  };
  // Four /20 prefixes are the limit; a fifth address is one too many.
  const std::vector<std::string> four_prefixes{"198.18.0.0/20", "198.18.16.0/20", "198.18.32.0/20",
                                               "198.18.48.0/20"};
  std::vector<std::string> over = four_prefixes;
  over.insert(over.end(), {"198.18.64.0/31", "198.18.64.2/31", "198.18.64.4/31", "198.18.64.6/31", "198.18.64.8/31"});
  std::vector<std::string> at_limit = four_prefixes;
  at_limit.insert(at_limit.end(), {"198.18.64.0/31", "198.18.64.2/31", "198.18.64.4/31", "198.18.64.6/31"});
  const Case cases[] = {
      {{"198.18.1.1", "nonsense"}, SearchAddressCheck::kNotAnAddress, "nonsense"},
      {{"198.18.1.1", "198.18.0.0/16"}, SearchAddressCheck::kPrefixTooLarge, "198.18.0.0/16"},
      {over, SearchAddressCheck::kTooManyAddresses, "198.18.64.8/31"},
      {at_limit, SearchAddressCheck::kOk, ""},
  };
  for (const Case& c : cases) {
    std::vector<SearchTarget> targets{{AF_INET, "198.18.200.1"}};
    std::string bad;
    EXPECT_EQ(search_targets_of(c.texts, targets, &bad, elsewhere()), c.expected) << c.bad;
    EXPECT_EQ(bad, c.bad);
    if (c.expected == SearchAddressCheck::kOk) {
      EXPECT_EQ(targets.size(), kSearchAddressLimit);
    } else {
      EXPECT_TRUE(targets.empty()) << c.bad;
    }
  }
}

}  // namespace
}  // namespace devlib
