#include "devlib/core/device_record.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace devlib {
namespace {
constexpr std::array<std::pair<int, int>, 5> kNetwareCodeToBit{{{3, 16}, {4, 4}, {5, 2}, {6, 1}, {7, 8}}};
}  // namespace

int netware_bit_from_snmp_code(int code) {
  const auto* it = std::find_if(kNetwareCodeToBit.begin(), kNetwareCodeToBit.end(),
                                [code](const auto& p) { return p.first == code; });
  return it == kNetwareCodeToBit.end() ? 0 : it->second;
}

int netware_snmp_code_from_bit(int bit) {
  const auto* it = std::find_if(kNetwareCodeToBit.begin(), kNetwareCodeToBit.end(),
                                [bit](const auto& p) { return p.second == bit; });
  return it == kNetwareCodeToBit.end() ? 0 : it->first;
}

bool same_mac(const DeviceRecord& a, const DeviceRecord& b) { return a.mac_address == b.mac_address; }

bool listed_fields_differ(const DeviceRecord& a, const DeviceRecord& b) {
  const auto listed = [](const DeviceRecord& r) {
    return std::tie(r.mac_address, r.found_by, r.product_name, r.machine_name_charset, r.machine_name, r.location_charset,
                    r.location, r.address_status, r.ipv4_method_flags, r.ipv4_address, r.ipv6_enabled, r.ipv6_reach,
                    r.ipv6_auto_flag, r.ipv6_manual_enabled, r.ipv6_manual_address, r.dhcpv6_enabled,
                    r.ipv6_stateless_enabled, r.ipv6_access_address, r.mac_conflict, r.heard_from,
                    r.claimed_also_by);
  };
  return listed(a) != listed(b);
}

void mark_mac_conflict(DeviceRecord& record) {
  record.mac_conflict = 1;
  record.address_status = kReachDuplicate;
  record.ipv6_reach = kReachDuplicate;
}

}  // namespace devlib
