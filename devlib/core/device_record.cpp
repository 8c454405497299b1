#include "devlib/core/device_record.h"

#include <algorithm>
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

void mark_mac_conflict(DeviceRecord& record) {
  record.mac_conflict = 1;
  record.address_status = kReachDuplicate;
  record.ipv6_reach = kReachDuplicate;
}

}  // namespace devlib
