// Reading the fleet file: errors name the line of the offending value,
// defaults fill what is left out, templates count up, dumps read back.
#include <gtest/gtest.h>

#include <string>

#include "sim/fleet_file.h"

namespace sim {
namespace {

// Feeds fleet texts held in string literals to parse_fleet_text and checks the printers or the
// error that comes back. The table of bad texts drives one parameterised test, in which each row
// must raise a FleetFileError that starts with the file name and line and contains the given
// fragment. Line numbers follow from the \n escapes in a row's text, so moving a line break there
// can change the line to expect. The other tests parse valid texts: defaults derived from the MAC,
// a null section, template expansion and a round trip through the JSON dump.
struct BadFleet {
  const char* label;
  const char* text;
  int line;
  // Only a fragment of the message, so the rest of its wording may change without touching the
  // table.
  const char* message_part;
};

const BadFleet kBadFleets[] = {
    {"syntax error", "{\"printers\": [\n  {\"mac\": \"02:80:92:00:00:01\",}\n]}", 2, "syntax error"},
    {"missing printers", "{\n\"printer\": []\n}", 2, "unknown key \"printer\""},
    {"no mac", "{\"printers\": [\n{\n\"name\": \"x\"\n}\n]}", 2, "without \"mac\""},
    {"bad mac", "{\"printers\": [\n{\"mac\":\n\"02:80:92:00:00\"}]}", 2, "\"mac\""},
    {"address outside test range",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"ipv4\": {\n\"address\": \"10.1.2.3\"}}]}", 3,
     "198.18.0.0/15"},
    {"ipv6 outside documentation range",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"ipv6\": {\"manual_address\":\n\"2001:db9::1\"}}]}", 2,
     "2001:db8::/32"},
    {"link-local not link-local",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\n\"ipv6\": {\"link_local\": \"2001:db8::1\"}}]}", 3,
     "fe80::/10"},
    {"bad frame type", "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"netware_frame_type\": 3}]}", 2,
     "0, 1, 2, 4, 8 or 16"},
    {"name too long",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"name\": \"123456789012345678901234567890123\"}]}", 2,
     "longer than 32"},
    {"write status out of range",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"faults\": {\n\"write_status\": 25600}}]}", 3,
     "write_status"},
    {"unknown fault", "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"faults\": {\n\"sleepy\": true}}]}", 3,
     "unknown key \"sleepy\""},
    {"bad protocol version",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"protocols\": {\"p33717\": \"2.0\"}}]}", 2, "p33717"},
    {"duplicate mac",
     "{\"printers\": [\n{\"mac\": \"02:80:92:00:00:01\", \"ipv4\": {\"address\": \"198.18.1.1\"}},\n"
     "{\"mac\": \"02:80:92:00:00:01\", \"ipv4\": {\"address\": \"198.18.1.2\"}}]}",
     3, "appears twice"},
    {"broadcast address as host",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"ipv4\": {\"address\": \"198.19.255.255\"}}]}", 2,
     "broadcast"},
    {"reserved byte on a setting",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"reserved_bytes\": {\n\"33\": \"01\"}}]}", 3,
     "belongs to a setting"},
    {"template running out of range",
     "{\"printers\": [{\"template\": {\"mac\": \"02:80:92:00:00:01\",\n"
     "\"ipv4\": {\"address\": \"198.19.255.200\", \"mask\": \"255.255.255.255\"}},\n\"count\": 100}]}",
     3, "runs out"},
    {"address of the test LAN",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"ipv4\": {\"address\": \"198.18.0.2\"}}]}", 2,
     "test LAN"},
    {"IPv6 address of the test LAN",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n\"ipv6\": {\n\"stateless_addresses\": [\"2001:db8::1\"]}}]}",
     3, "test LAN"},
    {"template copy on the test LAN",
     "{\"printers\": [{\"template\": {\"mac\": \"02:80:92:00:00:01\",\n"
     "\"ipv4\": {\"address\": \"198.17.255.255\"}},\n\"count\": 2}]}",
     2, "198.18.0.0/15"},
    {"universally administered mac", "{\"printers\": [\n{\"mac\": \"00:00:5E:00:53:01\"}]}", 2,
     "locally administered"},
    {"multicast mac", "{\"printers\": [\n{\"mac\": \"03:80:92:00:00:01\"}]}", 2, "locally administered"},
    {"interface info too long",
     "{\"printers\": [{\"mac\": \"02:80:92:00:00:01\",\n"
     "\"interface_info_hex\": \"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20\"}]}",
     2, "32 bytes"},
};

class BadFleetTest : public ::testing::TestWithParam<BadFleet> {};

TEST_P(BadFleetTest, NamesFileAndLine) {
  const BadFleet& c = GetParam();
  try {
    parse_fleet_text(c.text, "f.json");
    // FAIL returns from the test. An exception of another type is not caught below, and the
    // framework reports it as a failure.
    FAIL() << c.label << ": accepted";
  } catch (const FleetFileError& e) {
    const std::string what = e.what();
    EXPECT_EQ(what.rfind("f.json:" + std::to_string(c.line) + ": ", 0), 0u) << c.label << ": " << what;
    EXPECT_NE(what.find(c.message_part), std::string::npos) << c.label << ": " << what;
  }
}

// Each row becomes a test of its own, so one failing row does not stop the others.
INSTANTIATE_TEST_SUITE_P(Fleet, BadFleetTest, ::testing::ValuesIn(kBadFleets));

TEST(FleetFile, DefaultsFollowTheMac) {
  const auto printers = parse_fleet_text(R"({"printers":[{"mac":"02:80:92:00:12:34"}]})", "f.json");
  ASSERT_EQ(printers.size(), 1u);
  const Printer& p = printers[0];
  // The last two bytes of the MAC, 0x12 and 0x34, appear as 18 and 52.
  EXPECT_EQ(ipv4_text(p.ipv4.address), "198.19.18.52");
  EXPECT_EQ(ipv4_text(p.ipv4.mask), "255.254.0.0");
  ASSERT_TRUE(p.ipv6.has_value());
  EXPECT_TRUE(p.ipv6->enabled);
  // EUI-64: universal/local bit flipped, ff:fe in the middle.
  EXPECT_EQ(ipv6_text(p.ipv6->link_local), "fe80::80:92ff:fe00:1234");
  // The same interface identifier as in the link-local address, under the 2001:db8:: prefix.
  EXPECT_EQ(ipv6_text(p.ipv6->stateless_addresses[0]), "2001:db8::80:92ff:fe00:1234");
  ASSERT_TRUE(p.protocols.p33717.has_value());
  EXPECT_EQ(*p.protocols.p33717, P33717Version::v1_1);
  EXPECT_EQ(p.faults.duplicate_replies, 1);
  // Without a factory section the factory settings take over the printer's own address.
  EXPECT_EQ(p.factory.ipv4.address, p.ipv4.address);
}

// An explicit null differs from leaving the key out, which gives IPv6 settings with defaults, as
// the test above shows.
TEST(FleetFile, NullIpv6MeansNoIpv6Settings) {
  const auto printers = parse_fleet_text(R"({"printers":[{"mac":"02:80:92:00:00:01","ipv6":null,
      "protocols":{"p33717":"1.0"}}]})",
                                         "f.json");
  // at() throws on an empty list, where operator[] would be undefined.
  EXPECT_FALSE(printers.at(0).ipv6.has_value());
  EXPECT_EQ(printers.at(0).protocols.p33717, P33717Version::v1_0);
}

TEST(FleetFile, TemplateCountsUpMacAddressesAndNames) {
  const auto printers = parse_fleet_text(R"({"printers":[{"template":{"mac":"02:80:92:00:00:fe",
      "name":"N-{n}","ipv4":{"address":"198.18.0.254"},
      "ipv6":{"stateless_enabled":true,"stateless_addresses":["2001:db8::ff"],"link_local":"fe80::ff"}},
      "count":3}]})",
                                         "f.json");
  // Must stop the test on a mismatch, since the loop indexes three printers.
  ASSERT_EQ(printers.size(), 3u);
  const char* macs[] = {"02:80:92:00:00:FE", "02:80:92:00:00:FF", "02:80:92:00:01:00"};
  const char* v4s[] = {"198.18.0.254", "198.18.0.255", "198.18.1.0"};
  const char* v6s[] = {"2001:db8::ff", "2001:db8::100", "2001:db8::101"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(mac_text(printers[i].mac), macs[i]);
    EXPECT_EQ(ipv4_text(printers[i].ipv4.address), v4s[i]);
    EXPECT_EQ(ipv6_text(printers[i].ipv6->stateless_addresses[0]), v6s[i]);
    // {n} starts at 1, not at 0.
    EXPECT_EQ(printers[i].name, "N-" + std::to_string(i + 1));
    // The factory address follows each copy and does not stay at the template's first one.
    EXPECT_EQ(printers[i].factory.ipv4.address, printers[i].ipv4.address);
  }
}

// The text sets many fields to unusual values, so one that the dump writes but the parser ignores
// comes back as a default and makes the two dumps differ.
TEST(FleetFile, StateDumpReadsBackAsTheSameFleet) {
  const char* text = R"({"printers":[{"mac":"02:80:92:00:00:01","model":"Varda LP-4500","name":"A",
      "location":"B","name_charset":17,"location_charset":1000,"password":"99",
      "ipv4":{"address":"198.18.1.1","mask":"255.255.0.0","gateway":"198.18.0.1","rarp":true},
      "ipv6":{"manual_enabled":true,"manual_address":"2001:db8::5","manual_prefix":48,
              "stateless_addresses":["","2001:db8::6"],"link_local":"fe80::1","gateway":"fe80::9"},
      "netware_frame_type":8,"appletalk":true,"interface_info_hex":"a1b2","aux_word":65535,"aux_byte":9,
      "ext_value":-7,"protocols":{"p33717":null,"snmp":false,"slp":true},
      "faults":{"asleep":true,"awake_seconds":5,"write_status":4100,"duplicate_replies":3},
      "reserved_bytes":{"6":"ff01","400":"aa"},
      "factory":{"ipv4":{"dhcp":true},"appletalk":false}}]})";
  const auto first = parse_fleet_text(text, "a.json");
  // The 7 is written as dump_seq. The parser rejects unknown keys, so it has to accept this one
  // for a dump to read back.
  const std::string dumped = fleet_to_json(first, 7).dump();
  const auto again = parse_fleet_text(dumped, "dump.json");
  ASSERT_EQ(again.size(), 1u);
  // Comparing the dumps of both compares every field the dump carries.
  EXPECT_EQ(fleet_to_json(again, 7), fleet_to_json(first, 7));
  const Printer& p = again[0];
  // In reserved_bytes the key is a decimal offset and the value is hex, so "6":"ff01" puts ff at
  // offset 6.
  EXPECT_EQ(p.image_reserved[6], 0xff);
  EXPECT_EQ(p.image_reserved[400], 0xaa);
  EXPECT_EQ(ipv6_text(p.ipv6->stateless_addresses[1]), "2001:db8::6");
  EXPECT_TRUE(is_zero(p.ipv6->stateless_addresses[0]));
  EXPECT_TRUE(p.factory.ipv4.dhcp);
  // The printer itself has appletalk on, so this shows that factory values are kept apart from the
  // current ones.
  EXPECT_FALSE(p.factory.appletalk);
  // "a1b2" is read as the two bytes a1 and b2, in that order.
  EXPECT_EQ(p.interface_info[1], 0xb2);
  EXPECT_EQ(fleet_to_json(first, 7)["dump_seq"], 7);
}

}  // namespace
}  // namespace sim
