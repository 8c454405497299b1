#pragma once
// Sending port-33717 requests and picking one printer's reply out of
// whatever arrives.

#include <netinet/in.h>

#include <cstdint>
#include <span>

#include "devlib/core/device_record.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/core/result_code.h"

namespace devlib {

// Where requests go: 255.255.255.255, port 33717.
sockaddr_in p33717_broadcast_destination();

// Sends the message (58 or 456 bytes) to the broadcast destination on a
// socket set up with udp_setup_broadcast. 1; 208 when sending fails; 200 for a
// message of any other length.
ResultCode p33717_send(int fd, std::span<const std::uint8_t> message);
inline ResultCode p33717_send(int fd, const P33717Message& message) { return p33717_send(fd, message.wire()); }

// The same to an explicit destination (a unicast peer, or loopback in tests).
ResultCode p33717_send_to(int fd, std::span<const std::uint8_t> message, const sockaddr_in& destination);

// Receives one datagram of at most 1024 bytes into `reply` (zeroed first,
// its length kept). With an expected printer, a datagram whose bytes 52..57
// are not that printer's MAC is skipped and the full wait starts again; a
// datagram too short to carry a MAC is never the expected printer's reply.
// 1; 1000 nothing within the wait; 210 the wait failed; 212 the receive failed
// or the datagram was empty or longer than 1024 bytes.
ResultCode p33717_receive_for(int fd, std::uint16_t wait_seconds, P33717Datagram& reply,
                              const DeviceRecord* expected);

}  // namespace devlib
