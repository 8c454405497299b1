#pragma once
// What a GET fills: one field per readable variable. The caller zero-fills it
// before a GET; the decoder writes only the fields of the codes it finds.

#include <array>
#include <cstdint>

#include "devlib/core/device_record.h"

namespace devlib {

struct SnmpValueBlock {
  Ipv4Text subnet_mask{};                         // 32
  std::int16_t appletalk = 0;                     // 33 raw, 64 mapped to 2/0
  std::int16_t netware_frame_code = 0;            // 34
  std::int16_t netware_enabled = 0;               // 68
  std::array<std::uint8_t, 32> interface_info{};  // 35
  std::array<char, 128> product_name{};           // 4 (128 bytes, may lack a terminator)
  std::array<char, 32> machine_name{};            // 52 (32 bytes, may lack a terminator)
  std::array<char, 32> location{};                // 53 (32 bytes, may lack a terminator)
  std::int32_t ext_value = 0;                     // 36
  std::int32_t kind_check = 0;                    // 40: 3 when the printer is of the family
  std::array<char, 16> password{};                // 55, scrambled as the printer sends it
  MacAddress mac_address{};                       // 56
  std::int32_t ipv4_dhcp = 0;                     // 41
  std::int32_t ipv4_bootp = 0;                    // 42
  std::int32_t ipv4_rarp = 0;                     // 43
  Ipv4Text default_gateway{};                     // 31
  Ipv4Text ipv4_address{};                        // 44
  Ipv6Text ipv6_manual_address{};                 // 12
  std::int32_t ipv6_enabled = 0;                  // 30: 3 when the printer lacks it
  std::int32_t ipv6_manual_enabled = 0;           // 10
  std::int32_t dhcpv6_enabled = 0;                // 6
  std::int32_t ipv6_stateless_enabled = 0;        // 5
  std::int32_t ipv6_manual_prefix_length = 0;     // 14
  Ipv6Text ipv6_gateway{};                        // 38
  std::int32_t ipv6_gateway_prefix_length = 0;    // 39
  Ipv6Text dhcpv6_address{};                      // 2
  Ipv6Text stateless_address{};                   // 1
  Ipv6Text ipv6_link_local_address{};             // 37

  friend bool operator==(const SnmpValueBlock&, const SnmpValueBlock&) = default;
};

// Kind check value of a printer of the supported family.
inline constexpr std::int32_t kKindCheckSupported = 3;

}  // namespace devlib
