#include <gtest/gtest.h>

#include "devlib/core/device_record.h"

namespace devlib {
namespace {

TEST(DeviceRecord, CopiesWholeAndStartsZeroed) {
  DeviceRecord a;
  EXPECT_EQ(a, DeviceRecord{});
  a.mac_address = {0, 1, 2, 3, 4, 5};
  set_field_text(a.ipv6_stateless_addresses[5], "2001:db8::5");
  a.ipv6_gateway_prefix_length = 64;
  DeviceRecord b = a;
  EXPECT_EQ(a, b);
  b.ipv6_stateless_addresses[5][0] = 'x';
  EXPECT_NE(a, b);
}

TEST(DeviceRecord, TextFieldsStayWithinTheirWidth) {
  DeviceRecord r;
  set_field_text(r.ipv4_address, std::string(40, '9'));
  EXPECT_EQ(field_text(r.ipv4_address).size(), kIpv4TextSize - 1);
  EXPECT_EQ(r.ipv4_address.back(), '\0');

  // A 32-character name fills the padded field with no terminator, and
  // readers take exactly 32 characters from it.
  const std::string name32(32, 'N');
  set_padded_text(r.machine_name, name32 + "overflow");
  EXPECT_EQ(field_text(r.machine_name), name32);
  set_padded_text(r.location, "Lab");
  EXPECT_EQ(field_text(r.location), "Lab");
}

TEST(DeviceRecord, NetwareFrameTypeMapping) {
  const std::pair<int, int> pairs[] = {{3, 16}, {4, 4}, {5, 2}, {6, 1}, {7, 8}};
  for (auto [code, bit] : pairs) {
    EXPECT_EQ(netware_bit_from_snmp_code(code), bit) << code;
    EXPECT_EQ(netware_snmp_code_from_bit(bit), code) << bit;
  }
  EXPECT_EQ(netware_bit_from_snmp_code(2), 0);
  EXPECT_EQ(netware_snmp_code_from_bit(3), 0);
}

}  // namespace
}  // namespace devlib
