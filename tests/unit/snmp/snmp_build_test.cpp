// Requests as the printers expect them: byte-exact layouts for the default
// communities, lengths that follow another community, and every catalogue
// code checked against its OID by a general BER reader.

#include <gtest/gtest.h>

#include <string>

#include "devlib/config/library_config.h"
#include "devlib/snmp/snmp_build.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using V = SnmpVarCode;

// Turns pairs of hex digits into bytes; a space moves on by one character and a pair by two, so
// "30 82 00" gives the three bytes 0x30, 0x82 and 0x00. Spaces may stand between pairs but not
// inside one.
Bytes hex(std::string_view spec) {
  Bytes out;
  for (std::size_t i = 0; i < spec.size();) {
    if (spec[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(spec.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return out;
}
Bytes ascii(std::string_view s) { return Bytes(s.begin(), s.end()); }
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds into a zeroed buffer and returns just the n bytes the builder reports, so comparisons see
// the length as well as the content. The span points into the initializer list's array, which
// lives until the call that passed it is finished.
Bytes get_bytes(std::initializer_list<V> codes) {
  SnmpBuffer buffer{};
  const std::size_t n = snmp_build_get(std::span(codes.begin(), codes.size()), buffer);
  return Bytes(buffer.begin(), buffer.begin() + static_cast<long>(n));
}
// The record pointer may be null; codes such as kRestart, whose value does not come from a record,
// still yield a varbind then.
Bytes set_bytes(std::initializer_list<V> codes, const DeviceRecord* record) {
  SnmpBuffer buffer{};
  const std::size_t n = snmp_build_set(std::span(codes.begin(), codes.size()), record, buffer);
  return Bytes(buffer.begin(), buffer.begin() + static_cast<long>(n));
}

// Communities are process-wide; every test starts from the defaults.
class SnmpBuild : public ::testing::Test {
 protected:
  void SetUp() override { set_library_config(LibraryConfig{}); }
  // Puts the defaults back as well, so a test that changes the communities does not affect tests
  // outside this fixture in the same process.
  void TearDown() override { set_library_config(LibraryConfig{}); }
};

TEST_F(SnmpBuild, GetNextOfModelNameIsByteExact) {
  // The lengths use the three-byte 82 form even for small values: 00 2F is 47, made of 3 bytes of
  // version, 8 of community and 36 of PDU, and the 4-byte header brings the total to 51. In the
  // OID, 8C 42 is arc 1602, since 12 * 128 + 66 = 1602.
  const Bytes expected = hex("30 82 00 2F 02 01 00 04 06") + ascii("opnrdz") +
                         hex("A1 82 00 20 02 01 01 02 01 00 02 01 00 30 82 00 13"
                             " 30 82 00 0F 06 0B 2B 06 01 04 01 8C 42 01 01 01 01 05 00");
  EXPECT_EQ(get_bytes({V::kProductName}), expected);
  EXPECT_EQ(expected.size(), 51u);
}

TEST_F(SnmpBuild, ExactInstanceCodesMakeAGetRequest) {
  const Bytes kind = get_bytes({V::kKindCheck});
  ASSERT_EQ(kind.size(), 48u);
  // Byte 15 is the PDU tag: 4 bytes of message header, 3 of version and 8 of community (six
  // characters with tag and length) come before it. 0xA0 is GET, 0xA1 is GETNEXT.
  EXPECT_EQ(kind[15], 0xA0);
  const Bytes name_location = get_bytes({V::kMachineName, V::kLocation});
  ASSERT_EQ(name_location.size(), 68u);
  EXPECT_EQ(name_location[15], 0xA0);
  // The list header starts at 28, after the PDU header and three 3-byte integers, so its low
  // length byte is at 31. The name takes 20 bytes and the location 16, because their OIDs are 12
  // and 8 bytes long.
  EXPECT_EQ(name_location[31], 36);  // varbind list length
  // Both OIDs lack an instance suffix, so the request has to be GETNEXT for an agent to find the
  // values below them.
  EXPECT_EQ(get_bytes({V::kIpv4Dhcp, V::kIpv4Bootp})[15], 0xA1);
}

TEST_F(SnmpBuild, CodesWithoutAGetSideAddNothing) {
  EXPECT_EQ(get_bytes({V::kRestart, V::kNetwareOn, static_cast<V>(3)}), get_bytes({}));
  // 32 bytes are the frame without varbinds: 4 + 3 + 8 for message header, version and community,
  // 4 + 9 for the PDU header and its integers, and 4 for the empty list.
  EXPECT_EQ(get_bytes({}).size(), 32u);
}

TEST_F(SnmpBuild, IdentificationRequestIsByteExact) {
  // Sent as GET (A0), so each OID carries its full instance, also the model name (.0) and the IPv4
  // address (.1), which the single-code requests ask for with GETNEXT. The varbinds take 18 + 16 +
  // 20 + 24 + 20 + 16 = 114 bytes, which is the 00 72 of the list.
  const Bytes expected =
      hex("30 82 00 8E 02 01 00 04 06") + ascii("opnrdz") +
      hex("A0 82 00 7F 02 01 01 02 01 00 02 01 00 30 82 00 72"
          " 30 82 00 0E 06 0A 2B 06 01 02 01 02 02 01 06 01 05 00"
          " 30 82 00 0C 06 08 2B 06 01 02 01 01 02 00 05 00"
          " 30 82 00 10 06 0C 2B 06 01 04 01 8C 42 01 01 01 01 00 05 00"
          " 30 82 00 14 06 10 2B 06 01 04 01 8C 42 01 03 03 01 02 01 01 02 01 05 00"
          " 30 82 00 10 06 0C 2B 06 01 04 01 8C 42 01 01 01 02 00 05 00"
          " 30 82 00 0C 06 08 2B 06 01 02 01 01 06 00 05 00");
  EXPECT_EQ(snmp_build_identify_request(), expected);
  EXPECT_EQ(expected.size(), 146u);
}

TEST_F(SnmpBuild, PasswordSetIsByteExact) {
  DeviceRecord record{};
  set_field_text(record.password_scrambled, "abcdefg");
  // Message, PDU and list use the two-byte 81 form here, while the varbind keeps the 82 form. 81
  // 3B is 59 = 3 + 13 + 43, and the request id 01 6E takes two bytes where a GET has one.
  const Bytes expected = hex("30 81 3B 02 01 00 04 0B") + ascii("mqzt_keeper") +
                         hex("A3 81 28 02 02 01 6E 02 01 00 02 01 00 30 81 1B"
                             " 30 82 00 17 06 0C 2B 06 01 04 01 8C 42 01 02 02 04 00 04 07") +
                         ascii("abcdefg");
  EXPECT_EQ(set_bytes({V::kPassword}, &record), expected);
  EXPECT_EQ(expected.size(), 62u);
}

TEST_F(SnmpBuild, TextSetLengthsFollowTheText) {
  struct Case {
    V which;
    std::size_t text_length;
    std::size_t sent;  // at most 32 characters travel
    std::size_t base;  // total = sent + base
    std::size_t oid_length;
  };
  // The base is 42 plus the OID length, so 8 gives 50 and 12 gives 54. The 40-character case must
  // send 32 and come out the same size as the 32-character one, 82 bytes.
  const Case cases[] = {
      {V::kLocation, 0, 0, 50, 8},     {V::kLocation, 7, 7, 50, 8},     {V::kLocation, 32, 32, 50, 8},
      {V::kLocation, 40, 32, 50, 8},   {V::kMachineName, 0, 0, 54, 12}, {V::kMachineName, 9, 9, 54, 12},
      {V::kMachineName, 32, 32, 54, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.which) << " n=" << c.text_length);
    const std::string text(c.text_length, 'x');
    const Bytes m = snmp_build_text_set(c.which, text);
    const std::size_t n = c.sent;
    ASSERT_EQ(m.size(), n + c.base);
    // A length byte at index i covers what follows it, so its value is the total minus i + 1. For
    // a location of 7 characters the total is 57: m[2] is 54, m[21] is 35, m[34] is 22 and m[37]
    // is 19.
    EXPECT_EQ(m[2], n + c.base - 3);       // message
    EXPECT_EQ(m[21], n + c.base - 22);     // PDU
    EXPECT_EQ(m[34], n + c.base - 35);     // varbind list
    EXPECT_EQ(m[35], 0x30);
    EXPECT_EQ(m[36], 0x81);
    EXPECT_EQ(m[37], n + c.base - 38);     // the one varbind
    EXPECT_EQ(m[39], c.oid_length);
    EXPECT_EQ(m[40 + c.oid_length], 0x04);
    EXPECT_EQ(m[41 + c.oid_length], n);
    const auto req = snmp_test::parse_request(m);
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->binds.at(0).second, snmp_test::octets(text.substr(0, n)));
  }
  // A code that text sets do not serve gives an empty request; the password goes through
  // snmp_build_set with a record.
  EXPECT_TRUE(snmp_build_text_set(V::kPassword, "x").empty());
}

TEST_F(SnmpBuild, AnotherCommunityLengthMovesEveryEnclosingLength) {
  LibraryConfig config;
  config.read_community = "pub";
  config.write_community = "w";
  set_library_config(config);

  // Of the three lengths just the message length encloses the community, so three characters
  // instead of six give 00 29, or 41 = 3 + 5 + 33, while the PDU and list lengths follow from the
  // OID alone.
  const Bytes get = hex("30 82 00 29 02 01 00 04 03") + ascii("pub") +
                    hex("A0 82 00 1D 02 01 01 02 01 00 02 01 00 30 82 00 10"
                        " 30 82 00 0C 06 08 2B 06 01 02 01 01 02 00 05 00");
  EXPECT_EQ(get_bytes({V::kKindCheck}), get);

  const Bytes identify = snmp_build_identify_request();
  // The community is 3 characters shorter than the default, so 146 becomes 143 and the message
  // length 143 - 4 = 139, or 0x8B.
  ASSERT_EQ(identify.size(), 143u);
  EXPECT_EQ((Bytes{identify[2], identify[3]}), hex("00 8B"));

  const Bytes set = set_bytes({V::kRestart}, nullptr);
  const Bytes expected_set = hex("30 81 2D 02 01 00 04 01") + ascii("w") +
                             hex("A3 81 24 02 02 01 6E 02 01 00 02 01 00 30 81 17"
                                 " 30 82 00 13 06 0E 2B 06 01 04 01 8C 42 01 03 01 01 01 06 01 02 01 04");
  EXPECT_EQ(set, expected_set);

  for (const Bytes& m : {get, identify, set}) {
    const auto req = snmp_test::parse_request(m);
    ASSERT_TRUE(req.has_value());
    EXPECT_TRUE(req->community == "pub" || req->community == "w");
  }
}

TEST_F(SnmpBuild, SetVarbindSizes) {
  DeviceRecord record{};
  set_field_text(record.password_scrambled, "abcdefg");
  struct Case {
    V code;
    std::size_t varbind_bytes;
  };
  // The fixed part of a SET with the default write community is 35 bytes. kIpv6StatelessDhcpv6Pair
  // takes 50, twice the 25 of kIpv6StatelessEnabled. The varbind header differs by code:
  // kIpv6Enabled has 21 bytes of OID and value, which leaves 3 for its header, while kRestart has
  // 19 and leaves 4. Codes with 0 leave the bare frame.
  const Case cases[] = {
      {V::kIpv6Enabled, 24},          {V::kIpv6ManualPrefixLength, 25}, {V::kRestart, 23},
      {V::kFactoryReset, 23},         {V::kIpv6StatelessEnabled, 25},   {V::kIpv6ManualAddress, 41},
      {V::kIpv6Gateway, 40},          {V::kPassword, 27},               {V::kIpv6StatelessDhcpv6Pair, 50},
      {V::kStatelessAddress, 0},      {V::kMacAddress, 0},              {static_cast<V>(3), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    EXPECT_EQ(set_bytes({c.code}, &record).size(), 35 + c.varbind_bytes);
  }
}

TEST_F(SnmpBuild, RecordCodesWithoutARecordAddNothing) {
  // Without a record, codes that read one drop out whatever their position, and the request is as
  // if they had not been listed.
  EXPECT_EQ(set_bytes({V::kIpv4Address, V::kRestart, V::kLocation}, nullptr), set_bytes({V::kRestart}, nullptr));
}

TEST_F(SnmpBuild, AllEightIpv6VariablesTravelInOneRequestWithTwoByteLengths) {
  DeviceRecord r{};
  r.ipv6_enabled = 1;
  r.ipv6_stateless_enabled = 2;
  r.ipv6_manual_enabled = 1;
  set_field_text(r.ipv6_manual_address, "2001:db8::101");
  r.ipv6_manual_prefix_length = 64;
  set_field_text(r.ipv6_gateway, "2001:db8::1");
  r.ipv6_gateway_prefix_length = 48;
  r.dhcpv6_enabled = 2;
  const Bytes m = set_bytes({V::kIpv6Enabled, V::kIpv6StatelessEnabled, V::kIpv6ManualEnabled, V::kIpv6ManualAddress,
                             V::kIpv6ManualPrefixLength, V::kIpv6Gateway, V::kIpv6GatewayPrefixLength,
                             V::kDhcpv6Enabled},
                            &r);
  // 230 bytes of varbinds need no two-byte list length, but the message does.
  ASSERT_GE(m.size(), 4u);
  // The content is 0x0106 = 262 bytes: 3 of version, 13 of community and 246 of PDU. The PDU's own
  // content is 243, which still fits one length byte.
  EXPECT_EQ((Bytes{m[0], m[1], m[2], m[3]}), hex("30 82 01 06"));
  const auto req = snmp_test::parse_request(m);
  ASSERT_TRUE(req.has_value());
  ASSERT_EQ(req->binds.size(), 8u);
  EXPECT_EQ(req->pdu, 0xA3);
  // Varbinds keep the order of the codes, so index 3 is the manual address, 4 its prefix length
  // and 6 the gateway's prefix length.
  EXPECT_EQ(req->binds[3].second, snmp_test::addr16("2001:db8::101"));
  EXPECT_EQ(req->binds[4].second, snmp_test::integer(64));
  EXPECT_EQ(req->binds[6].second, snmp_test::integer(48));
}

// Every catalogue code against the OIDs and values the printers know. The
// leading "E" stands for the maker's arc 1.3.6.1.4.1.1602.
std::string full(std::string_view oid) {
  return oid.starts_with("E.") ? "1.3.6.1.4.1.1602." + std::string(oid.substr(2)) : std::string(oid);
}

// One catalogue code with the OID, PDU tag and placeholder value its GET form must carry. Some
// codes send an integer or an octet string instead of NULL, so the value is compared too.
struct GetCase {
  V code;
  const char* oid;
  std::uint8_t pdu;
  snmp_test::Value value;
};

TEST_F(SnmpBuild, EveryGetCodeCarriesItsOid) {
  using snmp_test::null_value;
  const GetCase cases[] = {
      {V::kStatelessAddress, "E.1.3.3.1.2.6.1.3", 0xA1, null_value()},
      {V::kDhcpv6Address, "E.1.3.3.1.2.7.1.3", 0xA1, null_value()},
      {V::kProductName, "E.1.1.1.1", 0xA1, null_value()},
      {V::kIpv6StatelessEnabled, "E.1.3.3.1.2.3.1.4", 0xA1, snmp_test::integer(0)},
      {V::kDhcpv6Enabled, "E.1.3.3.1.10.2.1.1", 0xA1, snmp_test::octets("")},
      {V::kIpv6ManualEnabled, "E.1.3.3.1.2.3.1.3", 0xA1, null_value()},
      {V::kIpv6ManualAddress, "E.1.3.3.1.2.5.1.3", 0xA1, null_value()},
      {V::kIpv6ManualPrefixLength, "E.1.3.3.1.2.5.1.4", 0xA1, snmp_test::octets("")},
      {V::kIpv6Enabled, "E.1.3.3.1.1.4.1.1", 0xA1, null_value()},
      {V::kDefaultGateway, "1.3.6.1.2.1.4.21.1.7", 0xA1, null_value()},
      {V::kSubnetMask, "E.1.3.3.1.2.1.1.3", 0xA1, null_value()},
      {V::kAppletalkRaw, "E.1.3.3.3.1.1.1.2", 0xA1, null_value()},
      {V::kNetwareFrameCode, "E.1.3.3.2.1.1.1.2", 0xA1, snmp_test::raw_octets({0})},
      {V::kInterfaceInfo, "E.1.3.1.1.1.5", 0xA1, null_value()},
      {V::kExtValue, "E.1.5.1.5.2.2.1.2", 0xA1, null_value()},
      {V::kIpv6LinkLocalAddress, "E.1.3.3.1.2.4.1.3", 0xA1, null_value()},
      {V::kIpv6Gateway, "E.1.3.3.1.2.3.1.5", 0xA1, null_value()},
      {V::kIpv6GatewayPrefixLength, "E.1.3.3.1.2.3.1.6", 0xA1, null_value()},
      {V::kKindCheck, "1.3.6.1.2.1.1.2.0", 0xA0, null_value()},
      {V::kIpv4Dhcp, "E.1.3.3.1.10.1.1.1", 0xA1, null_value()},
      {V::kIpv4Bootp, "E.1.3.3.1.6.1.1.1", 0xA1, null_value()},
      {V::kIpv4Rarp, "E.1.3.3.1.5.1.1.1", 0xA1, null_value()},
      {V::kIpv4Address, "E.1.3.3.1.2.1.1.2", 0xA1, null_value()},
      {V::kMachineName, "E.1.1.1.2.0", 0xA0, null_value()},
      {V::kLocation, "1.3.6.1.2.1.1.6.0", 0xA0, null_value()},
      {V::kPassword, "E.1.2.2.4", 0xA1, null_value()},
      {V::kMacAddress, "1.3.6.1.2.1.2.2.1.6.1", 0xA0, null_value()},
      {V::kAppletalk, "E.1.3.3.3.1.1.1.1", 0xA1, null_value()},
      {V::kNetwareEnabled, "E.1.3.3.2.1.1.1.1", 0xA1, null_value()},
  };
  for (const GetCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    // Each code gets a request of its own, so the PDU tag reflects that code alone and binds[0] is
    // its varbind.
    const auto req = snmp_test::parse_request(get_bytes({c.code}));
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->pdu, c.pdu);
    EXPECT_EQ(req->community, "opnrdz");
    ASSERT_EQ(req->binds.size(), 1u);
    EXPECT_EQ(req->binds[0].first, snmp_test::oid(full(c.oid)));
    EXPECT_EQ(req->binds[0].second, c.value);
  }
}

// The expected SET form of one code. Where the GET form leaves the instance out, the SET usually
// appends it: E.1.3.3.1.10.1.1.1 becomes E.1.3.3.1.10.1.1.1.1.
struct SetCase {
  V code;
  const char* oid;
  snmp_test::Value value;
};

TEST_F(SnmpBuild, EverySetCodeCarriesItsOidAndRecordValue) {
  DeviceRecord r{};
  r.ipv6_stateless_enabled = 1;
  r.dhcpv6_enabled = 2;
  r.ipv6_manual_enabled = 1;
  set_field_text(r.ipv6_manual_address, "2001:db8::101");
  r.ipv6_manual_prefix_length = 64;
  set_field_text(r.ipv6_gateway, "2001:db8::1");
  r.ipv6_enabled = 2;
  set_field_text(r.default_gateway, "198.18.0.1");
  set_field_text(r.subnet_mask, "255.254.0.0");
  r.appletalk_state = 2;
  r.netware_frame_type = 16;  // frame-type code 3
  r.ipv6_gateway_prefix_length = 56;
  r.ipv4_dhcp = 1;
  r.ipv4_bootp = 2;
  r.ipv4_rarp = 1;
  set_field_text(r.ipv4_address, "198.18.1.1");
  set_padded_text(r.machine_name, std::string(32, 'N'));  // full width, no terminator
  set_padded_text(r.location, "Lab 1");
  set_field_text(r.password_scrambled, "scrambled");
  using snmp_test::integer;
  // The on and off codes, kRestart and kFactoryReset bring their own value, so pairs of them share
  // an OID and differ in the integer (restart 4, reset 6). The others take it from the record
  // above, except kProductName, which is sent with NULL.
  const SetCase cases[] = {
      {V::kProductName, "E.1.1.1.1", snmp_test::null_value()},
      {V::kIpv6StatelessEnabled, "E.1.3.3.1.2.3.1.4.1", integer(1)},
      {V::kDhcpv6Enabled, "E.1.3.3.1.10.2.1.1.1", integer(2)},
      {V::kIpv6ManualEnabled, "E.1.3.3.1.2.3.1.3.1", integer(1)},
      {V::kIpv6ManualAddress, "E.1.3.3.1.2.5.1.3.1.1", snmp_test::addr16("2001:db8::101")},
      {V::kIpv6ManualPrefixLength, "E.1.3.3.1.2.5.1.4.1.1", integer(64)},
      {V::kIpv6GatewayNoInstance, "E.1.3.3.1.2.3.1.5", snmp_test::addr16("2001:db8::1")},
      {V::kIpv6Enabled, "E.1.3.3.1.1.4.1.1.1", integer(2)},
      {V::kDefaultGateway, "1.3.6.1.2.1.4.21.1.7.0.0.0.0", snmp_test::ip("198.18.0.1")},
      {V::kSubnetMask, "E.1.3.3.1.2.1.1.3.1", snmp_test::ip("255.254.0.0")},
      {V::kAppletalkRaw, "E.1.3.3.3.1.1.1.2.1", integer(2)},
      {V::kNetwareFrameCode, "E.1.3.3.2.1.1.1.2.1", integer(3)},
      {V::kIpv6Gateway, "E.1.3.3.1.2.3.1.5.1", snmp_test::addr16("2001:db8::1")},
      {V::kIpv6GatewayPrefixLength, "E.1.3.3.1.2.3.1.6.1", integer(56)},
      {V::kIpv4Dhcp, "E.1.3.3.1.10.1.1.1.1", integer(1)},
      {V::kIpv4Bootp, "E.1.3.3.1.6.1.1.1.1", integer(2)},
      {V::kIpv4Rarp, "E.1.3.3.1.5.1.1.1.1", integer(1)},
      {V::kIpv4Address, "E.1.3.3.1.2.1.1.2.1", snmp_test::ip("198.18.1.1")},
      {V::kRestart, "E.1.3.1.1.1.6.1", integer(4)},
      {V::kFactoryReset, "E.1.3.1.1.1.6.1", integer(6)},
      {V::kMachineName, "E.1.1.1.2.0", snmp_test::octets(std::string(32, 'N'))},
      {V::kLocation, "1.3.6.1.2.1.1.6.0", snmp_test::octets("Lab 1")},
      {V::kPassword, "E.1.2.2.4.0", snmp_test::octets("scrambled")},
      {V::kNetwareOn, "E.1.3.3.2.1.1.1.1.1", integer(1)},
      {V::kNetwareOff, "E.1.3.3.2.1.1.1.1.1", integer(2)},
      {V::kAppletalkOn, "E.1.3.3.3.1.1.1.1.1", integer(1)},
      {V::kAppletalkOff, "E.1.3.3.3.1.1.1.1.1", integer(2)},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    const auto req = snmp_test::parse_request(set_bytes({c.code}, &r));
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->pdu, 0xA3);
    EXPECT_EQ(req->community, "mqzt_keeper");
    EXPECT_EQ(req->request_id, hex("01 6E"));
    ASSERT_EQ(req->binds.size(), 1u);
    EXPECT_EQ(req->binds[0].first, snmp_test::oid(full(c.oid)));
    EXPECT_EQ(req->binds[0].second, c.value);
  }
}

TEST_F(SnmpBuild, AddressTextThatDoesNotConvertIsSentAsZeros) {
  DeviceRecord r{};
  set_field_text(r.ipv4_address, "198.18.0.300");
  set_field_text(r.ipv6_gateway, "not-an-address");
  const auto req = snmp_test::parse_request(set_bytes({V::kIpv4Address, V::kIpv6Gateway}, &r));
  ASSERT_TRUE(req.has_value());
  // Both varbinds must still be there: a failed conversion changes the value and not the shape of
  // the request.
  ASSERT_EQ(req->binds.size(), 2u);
  EXPECT_EQ(req->binds[0].second, snmp_test::ip("0.0.0.0"));
  EXPECT_EQ(req->binds[1].second, snmp_test::addr16("::"));
}

}  // namespace
}  // namespace devlib
