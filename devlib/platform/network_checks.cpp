/*
 * Answers questions about the machine's adapters and appends zones to link-local IPv6 texts. The
 * functions that take a lister do the work, and the plain entry points hand them list_interfaces.
 * A listing is read afresh whenever one is needed, and each function maps a failed listing to its
 * own result codes.
 */
#include "devlib/platform/network_checks.h"

#include <net/if_arp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace devlib {
namespace {

ResultCode adapter_up_check(const InterfaceLister& lister) {
  const InterfaceListing listing = lister();
  if (listing.error) {
    return *listing.error == InterfaceListError::kOutOfMemory ? rc::kAdapterListNoMemory : rc::kCheckNegative;
  }
  const bool any_up = std::any_of(listing.interfaces.begin(), listing.interfaces.end(),
                                  [](const NetInterface& n) { return !n.loopback && n.oper_up; });
  return any_up ? rc::kSuccess : rc::kCheckNegative;
}

ResultCode ipv6_adapter_check(const InterfaceLister& lister) {
  const InterfaceListing listing = lister();
  if (listing.error) {
    return *listing.error == InterfaceListError::kOutOfMemory ? rc::kOutOfMemory : rc::kAdapterAddressesUnavailable;
  }
  const bool any = std::any_of(listing.interfaces.begin(), listing.interfaces.end(), [](const NetInterface& n) {
    // Link type and address must meet on the same interface: an Ethernet one with only IPv4 beside
    // a tunnel with IPv6 gives kCheckNegative. Whether the interface is up plays no part, and a
    // link-local address is enough.
    return n.link_type == ARPHRD_ETHER &&
           std::any_of(n.addresses.begin(), n.addresses.end(), [](const InterfaceAddress& a) { return a.family == AF_INET6; });
  });
  return any ? rc::kSuccess : rc::kCheckNegative;
}

}  // namespace

ResultCode check_network_with(int kind, PlatformVersion version, const InterfaceLister& lister) {
  switch (kind) {
    case kCheckAdapterUp:
      // Below major 5 the answer is success without calling the lister.
      if (version.major < 5) return rc::kSuccess;
      return adapter_up_check(lister);
    case kCheckIpv6Usable:
      // 5.0 is refused without a listing, while 5.1 and 6.0 go on to read one.
      if (version.major > 5 || (version.major == 5 && version.minor != 0)) return ipv6_adapter_check(lister);
      return rc::kCheckNegative;
    default:
      return rc::kInvalidArgument;
  }
}

ResultCode kvt_lib_check_network(int kind) { return check_network_with(kind, kThisPlatform, list_interfaces); }

ResultCode ipv6_add_link_scope_with(char* text, std::size_t field_size, const InterfaceLister& lister) {
  // Unlike the platform generation the checks were written for, Linux always
  // needs a zone on a link-local target, so there is no version shortcut.
  if (text == nullptr) return rc::kInvalidArgument;
  // Bounded by the field, so a text without a terminator is not read past its end; length then
  // equals field_size and the text is left alone.
  const std::size_t length = ::strnlen(text, field_size);
  const std::string_view current(text, length);
  if (length == field_size || !current.starts_with("fe80:") || current.find('%') != std::string_view::npos) {
    return rc::kSuccess;
  }

  const InterfaceListing listing = lister();
  if (listing.error) return rc::kCheckNegative;
  for (const NetInterface& n : listing.interfaces) {
    // Index 0 names no interface, so it cannot serve as a zone.
    if (n.loopback || n.index == 0) continue;
    if (std::none_of(n.addresses.begin(), n.addresses.end(), is_ipv6_link_local)) continue;
    std::string zone = "%";
    zone += std::to_string(n.index);
    // The strict comparison keeps a byte for the terminator, which the + 1 copies along. "fe80::1"
    // (7) with "%3" (2) needs a field of at least 10.
    if (length + zone.size() < field_size) std::memcpy(text + length, zone.c_str(), zone.size() + 1);
    return rc::kSuccess;
  }
  return rc::kSuccess;
}

// With an interface given, no listing is read and the name is not checked against the interfaces
// present; it only has to fit.
ResultCode ipv6_add_link_scope_on(char* text, std::size_t field_size, std::string_view interface) {
  if (interface.empty()) return ipv6_add_link_scope(text, field_size);
  if (text == nullptr) return rc::kInvalidArgument;
  const std::size_t length = ::strnlen(text, field_size);
  const std::string_view current(text, length);
  if (length == field_size || !current.starts_with("fe80:") || current.find('%') != std::string_view::npos) {
    return rc::kSuccess;
  }
  std::string zone = "%";
  zone += interface;
  if (length + zone.size() < field_size) std::memcpy(text + length, zone.c_str(), zone.size() + 1);
  return rc::kSuccess;
}

ResultCode ipv6_add_link_scope(char* text, std::size_t field_size) {
  return ipv6_add_link_scope_with(text, field_size, list_interfaces);
}

}  // namespace devlib
