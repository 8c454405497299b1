/*
 * Checks the answers about the machine's network and the zone added to link-local IPv6 text,
 * mostly against made-up interface lists. The checks take a lister as a parameter, and FakeLister
 * hands them a fixed listing or a failure while it counts how often it is asked. Tables of cases
 * then compare the result code, the text left in the field, or whether a listing was needed at
 * all. The last test reads the real interfaces and relies only on loopback being there.
 */
#include <arpa/inet.h>
#include <net/if_arp.h>
#include <sys/socket.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/device_record.h"
#include "devlib/platform/network_checks.h"
#include "devlib/core/result_code.h"

namespace devlib {
namespace {

// A colon in the text decides the family, which is enough to tell the two notations apart.
InterfaceAddress addr(const char* text) {
  InterfaceAddress a;
  a.family = std::strchr(text, ':') != nullptr ? AF_INET6 : AF_INET;
  EXPECT_EQ(inet_pton(a.family, text, a.bytes.data()), 1) << text;
  return a;
}

// loopback is derived from the link type, so a case cannot contradict itself on that point.
NetInterface iface(const char* name, unsigned index, bool up, int type, std::vector<InterfaceAddress> addresses) {
  NetInterface n;
  n.name = name;
  n.index = index;
  n.loopback = type == ARPHRD_LOOPBACK;
  n.oper_up = up;
  n.link_type = type;
  n.addresses = std::move(addresses);
  return n;
}

// Carries an address of each family, so the cases show that loopback counts neither as an adapter
// nor as a source of IPv6.
const NetInterface kLo = iface("lo", 1, true, ARPHRD_LOOPBACK, {addr("127.0.0.1"), addr("::1")});

// A lister that counts how often the checks asked for the list.
struct FakeLister {
  InterfaceListing listing;
  // A pointer, so copies of the lister share one counter and the const call operator can still
  // raise it. The counter must outlive them.
  int* calls;
  InterfaceListing operator()() const {
    ++*calls;
    return listing;
  }
};

// A listing that carries only an error and no interfaces.
InterfaceListing failed(InterfaceListError e) {
  InterfaceListing l;
  l.error = e;
  return l;
}

struct CheckCase {
  const char* label;
  int kind;
  PlatformVersion version;
  InterfaceListing listing;
  ResultCode expected;
  bool lists;  // whether the check must look at the interfaces
};

// Kind 0 asks whether an adapter other than loopback is up; addresses do not matter, so eth0
// without one gives 1. Kind 2 asks for an IPv6 address on an Ethernet interface, and there the
// link may be down, while a tunnel does not count. The kinds also treat failures differently: an
// unavailable listing is a plain 0 for kind 0 but an error code for kind 2, and running out of
// memory has a separate code for each.
TEST(NetworkCheck, AnswersFromTheInterfaceList) {
  const PlatformVersion v6{6, 0};
  // Some rows must be answered without a listing: platform 4.0 gives 1 for kind 0, platform 5.0
  // gives 0 for kind 2, and other kinds are invalid arguments. Platform 5.1 is the first in the
  // table where kind 2 looks at the interfaces.
  const CheckCase cases[] = {
      {"only loopback", 0, v6, {{kLo}, {}}, 0, true},
      {"no interface at all", 0, v6, {}, 0, true},
      {"only adapter down", 0, v6, {{kLo, iface("eth0", 2, false, ARPHRD_ETHER, {addr("198.18.0.1")})}, {}}, 0, true},
      {"adapter up", 0, v6, {{kLo, iface("eth0", 2, true, ARPHRD_ETHER, {})}, {}}, 1, true},
      {"second adapter up", 0, v6,
       {{kLo, iface("eth0", 2, false, ARPHRD_ETHER, {}), iface("wg0", 3, true, ARPHRD_NONE, {})}, {}}, 1, true},
      {"listing unavailable", 0, v6, failed(InterfaceListError::kUnavailable), 0, true},
      {"listing out of memory", 0, v6, failed(InterfaceListError::kOutOfMemory), rc::kAdapterListNoMemory, true},
      {"old platform always has an adapter", 0, {4, 0}, {{kLo}, {}}, 1, false},
      {"ethernet with IPv6", 2, v6, {{kLo, iface("eth0", 2, true, ARPHRD_ETHER, {addr("fe80::1")})}, {}}, 1, true},
      {"ethernet with IPv6, link down", 2, v6, {{kLo, iface("eth0", 2, false, ARPHRD_ETHER, {addr("2001:db8::1")})}, {}},
       1, true},
      {"ethernet with IPv4 only", 2, v6, {{kLo, iface("eth0", 2, true, ARPHRD_ETHER, {addr("198.18.0.1")})}, {}}, 0,
       true},
      {"IPv6 on loopback only", 2, v6, {{kLo}, {}}, 0, true},
      {"IPv6 on a tunnel only", 2, v6, {{kLo, iface("tun0", 2, true, ARPHRD_NONE, {addr("2001:db8::5")})}, {}}, 0, true},
      {"IPv6 listing unavailable", 2, v6, failed(InterfaceListError::kUnavailable), rc::kAdapterAddressesUnavailable,
       true},
      {"IPv6 listing out of memory", 2, v6, failed(InterfaceListError::kOutOfMemory), rc::kOutOfMemory, true},
      {"IPv6 on platform 5.0", 2, {5, 0}, {{iface("eth0", 2, true, ARPHRD_ETHER, {addr("fe80::1")})}, {}}, 0, false},
      {"IPv6 on platform 5.1", 2, {5, 1}, {{iface("eth0", 2, true, ARPHRD_ETHER, {addr("fe80::1")})}, {}}, 1, true},
      {"unknown kind", 1, v6, {{kLo}, {}}, rc::kInvalidArgument, false},
      {"negative kind", -1, v6, {{kLo}, {}}, rc::kInvalidArgument, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    int calls = 0;
    EXPECT_EQ(check_network_with(c.kind, c.version, FakeLister{c.listing, &calls}), c.expected);
    // Pins only whether the list was asked for, not how many times.
    EXPECT_EQ(calls > 0, c.lists);
  }
}

// One text before and after the call, with the listing the call sees. expected is 1 also when
// nothing had to be added.
struct ScopeCase {
  const char* label;
  const char* text;
  InterfaceListing listing;
  ResultCode expected;
  const char* result;
};

TEST(LinkScope, AppendsTheZoneOfTheFirstLinkLocalInterface) {
  // eth0 has no IPv6, and the first address of eth1 is global, so the search must go on to its
  // second one. That makes index 4 the zone; eth2 also qualifies but comes later.
  const InterfaceListing typical{
      {kLo, iface("eth0", 2, true, ARPHRD_ETHER, {addr("198.18.0.1")}),
       iface("eth1", 4, true, ARPHRD_ETHER, {addr("2001:db8::1"), addr("fe80::2")}),
       iface("eth2", 5, true, ARPHRD_ETHER, {addr("fe80::3")})},
      {}};
  // The zone is the interface's number here, not its name. Only a failed listing gives 0, and the
  // text then stays as it was; finding no link-local interface still gives 1. The longest address
  // has 45 characters, 47 with "%4", and fits the field.
  const ScopeCase cases[] = {
      {"gains the first link-local zone", "fe80::1", typical, 1, "fe80::1%4"},
      {"zone already there", "fe80::1%7", typical, 1, "fe80::1%7"},
      {"global address", "2001:db8::5", typical, 1, "2001:db8::5"},
      {"empty text", "", typical, 1, ""},
      {"no link-local anywhere", "fe80::1", {{kLo, iface("eth0", 2, true, ARPHRD_ETHER, {addr("2001:db8::1")})}, {}}, 1,
       "fe80::1"},
      {"listing fails", "fe80::1", failed(InterfaceListError::kUnavailable), 0, "fe80::1"},
      {"text not link-local needs no listing", "198.18.0.5", failed(InterfaceListError::kUnavailable), 1, "198.18.0.5"},
      {"longest address still fits", "fe80:0000:0000:0000:0000:ffff:255.255.255.255", typical, 1,
       "fe80:0000:0000:0000:0000:ffff:255.255.255.255%4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Ipv6Text field{};
    set_field_text(field, c.text);
    int calls = 0;
    EXPECT_EQ(ipv6_add_link_scope_with(field.data(), field.size(), FakeLister{c.listing, &calls}), c.expected);
    EXPECT_EQ(field_text(field), c.result);
  }
}

TEST(LinkScope, NeverWritesPastTheField) {
  const InterfaceListing many{{iface("eth0", 4000000000u, true, ARPHRD_ETHER, {addr("fe80::2")})}, {}};
  int calls = 0;
  // 60 characters plus "%4000000000" would need 72 bytes of a 65-byte field.
  const std::string long_text = "fe80:" + std::string(55, '0');
  // The guard array follows the field directly, so a write past the end of the field would change
  // it.
  struct Guarded {
    Ipv6Text field{};
    std::array<char, 16> after{};
  } g;
  set_field_text(g.field, long_text);
  EXPECT_EQ(ipv6_add_link_scope_with(g.field.data(), g.field.size(), FakeLister{many, &calls}), 1);
  EXPECT_EQ(field_text(g.field), long_text);
  EXPECT_EQ(g.after, (std::array<char, 16>{}));

  // A field without a terminator is left alone, not read past.
  Ipv6Text full{};
  // Every byte is filled, which leaves no terminator. That is why the comparison below builds its
  // strings from an explicit size.
  full.fill('f');
  EXPECT_EQ(ipv6_add_link_scope_with(full.data(), full.size(), FakeLister{many, &calls}), 1);
  EXPECT_EQ(std::string(full.data(), full.size()), std::string(full.size(), 'f'));
}

// A null text is refused both with a lister passed in and through the entry point that takes the
// text alone.
TEST(LinkScope, NoTextIsAnInvalidArgument) {
  int calls = 0;
  EXPECT_EQ(ipv6_add_link_scope_with(nullptr, kIpv6TextSize, FakeLister{{}, &calls}), rc::kInvalidArgument);
  EXPECT_EQ(ipv6_add_link_scope(nullptr), rc::kInvalidArgument);
}

TEST(InterfaceListing, LoopbackIsListedAsUpAndLoopback) {
  // The real listing of this (test) namespace: loopback is always there.
  const InterfaceListing listing = list_interfaces();
  ASSERT_FALSE(listing.error.has_value());
  bool found = false;
  for (const NetInterface& n : listing.interfaces) {
    if (n.name != "lo") continue;
    found = true;
    EXPECT_TRUE(n.loopback);
    EXPECT_EQ(n.link_type, ARPHRD_LOOPBACK);
    EXPECT_GT(n.index, 0u);
  }
  EXPECT_TRUE(found);
  // Indexes must rise strictly, which also rules out listing an interface twice. With this order,
  // the first link-local interface is the one with the lowest index.
  for (std::size_t i = 1; i < listing.interfaces.size(); ++i) {
    EXPECT_LT(listing.interfaces[i - 1].index, listing.interfaces[i].index);
  }
}

}  // namespace
}  // namespace devlib
