// A SET's outcome is the reply's error-status. The printers echo a SET with
// the request's own header (one-byte long-form lengths), where the status sits
// at byte 26; a large SET is echoed with longer length fields, which moves it.
// The check must find it by walking the header in every shape and must refuse
// a reply cut short instead of reading past it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "devlib/core/byte_reader.h"
#include "devlib/config/library_config.h"
#include "devlib/snmp/snmp_ber.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_transport.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using V = SnmpVarCode;

// With a write community of this length the printers' short echo carries the
// error-status value at byte 26.
constexpr const char* kNineCharCommunity = "lab_write";
constexpr std::size_t kFixedStatusOffset = 26;

const V kAllIpv6[] = {V::kIpv6Enabled,      V::kIpv6StatelessEnabled,    V::kDhcpv6Enabled,
                      V::kIpv6ManualEnabled, V::kIpv6ManualAddress,      V::kIpv6ManualPrefixLength,
                      V::kIpv6Gateway,       V::kIpv6GatewayPrefixLength};

DeviceRecord ipv6_record() {
  DeviceRecord r{};
  r.ipv6_enabled = kSwitchOn;
  r.ipv6_stateless_enabled = kSwitchOn;
  r.dhcpv6_enabled = kSwitchOff;
  r.ipv6_manual_enabled = kSwitchOn;
  set_field_text(r.ipv6_manual_address, "2001:db8:1:2:3:4:5:6");
  r.ipv6_manual_prefix_length = 64;
  set_field_text(r.ipv6_gateway, "2001:db8:1:2::1");
  r.ipv6_gateway_prefix_length = 64;
  return r;
}

// The largest SET the settings write sends, plus a full location: its echo
// needs two-byte length fields.
std::vector<V> large_set_codes() {
  std::vector<V> codes(std::begin(kAllIpv6), std::end(kAllIpv6));
  codes.push_back(V::kLocation);
  return codes;
}

DeviceRecord large_set_record() {
  DeviceRecord r = ipv6_record();
  set_padded_text(r.location, std::string(32, 'L'));
  return r;
}

Bytes built_set(std::span<const V> codes, const DeviceRecord* record) {
  SnmpBuffer buffer{};
  const std::size_t n = snmp_build_set(codes, record, buffer);
  return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

// The printers' answer to a short SET: the request itself as GetResponse with
// the status patched in at the fixed offset.
Bytes printer_echo(int status) {
  const V codes[] = {V::kFactoryReset};
  Bytes reply = built_set(codes, nullptr);
  const std::size_t pdu_tag = 8 + std::string(kNineCharCommunity).size();
  reply.at(pdu_tag) = kPduGetResponse;
  reply.at(kFixedStatusOffset) = static_cast<std::uint8_t>(status);
  return reply;
}

// A general-BER GetResponse (lengths in their shortest form) echoing the
// bindings of the request.
Bytes ber_echo(const Bytes& request, int status) {
  const auto parsed = snmp_test::parse_request(request);
  if (!parsed) return {};
  return snmp_test::response(kNineCharCommunity, parsed->request_id, status, parsed->binds);
}

Bytes first(const Bytes& bytes, std::size_t count) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes.size())));
}

std::optional<bool> walk_says_error(const Bytes& reply) {
  ByteReader reader(reply);
  const auto header = snmp_walk_reply_header(reader);
  if (!header) return std::nullopt;
  return header->error_status_set;
}

class SnmpSetReply : public ::testing::Test {
 protected:
  void SetUp() override {
    LibraryConfig config;
    config.write_community = kNineCharCommunity;
    set_library_config(config);
  }
  void TearDown() override { set_library_config(LibraryConfig{}); }
};

TEST_F(SnmpSetReply, PrinterShapedShortEchoGivesTheFixedOffsetAnswer) {
  ASSERT_EQ(printer_echo(0)[1], 0x81);  // the printers' one-byte long form
  for (int status : {0, 1, 2, 5, 0x80, 0xFF}) {
    SCOPED_TRACE(status);
    const Bytes reply = printer_echo(status);
    EXPECT_EQ(walk_says_error(reply), std::optional<bool>(reply[kFixedStatusOffset] != 0));
  }
}

struct Shape {
  const char* name;
  std::vector<V> codes;
  std::uint8_t first_length_byte;  // 0 for a short form
  bool fixed_offset_misleads;      // byte 26 is no error-status in this shape
};

TEST_F(SnmpSetReply, EveryLengthFormGivesItsStatus) {
  const DeviceRecord record = large_set_record();
  const Shape shapes[] = {
      {"short form", {V::kFactoryReset}, 0, true},
      {"one-byte long form (the printers' shape)", {V::kLocation, V::kIpv6ManualAddress, V::kIpv6Gateway}, 0x81,
       false},
      {"two-byte long form", large_set_codes(), 0x82, true},
  };
  for (const Shape& shape : shapes) {
    for (int status : {0, 5}) {
      SCOPED_TRACE(testing::Message() << shape.name << " status " << status);
      const Bytes reply = ber_echo(built_set(shape.codes, &record), status);
      ASSERT_FALSE(reply.empty());
      if (shape.first_length_byte == 0) {
        ASSERT_LT(reply[1], 0x80);
      } else {
        ASSERT_EQ(reply[1], shape.first_length_byte);
      }
      if (status == 0) {
        // A reader of the fixed offset would call this successful write refused.
        EXPECT_EQ(reply[kFixedStatusOffset] != 0, shape.fixed_offset_misleads);
      }
      EXPECT_EQ(walk_says_error(reply), std::optional<bool>(status != 0));
    }
  }
}

TEST_F(SnmpSetReply, RepliesCutBeforeTheBindingsAreRefused) {
  const DeviceRecord record = large_set_record();
  for (const Bytes& full : {printer_echo(0), ber_echo(built_set(large_set_codes(), &record), 0)}) {
    ByteReader whole(full);
    ASSERT_TRUE(snmp_walk_reply_header(whole).has_value());
    const std::size_t header_end = whole.position();
    for (std::size_t cut = 0; cut < header_end; ++cut) {
      SCOPED_TRACE(cut);
      // An exact-size copy so that a read past the cut is caught by the
      // sanitizers, not just by the result.
      EXPECT_EQ(walk_says_error(first(full, cut)), std::nullopt);
    }
  }
}

TEST_F(SnmpSetReply, MalformedStatusFieldsAreRefused) {
  const Bytes good = printer_echo(0);
  const std::size_t status_length = kFixedStatusOffset - 1;
  struct Case {
    const char* name;
    std::size_t at;
    std::uint8_t value;
  };
  const Case cases[] = {
      {"status without a value", status_length, 0x00},
      {"status longer than the datagram", status_length, 0x7F},
      {"message length field longer than the datagram", 1, 0x84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes reply = good;
    reply.at(c.at) = c.value;
    if (c.at == 1) reply.resize(5);
    EXPECT_EQ(walk_says_error(reply), std::nullopt);
  }
}

struct Target {
  const char* name;
  const char* address;
  bool v6;
};
constexpr Target kTargets[] = {{"v4", "127.0.0.1", false}, {"v6", "::1", true}};

ResultCode set_on(const Target& t, std::span<const V> codes, const DeviceRecord* record, std::uint16_t port) {
  return t.v6 ? snmp_set_v6(t.address, codes, 1, record, port) : snmp_set_v4(t.address, codes, 1, record, port);
}

class SnmpSetReplyExchange : public SnmpSetReply {
 protected:
  void SetUp() override {
    SnmpSetReply::SetUp();
    agent.write_community = kNineCharCommunity;
    // The agent knows every variable of the large SET, so it echoes them all.
    const DeviceRecord record = large_set_record();
    const auto parsed = snmp_test::parse_request(built_set(large_set_codes(), &record));
    ASSERT_TRUE(parsed.has_value());
    for (const auto& [oid, value] : parsed->binds) agent.table[oid] = value;
  }
  snmp_test::FakeAgent agent;
};

TEST_F(SnmpSetReplyExchange, LargeSetEchoedWithLongLengthsIsJudgedByItsStatus) {
  const DeviceRecord record = large_set_record();
  const std::vector<V> codes = large_set_codes();
  for (const Target& t : kTargets) {
    for (int status : {0, 5}) {
      SCOPED_TRACE(testing::Message() << t.name << " status " << status);
      agent.error_status = status;
      EXPECT_EQ(set_on(t, codes, &record, agent.port()), status == 0 ? rc::kSuccess : rc::kSnmpErrorStatus);
    }
  }
}

TEST_F(SnmpSetReplyExchange, RawRepliesOfEveryShapeAndCut) {
  const DeviceRecord record = large_set_record();
  const Bytes long_ok = ber_echo(built_set(large_set_codes(), &record), 0);
  struct Case {
    const char* name;
    Bytes reply;
    ResultCode result;
  };
  const Case cases[] = {
      {"printer echo, status 0", printer_echo(0), rc::kSuccess},
      {"printer echo, status 5", printer_echo(5), rc::kSnmpErrorStatus},
      {"long echo, status 0", long_ok, rc::kSuccess},
      {"long echo, status 5", ber_echo(built_set(large_set_codes(), &record), 5), rc::kSnmpErrorStatus},
      // A cut datagram is no reply: it is dropped and the SET sees silence.
      {"long echo cut inside the request-id", first(long_ok, 25), rc::kNoReply},
      {"printer echo cut after the status tag", first(printer_echo(0), 25), rc::kNoReply},
  };
  const V reset[] = {V::kFactoryReset};
  for (const Target& t : kTargets) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << t.name << ": " << c.name);
      agent.configure([&c](snmp_test::FakeAgent& a) { a.raw_reply = c.reply; });
      EXPECT_EQ(set_on(t, reset, nullptr, agent.port()), c.result);
    }
  }
}

}  // namespace
}  // namespace devlib
