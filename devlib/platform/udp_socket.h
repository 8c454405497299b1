#pragma once
// UDP socket set-up and the timed receive shared by every request.

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/platform/unique_fd.h"

namespace devlib {

// A new IPv4 or IPv6 UDP socket (close-on-exec); invalid on failure.
UniqueFd udp_open(int family);

// Broadcast allowed, bound to any IPv4 address and a system-chosen port.
// 1, or 206 when binding fails.
ResultCode udp_setup_broadcast(int fd);

// Waits up to `seconds` for one datagram and receives it into the zeroed
// buffer, on an IPv4 or IPv6 socket. 1; 1000 nothing in time; 210 the wait
// failed; 212 the receive failed, returned no bytes or the datagram did not
// fit the buffer. `received` (if given) gets the datagram length,
// `from_ipv4` the sender's IPv4 address in network order (0 for another
// family), `sender` its numeric address text (with the zone of a link-local
// IPv6 sender; left as it was when the text does not fit).
ResultCode udp_receive(int fd, std::uint16_t seconds, std::uint8_t* buffer, std::size_t size,
                       std::uint32_t* from_ipv4 = nullptr, std::size_t* received = nullptr,
                       Ipv6Text* sender = nullptr);

// Readiness wait in milliseconds: 1 readable, 1000 time-out, 210 error.
// Retries on EINTR with the time left.
ResultCode udp_wait_readable(int fd, int timeout_ms);

}  // namespace devlib
