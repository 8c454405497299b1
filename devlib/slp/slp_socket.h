#pragma once
// The socket every SLP request goes out on: one new UDP socket per send or
// listener, broadcast allowed, the caller's multicast TTL, any local port.

#include <netinet/in.h>

#include <cstdint>
#include <span>

#include "devlib/platform/unique_fd.h"
#include "devlib/core/result_code.h"

namespace devlib {

// 1 with `out` holding the set-up socket; 201 no socket; 206 an option was
// refused (a TTL outside 0..255, say) or binding failed.
ResultCode slp_open_socket(std::int32_t ttl, UniqueFd& out);

// The SLP multicast group and port.
sockaddr_in slp_group_address();

// 1, or 208 when the whole message could not be sent.
ResultCode slp_send(int fd, std::span<const std::uint8_t> message, const sockaddr_in& to);

}  // namespace devlib
