#pragma once
// The address family of a printer's address, and the two numberings it
// travels in at the edges: the platform's family codes that the device
// operations take (2, 23), and the family numbers of the window layer's
// lists (4, 6). Inside, code uses AddressFamily; each numbering is converted
// here and nowhere else.

#include <optional>

namespace devlib {

enum class AddressFamily { kIpv4, kIpv6 };

// The platform's address family codes that device_read_password,
// device_change_password and device_reset_to_defaults take.
inline constexpr int kFamilyCodeIpv4 = 2;
inline constexpr int kFamilyCodeIpv6 = 23;

// The family numbers of the window layer (its shown family, its two lists).
inline constexpr int kShownFamilyIpv4 = 4;
inline constexpr int kShownFamilyIpv6 = 6;

constexpr std::optional<AddressFamily> family_from_code(int code) {
  if (code == kFamilyCodeIpv4) return AddressFamily::kIpv4;
  if (code == kFamilyCodeIpv6) return AddressFamily::kIpv6;
  return std::nullopt;
}

constexpr int family_code(AddressFamily family) {
  return family == AddressFamily::kIpv4 ? kFamilyCodeIpv4 : kFamilyCodeIpv6;
}

constexpr std::optional<AddressFamily> family_from_shown(int number) {
  if (number == kShownFamilyIpv4) return AddressFamily::kIpv4;
  if (number == kShownFamilyIpv6) return AddressFamily::kIpv6;
  return std::nullopt;
}

constexpr int shown_family_number(AddressFamily family) {
  return family == AddressFamily::kIpv4 ? kShownFamilyIpv4 : kShownFamilyIpv6;
}

}  // namespace devlib
