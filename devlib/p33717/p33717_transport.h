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

// Whether a datagram answers the request: the request's version and command
// and the version's message length. Anything else on port 33717 (a stray
// byte, another version, a request from another program) is no reply.
bool p33717_reply_fits(std::span<const std::uint8_t> datagram, const P33717Message& request);

// Waits, to one deadline `wait_seconds` away, for the reply of the expected
// printer (any printer when none is given) and receives it into `reply`
// (zeroed first, its length kept). Skipped without lengthening the wait:
// empty and oversized datagrams, datagrams too short to carry a MAC, other
// printers' replies, and, when `request` is given, datagrams that do not fit
// it. Stops early with 1000 when cancel is requested (at the next datagram;
// on a thread marked CancelEndsWaits at once, with 612).
// 1; 1000 nothing fitting within the wait; 210 the wait failed.
ResultCode p33717_receive_for(int fd, std::uint16_t wait_seconds, P33717Datagram& reply,
                              const DeviceRecord* expected, const P33717Message* request = nullptr);

// A settings read: listens for the whole wait, since anyone may answer for
// the expected printer's MAC. 1 with the first fitting reply (and its
// sender); -2 (kP33717Claimed) as soon as a second sender answers for the
// same MAC; else as p33717_receive_for.
ResultCode p33717_receive_sole(int fd, std::uint16_t wait_seconds, P33717Datagram& reply,
                               const DeviceRecord& expected, const P33717Message& request);

// A settings write: the expected printer's fitting reply sent by `sender`
// alone (the one that answered the read); other senders' are skipped.
ResultCode p33717_receive_from(int fd, std::uint16_t wait_seconds, P33717Datagram& reply,
                               const DeviceRecord& expected, const P33717Message& request,
                               const SenderAddress& sender);

}  // namespace devlib
