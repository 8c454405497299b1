// Every unicast request carries a fresh, unguessable request-id, and only a
// reply that carries it is taken: a host that can send from the printer's
// address and port still has to guess the id. Every other byte of a request
// stays as built.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "devlib/config/library_config.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_request_batch.h"
#include "devlib/snmp/snmp_request_id.h"
#include "devlib/snmp/snmp_transport.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::oid;
using V = SnmpVarCode;

Bytes built_get(std::initializer_list<V> codes) {
  SnmpBuffer buffer{};
  const std::size_t n = snmp_build_get(std::span(codes.begin(), codes.size()), buffer);
  return Bytes(buffer.begin(), buffer.begin() + static_cast<long>(n));
}
Bytes built_set(std::initializer_list<V> codes, const DeviceRecord& record) {
  SnmpBuffer buffer{};
  const std::size_t n = snmp_build_set(std::span(codes.begin(), codes.size()), &record, buffer);
  return Bytes(buffer.begin(), buffer.begin() + static_cast<long>(n));
}

Bytes id_bytes(std::uint32_t id) {
  return {static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 8),
          static_cast<std::uint8_t>(id)};
}

TEST(SnmpRequestId, FreshIdsAreFourBytePositiveAndDoNotRepeat) {
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::uint32_t id = snmp_fresh_request_id();
    ASSERT_GE(id, kSnmpRequestIdLowest);
    ASSERT_LE(id, kSnmpRequestIdHighest);
    seen.insert(id);
  }
  // 2000 draws from 2^31 values: a repeat is a broken generator, not chance.
  EXPECT_GE(seen.size(), 1998u);
}

// The request with a new id reads as the same request (community, PDU type,
// bindings) with only the id changed, and its bytes are the built ones with
// the id field swapped and the two enclosing lengths grown.
TEST(SnmpRequestId, OnlyTheIdAndTheLengthsAroundItChange) {
  set_library_config(LibraryConfig{});
  DeviceRecord record{};
  set_field_text(record.ipv4_address, "198.18.1.7");
  set_field_text(record.subnet_mask, "255.254.0.0");
  set_padded_text(record.machine_name, "Front desk");
  struct Case {
    const char* name;
    Bytes message;
  };
  const std::vector<Case> cases{
      {"get", built_get({V::kKindCheck, V::kProductName})},
      {"getnext", built_get({V::kSubnetMask, V::kDefaultGateway})},
      {"identify", snmp_build_identify_request()},
      {"set", built_set({V::kIpv4Address, V::kSubnetMask}, record)},
      {"text set", snmp_build_text_set(V::kMachineName, "Front desk")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.message.empty());
    const std::uint32_t id = 0x1234ABCD;
    const Bytes renewed = snmp_with_request_id(c.message, id);
    const auto before = snmp_test::parse_request(c.message);
    const auto after = snmp_test::parse_request(renewed);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->pdu, before->pdu);
    EXPECT_EQ(after->community, before->community);
    EXPECT_EQ(after->binds, before->binds);
    EXPECT_EQ(after->request_id, id_bytes(id));
    // The bindings' bytes, everything after the id, are untouched.
    const std::size_t grown = renewed.size() - c.message.size();
    const std::size_t old_id_size = before->request_id.size();
    EXPECT_EQ(grown, 4 - old_id_size);
    const Bytes old_tail(c.message.end() - static_cast<long>(c.message.size() / 2), c.message.end());
    const Bytes new_tail(renewed.end() - static_cast<long>(c.message.size() / 2), renewed.end());
    EXPECT_EQ(new_tail, old_tail);
    // The length forms stay as the printers know them.
    EXPECT_EQ(renewed[1], c.message[1]);
  }
}

TEST(SnmpRequestId, UnreadableMessagesAndIdsOutOfRangeGiveNothing) {
  const Bytes get = built_get({V::kKindCheck});
  EXPECT_TRUE(snmp_with_request_id(Bytes{}, 0x01000000).empty());
  EXPECT_TRUE(snmp_with_request_id(Bytes{0x30, 0x03, 0x02, 0x01}, 0x01000000).empty());
  EXPECT_TRUE(snmp_with_request_id(Bytes(get.begin(), get.end() - 1), 0x01000000).empty());
  EXPECT_TRUE(snmp_with_request_id(get, 1).empty());
  EXPECT_TRUE(snmp_with_request_id(get, 0x80000000u).empty());
}

class SnmpRequestIdOnTheWire : public ::testing::Test {
 protected:
  void SetUp() override {
    set_library_config(LibraryConfig{});
    agent.add_identity({0x02, 0x80, 0x92, 0x00, 0x00, 0x01}, "Varda LP-3200", "198.18.1.1", "Printer-01", "Lab 1");
  }
  std::vector<Bytes> ids_received() {
    std::vector<Bytes> ids;
    for (const Bytes& in : agent.received()) {
      const auto req = snmp_test::parse_request(in);
      if (req) ids.push_back(req->request_id);
    }
    return ids;
  }
  snmp_test::FakeAgent agent;
};

// Reads, the identification and SETs, over both families and through the
// batch: each request has an id of its own, never the fixed ones, and the
// echoed reply is taken.
TEST_F(SnmpRequestIdOnTheWire, EveryRequestCarriesItsOwnId) {
  const std::uint16_t port = agent.port();
  const std::array codes{V::kProductName};
  SnmpValueBlock block{};
  IdentityEntry entry{};
  DeviceRecord record{};
  set_field_text(record.ipv4_address, "198.18.1.7");
  const std::array set_codes{V::kIpv4Address};
  EXPECT_EQ(snmp_get_v4("127.0.0.1", codes, 1, block, port), 1);
  EXPECT_EQ(snmp_get_v6("::1", codes, 1, block, port), 1);
  EXPECT_EQ(snmp_identify_v4("127.0.0.1", 1, entry, port), 1);
  EXPECT_EQ(snmp_identify_v6("::1", 1, entry, port), 1);
  // Answered with or without an error-status: either way a reply came.
  const ResultCode set = snmp_set_v4("127.0.0.1", set_codes, 1, &record, port);
  EXPECT_TRUE(set == 1 || set == 758) << set;
  SnmpRequestBatch batch(port);
  const std::size_t get = batch.add_get_message(codes);
  for (int i = 0; i < 4; ++i) batch.add_v4("127.0.0.1", get);
  batch.run(1, 4);
  for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_EQ(batch.result(i), 1);

  const std::vector<Bytes> ids = ids_received();
  ASSERT_EQ(ids.size(), 9u);
  const std::set<Bytes> distinct(ids.begin(), ids.end());
  EXPECT_EQ(distinct.size(), ids.size());
  for (const Bytes& id : ids) {
    EXPECT_EQ(id.size(), 4u);
    EXPECT_NE(id, (Bytes{0x01}));
    EXPECT_NE(id, (Bytes{0x01, 0x6E}));
  }
}

// A sprayer that sends from the printer's own address and port, with every
// id it can guess (the fixed ones and a range around them), before the
// printer could answer: none of its replies is taken.
TEST_F(SnmpRequestIdOnTheWire, SprayedRepliesWithGuessedIdsAreNotTaken) {
  const auto forged = [](const Bytes& id) {
    return snmp_test::response("opnrdz", id, 0, {{oid("1.3.6.1.4.1.1602.1.1.1.1.0"), snmp_test::octets("FORGED")}});
  };
  std::vector<Bytes> spray;
  for (int id = 0; id < 1024; ++id) {
    spray.push_back(forged(snmp_test::integer(id).bytes));
  }
  spray.push_back(forged({0x01, 0x6E}));
  spray.push_back(forged({0x7F, 0xFF, 0xFF, 0xFF}));
  agent.configure([&](snmp_test::FakeAgent& a) {
    a.raw_echoes_id = false;
    a.raw_sequence = spray;
  });
  const std::uint16_t port = agent.port();
  const std::array codes{V::kProductName};
  for (const char* address : {"127.0.0.1", "::1"}) {
    SCOPED_TRACE(address);
    SnmpValueBlock block{};
    const bool v6 = std::string(address) == "::1";
    const ResultCode r = v6 ? snmp_get_v6(address, codes, 1, block, port) : snmp_get_v4(address, codes, 1, block, port);
    EXPECT_EQ(r, 1000);
    EXPECT_EQ(field_text(block.product_name), "");
  }
  SnmpRequestBatch batch(port);
  const std::size_t get = batch.add_get_message(codes);
  batch.add_v4("127.0.0.1", get);
  batch.add_v6("::1", get);
  batch.run(1, 2);
  EXPECT_EQ(batch.result(0), 1000);
  EXPECT_EQ(batch.result(1), 1000);
}

}  // namespace
}  // namespace devlib
