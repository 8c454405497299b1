// Decoding whole SNMPv1 messages and encoding replies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/snmp_message.h"
#include "sim_snmp_test_support.h"

namespace sim {
namespace {

using test::client_request;
using test::ent;
using test::from_hex_text;

// The identification request exactly as the library sends it (146 bytes).
const char* kIdentificationHex =
    "30 82 00 8E 02 01 00 04 06 6F 70 6E 72 64 7A A0 82 00 7F 02 01 01 02 01 00 02 01 00 30 82 00 72"
    "30 82 00 0E 06 0A 2B 06 01 02 01 02 02 01 06 01 05 00"
    "30 82 00 0C 06 08 2B 06 01 02 01 01 02 00 05 00"
    "30 82 00 10 06 0C 2B 06 01 04 01 8C 42 01 01 01 01 00 05 00"
    "30 82 00 14 06 10 2B 06 01 04 01 8C 42 01 03 03 01 02 01 01 02 01 05 00"
    "30 82 00 10 06 0C 2B 06 01 04 01 8C 42 01 01 01 02 00 05 00"
    "30 82 00 0C 06 08 2B 06 01 02 01 01 06 00 05 00";

TEST(SnmpMessageDecode, ReadsTheIdentificationRequest) {
  const Bytes datagram = from_hex_text(kIdentificationHex);
  ASSERT_EQ(datagram.size(), 146u);
  auto m = snmp_decode(datagram);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->version, 0);
  EXPECT_EQ(std::string(m->community.begin(), m->community.end()), "opnrdz");
  EXPECT_EQ(m->pdu.type, ber::kGetRequest);
  EXPECT_EQ(m->pdu.request_id, 1);
  const char* expected[] = {"1.3.6.1.2.1.2.2.1.6.1",
                            "1.3.6.1.2.1.1.2.0",
                            "1.3.6.1.4.1.1602.1.1.1.1.0",
                            "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1",
                            "1.3.6.1.4.1.1602.1.1.1.2.0",
                            "1.3.6.1.2.1.1.6.0"};
  ASSERT_EQ(m->pdu.varbinds.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(m->pdu.varbinds[i].name.to_text(), expected[i]);
    EXPECT_EQ(m->pdu.varbinds[i].value, SnmpValue::null());
  }
}

TEST(SnmpMessageDecode, ReadsEveryLengthFormTheClientUses) {
  // GET: 82 00 nn everywhere; SET: 81 nn on the outer lengths, 82 00 nn or
  // 81 nn on the bindings; net-snmp: short forms.
  struct Case {
    const char* name;
    int form, binding_form;
  };
  const Case cases[] = {{"two-byte forms", 2, 2}, {"one-byte long forms", 1, 1}, {"SET shape", 1, 2}, {"short", 0, 0}};
  for (const auto& c : cases) {
    const Bytes datagram =
        client_request(ber::kSetRequest, "mqzt_keeper", from_hex_text("02 02 01 6E"),
                       {{ent("1.1.1.2.0"), from_hex_text("04 03 41 42 43")}, {"1.3.6.1.2.1.1.6.0", from_hex_text("04 00")}},
                       c.form, c.binding_form);
    auto m = snmp_decode(datagram);
    ASSERT_TRUE(m) << c.name;
    EXPECT_EQ(m->pdu.type, ber::kSetRequest) << c.name;
    EXPECT_EQ(m->pdu.request_id, 366) << c.name;
    ASSERT_EQ(m->pdu.varbinds.size(), 2u) << c.name;
    EXPECT_EQ(m->pdu.varbinds[0].value, SnmpValue::text("ABC")) << c.name;
    EXPECT_EQ(m->pdu.varbinds[1].value, SnmpValue::text("")) << c.name;
  }
}

TEST(SnmpMessageDecode, RefusesEveryTruncationAndTrailingBytes) {
  const Bytes whole = from_hex_text(kIdentificationHex);
  for (std::size_t cut = 0; cut < whole.size(); ++cut)
    EXPECT_FALSE(snmp_decode(std::span<const std::uint8_t>(whole.data(), cut))) << "cut at " << cut;
  // A client that sent its whole zeroed 512-byte buffer instead of the message.
  Bytes padded = whole;
  padded.resize(512, 0);
  EXPECT_FALSE(snmp_decode(padded));
}

TEST(SnmpMessageDecode, RefusesMalformedStructure) {
  struct Case {
    const char* name;
    Bytes datagram;
  };
  const Bytes rid = from_hex_text("02 01 01");
  const Case cases[] = {
      {"trap PDU", client_request(0xA4, "opnrdz", rid, {{ent("1.1.1.1.0")}})},
      {"unknown PDU tag", client_request(0xA7, "opnrdz", rid, {{ent("1.1.1.1.0")}})},
      {"binding value is a sequence", client_request(0xA0, "opnrdz", rid, {{ent("1.1.1.1.0"), from_hex_text("30 00")}})},
      {"NULL with content", client_request(0xA0, "opnrdz", rid, {{ent("1.1.1.1.0"), from_hex_text("05 01 00")}})},
      {"request-id not an INTEGER", client_request(0xA0, "opnrdz", from_hex_text("04 01 01"), {{ent("1.1.1.1.0")}})},
      {"empty request-id", client_request(0xA0, "opnrdz", from_hex_text("02 00"), {{ent("1.1.1.1.0")}})},
      {"outer tag not a SEQUENCE", from_hex_text("31 03 02 01 00")},
      {"version only", from_hex_text("30 03 02 01 00")},
      {"binding without value", from_hex_text("30 1A 02 01 00 04 06 6F 70 6E 72 64 7A A0 0D 02 01 01 02 01 00 02 01 00"
                                              "30 02 30 00")},
      {"binding OID cut", from_hex_text("30 1C 02 01 00 04 06 6F 70 6E 72 64 7A A0 0F 02 01 01 02 01 00 02 01 00"
                                        "30 04 30 02 06 00")},
  };
  for (const auto& c : cases) EXPECT_FALSE(snmp_decode(c.datagram)) << c.name;
}

TEST(SnmpMessageEncode, RoundTripsAndUsesShortLengths) {
  SnmpMessage m;
  m.community = {'o', 'p', 'n', 'r', 'd', 'z'};
  m.pdu.type = ber::kGetResponse;
  m.pdu.request_id = 366;
  m.pdu.varbinds = {
      {*Oid::from_text("1.3.6.1.2.1.2.2.1.6.1"), SnmpValue::octets(Bytes{0x02, 0x80, 0x92, 0, 0, 1})},
      {*Oid::from_text("1.3.6.1.2.1.1.2.0"), SnmpValue::object_id(*Oid::from_text("1.3.6.1.4.1.1602.4.3"))},
      {*Oid::from_text(ent("1.3.3.1.2.1.1.2.1")), SnmpValue::ip_address({198, 18, 1, 1})},
      {*Oid::from_text(ent("1.3.3.1.2.5.1.4.1.1")), SnmpValue::byte_integer(128)},
      {*Oid::from_text(ent("1.5.1.5.2.2.1.2.1")), SnmpValue::integer(-70000)},
  };
  const Bytes encoded = snmp_encode(m);
  // 149 bytes: the outer length needs the one-byte long form, nothing more.
  ASSERT_GT(encoded.size(), 130u);
  ASSERT_LT(encoded.size(), 256u);
  EXPECT_EQ(encoded[0], 0x30);
  EXPECT_EQ(encoded[1], 0x81);
  EXPECT_EQ(encoded[2], encoded.size() - 3);
  auto back = snmp_decode(encoded);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->community, m.community);
  EXPECT_EQ(back->pdu.type, ber::kGetResponse);
  EXPECT_EQ(back->pdu.request_id, 366);
  EXPECT_EQ(back->pdu.varbinds, m.pdu.varbinds);
  EXPECT_EQ(back->pdu.varbinds[4].value.as_integer(), -70000);
  EXPECT_EQ(back->pdu.varbinds[1].value.as_oid(), Oid::from_text("1.3.6.1.4.1.1602.4.3"));
}

}  // namespace
}  // namespace sim
