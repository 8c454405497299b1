#pragma once
// The address family of a printer's address, and the numbering it travels
// in at the library's edge: the platform's family codes that the device
// operations take (2, 23). Everywhere else code uses AddressFamily; the
// codes are converted here and nowhere else.

#include <optional>

namespace devlib {

enum class AddressFamily { kIpv4, kIpv6 };

// The platform's address family codes that device_read_password,
// device_change_password and device_reset_to_defaults take.
inline constexpr int kFamilyCodeIpv4 = 2;
inline constexpr int kFamilyCodeIpv6 = 23;

constexpr std::optional<AddressFamily> family_from_code(int code) {
  if (code == kFamilyCodeIpv4) return AddressFamily::kIpv4;
  if (code == kFamilyCodeIpv6) return AddressFamily::kIpv6;
  return std::nullopt;
}

constexpr int family_code(AddressFamily family) {
  return family == AddressFamily::kIpv4 ? kFamilyCodeIpv4 : kFamilyCodeIpv6;
}

}  // namespace devlib
