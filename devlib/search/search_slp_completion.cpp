#include "devlib/search/search_slp_completion.h"

#include <array>
#include <span>
#include <string>
#include <thread>

#include "devlib/core/cancel_ends_waits.h"
#include "devlib/settings/settings_read.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

using C = SnmpVarCode;

std::int16_t netware_frame_from(const SnmpValueBlock& block) {
  if (block.netware_enabled != kSwitchOn) return 0;
  // Unlike the settings read, the completion keeps a code outside the
  // mapping as it was read.
  const int bit = netware_bit_from_snmp_code(block.netware_frame_code);
  return static_cast<std::int16_t>(bit != 0 ? bit : block.netware_frame_code);
}

std::uint8_t switch_from(std::int32_t value) { return value == kSwitchOn ? kSwitchOn : kSwitchOff; }

}  // namespace

ResultCode slp_complete_over_snmp(DeviceRecord& record, std::uint16_t port) {
  const std::string address(field_text(record.ipv4_address));
  const char* to = address.c_str();
  const auto get = [&](std::span<const SnmpVarCode> codes, SnmpValueBlock& block) {
    return snmp_get_v4(to, codes, kSlpCompletionTimeout, block, port);
  };

  static constexpr std::array kKind{C::kKindCheck};
  SnmpValueBlock kind{};
  if (const ResultCode r = get(kKind, kind); r == rc::kNotProductFamily || r == rc::kNoReply) return r;

  // The remaining reads ask for different variables and none of their
  // results decides anything: asked side by side, a lost reply costs one
  // reply wait instead of one wait per read.
  static constexpr std::array kBasics{C::kSubnetMask,     C::kExtValue,  C::kNetwareEnabled,
                                      C::kNetwareFrameCode, C::kAppletalk, C::kInterfaceInfo};
  static constexpr std::array kSwitches{C::kIpv6Enabled, C::kIpv6ManualEnabled, C::kDhcpv6Enabled,
                                        C::kIpv6StatelessEnabled};
  static constexpr std::array kGateway{C::kIpv6GatewayPrefixLength, C::kIpv6Gateway};
  static constexpr std::array kManual{C::kIpv6ManualPrefixLength, C::kIpv6ManualAddress};
  static constexpr std::array kDhcpv6{C::kDhcpv6Address};
  static constexpr std::array kStateless{C::kStatelessAddress};
  static constexpr std::array kLinkLocal{C::kIpv6LinkLocalAddress};
  SnmpValueBlock basics{}, switches{}, gateway{}, manual{}, dhcpv6{}, stateless{}, link_local{};
  DeviceRecord methods = record;
  std::uint16_t method_flags = 0;
  {
    std::array<std::jthread, 8> reads{
        std::jthread(carry_cancel_mark([&] { get(kBasics, basics); })),
        std::jthread(carry_cancel_mark([&] { method_flags = snmp_read_ipv4_methods(to, methods, port); })),
        std::jthread(carry_cancel_mark([&] { get(kSwitches, switches); })),
        std::jthread(carry_cancel_mark([&] { get(kGateway, gateway); })),
        std::jthread(carry_cancel_mark([&] { get(kManual, manual); })),
        std::jthread(carry_cancel_mark([&] { get(kDhcpv6, dhcpv6); })),
        std::jthread(carry_cancel_mark([&] { get(kStateless, stateless); })),
        std::jthread(carry_cancel_mark([&] { get(kLinkLocal, link_local); })),
    };
  }

  set_field_text(record.subnet_mask, field_text(basics.subnet_mask));
  record.ext_value = basics.ext_value;
  record.appletalk_state = basics.appletalk;
  record.interface_info = basics.interface_info;
  record.netware_frame_type = netware_frame_from(basics);

  record.ipv4_bootp = methods.ipv4_bootp;
  record.ipv4_rarp = methods.ipv4_rarp;
  record.ipv4_dhcp = methods.ipv4_dhcp;
  record.ipv4_method_flags = method_flags;

  record.ipv6_enabled = switch_from(switches.ipv6_enabled);
  record.ipv6_gateway_prefix_length = static_cast<std::int16_t>(gateway.ipv6_gateway_prefix_length);
  set_field_text(record.ipv6_gateway, field_text(gateway.ipv6_gateway));

  record.ipv6_manual_enabled = switch_from(switches.ipv6_manual_enabled);
  record.ipv6_manual_prefix_length = static_cast<std::int16_t>(manual.ipv6_manual_prefix_length);
  set_field_text(record.ipv6_manual_address, field_text(manual.ipv6_manual_address));

  record.dhcpv6_enabled = switch_from(switches.dhcpv6_enabled);
  set_field_text(record.dhcpv6_address, field_text(dhcpv6.dhcpv6_address));

  record.ipv6_stateless_enabled = switch_from(switches.ipv6_stateless_enabled);
  set_field_text(record.ipv6_stateless_addresses[0], field_text(stateless.stateless_address));

  set_field_text(record.ipv6_link_local_address, field_text(link_local.ipv6_link_local_address));
  return rc::kSuccess;
}

}  // namespace devlib
