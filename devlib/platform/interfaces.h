#pragma once
// The machine's network interfaces as the environment checks need them.
// Listing is separate from judging so that the checks can be fed any list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devlib {

struct InterfaceAddress {
  int family = 0;                        // AF_INET or AF_INET6
  std::array<std::uint8_t, 16> bytes{};  // 4 or 16 bytes used
  int prefix_length = -1;                // bits of the netmask; -1 unknown
};

struct NetInterface {
  std::string name;
  unsigned index = 0;
  bool loopback = false;
  bool oper_up = false;     // administratively up and the link carries traffic
  int link_type = -1;       // ARPHRD_* hardware type; -1 unknown
  std::vector<InterfaceAddress> addresses;  // in the order the system lists them
};

// Why listing failed; the checks map it onto their own result codes.
enum class InterfaceListError { kUnavailable, kOutOfMemory };

struct InterfaceListing {
  std::vector<NetInterface> interfaces;   // in interface index order
  std::optional<InterfaceListError> error;  // set when nothing could be listed
};

// The interfaces of the calling thread's network namespace.
InterfaceListing list_interfaces();

bool is_ipv6_link_local(const InterfaceAddress& address);

}  // namespace devlib
