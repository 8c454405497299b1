// Requests after a discovery go only where a printer can be: on the link of
// one of this computer's interfaces, or to the address a reply came from.
#include <arpa/inet.h>
#include <net/if_arp.h>
#include <netinet/in.h>

#include <string>

#include <gtest/gtest.h>

#include "devlib/platform/target_scope.h"

namespace devlib {
namespace {

InterfaceAddress v4(const char* text, int prefix) {
  InterfaceAddress a;
  a.family = AF_INET;
  inet_pton(AF_INET, text, a.bytes.data());
  a.prefix_length = prefix;
  return a;
}
InterfaceAddress v6(const char* text, int prefix) {
  InterfaceAddress a;
  a.family = AF_INET6;
  inet_pton(AF_INET6, text, a.bytes.data());
  a.prefix_length = prefix;
  return a;
}

// The test LAN's client: one Ethernet link, plus loopback and a link that is down.
InterfaceListing client_listing() {
  InterfaceListing l;
  NetInterface lo{"lo", 1, true, true, ARPHRD_LOOPBACK, {v4("127.0.0.1", 8), v6("::1", 128)}};
  NetInterface eth{"eth0", 2, false, true, ARPHRD_ETHER,
                   {v4("198.18.0.1", 15), v6("2001:db8::1", 64), v6("fe80::1", 64)}};
  NetInterface down{"eth1", 3, false, false, ARPHRD_ETHER, {v4("203.0.113.5", 24), v6("2001:db8:9::5", 64)}};
  l.interfaces = {lo, eth, down};
  return l;
}

TEST(TargetScope, Ipv4OnlyOnTheLinkAndNeverToNoOneInParticular) {
  const TargetScope scope = TargetScope::of_interfaces(client_listing());
  struct Case {
    const char* address;
    bool allowed;
  };
  const Case cases[] = {
      {"198.18.30.1", true},      {"198.19.255.254", true},  {"198.18.0.2", true},
      {"198.18.0.1", false},      // this computer
      {"198.19.255.255", false},  // the subnet's broadcast
      {"198.18.0.0", false},      // the subnet's own address
      {"198.20.0.1", false},      // off the link
      {"192.0.2.1", false},       {"203.0.113.9", false},  // a link that is down
      {"127.0.0.1", false},       {"127.1.2.3", false},     {"0.0.0.0", false},
      {"0.1.2.3", false},         {"255.255.255.255", false}, {"224.0.0.1", false},
      {"239.255.255.253", false}, {"240.0.0.1", false},
      {"", false},                {"198.18.30.1x", false},   {"198.18.030.1 ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(scope.allows_ipv4(c.address), c.allowed) << c.address;
}

TEST(TargetScope, AReplysSenderMayBeAskedWhereverItIs) {
  TargetScope scope = TargetScope::of_interfaces(client_listing());
  in_addr sender{};
  inet_pton(AF_INET, "192.0.2.77", &sender);
  EXPECT_FALSE(scope.allows_ipv4("192.0.2.77"));
  scope.allow_sender(sender.s_addr);
  EXPECT_TRUE(scope.allows_ipv4("192.0.2.77"));
  EXPECT_FALSE(scope.allows_ipv4("192.0.2.78"));
  // A sender never makes loopback or a broadcast a target.
  in_addr broadcast{};
  inet_pton(AF_INET, "255.255.255.255", &broadcast);
  scope.allow_sender(broadcast.s_addr);
  EXPECT_FALSE(scope.allows_ipv4("255.255.255.255"));
}

// Off-link: one host, on no link searched. A reply from there came through
// a router; the search asks there only where the user told it to look.
TEST(TargetScope, OffLinkIsOneHostOnNoLinkSearched) {
  TargetScope scope = TargetScope::of_interfaces(client_listing());
  const struct {
    const char* address;
    bool off_link;
  } cases[] = {
      {"198.20.0.1", true},  {"192.0.2.1", true},         {"203.0.113.9", true},  // a link that is down
      {"198.18.30.1", false}, {"198.18.0.1", false},      {"203.0.113.5", false},  // on the link; this computer
      {"127.0.0.1", false},  {"255.255.255.255", false},  {"224.0.0.1", false},
      {"0.1.2.3", false},    {"198.19.255.255", false},   {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(scope.off_link_ipv4(c.address), c.off_link) << c.address;
  // A sender allowed is in scope, off the link or not.
  in_addr sender{};
  inet_pton(AF_INET, "192.0.2.1", &sender);
  scope.allow_sender(sender.s_addr);
  EXPECT_FALSE(scope.off_link_ipv4("192.0.2.1"));
  EXPECT_TRUE(scope.allows_ipv4("192.0.2.1"));
  EXPECT_FALSE(TargetScope::everywhere().off_link_ipv4("192.0.2.1"));
}

// A reply may name this computer as its sender; the own addresses are
// refused before any sender is allowed, those of every interface.
TEST(TargetScope, ThisComputerIsNeverATargetWhateverSentTheReply) {
  TargetScope scope = TargetScope::of_interfaces(client_listing());
  for (const char* own : {"198.18.0.1", "203.0.113.5"}) {
    in_addr sender{};
    inet_pton(AF_INET, own, &sender);
    scope.allow_sender(sender.s_addr);
    EXPECT_FALSE(scope.allows_ipv4(own)) << own;
  }
}

// With the search limited to some interfaces, only their links are in
// scope; the others' addresses are still this computer's own.
TEST(TargetScope, OnlyTheLinksOfTheInterfacesSearched) {
  InterfaceListing l = client_listing();
  NetInterface wifi{"wlan0", 4, false, true, ARPHRD_ETHER, {v4("192.0.2.10", 24), v6("2001:db8:5::10", 64)}};
  l.interfaces.push_back(wifi);
  const TargetScope all = TargetScope::of_interfaces(l);
  const TargetScope wired = TargetScope::of_interfaces(l, {"eth0"});
  const struct {
    const char* address;
    bool in_all;
    bool in_wired;
  } cases[] = {
      {"198.18.30.1", true, true}, {"192.0.2.77", true, false}, {"192.0.2.10", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(all.allows_ipv4(c.address), c.in_all) << c.address;
    EXPECT_EQ(wired.allows_ipv4(c.address), c.in_wired) << c.address;
  }
  EXPECT_TRUE(all.allows_ipv6("2001:db8:5::77"));
  EXPECT_FALSE(wired.allows_ipv6("2001:db8:5::77"));
  EXPECT_FALSE(wired.allows_ipv6("2001:db8:5::10"));
  EXPECT_TRUE(wired.allows_ipv6("2001:db8::77"));
}

TEST(TargetScope, Ipv6OnlyInsideTheInterfacesPrefixes) {
  const TargetScope scope = TargetScope::of_interfaces(client_listing());
  struct Case {
    const char* address;
    bool allowed;
  };
  const Case cases[] = {
      {"2001:db8::2", true},  {"2001:db8::ffff:1", true}, {"2001:DB8::A", true},
      {"fe80::2", true},      {"fe80::2%2", true},        {"fe80::abcd:1234", true},
      {"2001:db8::1", false},      // this computer
      {"fe80::1", false},          // this computer's link-local address
      {"2001:db8:1::2", false},    // outside the /64
      {"2001:db8:9::7", false},    // a link that is down
      {"2001:db9::1", false},      {"::1", false},          {"::", false},
      {"ff02::1", false},          {"ff05::1:3", false},    {"::ffff:198.18.30.1", false},
      {"::198.18.30.1", false},    {"198.18.30.1", false},  {"", false},
      {"2001:db8::zz", false},
  };
  for (const Case& c : cases) EXPECT_EQ(scope.allows_ipv6(c.address), c.allowed) << c.address;
}

TEST(TargetScope, WithoutALinkLocalAddressNoLinkLocalTarget) {
  InterfaceListing l;
  l.interfaces = {NetInterface{"eth0", 2, false, true, ARPHRD_ETHER, {v4("198.18.0.1", 15), v6("2001:db8::1", 64)}}};
  const TargetScope scope = TargetScope::of_interfaces(l);
  EXPECT_FALSE(scope.allows_ipv6("fe80::2"));
  EXPECT_TRUE(scope.allows_ipv6("2001:db8::2"));
}

TEST(TargetScope, EverywhereIsForTestsOnThisComputer) {
  const TargetScope scope = TargetScope::everywhere();
  EXPECT_TRUE(scope.allows_ipv4("127.0.0.1"));
  EXPECT_TRUE(scope.allows_ipv6("::1"));
  EXPECT_FALSE(scope.allows_ipv4("not an address"));
}

TEST(TargetScope, ThisComputersListingHasItsLinkPrefixes) {
  // Whatever interfaces the test machine has, their prefixes are read: its
  // own loopback is never a target, and every listed IPv4 address has a mask.
  const InterfaceListing listing = list_interfaces();
  ASSERT_FALSE(listing.error.has_value());
  for (const NetInterface& n : listing.interfaces) {
    for (const InterfaceAddress& a : n.addresses) {
      EXPECT_GE(a.prefix_length, 0) << n.name;
      EXPECT_LE(a.prefix_length, a.family == AF_INET ? 32 : 128) << n.name;
    }
  }
  EXPECT_FALSE(TargetScope::of_this_computer().allows_ipv4("127.0.0.1"));
}

}  // namespace
}  // namespace devlib
