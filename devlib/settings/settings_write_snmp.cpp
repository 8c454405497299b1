#include "devlib/settings/settings_write_snmp.h"

#include <cstring>

#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

using V = SnmpVarCode;

template <std::size_t N>
bool text_differs(const std::array<char, N>& a, const std::array<char, N>& b) {
  return field_text(a) != field_text(b);
}

SnmpCodeGroup netware_appletalk_group(const DeviceRecord& r, const DeviceRecord& q) {
  SnmpCodeGroup group;
  if (r.netware_frame_type != q.netware_frame_type) {
    // The request carries the printer's frame-type code; the record keeps the bit.
    if (netware_snmp_code_from_bit(r.netware_frame_type) != 0) {
      group.push_back(V::kNetwareOn);
      group.push_back(V::kNetwareFrameCode);
    } else {
      group.push_back(V::kNetwareOff);
    }
  }
  if (r.appletalk_state != q.appletalk_state) {
    group.push_back(r.appletalk_state == kAppletalkStateOn ? V::kAppletalkOn : V::kAppletalkOff);
  }
  return group;
}

SnmpCodeGroup ipv4_group(const DeviceRecord& r, const DeviceRecord& q) {
  SnmpCodeGroup group;
  if (r.ipv4_dhcp != q.ipv4_dhcp) group.push_back(V::kIpv4Dhcp);
  if (r.ipv4_bootp != q.ipv4_bootp) group.push_back(V::kIpv4Bootp);
  if (r.ipv4_rarp != q.ipv4_rarp) group.push_back(V::kIpv4Rarp);
  if (text_differs(r.ipv4_address, q.ipv4_address)) group.push_back(V::kIpv4Address);
  if (text_differs(r.default_gateway, q.default_gateway)) group.push_back(V::kDefaultGateway);
  if (text_differs(r.subnet_mask, q.subnet_mask)) group.push_back(V::kSubnetMask);
  return group;
}

SnmpCodeGroup ipv6_group(const DeviceRecord& r, const DeviceRecord& q) {
  SnmpCodeGroup group;
  if (r.ipv6_enabled != q.ipv6_enabled) group.push_back(V::kIpv6Enabled);
  if (r.ipv6_stateless_enabled != q.ipv6_stateless_enabled) group.push_back(V::kIpv6StatelessEnabled);
  if (r.ipv6_manual_enabled != q.ipv6_manual_enabled) group.push_back(V::kIpv6ManualEnabled);
  if (text_differs(r.ipv6_manual_address, q.ipv6_manual_address)) group.push_back(V::kIpv6ManualAddress);
  if (r.ipv6_manual_prefix_length != q.ipv6_manual_prefix_length) group.push_back(V::kIpv6ManualPrefixLength);
  if (text_differs(r.ipv6_gateway, q.ipv6_gateway)) group.push_back(V::kIpv6Gateway);
  if (r.ipv6_gateway_prefix_length != q.ipv6_gateway_prefix_length) group.push_back(V::kIpv6GatewayPrefixLength);
  if (r.dhcpv6_enabled != q.dhcpv6_enabled) group.push_back(V::kDhcpv6Enabled);
  return group;
}

}  // namespace

std::vector<SnmpCodeGroup> snmp_settings_requests(const DeviceRecord& edited, const DeviceRecord& current) {
  std::vector<SnmpCodeGroup> requests;
  for (SnmpCodeGroup group :
       {netware_appletalk_group(edited, current), ipv4_group(edited, current), ipv6_group(edited, current)}) {
    if (!group.empty()) requests.push_back(std::move(group));
  }
  if (!requests.empty()) requests.push_back({V::kRestart});
  return requests;
}

ResultCode snmp_write_settings(const char* ipv4_address, const DeviceRecord* edited, const DeviceRecord* current,
                               std::uint16_t timeout, const SnmpSetSender& send) {
  if (ipv4_address == nullptr || edited == nullptr || current == nullptr || !send) return rc::kInvalidArgument;
  ResultCode result = rc::kSuccess;
  for (const SnmpCodeGroup& group : snmp_settings_requests(*edited, *current)) {
    const ResultCode sent = send(ipv4_address, group, timeout, *edited);
    const bool restart = group.size() == 1 && group.front() == V::kRestart;
    if (sent == rc::kSnmpErrorStatus && !restart) result = rc::kSnmpErrorStatus;
  }
  return result;
}

ResultCode snmp_write_settings(const char* ipv4_address, const DeviceRecord* edited, const DeviceRecord* current,
                               std::uint16_t timeout, std::uint16_t port) {
  return snmp_write_settings(
      ipv4_address, edited, current, timeout,
      [port](const char* address, std::span<const SnmpVarCode> codes, std::uint16_t t, const DeviceRecord& values) {
        return snmp_set_v4(address, codes, t, &values, port);
      });
}

}  // namespace devlib
