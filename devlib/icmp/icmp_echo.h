#pragma once
// Whether a device already answers at an address: one ICMP(v6) echo, and
// one more after a responsive wait when the first brings nothing back.

#include <cstdint>

#include "devlib/core/result_code.h"

namespace devlib {

// 0 an echo reply came from exactly that address; 1 nothing came, or the
// answer came from another address (an error report of a router or of this
// machine); 200 no text, 0.0.0.0 or 255.255.255.255; 302 not an IPv4
// address; 300 ICMP unavailable; 306 no echo socket allowed; 308 out of
// memory or descriptors; 619 cancelled.
ResultCode kvt_lib_ping(const char* address, std::uint16_t retry_wait_seconds, std::uint16_t reply_timeout_seconds);

// 0 an echo reply arrived; 1 none came (time-out, or the address is not
// reachable on its link); 214 not an IPv6 address; 706 IPv6 unavailable;
// 708 no echo socket; 1231 the network is unreachable; 208 the echo could
// not be sent for another reason; 619 cancelled.
ResultCode kvt_lib_ping6(const char* address, std::uint16_t retry_wait_seconds, std::uint16_t reply_timeout_seconds);

// Whether this process may send no echo at all for the family (AF_INET or
// AF_INET6): the system refuses both the unprivileged ping socket (its group
// is outside net.ipv4.ping_group_range) and a raw socket (no CAP_NET_RAW).
// Tells a 306 or 708 of the pings that needs the administrator apart from
// other set-up failures.
bool echo_not_permitted(int family);

}  // namespace devlib
