// The simulator's SNMP agent answering as the family's printers do.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/fleet.h"
#include "sim/snmp_agent.h"
#include "sim/snmp_message.h"
#include "sim_snmp_test_support.h"

namespace sim {
namespace {

using test::client_request;
using test::ClientBinding;
using test::datagram_to;
using test::ent;
using test::from_hex_text;
using test::make_printer;
using test::v4;
using test::v6;

// Runs encoded SNMP requests through the agent and checks the replies both as decoded messages and
// as raw bytes at fixed positions. The fixture joins a fleet, a capturing sender, the agent and a
// clock that the tests move by hand. Requests travel through deliver(), or through ask() when
// exactly one reply is expected. Reads, walks and SETs come first, then restart, sleep, IPv6 and
// what may appear in a log. Tests that loop over cases call SetUp() for fresh printers, since SETs
// change them.
const Bytes kRid1 = {0x02, 0x01, 0x01};
// The integer 0x016E is 366. It takes two content bytes, which matters for the fixed offset of the
// error status in a SET reply.
const Bytes kRid366 = {0x02, 0x02, 0x01, 0x6E};

class SnmpAgentTest : public ::testing::Test {
 protected:
  // Printer 1 and 2 speak SNMP; printer 3 does not.
  void SetUp() override { rebuild({make_printer(1), make_printer(2), without_snmp(make_printer(3))}); }

  // Works on its own copy, so a printer can be adjusted inside the list passed to rebuild().
  static Printer without_snmp(Printer p) {
    p.protocols.snmp = false;
    return p;
  }

  // Replaces the printers only; the sender, agent and clock keep their state when a test calls
  // SetUp() again.
  void rebuild(std::vector<Printer> printers) { fleet = Fleet(std::move(printers)); }

  // Replies are added to what the sender already holds. The clock is read anew at each call, so a
  // test lets time pass by adding to now.
  HandleResult deliver(const Bytes& payload, const IpAddress& to) {
    SimContext ctx{fleet, sender, now};
    return agent.handle(datagram_to(payload, to), ctx);
  }

  // Sends one request to printer 1 and returns its one reply, decoded.
  std::optional<SnmpMessage> ask(const Bytes& payload, const IpAddress& to = v4("198.18.1.1")) {
    // Without this, replies to an earlier request would be counted as well.
    sender.sent.clear();
    deliver(payload, to);
    // Silence, several replies and a reply that cannot be decoded all come back as nullopt, so a
    // test that needs the exact count reads the sender instead.
    if (sender.sent.size() != 1) return std::nullopt;
    return snmp_decode(sender.sent.front().payload);
  }

  // The type byte chooses between Get, 0xA0, and GetNext, 0xA1. The default community is the one
  // for reading; set() defaults to the one for writing.
  Bytes get(std::uint8_t type, const std::vector<ClientBinding>& bindings, const char* community = "opnrdz") {
    return client_request(type, community, kRid1, bindings);
  }

  Bytes set(const std::vector<ClientBinding>& bindings, const char* community = "mqzt_keeper") {
    // The library's SET shape: 81 nn lengths, request-id 366.
    return client_request(0xA3, community, kRid366, bindings, 1, 2);
  }

  // Takes the printer's number, counted from 1, while the fleet is indexed from 0.
  Printer& printer(int n) { return fleet.at(static_cast<std::size_t>(n - 1)); }

  Fleet fleet;
  test::CapturingSender sender;
  SnmpAgent agent;
  SimTime now = SimClock::now();
};

// Encodes the value with its type and length, so a comparison also catches the right content under
// the wrong tag.
std::string hex_of(const SnmpValue& v) {
  std::string out;
  for (std::uint8_t b : v.encode()) {
    // Holds two digits and the terminating zero.
    char two[4];
    std::snprintf(two, sizeof two, "%02X", b);
    out += two;
  }
  return out;
}

// Brings the spaced hex of the tables into the same form as hex_of(), so the two can be compared
// as strings.
std::string compact(const char* hex) {
  std::string out;
  for (std::uint8_t b : from_hex_text(hex)) {
    char two[4];
    std::snprintf(two, sizeof two, "%02X", b);
    out += two;
  }
  return out;
}

// The library's catalogue: what it asks, what it looks for in the reply and
// the value printer 1 of the fixture must send there (type, length, bytes).
struct CatalogueCase {
  // Used for failure messages only; the agent never sees it.
  int code;
  std::uint8_t type;  // A1 GetNext, A0 Get
  // For GetNext this is the variable without its instance, and the reply must name the first
  // instance under it. For Get both names are the same.
  std::string request;
  std::string reply;
  const char* value_hex;
};

// Asks for one variable at a time and checks the name, type, length and bytes of the answer.
TEST_F(SnmpAgentTest, EveryCatalogueVariableAnswersWithItsInstanceAndShape) {
  // The values are complete BER encodings. In code 36 the three bytes 01 11 70 are the number
  // 70000. In code 40 the first byte 2B stands for 1.3, and 8C 42 is 12 * 128 + 66 = 1602. Type 40
  // is an IpAddress, so C6 12 01 01 is 198.18.1.1. Switches are sent as 1 for on and 2 for off.
  const CatalogueCase cases[] = {
      {1, 0xA1, ent("1.3.3.1.2.6.1.3"), ent("1.3.3.1.2.6.1.3.1.1"), "04 10 20 01 0D B8 00 00 00 00 00 01 00 00 00 00 00 01"},
      {2, 0xA1, ent("1.3.3.1.2.7.1.3"), ent("1.3.3.1.2.7.1.3.1.1"), "04 10 20 01 0D B8 00 00 00 00 00 00 00 00 00 0D 00 01"},
      {4, 0xA1, ent("1.1.1.1"), ent("1.1.1.1.0"), "04 0D 56 61 72 64 61 20 4C 50 2D 33 32 30 30"},
      {5, 0xA1, ent("1.3.3.1.2.3.1.4"), ent("1.3.3.1.2.3.1.4.1"), "02 01 01"},
      {6, 0xA1, ent("1.3.3.1.10.2.1.1"), ent("1.3.3.1.10.2.1.1.1"), "02 01 02"},
      {10, 0xA1, ent("1.3.3.1.2.3.1.3"), ent("1.3.3.1.2.3.1.3.1"), "02 01 01"},
      {12, 0xA1, ent("1.3.3.1.2.5.1.3"), ent("1.3.3.1.2.5.1.3.1.1"), "04 10 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 11 01"},
      {14, 0xA1, ent("1.3.3.1.2.5.1.4"), ent("1.3.3.1.2.5.1.4.1.1"), "02 01 40"},
      {30, 0xA1, ent("1.3.3.1.1.4.1.1"), ent("1.3.3.1.1.4.1.1.1"), "02 01 01"},
      {31, 0xA1, "1.3.6.1.2.1.4.21.1.7", "1.3.6.1.2.1.4.21.1.7.0.0.0.0", "40 04 C6 12 00 01"},
      {32, 0xA1, ent("1.3.3.1.2.1.1.3"), ent("1.3.3.1.2.1.1.3.1"), "40 04 FF FE 00 00"},
      {33, 0xA1, ent("1.3.3.3.1.1.1.2"), ent("1.3.3.3.1.1.1.2.1"), "02 01 01"},
      {34, 0xA1, ent("1.3.3.2.1.1.1.2"), ent("1.3.3.2.1.1.1.2.1"), "02 01 04"},
      {35, 0xA1, ent("1.3.1.1.1.5"), ent("1.3.1.1.1.5.1"),
       "04 20 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F 20"},
      {36, 0xA1, ent("1.5.1.5.2.2.1.2"), ent("1.5.1.5.2.2.1.2.1"), "02 03 01 11 70"},
      {37, 0xA1, ent("1.3.3.1.2.4.1.3"), ent("1.3.3.1.2.4.1.3.1.1"), "04 10 FE 80 00 00 00 00 00 00 00 80 92 FF FE 00 00 01"},
      {38, 0xA1, ent("1.3.3.1.2.3.1.5"), ent("1.3.3.1.2.3.1.5.1"), "04 10 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 01"},
      {39, 0xA1, ent("1.3.3.1.2.3.1.6"), ent("1.3.3.1.2.3.1.6.1"), "02 01 40"},
      {40, 0xA0, "1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.2.0", "06 09 2B 06 01 04 01 8C 42 04 03"},
      {41, 0xA1, ent("1.3.3.1.10.1.1.1"), ent("1.3.3.1.10.1.1.1.1"), "02 01 01"},
      {42, 0xA1, ent("1.3.3.1.6.1.1.1"), ent("1.3.3.1.6.1.1.1.1"), "02 01 02"},
      {43, 0xA1, ent("1.3.3.1.5.1.1.1"), ent("1.3.3.1.5.1.1.1.1"), "02 01 02"},
      {44, 0xA1, ent("1.3.3.1.2.1.1.2"), ent("1.3.3.1.2.1.1.2.1"), "40 04 C6 12 01 01"},
      {52, 0xA0, ent("1.1.1.2.0"), ent("1.1.1.2.0"), "04 09 50 72 69 6E 74 65 72 2D 31"},
      {53, 0xA0, "1.3.6.1.2.1.1.6.0", "1.3.6.1.2.1.1.6.0", "04 05 4C 61 62 20 31"},
      {55, 0xA1, ent("1.2.2.4"), ent("1.2.2.4.0"), "04 04 6B 68 69 6E"},  // "1234" ^ 0x5A
      {56, 0xA0, "1.3.6.1.2.1.2.2.1.6.1", "1.3.6.1.2.1.2.2.1.6.1", "04 06 02 80 92 00 00 01"},
      {64, 0xA1, ent("1.3.3.3.1.1.1.1"), ent("1.3.3.3.1.1.1.1.1"), "02 01 01"},
      {68, 0xA1, ent("1.3.3.2.1.1.1.1"), ent("1.3.3.2.1.1.1.1.1"), "02 01 01"},
  };
  // Makes code 6 answer 2 for off. Code 2 must still give the DHCPv6 address, as the variable
  // depends on the address being held and not on the switch.
  printer(1).ipv6->dhcpv6_enabled = false;
  for (const auto& c : cases) {
    auto reply = ask(get(c.type, {{c.request}}));
    ASSERT_TRUE(reply) << "code " << c.code;
    EXPECT_EQ(reply->pdu.type, ber::kGetResponse);
    EXPECT_EQ(reply->pdu.error_status, 0) << "code " << c.code;
    // Asserted because the next lines read the first binding.
    ASSERT_EQ(reply->pdu.varbinds.size(), 1u) << "code " << c.code;
    EXPECT_EQ(reply->pdu.varbinds[0].name.to_text(), c.reply) << "code " << c.code;
    EXPECT_EQ(hex_of(reply->pdu.varbinds[0].value), compact(c.value_hex)) << "code " << c.code;
  }
}

// Strict BER would write 128 as 00 80, since a lone 80 is negative. Here the value must stay a
// single byte, whatever its top bit.
TEST_F(SnmpAgentTest, SwitchesAndPrefixesGoOutAsOneByteEvenAbove127) {
  printer(1).ipv6->manual_prefix = 128;
  // No valid prefix length, but a second value above 127 with other bits set; reading it back must
  // give 200 unchanged.
  printer(1).ipv6->gateway_prefix = 200;
  auto reply = ask(get(0xA1, {{ent("1.3.3.1.2.5.1.4")}, {ent("1.3.3.1.2.3.1.6")}}));
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->pdu.varbinds.size(), 2u);
  EXPECT_EQ(reply->pdu.varbinds[0].value.content, Bytes{0x80});
  EXPECT_EQ(reply->pdu.varbinds[1].value.content, Bytes{200});
}

// The identification reply read exactly the way discovery reads it: fixed
// positions, one length byte inside every binding.
struct Identity {
  // The six bytes of the hardware address, without tag and length.
  Bytes mac;
  std::string product, ipv4, name, location;
};

// Moves one index through the reply and gives up with nullopt when a bounds check fails, the error
// status is not zero or the end does not match. It uses no decoder on purpose: a reply can be
// correct BER and still not fit these fixed steps.
std::optional<Identity> read_identity_by_position(const Bytes& r) {
  std::size_t i = 0;
  // Tells whether n more bytes are there from the current index; need(0) checks that a skip has
  // not gone past the end.
  auto need = [&](std::size_t n) { return i + n <= r.size(); };
  auto skip_length = [&]() -> bool {
    if (!need(1)) return false;
    const std::uint8_t first = r[i++];
    // In the long form the low bits count the length bytes that follow: 0x82 skips two more. Below
    // 0x80 the byte is the length itself and nothing follows. The length is not used, only stepped
    // over.
    if (first > 0x80) i += first - 0x80;
    return need(0);
  };
  if (!need(1)) return std::nullopt;
  ++i;  // outer tag
  if (!skip_length()) return std::nullopt;
  i += 3;  // version
  if (!need(2)) return std::nullopt;
  // Two for tag and length, plus the content: eight bytes for the community opnrdz. It relies on
  // the length being a single byte.
  i += 2 + r[i + 1];  // community
  ++i;                // PDU tag
  if (!skip_length() || !need(2)) return std::nullopt;
  i += 2 + r[i + 1];  // request-id
  if (!need(2)) return std::nullopt;
  const std::size_t status_length = r[i + 1];
  // Looks at the last content byte of the error status. For 02 01 00 the length is 1, so that is
  // r[i + 2].
  if (!need(2 + status_length) || r[i + 1 + status_length] != 0) return std::nullopt;
  i += 2 + status_length;
  if (!need(2)) return std::nullopt;
  i += 2 + r[i + 1];  // error-index
  ++i;                // list tag
  if (!skip_length()) return std::nullopt;
  Identity id;
  // Reads one string binding and leaves the index just behind it, ready for the next. The length
  // of the name is given by the caller, not taken from the reply, so a name of another size breaks
  // the read.
  auto text = [&](std::size_t oid_length, std::string& out) -> bool {
    i += 4 + oid_length;  // 30 ll 06 ol + OID
    if (!need(2)) return false;
    const std::size_t n = r[i + 1];
    // Steps over the value's tag and length, so i is at the text itself.
    i += 2;
    if (!need(n)) return false;
    out.assign(r.begin() + static_cast<long>(i), r.begin() + static_cast<long>(i + n));
    i += n;
    return true;
  };
  // Four bytes of headers and a name of ten bytes; the index then stands on the tag of the
  // hardware address.
  i += 4 + 10;  // binding 1
  if (!need(8)) return std::nullopt;
  // Skips tag and length, i and i + 1, and takes the next six bytes.
  id.mac.assign(r.begin() + static_cast<long>(i + 2), r.begin() + static_cast<long>(i + 8));
  i += 8;
  // Passed over unread, so this binding must be exactly 23 bytes long; any other size would shift
  // all fields that follow.
  i += 23;  // binding 2 as a block
  if (!text(12, id.product)) return std::nullopt;
  // Headers, a name of 16 bytes, then tag and length of the address, which leaves the index on its
  // first byte.
  i += 4 + 16 + 2;
  if (!need(4)) return std::nullopt;
  id.ipv4 = std::to_string(r[i]) + "." + std::to_string(r[i + 1]) + "." + std::to_string(r[i + 2]) + "." +
            std::to_string(r[i + 3]);
  i += 4;
  // The device name's identifier takes 12 bytes: seven up to 1602, which itself needs two, and
  // five for 1.1.1.2.0. The location's takes 8. The order of the calls is the order of the
  // bindings.
  if (!text(12, id.name) || !text(8, id.location)) return std::nullopt;
  // Must end exactly at the last byte. A length that was misread on the way nearly always shows up
  // here.
  if (i != r.size()) return std::nullopt;
  return id;
}

// Printer 2 is asked, so values that come from the first printer by mistake would be noticed.
TEST_F(SnmpAgentTest, IdentificationReplyFitsThePositionalReader) {
  sender.sent.clear();
  deliver(client_request(0xA0, "opnrdz", kRid1, test::identification_bindings()), v4("198.18.1.2"));
  ASSERT_EQ(sender.sent.size(), 1u);
  // The reply leaves from the address that was asked and goes back to the client's address and
  // port.
  EXPECT_EQ(sender.sent[0].source, v4("198.18.1.2"));
  EXPECT_EQ(sender.sent[0].to.address, v4("198.18.0.1"));
  EXPECT_EQ(sender.sent[0].to.port, 40000);
  EXPECT_EQ(sender.sent[0].local_port, 161);
  auto id = read_identity_by_position(sender.sent[0].payload);
  ASSERT_TRUE(id);
  EXPECT_EQ(id->mac, (Bytes{0x02, 0x80, 0x92, 0x00, 0x00, 0x02}));
  EXPECT_EQ(id->product, "Varda LP-3200");
  EXPECT_EQ(id->ipv4, "198.18.1.2");
  EXPECT_EQ(id->name, "Printer-2");
  EXPECT_EQ(id->location, "Lab 2");
}

// Every awake printer with SNMP replies to a broadcast for itself, so the source address must
// agree with the address inside the reply.
TEST_F(SnmpAgentTest, BroadcastIdentificationIsAnsweredByEverySnmpPrinterFromItsOwnAddress) {
  // Applies to answers to broadcast discovery only; the unicast at the end of the test gets one
  // reply in spite of it.
  printer(2).faults.duplicate_replies = 2;
  sender.sent.clear();
  deliver(client_request(0xA0, "opnrdz", kRid1, test::identification_bindings()), v4("255.255.255.255"));
  // Printer 1 once, printer 2 twice (a discovery answer), printer 3 never.
  ASSERT_EQ(sender.sent.size(), 3u);
  for (const auto& s : sender.sent) {
    auto id = read_identity_by_position(s.payload);
    ASSERT_TRUE(id);
    EXPECT_EQ(s.source, v4(id->ipv4.c_str())) << "answers from its own address";
  }
  EXPECT_EQ(read_identity_by_position(sender.sent[0].payload)->name, "Printer-1");
  EXPECT_EQ(read_identity_by_position(sender.sent[1].payload)->name, "Printer-2");
  // The duplicate is the same datagram again, request-id included.
  EXPECT_EQ(sender.sent[1].payload, sender.sent[2].payload);
  // Unicast discovery answers are not duplicated.
  sender.sent.clear();
  deliver(client_request(0xA0, "opnrdz", kRid1, test::identification_bindings()), v4("198.18.1.2"));
  EXPECT_EQ(sender.sent.size(), 1u);
}

// The configured fault replaces the result of an otherwise valid SET, which must then change
// nothing.
TEST_F(SnmpAgentTest, SetReplyCarriesErrorStatusAtTheLibrarysFixedOffset) {
  struct Case {
    int fault;
    std::uint8_t expected_status;
    bool applied;
  };
  for (const Case c : {Case{0, 0, true}, Case{2, 2, false}, Case{5, 5, false}}) {
    // Gives back the location "Lab 1", which the first case changes.
    SetUp();
    printer(1).faults.snmp_error_status = c.fault;
    sender.sent.clear();
    deliver(set({{"1.3.6.1.2.1.1.6.0", from_hex_text("04 05 4C 61 62 20 39")}}), v4("198.18.1.1"));
    ASSERT_EQ(sender.sent.size(), 1u) << c.fault;
    const Bytes& reply = sender.sent[0].payload;
    ASSERT_GT(reply.size(), 26u);
    // Offset 26 is the sum of 2 bytes for the outer tag and length, 3 for the version, 13 for the
    // eleven-letter community, 2 for the PDU tag and length, 4 for request-id 366, and 2 for the
    // status's own tag and length. It holds only while the reply uses one-byte lengths.
    EXPECT_EQ(reply[26], c.expected_status) << c.fault;
    EXPECT_EQ(printer(1).location, c.applied ? "Lab 9" : "Lab 1") << c.fault;
    auto decoded = snmp_decode(reply);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pdu.request_id, 366);
    // The index counts bindings from 1; 0 goes with success.
    EXPECT_EQ(decoded->pdu.error_index, c.fault ? 1 : 0);
  }
}

// Requests with a wrong community or version are dropped without an error reply, as SNMPv1 agents
// do.
TEST_F(SnmpAgentTest, OnlyTheRightCommunityAndVersionGetAnAnswer) {
  struct Case {
    const char* name;
    Bytes request;
    bool answered;
  };
  Bytes version2 = get(0xA0, {{ent("1.1.1.1.0")}});
  // Version 1 on the wire is SNMPv2c, while SNMPv1 is sent as 0.
  version2[6] = 1;  // 30 82 00 LL 02 01 [version]
  // Each community serves one direction: the write community does not allow reading. A prefix of
  // the right community must fail as well, so the whole string has to match.
  const Case cases[] = {
      {"GET, read community", get(0xA0, {{ent("1.1.1.1.0")}}), true},
      {"GetNext, read community", get(0xA1, {{ent("1.1.1.1")}}), true},
      {"SET, write community", set({{ent("1.1.1.2.0"), from_hex_text("04 01 58")}}), true},
      {"GET, write community", get(0xA0, {{ent("1.1.1.1.0")}}, "mqzt_keeper"), false},
      {"SET, read community", set({{ent("1.1.1.2.0"), from_hex_text("04 01 58")}}, "opnrdz"), false},
      {"GET, another community", get(0xA0, {{ent("1.1.1.1.0")}}, "public"), false},
      {"GET, community prefix", get(0xA0, {{ent("1.1.1.1.0")}}, "opnrd"), false},
      {"GET, empty community", get(0xA0, {{ent("1.1.1.1.0")}}, ""), false},
      {"SNMPv2c", version2, false},
      {"GetResponse", client_request(0xA2, "opnrdz", kRid1, {{ent("1.1.1.1.0")}}), false},
      {"garbage", from_hex_text("30 03 02 01"), false},
  };
  for (const auto& c : cases) {
    sender.sent.clear();
    auto result = deliver(c.request, v4("198.18.1.1"));
    EXPECT_EQ(sender.sent.size(), c.answered ? 1u : 0u) << c.name;
    // The addressed printer is named in the result even if it stays silent, also for data that
    // cannot be decoded.
    EXPECT_EQ(result.printer, printer(1).mac) << c.name;
  }
  EXPECT_EQ(printer(1).name, "X") << "the SET with the write community was applied";
}

// All three settings are changed at once, and the old communities must stop working.
TEST_F(SnmpAgentTest, CommunitiesAndScrambleComeFromTheFleetSettings) {
  SnmpConfig config;
  config.read_community = "r3ad";
  config.write_community = "wr1te";
  config.password_scramble = 0x11;
  // Replaces the agent of this test's fixture; the next test gets a new fixture with a default
  // agent.
  agent = SnmpAgent(config);
  EXPECT_FALSE(ask(get(0xA0, {{ent("1.1.1.1.0")}})));
  auto reply = ask(get(0xA0, {{ent("1.2.2.4.0")}}, "r3ad"));
  ASSERT_TRUE(reply);
  // The password 1234 is sent with each byte XORed with the configured value.
  EXPECT_EQ(reply->pdu.varbinds[0].value.content, (Bytes{'1' ^ 0x11, '2' ^ 0x11, '3' ^ 0x11, '4' ^ 0x11}));
  // Uses the former write community, so it must be ignored and the password left alone.
  EXPECT_FALSE(ask(set({{ent("1.2.2.4.0"), from_hex_text("04 01 24")}})));
  EXPECT_TRUE(ask(set({{ent("1.2.2.4.0"), from_hex_text("04 01 24")}}, "wr1te")));
  EXPECT_EQ(printer(1).password, "5");  // 0x24 ^ 0x11
}

// SNMPv1 has no error per variable: one unknown name fails the whole request, and the index points
// at it.
TEST_F(SnmpAgentTest, UnknownVariablesGiveNoSuchNameWithTheirIndexAndTheRequestEchoed) {
  struct Case {
    const char* name;
    std::uint8_t type;
    std::vector<ClientBinding> bindings;
    int index;
  };
  // Index 2 in the first case shows that the count starts at 1 and that a known variable after the
  // failing one makes no difference. A Get needs the instance, here .0, while GetNext fails only
  // when nothing follows the given name.
  const Case cases[] = {
      {"second of three unknown", 0xA0, {{ent("1.1.1.1.0")}, {ent("1.1.1.9.0")}, {"1.3.6.1.2.1.1.6.0"}}, 2},
      {"GET without instance", 0xA0, {{ent("1.1.1.1")}}, 1},
      {"GET of the write-only control", 0xA0, {{ent("1.3.1.1.1.6.1")}}, 1},
      {"GET of code 18's OID without instance", 0xA0, {{ent("1.3.3.1.2.3.1.5")}}, 1},
      {"GetNext past the end", 0xA1, {{ent("1.1.1.1")}, {ent("2")}}, 2},
      {"GetNext past everything", 0xA1, {{"2.1"}}, 1},
  };
  for (const auto& c : cases) {
    const Bytes request = get(c.type, c.bindings);
    auto reply = ask(request);
    ASSERT_TRUE(reply) << c.name;
    EXPECT_EQ(reply->pdu.error_status, snmp_error::kNoSuchName) << c.name;
    EXPECT_EQ(reply->pdu.error_index, c.index) << c.name;
    // The bindings come back as they were sent, also the ones that could have been answered.
    EXPECT_EQ(reply->pdu.varbinds, snmp_decode(request)->pdu.varbinds) << c.name;
  }
}

// Repeats GetNext from a start point and collects the names returned. The flag tells a walk that
// ended properly from one that broke off because a reply was missing or the step limit was
// reached.
std::vector<std::string> walk(SnmpAgentTest& t, const std::function<std::optional<SnmpMessage>(const Bytes&)>& ask,
                              const std::string& start, bool& ended_with_no_such_name) {
  std::vector<std::string> seen;
  std::string at = start;
  ended_with_no_such_name = false;
  // The limit stops the loop if the agent ever returned the same name again.
  for (int step = 0; step < 200; ++step) {
    auto reply = ask(client_request(0xA1, "opnrdz", kRid1, {{at}}));
    if (!reply) break;
    if (reply->pdu.error_status == snmp_error::kNoSuchName) {
      // Each request has one binding, so a proper end must blame index 1.
      ended_with_no_such_name = reply->pdu.error_index == 1;
      break;
    }
    // The returned name is the next starting point, which is what makes it a walk.
    at = reply->pdu.varbinds.at(0).name.to_text();
    seen.push_back(at);
  }
  (void)t;
  return seen;
}

// Checks order, limits and end of the walk, then repeats it from an earlier arc to see that both
// parts join.
TEST_F(SnmpAgentTest, WalkOfTheEnterpriseArcIsOrderedAndEndsWithNoSuchName) {
  auto asker = [this](const Bytes& b) { return ask(b); };
  bool ended = false;
  const auto seen = walk(*this, asker, "1.3.6.1.4.1.1602", ended);
  EXPECT_TRUE(ended);
  ASSERT_FALSE(seen.empty());
  // Names are compared as Oid, number by number. As text, 1.3.3.1.10 would come before 1.3.3.1.2.
  // Writing i + 1 on the left avoids the underflow that size() - 1 has for an empty list.
  for (std::size_t i = 0; i + 1 < seen.size(); ++i)
    EXPECT_LT(*Oid::from_text(seen[i]), *Oid::from_text(seen[i + 1])) << seen[i];
  // rfind at position 0 tests for a prefix. With the final dot in it, an arc such as 16020 would
  // not pass.
  for (const auto& oid : seen) EXPECT_EQ(oid.rfind("1.3.6.1.4.1.1602.", 0), 0u) << oid;
  // The write-only network control never shows; the model name comes first.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), ent("1.3.1.1.1.6.1")), 0);
  EXPECT_EQ(seen.front(), ent("1.1.1.1.0"));
  // From the top of MIB-2 the walk passes the four MIB-2 variables first.
  const auto all = walk(*this, asker, "1.3.6.1.2.1", ended);
  ASSERT_GE(all.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 4),
            (std::vector<std::string>{"1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.6.0", "1.3.6.1.2.1.2.2.1.6.1",
                                      "1.3.6.1.2.1.4.21.1.7.0.0.0.0"}));
  // A walk from MIB-2 goes on into the enterprise arc, as 1.3.6.1.2 sorts before 1.3.6.1.4, so it
  // finds the same variables and four more.
  EXPECT_EQ(all.size(), seen.size() + 4);
}

// Variables that a printer does not have are passed over by GetNext, not returned empty.
TEST_F(SnmpAgentTest, PrinterWithoutIpv6HasNoIpv6VariablesAndObtainedAddressesShowOnlyWhenHeld) {
  printer(1).ipv6.reset();
  auto asker = [this](const Bytes& b) { return ask(b); };
  bool ended = false;
  const auto seen = walk(*this, asker, "1.3.6.1.4.1.1602", ended);
  EXPECT_TRUE(ended);
  // These arcs hold the IPv6 variables. The dot added below keeps 1.3.3.1.1.4 from also matching a
  // number that merely begins with 4.
  for (const char* arc : {"1.3.3.1.1.4", "1.3.3.1.2.3", "1.3.3.1.2.4", "1.3.3.1.2.5", "1.3.3.1.2.6", "1.3.3.1.2.7",
                          "1.3.3.1.10.2"})
    for (const auto& oid : seen) EXPECT_NE(oid.rfind(ent(arc) + ".", 0), 0u) << oid;
  // The library's GetNext for code 30 gets some later variable, not 30's.
  auto reply = ask(get(0xA1, {{ent("1.3.3.1.1.4.1.1")}}));
  ASSERT_TRUE(reply);
  // GetNext succeeds with whatever comes later in order, so a client must compare the name and not
  // rely on the error status.
  EXPECT_NE(reply->pdu.varbinds.at(0).name.to_text(), ent("1.3.3.1.1.4.1.1.1"));
  // IPv6 printer 2 without a DHCPv6 address and with a second stateless one.
  printer(2).ipv6->dhcpv6_address = {};
  // The second slot is filled in and appears as instance 1.2, which is where GetNext from instance
  // 1.1 must arrive.
  printer(2).ipv6->stateless_addresses[1] = *parse_ipv6("2001:db8::1:0:0:22");
  auto reply2 = ask(get(0xA1, {{ent("1.3.3.1.2.7.1.3")}, {ent("1.3.3.1.2.6.1.3.1.1")}}), v4("198.18.1.2"));
  ASSERT_TRUE(reply2);
  EXPECT_NE(reply2->pdu.varbinds.at(0).name.to_text(), ent("1.3.3.1.2.7.1.3.1.1"));
  EXPECT_EQ(reply2->pdu.varbinds.at(1).name.to_text(), ent("1.3.3.1.2.6.1.3.1.2"));
}

// One SET with its expected result and a look at the printer afterwards.
struct SetCase {
  const char* name;
  std::vector<ClientBinding> bindings;
  // 0 is success, 2 is noSuchName and 3 is badValue, as SNMPv1 defines them.
  std::int64_t status;
  std::int64_t index;
  // A std::function and not a plain pointer, because one of the checks captures a local string.
  std::function<bool(const Printer&)> check;
};

// Runs each SET on fresh printers. Refused cases check that the old value is still there, accepted
// ones that the new value arrived in the right field.
TEST_F(SnmpAgentTest, SetsAreCheckedThenAppliedAllOrNothing) {
  const std::string name32(32, 'N');
  const std::string name33(33, 'N');
  // Writes the length as a single byte, which is right for content of up to 127 bytes.
  auto tlv = [](std::uint8_t tag, const std::string& s) {
    Bytes out{tag, static_cast<std::uint8_t>(s.size())};
    out.insert(out.end(), s.begin(), s.end());
    return out;
  };
  // The pairs mark the limits: 32 bytes pass for a location and 33 do not, prefix 128 passes and
  // 129 does not. The type has to match as well, so four address bytes sent as an OCTET STRING are
  // a bad value. Read-only variables answer noSuchName like unknown ones. In "all or nothing" the
  // third binding is bad, so the index is 3 and the two good ones before it are not applied.
  const SetCase cases[] = {
      {"device name", {{ent("1.1.1.2.0"), tlv(0x04, "New name")}}, 0, 0,
       [](const Printer& p) { return p.name == "New name"; }},
      {"location of 32", {{"1.3.6.1.2.1.1.6.0", tlv(0x04, name32)}}, 0, 0,
       [&](const Printer& p) { return p.location == name32; }},
      {"location of 33", {{"1.3.6.1.2.1.1.6.0", tlv(0x04, name33)}}, 3, 1,
       [](const Printer& p) { return p.location == "Lab 1"; }},
      {"empty name", {{ent("1.1.1.2.0"), from_hex_text("04 00")}}, 0, 0, [](const Printer& p) { return p.name.empty(); }},
      {"IPv4 group", {{ent("1.3.3.1.10.1.1.1.1"), from_hex_text("02 01 02")}, {ent("1.3.3.1.6.1.1.1.1"), from_hex_text("02 01 01")},
                      {ent("1.3.3.1.5.1.1.1.1"), from_hex_text("02 01 01")}, {ent("1.3.3.1.2.1.1.2.1"), from_hex_text("40 04 C6 12 02 32")},
                      {"1.3.6.1.2.1.4.21.1.7.0.0.0.0", from_hex_text("40 04 C6 12 00 FE")}, {ent("1.3.3.1.2.1.1.3.1"), from_hex_text("40 04 FF FF 00 00")}},
       0, 0,
       [](const Printer& p) {
         // Two bindings set to 1 switch BOOTP and RARP on, and the 2 switches DHCP off. C6 12 02
         // 32 is 198.18.2.50.
         return !p.ipv4.dhcp && p.ipv4.bootp && p.ipv4.rarp && p.ipv4.address == Ipv4Bytes{198, 18, 2, 50} &&
                p.ipv4.gateway == Ipv4Bytes{198, 18, 0, 254} && p.ipv4.mask == Ipv4Bytes{255, 255, 0, 0};
       }},
      {"IPv4 address as OCTET STRING", {{ent("1.3.3.1.2.1.1.2.1"), from_hex_text("04 04 C6 12 02 32")}}, 3, 1,
       [](const Printer& p) { return p.ipv4.address == Ipv4Bytes{198, 18, 1, 1}; }},
      {"IPv4 address of 5 bytes", {{ent("1.3.3.1.2.1.1.2.1"), from_hex_text("40 05 C6 12 02 32 00")}}, 3, 1,
       [](const Printer& p) { return p.ipv4.address == Ipv4Bytes{198, 18, 1, 1}; }},
      {"switch value 3", {{ent("1.3.3.1.10.1.1.1.1"), from_hex_text("02 01 03")}}, 3, 1,
       [](const Printer& p) { return p.ipv4.dhcp; }},
      {"switch as OCTET STRING", {{ent("1.3.3.1.10.1.1.1.1"), from_hex_text("04 01 02")}}, 3, 1,
       [](const Printer& p) { return p.ipv4.dhcp; }},
      {"IPv6 group", {{ent("1.3.3.1.1.4.1.1.1"), from_hex_text("02 01 02")}, {ent("1.3.3.1.2.3.1.4.1"), from_hex_text("02 01 02")},
                      {ent("1.3.3.1.2.3.1.3.1"), from_hex_text("02 01 02")},
                      {ent("1.3.3.1.2.5.1.3.1.1"), from_hex_text("04 10 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 99")},
                      {ent("1.3.3.1.2.5.1.4.1.1"), from_hex_text("02 01 80")},
                      {ent("1.3.3.1.2.3.1.5.1"), from_hex_text("04 10 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 FE")},
                      {ent("1.3.3.1.2.3.1.6.1"), from_hex_text("02 02 00 30")}, {ent("1.3.3.1.10.2.1.1.1"), from_hex_text("02 01 01")}},
       0, 0,
       [](const Printer& p) {
         // The prefix arrives as the single byte 80 and must be read as 128, not as a negative
         // number. The gateway's comes as 00 30, so a leading zero is accepted and gives 48.
         return !p.ipv6->enabled && !p.ipv6->stateless_enabled && !p.ipv6->manual_enabled && p.ipv6->dhcpv6_enabled &&
                p.ipv6->manual_address == *parse_ipv6("2001:db8::99") && p.ipv6->manual_prefix == 128 &&
                p.ipv6->gateway == *parse_ipv6("2001:db8::fe") && p.ipv6->gateway_prefix == 48;
       }},
      {"prefix 129", {{ent("1.3.3.1.2.5.1.4.1.1"), from_hex_text("02 02 00 81")}}, 3, 1,
       [](const Printer& p) { return p.ipv6->manual_prefix == 64; }},
      {"IPv6 address of 15 bytes",
       {{ent("1.3.3.1.2.5.1.3.1.1"), from_hex_text("04 0F 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 99")}}, 3, 1,
       [](const Printer& p) { return p.ipv6->manual_address == *parse_ipv6("2001:db8::1101"); }},
      {"NetWare off", {{ent("1.3.3.2.1.1.1.1.1"), from_hex_text("02 01 02")}}, 0, 0,
       [](const Printer& p) { return p.netware_frame_type == 0; }},
      {"NetWare frame type 5", {{ent("1.3.3.2.1.1.1.1.1"), from_hex_text("02 01 01")}, {ent("1.3.3.2.1.1.1.2.1"), from_hex_text("02 01 05")}},
       0, 0, [](const Printer& p) { return p.netware_frame_type == 2; }},
      {"NetWare frame type 8", {{ent("1.3.3.2.1.1.1.2.1"), from_hex_text("02 01 08")}}, 3, 1,
       [](const Printer& p) { return p.netware_frame_type == 4; }},
      {"AppleTalk off", {{ent("1.3.3.3.1.1.1.1.1"), from_hex_text("02 01 02")}}, 0, 0,
       [](const Printer& p) { return !p.appletalk; }},
      {"AppleTalk mirror is read-only", {{ent("1.3.3.3.1.1.1.2.1"), from_hex_text("02 01 00")}}, 2, 1,
       [](const Printer& p) { return p.appletalk; }},
      {"model is read-only", {{ent("1.1.1.1.0"), tlv(0x04, "Other")}}, 2, 1,
       [](const Printer& p) { return p.model == "Varda LP-3200"; }},
      {"unknown variable", {{ent("1.9"), from_hex_text("02 01 01")}}, 2, 1, [](const Printer&) { return true; }},
      {"all or nothing", {{ent("1.1.1.2.0"), tlv(0x04, "Half")}, {"1.3.6.1.2.1.1.6.0", tlv(0x04, "Half")},
                          {ent("1.3.3.1.10.1.1.1.1"), from_hex_text("02 01 07")}},
       3, 3, [](const Printer& p) { return p.name == "Printer-1" && p.location == "Lab 1"; }},
      {"password", {{ent("1.2.2.4.0"), from_hex_text("04 04 6F 6C 6D 62")}}, 0, 0,  // "5678" ^ 0x5A
       [](const Printer& p) { return p.password == "5678"; }},
      {"empty password", {{ent("1.2.2.4.0"), from_hex_text("04 00")}}, 0, 0,
       [](const Printer& p) { return p.password.empty(); }},
      {"password of 17", {{ent("1.2.2.4.0"), tlv(0x04, std::string(17, 'k'))}}, 3, 1,
       [](const Printer& p) { return p.password == "1234"; }},
      {"restart code 5", {{ent("1.3.1.1.1.6.1"), from_hex_text("02 01 05")}}, 3, 1,
       [](const Printer& p) { return p.counters.restarts == 0; }},
  };
  for (const auto& c : cases) {
    // Needed because many cases expect the fixture's original values, such as "Lab 1".
    SetUp();
    auto reply = ask(set(c.bindings));
    ASSERT_TRUE(reply) << c.name;
    EXPECT_EQ(reply->pdu.error_status, c.status) << c.name;
    EXPECT_EQ(reply->pdu.error_index, c.index) << c.name;
    // Success and failure alike return the bindings of the request.
    EXPECT_EQ(reply->pdu.varbinds, snmp_decode(set(c.bindings))->pdu.varbinds) << c.name;
    EXPECT_TRUE(c.check(printer(1))) << c.name;
    // Counts SETs that were applied; a refused one must not raise it.
    EXPECT_EQ(printer(1).counters.snmp_sets, c.status == 0 ? 1u : 0u) << c.name;
  }
}

// The SET must fail instead of creating IPv6 settings on the way.
TEST_F(SnmpAgentTest, Ipv6VariablesCannotBeSetOnAPrinterWithoutIpv6) {
  printer(1).ipv6.reset();
  auto reply = ask(set({{ent("1.3.3.1.1.4.1.1.1"), from_hex_text("02 01 01")}}));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->pdu.error_status, snmp_error::kNoSuchName);
  EXPECT_FALSE(printer(1).ipv6.has_value());
}

// Scrambling is an XOR, so the same bytes go in and come out while the printer stores plain text:
// 6B ^ 5A is 31, the character 1.
TEST_F(SnmpAgentTest, PasswordReadBackIsTheScrambledNewPassword) {
  ASSERT_TRUE(ask(set({{ent("1.2.2.4.0"), from_hex_text("04 07 6B 68 69 6E 6F 6C 6D")}})));  // "1234567"
  EXPECT_EQ(printer(1).password, "1234567");
  auto reply = ask(get(0xA1, {{ent("1.2.2.4")}}));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->pdu.varbinds.at(0).value.content, from_hex_text("6B 68 69 6E 6F 6C 6D"));
}

// Separates the stored setting from the address in use. The SET changes the first, the restart the
// second.
TEST_F(SnmpAgentTest, NewAddressTakesEffectAtTheRestart) {
  const Bytes new_address = set({{ent("1.3.3.1.2.1.1.2.1"), from_hex_text("40 04 C6 12 02 32")}});
  ASSERT_TRUE(ask(new_address));
  // Lookup still goes by the old address, so the client can reach the printer to send the restart.
  EXPECT_EQ(fleet.find_by_address(v4("198.18.1.1")), std::vector<std::size_t>{0});
  EXPECT_TRUE(fleet.find_by_address(v4("198.18.2.50")).empty());
  const Bytes identify = client_request(0xA0, "opnrdz", kRid1, test::identification_bindings());
  // Returns the source of each reply to a broadcast identification, in the order sent.
  auto broadcast_sources = [&] {
    sender.sent.clear();
    deliver(identify, v4("255.255.255.255"));
    std::vector<IpAddress> sources;
    for (const auto& s : sender.sent) sources.push_back(s.source);
    return sources;
  };
  EXPECT_EQ(broadcast_sources(), (std::vector<IpAddress>{v4("198.18.1.1"), v4("198.18.1.2")}))
      << "broadcasts are answered from the address still in force";
  // The restart still reaches the old address and is answered from there.
  sender.sent.clear();
  // Code 4 asks for a restart. The address switches during this request, yet the reply must use
  // the old one, as the client would not expect another.
  deliver(set({{ent("1.3.1.1.1.6.1"), from_hex_text("02 01 04")}}), v4("198.18.1.1"));
  ASSERT_EQ(sender.sent.size(), 1u);
  EXPECT_EQ(sender.sent[0].source, v4("198.18.1.1"));
  EXPECT_EQ(snmp_decode(sender.sent[0].payload)->pdu.error_status, 0);
  EXPECT_EQ(printer(1).counters.restarts, 1u);
  EXPECT_EQ(fleet.find_by_address(v4("198.18.2.50")), std::vector<std::size_t>{0});
  EXPECT_TRUE(fleet.find_by_address(v4("198.18.1.1")).empty());
  EXPECT_EQ(broadcast_sources(), (std::vector<IpAddress>{v4("198.18.2.50"), v4("198.18.1.2")}));
}

// Both codes are answered first and silence the printer afterwards; they differ in what is left of
// the settings.
TEST_F(SnmpAgentTest, RestartAndFactoryResetSilenceThePrinterForTheConfiguredTime) {
  struct Case {
    const char* name;
    std::uint8_t code;
    std::uint64_t restarts, resets;
  };
  // A factory reset also restarts the printer, so it raises both counters.
  for (const Case c : {Case{"restart", 4, 1, 0}, Case{"factory defaults", 6, 1, 1}}) {
    SetUp();
    printer(1).faults.silent_after_restart_s = 5;
    // Moves the gateway and AppleTalk away from their original values, so that a reset can be told
    // from a restart.
    ASSERT_TRUE(ask(set({{"1.3.6.1.2.1.4.21.1.7.0.0.0.0", from_hex_text("40 04 C6 12 00 FE")},
                         {ent("1.3.3.3.1.1.1.1.1"), from_hex_text("02 01 02")}})));
    auto reply = ask(set({{ent("1.3.1.1.1.6.1"), Bytes{0x02, 0x01, c.code}}}));
    ASSERT_TRUE(reply) << c.name << ": the request itself is answered";
    EXPECT_EQ(printer(1).counters.restarts, c.restarts) << c.name;
    EXPECT_EQ(printer(1).counters.factory_resets, c.resets) << c.name;
    EXPECT_FALSE(ask(get(0xA0, {{ent("1.1.1.1.0")}}))) << c.name << ": silent right after";
    // Time adds up: 4 seconds, then 2 more, around the limit of 5. The clock is not set back for
    // the second case, whose silence starts from the later time.
    now += std::chrono::seconds(4);
    EXPECT_FALSE(ask(get(0xA0, {{ent("1.1.1.1.0")}}))) << c.name << ": silent after 4 s";
    now += std::chrono::seconds(2);
    EXPECT_TRUE(ask(get(0xA0, {{ent("1.1.1.1.0")}}))) << c.name << ": back after 6 s";
    const bool reset = c.code == 6;
    const Ipv4Bytes expected_gateway = reset ? Ipv4Bytes{198, 18, 0, 1} : Ipv4Bytes{198, 18, 0, 254};
    EXPECT_EQ(printer(1).ipv4.gateway, expected_gateway) << c.name;
    // AppleTalk was on at first and was switched off above, so it is on again exactly when the
    // printer was reset.
    EXPECT_EQ(printer(1).appletalk, reset) << c.name;
  }
}

// A missing reply does not mean that the SET failed, so the printer's state is checked directly.
TEST_F(SnmpAgentTest, SilentNameSetAppliesNameAndLocationWithoutAnswer) {
  printer(1).faults.silent_name_set = true;
  // ask() returning nothing is the expected result here; the name must have changed all the same.
  EXPECT_FALSE(ask(set({{ent("1.1.1.2.0"), from_hex_text("04 02 4E 31")}})));
  EXPECT_EQ(printer(1).name, "N1");
  EXPECT_FALSE(ask(set({{"1.3.6.1.2.1.1.6.0", from_hex_text("04 02 4C 31")}})));
  EXPECT_EQ(printer(1).location, "L1");
  // Other SETs, and refused name SETs, are answered as usual.
  EXPECT_TRUE(ask(set({{ent("1.3.3.3.1.1.1.1.1"), from_hex_text("02 01 02")}})));
  // The encoding promises 40 bytes and brings none.
  auto refused = ask(set({{ent("1.1.1.2.0"), Bytes{0x04, 40}}}));
  EXPECT_FALSE(refused) << "a 40-byte length with no bytes does not even decode";
  auto too_long = ask(set({{ent("1.1.1.2.0"), [] {
                             Bytes b{0x04, 33};
                             // 35 is the tag, the length byte and 33 characters, one more than a
                             // name may have. It decodes, so it is refused with an answer.
                             b.resize(35, 'x');
                             return b;
                           }()}}));
  ASSERT_TRUE(too_long);
  EXPECT_EQ(too_long->pdu.error_status, snmp_error::kBadValue);
  // And the identification afterwards shows the new name.
  sender.sent.clear();
  deliver(client_request(0xA0, "opnrdz", kRid1, test::identification_bindings()), v4("198.18.1.1"));
  ASSERT_EQ(sender.sent.size(), 1u);
  EXPECT_EQ(read_identity_by_position(sender.sent[0].payload)->name, "N1");
}

// A sleeper is woken by one message and answers the next; the waking message itself gets no reply
// from it.
TEST_F(SnmpAgentTest, AsleepPrinterWakesOnTheWakeUpBroadcastOrAUnicastRequestOnly) {
  printer(1).faults.asleep = true;
  printer(1).faults.awake_seconds = 30;
  const Bytes identify = client_request(0xA0, "opnrdz", kRid1, test::identification_bindings());
  const Bytes wakeup = client_request(0xA0, "opnrdz", kRid1, test::wakeup_bindings());
  // Fixes the size of the wake-up request, so a change in how the test builds it is noticed before
  // the results below are read.
  ASSERT_EQ(wakeup.size(), 110u);
  // Delivers a payload and lists who replied by source address, so silence gives an empty list.
  auto answered_by = [&](const Bytes& payload, const IpAddress& to) {
    sender.sent.clear();
    deliver(payload, to);
    std::vector<IpAddress> sources;
    for (const auto& s : sender.sent) sources.push_back(s.source);
    return sources;
  };
  // Discovery's broadcast neither reaches nor wakes the sleeper.
  EXPECT_EQ(answered_by(identify, v4("255.255.255.255")), std::vector<IpAddress>{v4("198.18.1.2")});
  // Confirms that the missing answer was not a silent wake-up.
  EXPECT_FALSE(printer(1).is_awake(now));
  // The wake-up broadcast wakes it without an answer from it; awake printers
  // answer it like any GetRequest.
  EXPECT_EQ(answered_by(wakeup, v4("255.255.255.255")), std::vector<IpAddress>{v4("198.18.1.2")});
  EXPECT_TRUE(printer(1).is_awake(now));
  EXPECT_EQ(answered_by(identify, v4("255.255.255.255")),
            (std::vector<IpAddress>{v4("198.18.1.1"), v4("198.18.1.2")}));
  // Asleep again after its awake time; a unicast request wakes it, unanswered.
  now += std::chrono::seconds(31);
  // 31 seconds is just past the 30 it stays awake.
  EXPECT_FALSE(printer(1).is_awake(now));
  EXPECT_TRUE(answered_by(identify, v4("198.18.1.1")).empty());
  // The same request again: the unicast before it did the waking, and this one is answered.
  EXPECT_EQ(answered_by(identify, v4("198.18.1.1")), std::vector<IpAddress>{v4("198.18.1.1")});
}

// Uses one address of each kind: manual, stateless and link-local. The reply must come from that
// one and not from another the printer holds.
TEST_F(SnmpAgentTest, AnswersOverIpv6FromTheAddressAsked) {
  for (const char* address : {"2001:db8::1101", "2001:db8::1:0:0:1", "fe80::80:92ff:fe00:1"}) {
    sender.sent.clear();
    const Bytes request = get(0xA0, {{"1.3.6.1.2.1.2.2.1.6.1"}});
    auto d = datagram_to(request, v6(address));
    // Link-local addresses are meaningful only together with their interface, here scope 7, so the
    // reply needs the scope to find its way back.
    d.from = Endpoint{v6("fe80::1"), 50000, 7};
    SimContext ctx{fleet, sender, now};
    agent.handle(d, ctx);
    ASSERT_EQ(sender.sent.size(), 1u) << address;
    EXPECT_EQ(sender.sent[0].source, v6(address));
    EXPECT_EQ(sender.sent[0].to.scope_id, 7u) << "a link-local peer keeps its zone";
    EXPECT_EQ(snmp_decode(sender.sent[0].payload)->pdu.varbinds.at(0).value.content,
              (Bytes{0x02, 0x80, 0x92, 0x00, 0x00, 0x01}));
  }
}

// The summary may list the variables that were set but neither the community nor any value of the
// password.
TEST_F(SnmpAgentTest, LogSummaryNamesTheRequestButNoSecret) {
  const Bytes request = set({{ent("1.2.2.4.0"), from_hex_text("04 04 6F 6C 6D 62")}, {ent("1.1.1.2.0"), from_hex_text("04 01 41")}});
  auto result = deliver(request, v4("198.18.1.1"));
  // Searching the whole dump finds a secret under any key, not just the expected ones.
  const std::string text = result.decoded.dump();
  EXPECT_EQ(result.decoded["pdu"], "SetRequest");
  EXPECT_EQ(result.decoded["oids"], (nlohmann::json{ent("1.2.2.4.0"), ent("1.1.1.2.0")}));
  EXPECT_EQ(result.decoded["answered"], 1);
  EXPECT_EQ(text.find("mqzt_keeper"), std::string::npos);
  EXPECT_EQ(text.find("5678"), std::string::npos);
  // These letters are the scrambled bytes 6F 6C 6D 62. They must be absent too, because an XOR
  // with a fixed byte is easily undone.
  EXPECT_EQ(text.find("olmb"), std::string::npos);
  EXPECT_EQ(result.printer, printer(1).mac);
}

// The copy is altered in place of the secrets only, so the rest of the message can still be read.
TEST(SnmpRedactedCopy, BlanksCommunityAndPasswordValuesOnly) {
  const Bytes request = client_request(0xA3, "mqzt_keeper", kRid366,
                                       {{ent("1.1.1.2.0"), from_hex_text("04 01 41")},
                                        {ent("1.2.2.4.0"), from_hex_text("04 04 6F 6C 6D 62")}},
                                       1, 2);
  const Bytes redacted = snmp_redacted_copy(request);
  // Each secret byte is replaced by one character, so all lengths inside the message stay valid.
  ASSERT_EQ(redacted.size(), request.size());
  std::size_t changed = 0;
  for (std::size_t i = 0; i < request.size(); ++i)
    if (redacted[i] != request[i]) {
      ++changed;
      EXPECT_EQ(redacted[i], '*') << i;
    }
  // Eleven bytes of community and four of password. The count is exact because none of those bytes
  // was a '*' before.
  EXPECT_EQ(changed, 11u + 4u);
  // The community starts at byte 8, after 3 bytes of outer header, 3 of version and its own tag
  // and length, and ends before byte 19.
  EXPECT_EQ(std::search(redacted.begin(), redacted.end(), request.begin() + 8, request.begin() + 19), redacted.end());
  // Tags and lengths are untouched, so the copy still decodes and the device name is readable.
  auto still = snmp_decode(redacted);
  ASSERT_TRUE(still);
  EXPECT_EQ(still->pdu.varbinds.at(0).value, SnmpValue::text("A"));
  // Not a message at all: unchanged.
  const Bytes junk = from_hex_text("01 02 03");
  EXPECT_EQ(snmp_redacted_copy(junk), junk);
}

}  // namespace
}  // namespace sim
