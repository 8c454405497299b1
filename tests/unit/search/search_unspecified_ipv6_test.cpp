// A printer without an IPv6 address of some kind reports it over SNMP as
// sixteen zero bytes. The search lists such a printer (port-33717 reader,
// SLP completion) with empty text, and a later settings read must agree, or a
// write would see a change nobody made and send it.

#include <gtest/gtest.h>

#include <vector>

#include "devlib/snmp/snmp_decode.h"

namespace devlib {
namespace {

std::vector<std::uint8_t> value_reply(SnmpVarCode code, const std::vector<std::uint8_t>& value) {
  std::vector<std::uint8_t> datagram = snmp_reply_pattern(code);
  datagram.push_back(0x04);
  datagram.push_back(static_cast<std::uint8_t>(value.size()));
  datagram.insert(datagram.end(), value.begin(), value.end());
  return datagram;
}

TEST(SearchUnspecifiedIpv6, AllZeroAddressDecodesAsEmptyTextOthersAsText) {
  struct Case {
    SnmpVarCode code;
    Ipv6Text SnmpValueBlock::*field;
  };
  const Case cases[] = {{SnmpVarCode::kIpv6ManualAddress, &SnmpValueBlock::ipv6_manual_address},
                        {SnmpVarCode::kIpv6Gateway, &SnmpValueBlock::ipv6_gateway},
                        {SnmpVarCode::kIpv6LinkLocalAddress, &SnmpValueBlock::ipv6_link_local_address},
                        {SnmpVarCode::kDhcpv6Address, &SnmpValueBlock::dhcpv6_address},
                        {SnmpVarCode::kStatelessAddress, &SnmpValueBlock::stateless_address}};
  std::vector<std::uint8_t> real(16, 0);
  real[0] = 0x20;
  real[1] = 0x01;
  real[2] = 0x0d;
  real[3] = 0xb8;
  real[15] = 0x05;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    SnmpValueBlock block{};
    set_field_text(block.*c.field, "stale");
    ASSERT_EQ(snmp_decode_var(c.code, value_reply(c.code, std::vector<std::uint8_t>(16, 0)), block), rc::kSuccess);
    EXPECT_EQ(field_text(block.*c.field), "");
    ASSERT_EQ(snmp_decode_var(c.code, value_reply(c.code, real), block), rc::kSuccess);
    EXPECT_EQ(field_text(block.*c.field), "2001:db8::5");
  }
}

}  // namespace
}  // namespace devlib
