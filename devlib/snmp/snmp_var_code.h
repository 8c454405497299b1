#pragma once
// The numbers naming the printer variables that requests carry. The same
// number names a variable in the GET builder, the SET builder and the decoder;
// they are fixed by the printers' firmware and callers pass them in arrays.

#include <cstdint>

namespace devlib {

enum class SnmpVarCode : std::uint8_t {
  kStatelessAddress = 1,
  kDhcpv6Address = 2,
  kProductName = 4,
  kIpv6StatelessEnabled = 5,
  kDhcpv6Enabled = 6,
  kIpv6StatelessDhcpv6Pair = 9,  // SET only: the varbinds of 5 and 6 together
  kIpv6ManualEnabled = 10,
  kIpv6ManualAddress = 12,
  kIpv6ManualPrefixLength = 14,
  kIpv6GatewayNoInstance = 18,  // SET only, OID without instance
  kIpv6Enabled = 30,
  kDefaultGateway = 31,
  kSubnetMask = 32,
  kAppletalkRaw = 33,
  kNetwareFrameCode = 34,
  kInterfaceInfo = 35,
  kExtValue = 36,
  kIpv6LinkLocalAddress = 37,
  kIpv6Gateway = 38,
  kIpv6GatewayPrefixLength = 39,
  kKindCheck = 40,
  kIpv4Dhcp = 41,
  kIpv4Bootp = 42,
  kIpv4Rarp = 43,
  kIpv4Address = 44,
  kRestart = 50,       // SET only
  kFactoryReset = 51,  // SET only
  kMachineName = 52,
  kLocation = 53,
  kPassword = 55,
  kMacAddress = 56,
  kNetwareOn = 60,     // SET only
  kNetwareOff = 61,    // SET only
  kAppletalkOn = 62,   // SET only
  kAppletalkOff = 63,  // SET only
  kAppletalk = 64,
  kNetwareEnabled = 68,
};

}  // namespace devlib
