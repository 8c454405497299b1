/*
 * Checks how interfaces are chosen for discovery and how a send or a reply is tied to one of them.
 * The choice is tested on a made-up listing, so it does not depend on the machine, while the
 * socket tests use real sockets and the loopback interface. An interface name links the parts: a
 * reply's arrival index becomes the name in the record's heard_on, AimedAt takes that name for
 * sends on its thread, and a link-local target gets such a name as its zone. The selected names
 * and the aimed interface outlive a single call, so the tests that set them also put them back.
 */
#include <arpa/inet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/device_record.h"
#include "devlib/platform/discovery_interfaces.h"
#include "devlib/platform/interface_send.h"
#include "devlib/platform/network_checks.h"
#include "devlib/platform/udp_socket.h"

namespace devlib {
namespace {

// inet_pton fills the first 4 bytes. The EXPECT records a mistyped address as a failure but still
// returns the value, so the calling test goes on.
InterfaceAddress v4(const char* text) {
  InterfaceAddress a;
  a.family = AF_INET;
  EXPECT_EQ(inet_pton(AF_INET, text, a.bytes.data()), 1);
  return a;
}

InterfaceAddress v6(const char* text) {
  InterfaceAddress a;
  a.family = AF_INET6;
  EXPECT_EQ(inet_pton(AF_INET6, text, a.bytes.data()), 1);
  return a;
}

// The defaults describe an ordinary adapter that is up and can both broadcast and multicast, so a
// row names only what differs from that.
struct Flags {
  bool loopback = false;
  bool up = true;
  bool broadcast = true;
  bool multicast = true;
};

NetInterface iface(std::string name, unsigned index, Flags f, std::vector<InterfaceAddress> addresses) {
  NetInterface n;
  n.name = std::move(name);
  n.index = index;
  n.loopback = f.loopback;
  n.oper_up = f.up;
  n.broadcast = f.broadcast;
  n.multicast = f.multicast;
  n.addresses = std::move(addresses);
  return n;
}

// Keeps the order of the choice, so comparing the names checks their order too.
std::vector<std::string> names(const std::vector<DiscoveryInterface>& used) {
  std::vector<std::string> out;
  for (const DiscoveryInterface& d : used) out.push_back(d.name);
  return out;
}

// Three of these interfaces qualify: wired, wifi and mconly. Each of the others fails on one
// point: lo is loopback, down0 is down, v6only has no IPv4 address, and tun0 can neither broadcast
// nor multicast. A new entry that qualifies changes the expected lists of the tests below.
InterfaceListing laptop() {
  InterfaceListing l;
  l.interfaces = {
      iface("lo", 1, {.loopback = true}, {v4("127.0.0.1"), v6("::1")}),
      iface("wired", 2, {}, {v4("198.18.0.1"), v6("fe80::1")}),
      iface("wifi", 3, {}, {v4("198.19.0.1")}),
      iface("down0", 4, {.up = false}, {v4("198.18.9.1")}),
      iface("v6only", 5, {}, {v6("2001:db8::5")}),
      iface("tun0", 6, {.broadcast = false, .multicast = false}, {v4("198.18.8.1")}),
      iface("mconly", 7, {.broadcast = false}, {v4("198.18.7.1")}),
  };
  return l;
}

TEST(DiscoveryInterfaces, EveryUpInterfaceThatCanBroadcastOrMulticastWithAnIpv4Address) {
  const DiscoveryChoice choice = choose_discovery_interfaces(laptop(), {});
  EXPECT_EQ(names(choice.used), (std::vector<std::string>{"wired", "wifi", "mconly"}));
  EXPECT_TRUE(choice.skipped.empty());
  EXPECT_TRUE(choice.unknown.empty());
  // The index is the interface's own, 2 for wired, and not its place in the list.
  EXPECT_EQ(choice.used[0].index, 2u);
  EXPECT_TRUE(choice.used[0].ipv4);
  EXPECT_TRUE(choice.used[0].multicast);
  // A point-to-point link without broadcast still carries SLP multicast.
  EXPECT_FALSE(choice.used[2].ipv4);
  EXPECT_TRUE(choice.used[2].multicast);
}

// The wanted names act as a filter: the result keeps the order of the listing, so asking for wifi,
// wired gives wired, wifi. A name counts as unknown only if the listing does not hold it; down0
// and lo exist, so they are left out without being reported.
TEST(DiscoveryInterfaces, WantedNamesLimitTheChoiceAndUnknownNamesAreReported) {
  struct Case {
    std::vector<std::string> wanted;
    std::vector<std::string> used;
    std::vector<std::string> unknown;
  };
  const std::vector<Case> cases = {
      {{"wifi"}, {"wifi"}, {}},
      {{"wifi", "wired"}, {"wired", "wifi"}, {}},
      {{"down0"}, {}, {}},                 // exists, but cannot be used
      {{"lo"}, {}, {}},                    // loopback never is
      {{"eth7", "wired"}, {"wired"}, {"eth7"}},
  };
  for (const Case& c : cases) {
    const DiscoveryChoice choice = choose_discovery_interfaces(laptop(), c.wanted);
    // front() needs at least one wanted name, so a row with an empty list cannot be added here.
    EXPECT_EQ(names(choice.used), c.used) << c.wanted.front();
    EXPECT_EQ(choice.unknown, c.unknown) << c.wanted.front();
  }
}

// With i running from 0 to 34 there are 35 usable interfaces. The first 32 are used, ending at
// veth31, and the last three are reported by name. The literal names fix the bound at 32, so a
// change of kMaxDiscoveryInterfaces must change them as well.
TEST(DiscoveryInterfaces, BeyondTheBoundTheRestAreNamedAsSkipped) {
  InterfaceListing many;
  for (unsigned i = 0; i < kMaxDiscoveryInterfaces + 3; ++i) {
    many.interfaces.push_back(iface("veth" + std::to_string(i), i + 2, {}, {v4("198.18.0.1")}));
  }
  const DiscoveryChoice choice = choose_discovery_interfaces(many, {});
  ASSERT_EQ(choice.used.size(), kMaxDiscoveryInterfaces);
  EXPECT_EQ(choice.used.back().name, "veth31");
  EXPECT_EQ(choice.skipped, (std::vector<std::string>{"veth32", "veth33", "veth34"}));
}

TEST(DiscoveryInterfaces, SelectionRefusesNamesNoInterfaceCanHave) {
  EXPECT_EQ(kvt_lib_select_interfaces({""}), rc::kInvalidArgument);
  // IF_NAMESIZE counts the terminating null, so a name of that many characters is one too long.
  EXPECT_EQ(kvt_lib_select_interfaces({std::string(IF_NAMESIZE, 'x')}), rc::kInvalidArgument);
  EXPECT_EQ(kvt_lib_select_interfaces({"wired", "wifi"}), rc::kSuccess);
  EXPECT_EQ(selected_interface_names(), (std::vector<std::string>{"wired", "wifi"}));
  // Selecting nothing is valid and clears the earlier choice, which would otherwise stay in place
  // for whatever runs next in this process.
  EXPECT_EQ(kvt_lib_select_interfaces({}), rc::kSuccess);
  EXPECT_TRUE(selected_interface_names().empty());
}

// Each AimedAt holds for its scope and then brings back what was set before: none, wired, wifi,
// wired, none. The inner one takes its name from the record's heard_on field, so both ways of
// building it are covered.
TEST(AimedAt, NestsAndRestoresTheInterfaceOfTheThread) {
  EXPECT_EQ(aimed_interface(), "");
  {
    const AimedAt outer("wired");
    EXPECT_EQ(aimed_interface(), "wired");
    {
      DeviceRecord record{};
      set_field_text(record.heard_on, "wifi");
      const AimedAt inner(record);
      EXPECT_EQ(aimed_interface(), "wifi");
    }
    EXPECT_EQ(aimed_interface(), "wired");
  }
  EXPECT_EQ(aimed_interface(), "");
}

TEST(AimedAt, ABroadcastAimedAtAVanishedInterfaceIsNotSentAnywhereElse) {
  const UniqueFd fd = udp_open(AF_INET);
  ASSERT_TRUE(fd);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(9);
  to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
  // A named object, since it must still exist when the send below runs; a temporary would be gone
  // by the end of its own statement.
  const AimedAt aimed("qzgone0");
  const std::array<std::uint8_t, 4> message{1, 2, 3, 4};
  EXPECT_EQ(udp_send_fanned(fd.get(), message, to), rc::kSendFailed);
}

// Replies are told apart by the interface they came in on; over loopback
// that is lo, and the record gets its name.
TEST(HeardOn, AReplyNamesTheInterfaceItArrivedOn) {
  const UniqueFd receiver = udp_open(AF_INET);
  ASSERT_TRUE(receiver);
  ASSERT_EQ(udp_setup_broadcast(receiver.get()), rc::kSuccess);
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  // The port is read back from the receiver, so the test needs no fixed port that another program
  // might hold.
  ASSERT_EQ(getsockname(receiver.get(), reinterpret_cast<sockaddr*>(&bound), &size), 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = bound.sin_port;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const UniqueFd sender = udp_open(AF_INET);
  const std::array<std::uint8_t, 3> message{7, 8, 9};
  // Not a broadcast: one plain send, whatever interfaces there are.
  ASSERT_EQ(udp_send_fanned(sender.get(), message, to), rc::kSuccess);

  std::array<std::uint8_t, 16> buffer{};
  std::size_t received = 0;
  unsigned arrived_on = 0;
  // The deadline of 2 seconds turns a lost datagram into a failure instead of a test that hangs.
  ASSERT_EQ(udp_receive_next(receiver.get(), ReceiveDeadline(std::chrono::seconds(2)), buffer.data(), buffer.size(),
                             &received, nullptr, &arrived_on),
            rc::kSuccess);
  EXPECT_EQ(received, 3u);
  EXPECT_EQ(arrived_on, if_nametoindex("lo"));

  DeviceRecord record{};
  note_heard_on(record, arrived_on);
  EXPECT_EQ(field_text(record.heard_on), "lo");
  note_heard_on(record, 0);  // unknown: left as it was
  EXPECT_EQ(field_text(record.heard_on), "lo");
}

TEST(LinkScope, ALinkLocalTargetTakesTheZoneOfTheInterfaceItsPrinterWasHeardOn) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"fe80::80:92ff:fe00:1", "fe80::80:92ff:fe00:1%wired2"},
      {"fe80::1%eth0", "fe80::1%eth0"},        // a zone given stays
      {"2001:db8::101", "2001:db8::101"},      // only link-local needs one
  };
  for (const Case& c : cases) {
    Ipv6Text text{};
    set_field_text(text, c.text);
    EXPECT_EQ(ipv6_add_link_scope_on(text.data(), text.size(), "wired2"), rc::kSuccess);
    EXPECT_EQ(field_text(text), c.expected);
  }
  // No room for the zone: the text is left as it was.
  std::array<char, 24> tight{};
  std::strcpy(tight.data(), "fe80::80:92ff:fe00:1");
  // The 20 characters plus "%wired2" and the terminator need 28 bytes, and the field has 24. The
  // call still reports success, so a caller cannot tell from the code whether a zone was added.
  EXPECT_EQ(ipv6_add_link_scope_on(tight.data(), tight.size(), "wired2"), rc::kSuccess);
  EXPECT_STREQ(tight.data(), "fe80::80:92ff:fe00:1");
}

}  // namespace
}  // namespace devlib
