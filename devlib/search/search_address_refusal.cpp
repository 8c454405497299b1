/*
 * Decides which addresses a search must not target, true meaning refused. Single addresses are
 * checked against reserved ranges and the listed interfaces, prefixes against the ranges alone.
 * IPv4 values are in host byte order throughout, so ranges and masks compare as plain numbers.
 */
#include "devlib/search/search_address_refusal.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <string>

namespace devlib {
namespace {

bool reserved_ipv4(std::uint32_t host) {
  const std::uint32_t top = host >> 24;
  return top == 0 || top == 127 || host >= 0xE0000000u;
}

std::uint32_t host_of(const InterfaceAddress& a) {
  std::uint32_t network_order = 0;
  std::memcpy(&network_order, a.bytes.data(), 4);
  return ntohl(network_order);
}

bool names_an_interface(std::string_view zone, const InterfaceListing& listing) {
  for (const NetInterface& n : listing.interfaces) {
    if (!n.loopback && (zone == n.name || zone == std::to_string(n.index))) return true;
  }
  return false;
}

}  // namespace

bool ipv4_search_refused(std::uint32_t host, const InterfaceListing& listing) {
  if (reserved_ipv4(host)) return true;
  for (const NetInterface& n : listing.interfaces) {
    for (const InterfaceAddress& a : n.addresses) {
      if (a.family != AF_INET) continue;
      const std::uint32_t own = host_of(a);
      if (host == own) return true;
      // A /31 or /32 has no network or broadcast address to refuse, and the limits keep the shifts
      // below 32 bits.
      if (n.loopback || a.prefix_length < 1 || a.prefix_length > 30) continue;
      const std::uint32_t mask = ~(0xFFFFFFFFu >> a.prefix_length);
      if ((host & mask) != (own & mask)) continue;
      if ((host & ~mask) == 0 || (host & ~mask) == ~mask) return true;
    }
  }
  return false;
}

bool ipv4_prefix_search_refused(std::uint32_t network, int length) {
  if (length <= 0) return true;
  const std::uint32_t last = network | (length >= 32 ? 0u : 0xFFFFFFFFu >> length);
  return reserved_ipv4(network) || reserved_ipv4(last);
}

bool ipv6_search_refused(const std::array<std::uint8_t, 16>& address, std::string_view zone,
                         const InterfaceListing& listing) {
  in6_addr a{};
  std::memcpy(&a, address.data(), sizeof a);
  if (IN6_IS_ADDR_UNSPECIFIED(&a) || IN6_IS_ADDR_LOOPBACK(&a) || IN6_IS_ADDR_MULTICAST(&a)) return true;
  // A mapped address carries IPv4 in its last four bytes, so the IPv4 rules decide.
  if (IN6_IS_ADDR_V4MAPPED(&a)) {
    std::uint32_t network_order = 0;
    std::memcpy(&network_order, address.data() + 12, 4);
    return ipv4_search_refused(ntohl(network_order), listing);
  }
  // Link-local addresses repeat on every link; the zone must name a non-loopback interface, by
  // name or decimal index.
  if (IN6_IS_ADDR_LINKLOCAL(&a) && !names_an_interface(zone, listing)) return true;
  for (const NetInterface& n : listing.interfaces) {
    for (const InterfaceAddress& own : n.addresses) {
      if (own.family == AF_INET6 && own.bytes == address) return true;
    }
  }
  return false;
}

}  // namespace devlib
