#include "devlib/search/search_slp_completion.h"

#include <array>
#include <span>
#include <string>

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
  SnmpValueBlock block{};
  const auto get = [&](std::span<const SnmpVarCode> codes) {
    return snmp_get_v4(to, codes, kSlpCompletionTimeout, block, port);
  };

  static constexpr std::array kKind{C::kKindCheck};
  if (const ResultCode r = get(kKind); r == rc::kNotProductFamily || r == rc::kNoReply) return r;

  static constexpr std::array kBasics{C::kSubnetMask,     C::kExtValue,  C::kNetwareEnabled,
                                      C::kNetwareFrameCode, C::kAppletalk, C::kInterfaceInfo};
  get(kBasics);
  set_field_text(record.subnet_mask, field_text(block.subnet_mask));
  record.ext_value = block.ext_value;
  record.appletalk_state = block.appletalk;
  record.interface_info = block.interface_info;
  record.netware_frame_type = netware_frame_from(block);

  record.ipv4_method_flags = snmp_read_ipv4_methods(to, record, port);

  static constexpr std::array kSwitches{C::kIpv6Enabled, C::kIpv6ManualEnabled, C::kDhcpv6Enabled,
                                        C::kIpv6StatelessEnabled};
  get(kSwitches);

  record.ipv6_enabled = switch_from(block.ipv6_enabled);
  static constexpr std::array kGateway{C::kIpv6GatewayPrefixLength, C::kIpv6Gateway};
  get(kGateway);
  record.ipv6_gateway_prefix_length = static_cast<std::int16_t>(block.ipv6_gateway_prefix_length);
  set_field_text(record.ipv6_gateway, field_text(block.ipv6_gateway));

  record.ipv6_manual_enabled = switch_from(block.ipv6_manual_enabled);
  static constexpr std::array kManual{C::kIpv6ManualPrefixLength, C::kIpv6ManualAddress};
  get(kManual);
  record.ipv6_manual_prefix_length = static_cast<std::int16_t>(block.ipv6_manual_prefix_length);
  set_field_text(record.ipv6_manual_address, field_text(block.ipv6_manual_address));

  record.dhcpv6_enabled = switch_from(block.dhcpv6_enabled);
  static constexpr std::array kDhcpv6{C::kDhcpv6Address};
  get(kDhcpv6);
  set_field_text(record.dhcpv6_address, field_text(block.dhcpv6_address));

  record.ipv6_stateless_enabled = switch_from(block.ipv6_stateless_enabled);
  static constexpr std::array kStateless{C::kStatelessAddress};
  get(kStateless);
  set_field_text(record.ipv6_stateless_addresses[0], field_text(block.stateless_address));

  static constexpr std::array kLinkLocal{C::kIpv6LinkLocalAddress};
  get(kLinkLocal);
  set_field_text(record.ipv6_link_local_address, field_text(block.ipv6_link_local_address));
  return rc::kSuccess;
}

}  // namespace devlib
