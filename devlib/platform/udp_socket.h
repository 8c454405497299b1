#pragma once
// UDP socket set-up and the timed receive shared by every request.

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "devlib/core/device_record.h"
#include "devlib/core/sender_address.h"
#include "devlib/core/result_code.h"
#include "devlib/platform/unique_fd.h"

namespace devlib {

// A new IPv4 or IPv6 UDP socket (close-on-exec); invalid on failure.
UniqueFd udp_open(int family);

// Broadcast allowed, bound to any IPv4 address and a system-chosen port,
// and told to report the interface each datagram arrives on.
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

// Bound to any address of the family and a system-chosen port, without
// broadcast permission, and connected to `target` (a sockaddr_in or
// sockaddr_in6), so that the kernel sends only there and hands back only
// datagrams from there. A broadcast, multicast or unspecified target is
// refused before the socket is touched. 1; 224 the target is no single host;
// 206 binding failed; 208 connecting failed.
ResultCode udp_connect_unicast(int fd, const sockaddr* target, socklen_t target_size);

// True for an address that names one host: not unspecified (0.0.0.0, ::),
// not 0.x.x.x, not the limited broadcast, not multicast.
bool is_single_host(const sockaddr* address);

// One deadline for a whole receive: a fixed end, or a silence rule (the wait
// starts again after each datagram the caller accepts) bounded by a total cap,
// so that no stream of datagrams keeps a receive going for ever.
class ReceiveDeadline {
 public:
  using Clock = std::chrono::steady_clock;
  // Ends `silence` after the start or after the last accepted datagram, and
  // never later than `cap` after the start.
  ReceiveDeadline(std::chrono::milliseconds silence, std::chrono::milliseconds cap);
  explicit ReceiveDeadline(std::chrono::milliseconds fixed) : ReceiveDeadline(fixed, fixed) {}
  void accepted() { last_ = Clock::now(); }
  // Milliseconds left, 0 once over.
  int left_ms() const;
  // Once the deadline is over, a few last looks at what is queued are
  // allowed (a wait of 0 still reads what is there); after kLastLooks of
  // them the receive is over, so that datagrams that keep arriving cannot
  // hold it open.
  static constexpr int kLastLooks = 64;
  bool take_last_look() const;

 private:
  mutable int last_looks_left_ = kLastLooks;
  Clock::time_point start_;
  Clock::time_point last_;
  std::chrono::milliseconds silence_;
  std::chrono::milliseconds cap_;
};

// Total cap of a listener that waits `reply_wait` seconds of silence
// (2 x reply wait + 10 s, at most 50 s): bursts of real replies are over
// long before it, and no stream of datagrams stretches a pass to the
// search's 60 s limit.
std::chrono::milliseconds listener_cap(std::uint16_t reply_wait);

// Waits until the deadline for the next datagram and receives it into the
// zeroed buffer. 1; 1000 the deadline passed; 210 the wait failed; 212 this
// datagram was empty, longer than the buffer or not received (the caller
// drops it and may wait on). `from` (if given) gets the sender, `arrived_on`
// (if given) the index of the interface the datagram came in on, for a
// socket set up by udp_setup_broadcast (0 when not known).
ResultCode udp_receive_next(int fd, const ReceiveDeadline& deadline, std::uint8_t* buffer, std::size_t size,
                            std::size_t* received, sockaddr_storage* from = nullptr, unsigned* arrived_on = nullptr);

// The numeric text of a sender (with its zone for link-local IPv6), when it
// fits the field; the field is left as it was otherwise.
void store_sender_text(const sockaddr_storage& from, Ipv6Text& sender);

// The IPv4 address of a sender (network order), 0 for any other family.
std::uint32_t sender_ipv4(const sockaddr_storage& from);

// The whole address of a sender, IPv4 or IPv6; unknown for any other family.
SenderAddress sender_address(const sockaddr_storage& from);

// Readiness wait in milliseconds: 1 readable, 1000 time-out, 210 error.
// Retries on EINTR with the time left. On a thread marked CancelEndsWaits
// (devlib/core/cancel_ends_waits.h) it also ends, with 612, as soon as a
// cancel is requested; so do the receives above, which wait through it. On
// a thread whose listening has an end (listen_end.h) it ends with 1000, as a
// time-out would, once that end has come.
ResultCode udp_wait_readable(int fd, int timeout_ms);

}  // namespace devlib
