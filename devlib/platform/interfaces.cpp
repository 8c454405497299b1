/*
 * Builds the list of network interfaces with their state, hardware type and addresses. getifaddrs
 * reports an interface several times, typically once per address, so entry_for merges entries by
 * name: flags are set again at each one and addresses are appended. The finished list is sorted by
 * index. On failure the list is empty and the error is set.
 */
#include "devlib/platform/interfaces.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace devlib {
namespace {

// Leading one bits of a netmask (-1 without one).
int prefix_of(const sockaddr* mask, std::size_t size) {
  // An entry can come without a netmask; -1 keeps that apart from a real prefix length of 0.
  if (mask == nullptr) return -1;
  const std::uint8_t* bytes = nullptr;
  if (mask->sa_family == AF_INET && size == 4) {
    bytes = reinterpret_cast<const std::uint8_t*>(&reinterpret_cast<const sockaddr_in*>(mask)->sin_addr);
  } else if (mask->sa_family == AF_INET6 && size == 16) {
    bytes = reinterpret_cast<const std::uint8_t*>(&reinterpret_cast<const sockaddr_in6*>(mask)->sin6_addr);
  } else {
    return -1;
  }
  int bits = 0;
  for (std::size_t i = 0; i < size; ++i) {
    for (int b = 7; b >= 0; --b) {
      if ((bytes[i] >> b & 1) == 0) return bits;
      ++bits;
    }
  }
  return bits;
}

struct IfaddrsDeleter {
  void operator()(ifaddrs* list) const { ::freeifaddrs(list); }
};

NetInterface& entry_for(std::vector<NetInterface>& out, const ifaddrs& ifa) {
  const auto it = std::find_if(out.begin(), out.end(), [&](const NetInterface& n) { return n.name == ifa.ifa_name; });
  if (it != out.end()) return *it;
  NetInterface n;
  n.name = ifa.ifa_name;
  // Gives 0 when the name can no longer be resolved; choose_discovery_interfaces passes over such
  // an entry.
  n.index = ::if_nametoindex(ifa.ifa_name);
  out.push_back(std::move(n));
  // The reference lasts only until the next push_back may move the vector, so it must not be kept
  // beyond the current entry.
  return out.back();
}

}  // namespace

bool is_ipv6_link_local(const InterfaceAddress& address) {
  // This is fe80::/10: the mask keeps the top two bits of the second byte, so fe80 to febf match
  // and fec0 does not.
  return address.family == AF_INET6 && address.bytes[0] == 0xFE && (address.bytes[1] & 0xC0) == 0x80;
}

InterfaceListing list_interfaces() {
  InterfaceListing listing;
  ifaddrs* raw = nullptr;
  if (::getifaddrs(&raw) != 0) {
    listing.error = (errno == ENOMEM || errno == ENOBUFS) ? InterfaceListError::kOutOfMemory
                                                          : InterfaceListError::kUnavailable;
    return listing;
  }
  // Frees the system's list on every way out from here. Names and addresses are copied into the
  // listing, so nothing in the result points into it.
  const std::unique_ptr<ifaddrs, IfaddrsDeleter> list(raw);
  for (const ifaddrs* ifa = raw; ifa != nullptr; ifa = ifa->ifa_next) {
    if (ifa->ifa_name == nullptr) continue;
    NetInterface& n = entry_for(listing.interfaces, *ifa);
    // IFF_RUNNING is the kernel's "operationally up" (RFC 2863 up, or a
    // driver that reports no state at all).
    n.loopback = (ifa->ifa_flags & IFF_LOOPBACK) != 0;
    n.oper_up = (ifa->ifa_flags & IFF_UP) != 0 && (ifa->ifa_flags & IFF_RUNNING) != 0;
    // The interface is already registered with its flags at this point, so one without an address
    // still appears in the listing.
    if (ifa->ifa_addr == nullptr) continue;
    switch (ifa->ifa_addr->sa_family) {
      case AF_PACKET: {
        sockaddr_ll ll{};
        // Copied into a structure of the right type instead of read through a cast pointer; the
        // address cases below do the same.
        std::memcpy(&ll, ifa->ifa_addr, sizeof ll);
        n.link_type = ll.sll_hatype;
        // The index the kernel reports with the link entry replaces the one looked up by name,
        // unless it is not positive.
        if (ll.sll_ifindex > 0) n.index = static_cast<unsigned>(ll.sll_ifindex);
        break;
      }
      case AF_INET: {
        sockaddr_in sin{};
        std::memcpy(&sin, ifa->ifa_addr, sizeof sin);
        InterfaceAddress a;
        a.family = AF_INET;
        std::memcpy(a.bytes.data(), &sin.sin_addr, 4);
        a.prefix_length = prefix_of(ifa->ifa_netmask, 4);
        n.addresses.push_back(a);
        break;
      }
      case AF_INET6: {
        sockaddr_in6 sin6{};
        std::memcpy(&sin6, ifa->ifa_addr, sizeof sin6);
        InterfaceAddress a;
        a.family = AF_INET6;
        std::memcpy(a.bytes.data(), &sin6.sin6_addr, 16);
        a.prefix_length = prefix_of(ifa->ifa_netmask, 16);
        n.addresses.push_back(a);
        break;
      }
      default:
        break;
    }
  }
  // Stable, so entries sharing an index, such as 0 for unresolved names, keep the system's order.
  std::stable_sort(listing.interfaces.begin(), listing.interfaces.end(),
                   [](const NetInterface& a, const NetInterface& b) { return a.index < b.index; });
  return listing;
}

}  // namespace devlib
