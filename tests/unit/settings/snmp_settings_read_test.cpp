// Reading a printer's settings, its IPv4 assignment switches and the
// identification refresh, against the fake agent on loopback.

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "devlib/core/cancel_flag.h"
#include "devlib/settings/settings_read.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::oid;

// Puts the shared prefix in front of a tail, so e("4.3") is 1.3.6.1.4.1.1602.4.3.
std::string e(std::string_view tail) { return "1.3.6.1.4.1.1602." + std::string(tail); }

// What the fake agent is to serve, in the printer's own coding, which is not always the record's:
// appletalk 1 here is read back as appletalk_state 2. The defaults describe a printer that passes
// the kind check, and a test changes just the fields it is about.
struct Printer {
  bool ipv6 = true;
  int netware = 1;
  int frame_code = 4;
  int appletalk = 1;
  int dhcp = 2, bootp = 1, rarp = 2;
  int manual = 1, dhcpv6 = 2, stateless = 1;
  std::string manual_address = "2001:db8::101";
  std::string stateless_address = "2001:db8::1:0:0:1";
  std::string sys_object_id = "1.3.6.1.4.1.1602.4.3";
};

// Turns a Printer into table entries of the agent. A variable that is not entered is absent for
// the reader, which differs from one present with an off value.
void load(snmp_test::FakeAgent& agent, const Printer& p) {
  using namespace snmp_test;
  auto& t = agent.table;
  agent.add_identity({0x02, 0x80, 0x92, 0, 0, 1}, "Varda LP-3200", "198.18.1.1", "Printer-01", "Lab 1", p.sys_object_id);
  t[oid(e("1.5.1.5.2.2.1.2.1"))] = integer(7);
  t[oid(e("1.3.3.2.1.1.1.1.1"))] = integer(p.netware);
  t[oid(e("1.3.3.2.1.1.1.2.1"))] = integer(p.frame_code);
  t[oid(e("1.3.3.3.1.1.1.1.1"))] = integer(p.appletalk);
  t[oid("1.3.6.1.2.1.4.21.1.7.0.0.0.0")] = ip("198.18.0.1");
  t[oid(e("1.3.3.1.2.1.1.3.1"))] = ip("255.254.0.0");
  t[oid(e("1.3.3.1.10.1.1.1.1"))] = integer(p.dhcp);
  t[oid(e("1.3.3.1.6.1.1.1.1"))] = integer(p.bootp);
  t[oid(e("1.3.3.1.5.1.1.1.1"))] = integer(p.rarp);
  // Without IPv6 the whole block stays out of the table, the on/off variable included, so the
  // reader meets missing variables and not switches set to off.
  if (!p.ipv6) return;
  t[oid(e("1.3.3.1.1.4.1.1.1"))] = integer(1);
  t[oid(e("1.3.3.1.2.3.1.3.1"))] = integer(p.manual);
  t[oid(e("1.3.3.1.10.2.1.1.1"))] = integer(p.dhcpv6);
  t[oid(e("1.3.3.1.2.3.1.4.1"))] = integer(p.stateless);
  t[oid(e("1.3.3.1.2.3.1.6.1"))] = integer(64);
  t[oid(e("1.3.3.1.2.3.1.5.1"))] = addr16("2001:db8::1");
  t[oid(e("1.3.3.1.2.5.1.4.1.1"))] = integer(64);
  // An empty string leaves the address out of the table while its switch may still say on.
  if (!p.manual_address.empty()) t[oid(e("1.3.3.1.2.5.1.3.1.1"))] = addr16(p.manual_address);
  if (!p.stateless_address.empty()) t[oid(e("1.3.3.1.2.6.1.3.1.1"))] = addr16(p.stateless_address);
  t[oid(e("1.3.3.1.2.4.1.3.1.1"))] = addr16("fe80::80:92ff:fe00:1");
}

// Gives each test its own agent. The cancel flag lives outside the fixture, so it is cleared
// first, or a request left by another test could carry over.
class SnmpSettingsRead : public ::testing::Test {
 protected:
  void SetUp() override { clear_cancel(); }
  // Waits up to about a second (100 times 10 ms) for count datagrams and returns whatever has
  // arrived by then. To prove that no more than n were sent, a test asks for n + 1: the wait then
  // runs its full time and a late extra one is counted.
  std::vector<Bytes> received(std::size_t count) {
    for (int i = 0; i < 100 && agent.received().size() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return agent.received();
  }
  snmp_test::FakeAgent agent;
};

TEST_F(SnmpSettingsRead, FillsTheRecordFromThePrinter) {
  load(agent, {});
  DeviceRecord r{};
  // These three fields are filled in beforehand to show below that the read leaves them alone.
  r.found_by = 3;
  r.address_status = 2;
  set_field_text(r.ipv6_access_address, "2001:db8::101");
  ASSERT_EQ(device_read_settings_snmp("127.0.0.1", &r, 0, 3, agent.port()), 1);
  EXPECT_EQ(field_text(r.product_name), "Varda LP-3200");
  EXPECT_EQ(field_text(r.machine_name), "Printer-01");
  EXPECT_EQ(field_text(r.location), "Lab 1");
  EXPECT_EQ(r.ext_value, 7);
  EXPECT_EQ(r.netware_frame_type, 4);  // code 4 <-> bit 4
  EXPECT_EQ(r.appletalk_state, 2);
  EXPECT_EQ(field_text(r.ipv4_address), "198.18.1.1");
  EXPECT_EQ(field_text(r.default_gateway), "198.18.0.1");
  EXPECT_EQ(field_text(r.subnet_mask), "255.254.0.0");
  EXPECT_EQ(r.ipv4_dhcp, 2);
  EXPECT_EQ(r.ipv4_bootp, 1);
  EXPECT_EQ(r.ipv4_rarp, 2);
  EXPECT_EQ(r.ipv4_method_flags, 0);  // not this read's field
  EXPECT_EQ(r.ipv6_enabled, 1);
  EXPECT_EQ(r.ipv6_manual_enabled, 1);
  EXPECT_EQ(r.dhcpv6_enabled, 2);
  EXPECT_EQ(r.ipv6_stateless_enabled, 1);
  EXPECT_EQ(r.ipv6_gateway_prefix_length, 64);
  EXPECT_EQ(field_text(r.ipv6_gateway), "2001:db8::1");
  EXPECT_EQ(r.ipv6_manual_prefix_length, 64);
  EXPECT_EQ(field_text(r.ipv6_manual_address), "2001:db8::101");
  EXPECT_EQ(field_text(r.ipv6_stateless_addresses[0]), "2001:db8::1:0:0:1");
  EXPECT_EQ(field_text(r.ipv6_link_local_address), "fe80::80:92ff:fe00:1");
  // Left as the caller set them.
  EXPECT_EQ(r.found_by, 3u);
  EXPECT_EQ(r.address_status, 2);
  EXPECT_EQ(field_text(r.ipv6_access_address), "2001:db8::101");
  // The agent does serve a hardware address in its identity, yet this read does not copy it into
  // the record.
  EXPECT_EQ(r.mac_address, MacAddress{});
  EXPECT_EQ(received(13).size(), 12u);  // no retry needed
}

TEST_F(SnmpSettingsRead, PrinterWithoutIpv6Settings) {
  Printer p;
  p.ipv6 = false;
  load(agent, p);
  DeviceRecord r{};
  ASSERT_EQ(device_read_settings_snmp("127.0.0.1", &r, 0, 3, agent.port()), 1);
  // 3 sets a printer without these variables apart from one with IPv6 on (1) or off (2). The
  // individual switches fall back to 2, and the read as a whole still succeeds.
  EXPECT_EQ(r.ipv6_enabled, 3);
  EXPECT_EQ(r.ipv6_manual_enabled, 2);
  EXPECT_EQ(r.dhcpv6_enabled, 2);
  EXPECT_EQ(r.ipv6_stateless_enabled, 2);
  EXPECT_EQ(field_text(r.ipv6_manual_address), "");
  EXPECT_EQ(field_text(r.ipv6_gateway), "");
  EXPECT_EQ(field_text(r.ipv6_link_local_address), "");
}

TEST_F(SnmpSettingsRead, NetwareFrameTypeOnlyWhenNetwareIsOn) {
  struct Case {
    int netware, code, expected_bit;
  };
  // With NetWare on, a frame code maps to one bit: 3 to 16, 5 to 2, 6 to 1 and 7 to 8. The unknown
  // code 9 gives 0. With NetWare off (2) the result is 0 even for codes 4 and 3, which would
  // otherwise map to a bit.
  const Case cases[] = {{1, 3, 16}, {1, 5, 2}, {1, 6, 1}, {1, 7, 8}, {1, 9, 0}, {2, 4, 0}, {2, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.netware << "/" << c.code);
    Printer p;
    p.netware = c.netware;
    p.frame_code = c.code;
    // Each case writes the same set of keys, so no value of the case before it survives.
    agent.configure([&p](snmp_test::FakeAgent& a) { load(a, p); });
    DeviceRecord r{};
    ASSERT_EQ(device_read_settings_snmp("127.0.0.1", &r, 0, 3, agent.port()), 1);
    EXPECT_EQ(r.netware_frame_type, c.expected_bit);
  }
}

TEST_F(SnmpSettingsRead, AnotherKindReadsNothing) {
  Printer p;
  // Ends in 4.30 where the accepted printer ends in 4.3. A comparison by text prefix would let it
  // through, so this case holds the check to the whole identifier.
  p.sys_object_id = "1.3.6.1.4.1.1602.4.30";
  load(agent, p);
  DeviceRecord r{};
  EXPECT_EQ(device_read_settings_snmp("127.0.0.1", &r, 0, 3, agent.port()), 719);
  EXPECT_EQ(r, DeviceRecord{});
  // One request means the read stopped at the kind check and asked for no settings.
  EXPECT_EQ(received(2).size(), 1u);
}

TEST_F(SnmpSettingsRead, SilentPrinterIsAskedTwiceThen1000) {
  agent.silent = true;
  DeviceRecord r{};
  // With a timeout of 0 the silent agent gets the first request and one retry, and then the call
  // gives up with the record untouched.
  EXPECT_EQ(device_read_settings_snmp("127.0.0.1", &r, 0, 0, agent.port()), 1000);
  EXPECT_EQ(r, DeviceRecord{});
  EXPECT_EQ(received(3).size(), 2u);
  EXPECT_EQ(device_read_settings_snmp("127.0.0.1", nullptr, 0, 0, agent.port()), 200);
}

TEST_F(SnmpSettingsRead, TransportFailureOfTheKindCheckIsNotSuccess) {
  DeviceRecord r{};
  // The address cannot be used, so the very first step fails. Its code must reach the caller as it
  // is, with nothing written to the record.
  EXPECT_EQ(device_read_settings_snmp("not-an-address", &r, 0, 0, agent.port()), 208);
  EXPECT_EQ(r, DeviceRecord{});
}

TEST_F(SnmpSettingsRead, Ipv4MethodsGiveFlagsAndSwitches) {
  struct Case {
    int dhcp, bootp, rarp;
    std::uint16_t flags;
  };
  // DHCP adds 4, BOOTP 1 and RARP 2, so all three on give 7. The last case has values other than 1
  // and 2: 0 and 3 count as off, which leaves the flags at 0 and the switches at 2.
  const Case cases[] = {{1, 2, 2, 4}, {2, 1, 2, 1}, {2, 2, 1, 2}, {1, 1, 1, 7}, {2, 2, 2, 0}, {0, 3, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dhcp << c.bootp << c.rarp);
    Printer p;
    p.dhcp = c.dhcp;
    p.bootp = c.bootp;
    p.rarp = c.rarp;
    agent.configure([&p](snmp_test::FakeAgent& a) { load(a, p); });
    DeviceRecord r{};
    // The call returns the flags and not a result code. 0 can therefore mean that all methods are
    // off or that the read failed, and the record tells which: a failed read leaves it as it was.
    EXPECT_EQ(snmp_read_ipv4_methods("127.0.0.1", r, agent.port()), c.flags);
    EXPECT_EQ(r.ipv4_method_flags, c.flags);
    EXPECT_EQ(r.ipv4_dhcp, c.dhcp == 1 ? 1 : 2);
    EXPECT_EQ(r.ipv4_bootp, c.bootp == 1 ? 1 : 2);
    EXPECT_EQ(r.ipv4_rarp, c.rarp == 1 ? 1 : 2);
  }
}

TEST_F(SnmpSettingsRead, Ipv4MethodsFailureLeavesTheRecord) {
  load(agent, {});
  agent.table.erase(oid(e("1.3.3.1.5.1.1.1.1")));  // RARP absent: 722
  agent.table.erase(oid(e("1.3.3.1.2.1.1.2.1")));   // nothing after it either
  agent.table.erase(oid(e("1.3.3.1.2.1.1.3.1")));
  agent.table.erase(oid(e("1.3.3.1.6.1.1.1.1")));
  agent.table.erase(oid(e("1.3.3.1.10.1.1.1.1")));
  agent.table.erase(oid(e("1.3.3.2.1.1.1.1.1")));
  agent.table.erase(oid(e("1.3.3.2.1.1.1.2.1")));
  agent.table.erase(oid(e("1.3.3.3.1.1.1.1.1")));
  agent.table.erase(oid(e("1.5.1.5.2.2.1.2.1")));
  DeviceRecord r{};
  // Preset to values an all-off result would overwrite with 2 and 0, so a write after the failed
  // read would show.
  r.ipv4_dhcp = 1;
  r.ipv4_method_flags = 4;
  EXPECT_EQ(snmp_read_ipv4_methods("127.0.0.1", r, agent.port()), 0);
  EXPECT_EQ(r.ipv4_dhcp, 1);
  EXPECT_EQ(r.ipv4_method_flags, 4);
}

TEST_F(SnmpSettingsRead, RefreshRejectsUnusableAddressesWithoutSending) {
  IdentityEntry entry{};
  for (const char* address : {"0.0.0.0", "255.255.255.255", "0.1.2.3", "printer"}) {
    EXPECT_EQ(device_identify_refresh_v4(address, 0, 0, &entry, agent.port()), 224) << address;
  }
  EXPECT_EQ(device_identify_refresh_v4(nullptr, 0, 0, &entry, agent.port()), 200);
  EXPECT_EQ(device_identify_refresh_v4("127.0.0.1", 0, 0, nullptr, agent.port()), 200);
  // The agent receives on its own thread, so a datagram sent by mistake needs a moment to show up
  // before the list is checked for being empty.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(agent.received().empty());
  EXPECT_EQ(entry, IdentityEntry{});
}

TEST_F(SnmpSettingsRead, RefreshOfASilentPrinterSendsTwiceAndLeavesTheEntry) {
  agent.silent = true;
  IdentityEntry entry{};
  set_field_text(entry.location, "kept");
  EXPECT_EQ(device_identify_refresh_v4("127.0.0.1", 0, 0, &entry, agent.port()), 1000);
  EXPECT_EQ(field_text(entry.location), "kept");
  EXPECT_EQ(received(3).size(), 2u);
}

TEST_F(SnmpSettingsRead, RefreshFindsTheFirstIpv6AddressThatAnswers) {
  // Stateless is on but its address is absent (GET 722: not probed), DHCPv6
  // is off, the manual address (here ::1, where the agent listens) answers.
  Printer p;
  p.stateless_address = "";
  p.manual_address = "::1";
  load(agent, p);
  IdentityEntry entry{};
  // Loopback stands in for the printer's link here.
  ASSERT_EQ(device_identify_refresh_v4_within(TargetScope::everywhere(), "127.0.0.1", 0, 3, &entry, agent.port()), 1);
  EXPECT_EQ(entry.address_status, 2);
  EXPECT_EQ(field_text(entry.product_name), "Varda LP-3200");
  EXPECT_EQ(field_text(entry.machine_name), "Printer-01");
  EXPECT_EQ(entry.ipv6_enabled, 1);
  // 2 goes with an IPv6 address that answered. In the tests below, where none is asked, the value
  // stays 0 and the access address stays empty.
  EXPECT_EQ(entry.ipv6_reach, 2);
  EXPECT_EQ(field_text(entry.ipv6_access_address), "::1");
}

// The IPv6 addresses are the reply's word: one outside the links searched
// is not asked, however well it would answer (the agent listens on them).
TEST_F(SnmpSettingsRead, RefreshAsksNoIpv6AddressOutsideTheScope) {
  // Describes a client with one interface, whose only address is in 2001:db8::/64. Neither address
  // tried below lies in that range.
  InterfaceListing client;
  InterfaceAddress global;
  global.family = AF_INET6;
  inet_pton(AF_INET6, "2001:db8::1", global.bytes.data());
  global.prefix_length = 64;
  client.interfaces = {NetInterface{"eth0", 2, false, true, 1, {global}}};
  // The second is the IPv4-mapped form of the loopback address. It has to be refused too, or it
  // would be a way round to the agent's IPv4 side.
  for (const char* manual : {"::1", "::ffff:127.0.0.1"}) {
    SCOPED_TRACE(manual);
    Printer p;
    p.stateless_address = "";
    p.manual_address = manual;
    // An agent of its own per case: the last one's thread may still be
    // answering when the next case fills its table.
    snmp_test::FakeAgent case_agent;
    load(case_agent, p);
    IdentityEntry entry{};
    ASSERT_EQ(device_identify_refresh_v4_within(TargetScope::of_interfaces(client), "127.0.0.1", 0, 3, &entry,
                                                case_agent.port()),
              1);
    EXPECT_EQ(entry.address_status, 2);
    EXPECT_EQ(entry.ipv6_enabled, 1);
    EXPECT_EQ(entry.ipv6_reach, 0);
    EXPECT_EQ(field_text(entry.ipv6_access_address), "");
  }
}

TEST_F(SnmpSettingsRead, RefreshOfAPrinterWithIpv6Off) {
  Printer p;
  load(agent, p);
  // Overrides the on value that load() entered. The manual and stateless addresses stay in the
  // table, so it is this switch alone that keeps them from being tried.
  agent.table[oid(e("1.3.3.1.1.4.1.1.1"))] = snmp_test::integer(2);
  IdentityEntry entry{};
  ASSERT_EQ(device_identify_refresh_v4("127.0.0.1", 0, 3, &entry, agent.port()), 1);
  EXPECT_EQ(entry.ipv6_enabled, 2);
  EXPECT_EQ(entry.ipv6_reach, 0);
  EXPECT_EQ(field_text(entry.ipv6_access_address), "");
  // Asking for five makes the wait run out, so a probe sent after the third request would be
  // counted.
  EXPECT_EQ(received(5).size(), 3u);  // identification, GET [4,30], GET [10,6,5]
}

}  // namespace
}  // namespace devlib
