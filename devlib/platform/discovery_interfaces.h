#pragma once
// The interfaces discovery sends through. A broadcast or a multicast sent
// without naming an interface leaves by the default route only, so a printer
// on any other link would never hear it: every broadcast and multicast of a
// search, of the wake-up and of the SLP listener goes out once per interface
// chosen here, and one aimed at a single printer only through the interface
// it was heard on.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "devlib/core/result_code.h"
#include "devlib/platform/interfaces.h"

namespace devlib {

// More interfaces than this are not used (each costs a copy of every
// broadcast); the ones left out are named by the choice.
inline constexpr std::size_t kMaxDiscoveryInterfaces = 32;

struct DiscoveryInterface {
  std::string name;
  unsigned index = 0;
  bool ipv4 = false;       // broadcast-capable with an IPv4 address
  bool multicast = false;  // multicast-capable with an IPv4 address
};

struct DiscoveryChoice {
  std::vector<DiscoveryInterface> used;  // in interface index order
  std::vector<std::string> skipped;      // usable, but beyond kMaxDiscoveryInterfaces
  std::vector<std::string> unknown;      // wanted names no interface carries
};

// Interfaces that are up, not loopback, and can broadcast or multicast with
// an IPv4 address of their own; only those named in `wanted` when it is not
// empty. At most `bound` are used.
DiscoveryChoice choose_discovery_interfaces(const InterfaceListing& listing, const std::vector<std::string>& wanted,
                                            std::size_t bound = kMaxDiscoveryInterfaces);

// Limits every later discovery to the named interfaces (none: all of them)
// for the whole process. 1; 200 when a name is empty or longer than an
// interface name can be.
ResultCode kvt_lib_select_interfaces(const std::vector<std::string>& names);
std::vector<std::string> selected_interface_names();

// The choice for this computer's interfaces now, under the selection.
DiscoveryChoice current_discovery_interfaces();

}  // namespace devlib
