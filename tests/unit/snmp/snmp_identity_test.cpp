// Readers of the identification reply: unicast into IdentityEntry, the
// name/location read-back into ReadbackEntry, discovery into DeviceRecord.
// Every prefix of a reply is offered as an exact-size buffer: each is refused
// or read within its bytes.

#include <gtest/gtest.h>

#include <string>

#include "devlib/snmp/snmp_identity.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::Oid;
using snmp_test::Value;

const MacAddress kMac{0x02, 0x80, 0x92, 0x00, 0x00, 0x01};

struct Identity {
  std::string model = "Varda LP-3200";
  std::string ipv4 = "198.18.1.1";
  std::string name = "Printer-01";
  std::string location = "Lab 1";
  std::string sys_object_id = "1.3.6.1.4.1.1602.4.3";
  int error_status = 0;
};

Bytes identity_reply(const Identity& id) {
  using namespace snmp_test;
  const std::vector<std::pair<Oid, Value>> binds = {
      {oid("1.3.6.1.2.1.2.2.1.6.1"), raw_octets(Bytes(kMac.begin(), kMac.end()))},
      {oid("1.3.6.1.2.1.1.2.0"), oid_value(id.sys_object_id)},
      {oid("1.3.6.1.4.1.1602.1.1.1.1.0"), octets(id.model)},
      {oid("1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1"), ip(id.ipv4)},
      {oid("1.3.6.1.4.1.1602.1.1.1.2.0"), octets(id.name)},
      {oid("1.3.6.1.2.1.1.6.0"), octets(id.location)},
  };
  return response("opnrdz", {0x01}, id.error_status, binds, 0, /*printer_style=*/true);
}

TEST(SnmpIdentityReply, FillsEntryFromTheSixBindings) {
  IdentityEntry entry{};
  entry.address_status = 9;  // not the parser's field
  ASSERT_EQ(snmp_parse_identity_reply(identity_reply({}), entry), 1);
  EXPECT_EQ(entry.mac_address, kMac);
  EXPECT_EQ(field_text(entry.product_name), "Varda LP-3200");
  EXPECT_EQ(field_text(entry.ipv4_address), "198.18.1.1");
  EXPECT_EQ(field_text(entry.machine_name), "Printer-01");
  EXPECT_EQ(field_text(entry.location), "Lab 1");
  EXPECT_EQ(entry.address_status, 9);
}

TEST(SnmpIdentityReply, LongFormOuterLengthsAreWalked) {
  Identity id;
  id.model = std::string(100, 'M');  // message, PDU and list need 0x81 lengths
  const Bytes reply = identity_reply(id);
  ASSERT_GT(reply[1], 0x80);
  IdentityEntry entry{};
  ASSERT_EQ(snmp_parse_identity_reply(reply, entry), 1);
  EXPECT_EQ(std::string(entry.product_name.begin(), entry.product_name.end()), std::string(64, 'M'));
  EXPECT_EQ(field_text(entry.location), "Lab 1");
}

TEST(SnmpIdentityReply, ErrorStatusIsRefusedAndLeavesEntriesUnchanged) {
  Identity id;
  id.error_status = 2;
  const Bytes reply = identity_reply(id);
  IdentityEntry entry{};
  set_field_text(entry.location, "kept");
  EXPECT_EQ(snmp_parse_identity_reply(reply, entry), 310);
  EXPECT_EQ(field_text(entry.location), "kept");
  ReadbackEntry readback{};
  EXPECT_EQ(snmp_parse_identity_readback(reply, readback), 310);
  EXPECT_EQ(readback, ReadbackEntry{});
  DeviceRecord record{};
  EXPECT_FALSE(snmp_parse_broadcast_reply(reply, record));
  EXPECT_EQ(record, DeviceRecord{});
}

TEST(SnmpIdentityReply, EveryTruncatedPrefixIsRefusedWithoutOverRead) {
  const Bytes full = identity_reply({});
  for (std::size_t n = 0; n < full.size(); ++n) {
    const Bytes prefix(full.begin(), full.begin() + static_cast<long>(n));
    IdentityEntry entry{};
    ReadbackEntry readback{};
    DeviceRecord record{};
    EXPECT_EQ(snmp_parse_identity_reply(prefix, entry), 310) << n;
    EXPECT_EQ(snmp_parse_identity_readback(prefix, readback), 310) << n;
    EXPECT_FALSE(snmp_parse_broadcast_reply(prefix, record)) << n;
    EXPECT_EQ(entry, IdentityEntry{}) << n;
    EXPECT_EQ(record, DeviceRecord{}) << n;
  }
}

TEST(SnmpIdentityReply, OtherSysObjectIdLengthIsReadAtFixedPositions) {
  // The walk assumes a 9-byte sysObjectID; with 10 bytes the later bindings
  // are read one byte off. Whatever lies there, nothing past the datagram is
  // read, and the MAC (before it) is still right.
  Identity id;
  id.sys_object_id = "1.3.6.1.4.1.1602.4.3.1";
  const Bytes full = identity_reply(id);
  for (std::size_t n = 0; n <= full.size(); ++n) {
    const Bytes prefix(full.begin(), full.begin() + static_cast<long>(n));
    DeviceRecord record{};
    if (snmp_parse_broadcast_reply(prefix, record)) {
      EXPECT_EQ(record.mac_address, kMac);
    }
  }
  IdentityEntry entry{};
  if (snmp_parse_identity_reply(full, entry) == 1) {
    EXPECT_NE(field_text(entry.product_name), "Varda LP-3200");
  }
}

TEST(SnmpIdentityReply, TextsAreCutToEachReadersWidth) {
  struct Case {
    std::size_t model_length, name_length, location_length;
  };
  const Case cases[] = {{13, 10, 5}, {127, 31, 31}, {128, 32, 32}, {200, 40, 33}, {0, 0, 0}, {1, 1, 1}, {64, 34, 34}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.model_length << "/" << c.name_length << "/" << c.location_length);
    Identity id;
    id.model = std::string(c.model_length, 'm');
    id.name = std::string(c.name_length, 'n');
    id.location = std::string(c.location_length, 'l');
    const Bytes reply = identity_reply(id);

    DeviceRecord record{};
    ASSERT_TRUE(snmp_parse_broadcast_reply(reply, record));
    EXPECT_EQ(field_text(record.product_name).size(), std::min<std::size_t>(c.model_length, 127));
    EXPECT_EQ(field_text(record.machine_name).size(), std::min<std::size_t>(c.name_length, 31));
    EXPECT_EQ(field_text(record.location).size(), std::min<std::size_t>(c.location_length, 31));
    EXPECT_EQ(field_text(record.ipv4_address), "198.18.1.1");

    IdentityEntry entry{};
    ASSERT_EQ(snmp_parse_identity_reply(reply, entry), 1);
    EXPECT_EQ(field_text(entry.product_name).size(), std::min<std::size_t>(c.model_length, 64));
    EXPECT_EQ(field_text(entry.machine_name).size(), std::min<std::size_t>(c.name_length, 34));
    EXPECT_EQ(field_text(entry.location).size(), std::min<std::size_t>(c.location_length, 34));

    // The read-back drops the last byte of name and location (the printers
    // count a terminating zero in them).
    ReadbackEntry readback{};
    ASSERT_EQ(snmp_parse_identity_readback(reply, readback), 1);
    EXPECT_EQ(field_text(readback.product_name).size(), std::min<std::size_t>(c.model_length, 128));
    EXPECT_EQ(field_text(readback.machine_name).size(), std::min<std::size_t>(c.name_length ? c.name_length - 1 : 0, 32));
    EXPECT_EQ(field_text(readback.location).size(),
              std::min<std::size_t>(c.location_length ? c.location_length - 1 : 0, 32));
    EXPECT_EQ(readback.ipv4_address, (std::array<std::uint8_t, 4>{198, 18, 1, 1}));
    EXPECT_EQ(readback.mac_address, kMac);
  }
}

}  // namespace
}  // namespace devlib
