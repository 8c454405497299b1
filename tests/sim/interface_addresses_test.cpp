// The commands that put the printers' addresses on the interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/interface_addresses.h"

namespace sim {
namespace {

// Pins down the text of the ip batches that add and remove addresses, and the checks made before
// such a batch is run. Addresses come from parse_ip, which is dereferenced at once, so the
// literals must parse. The add and change calls report trouble as a string, and an empty string
// means there was nothing to report. The tests that call them use refused names or addresses
// outside the ranges, so no real interface is needed.
TEST(InterfaceAddresses, BatchLinesPerFamily) {
  const std::vector<IpAddress> addresses = {*parse_ip("198.18.1.1"), *parse_ip("2001:db8::101"),
                                            *parse_ip("fe80::80:92ff:fe00:1")};
  // The prefix length follows the family: /15 for IPv4, /64 for IPv6. Adding gives IPv6 addresses
  // nodad, so they are usable without waiting for duplicate address detection; removing leaves it
  // out.
  EXPECT_EQ(address_batch(addresses, "qz1p0"),
            "address replace 198.18.1.1/15 dev qz1p0\n"
            "address replace 2001:db8::101/64 dev qz1p0 nodad\n"
            "address replace fe80::80:92ff:fe00:1/64 dev qz1p0 nodad\n");
  EXPECT_EQ(address_removal_batch(addresses, "qz1p0"),
            "address del 198.18.1.1/15 dev qz1p0\n"
            "address del 2001:db8::101/64 dev qz1p0\n"
            "address del fe80::80:92ff:fe00:1/64 dev qz1p0\n");
}

TEST(InterfaceAddresses, NothingOutsideTheTestRangesIsAdded) {
  // None of these may reach ip: the call must come back without running it.
  const std::vector<IpAddress> outside = {*parse_ip("10.0.0.5"), *parse_ip("198.20.0.1"), *parse_ip("2001:db9::1"),
                                          *parse_ip("::1")};
  const std::string note = add_interface_addresses(outside, "nonexistent0");
  EXPECT_EQ(note, "not added, outside the test ranges: 10.0.0.5, 198.20.0.1, 2001:db9::1, ::1");
}

TEST(InterfaceAddresses, NothingOutsideTheTestRangesIsRemoved) {
  // Never added, so never taken away: the call comes back without running ip.
  const std::vector<IpAddress> outside = {*parse_ip("10.0.0.5"), *parse_ip("2001:db9::1")};
  EXPECT_EQ(change_interface_addresses({}, outside, "nonexistent0"), "");
  EXPECT_EQ(change_interface_addresses({*parse_ip("10.0.0.6")}, outside, "nonexistent0"),
            "not added, outside the test ranges: 10.0.0.6");
}

TEST(InterfaceAddresses, InterfaceNamesThatCouldSplitTheBatchAreRefused) {
  const std::vector<IpAddress> one = {*parse_ip("198.18.1.1")};
  // Each line of a batch is one command, so a name with a newline would start a second one. The
  // sixteen-letter name is one over the 15 characters Linux allows for an interface.
  for (const char* name : {"", "a b", "eth0\naddress flush", "x;y", "abcdefghijklmnop", ".", ".."}) {
    EXPECT_EQ(add_interface_addresses(one, name), "bad interface name") << name;
    EXPECT_EQ(change_interface_addresses(one, one, name), "bad interface name") << name;
    EXPECT_EQ(promote_secondary_addresses(name), "bad interface name") << name;
  }
}

TEST(InterfaceAddresses, TestRanges) {
  struct Case {
    const char* address;
    bool inside;
  };
  const Case cases[] = {{"198.18.0.0", true},   {"198.19.255.254", true}, {"198.17.255.255", false},
                        {"198.20.0.0", false},  {"2001:db8::", true},     {"2001:db8:ffff::1", true},
                        {"2001:db9::", false},  {"fe80::1", true},        {"febf::1", true},
                        {"fec0::1", false},     {"127.0.0.1", false},     {"ff02::1", false}};
  for (const auto& c : cases) EXPECT_EQ(in_test_ranges(*parse_ip(c.address)), c.inside) << c.address;
}

}  // namespace
}  // namespace sim
