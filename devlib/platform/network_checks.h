#pragma once
// Whether the machine has a working network adapter, whether IPv6 can be
// used, and the zone that link-local IPv6 targets need here.

#include <cstddef>
#include <functional>

#include "devlib/core/device_record.h"
#include "devlib/platform/interfaces.h"
#include "devlib/core/result_code.h"

namespace devlib {

inline constexpr int kCheckAdapterUp = 0;
inline constexpr int kCheckIpv6Usable = 2;

// The platform generation the checks were written against; Linux counts as
// the newest one (every interface query is available).
struct PlatformVersion {
  int major = 0;
  int minor = 0;
};
inline constexpr PlatformVersion kThisPlatform{6, 0};

// kind 0: 1 a non-loopback interface is operationally up, 0 none (or the
// list is unavailable), 240 out of memory. kind 2: 1 an Ethernet-type
// interface has IPv6, 0 none, 720 out of memory, 728 list unavailable.
// Other kinds: 200.
ResultCode kvt_lib_check_network(int kind);

// Appends "%<index>" of the first non-loopback interface with a link-local
// address to a link-local text ("fe80:...") that has no zone yet. 1 done or
// nothing to do, 0 interfaces unreadable, 200 no text. The text stays as it
// was when the zone would not fit in field_size (with its terminator).
ResultCode ipv6_add_link_scope(char* text, std::size_t field_size = kIpv6TextSize);
// The same with the zone of a known link: "%<interface>" when `interface` is
// not empty (the interface a printer was heard on), else as above.
ResultCode ipv6_add_link_scope_on(char* text, std::size_t field_size, std::string_view interface);

// The same over an injected interface source and platform version.
using InterfaceLister = std::function<InterfaceListing()>;
ResultCode check_network_with(int kind, PlatformVersion version, const InterfaceLister& lister);
ResultCode ipv6_add_link_scope_with(char* text, std::size_t field_size, const InterfaceLister& lister);

}  // namespace devlib
