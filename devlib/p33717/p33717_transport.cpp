/*
 * Sends requests and waits for the reply that belongs to one of them. The three public receives
 * each set a single deadline and share one loop that drops datagrams until one passes the checks
 * asked for. They differ in how they treat the sender: one ignores it, one insists that nobody
 * else answers for the same MAC, and one accepts a known sender alone. A settings read followed by
 * a write links the last two, because the sender noted at the read is the one the write listens
 * to.
 */
#include "devlib/p33717/p33717_transport.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>

#include "devlib/core/byte_reader.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/platform/interface_send.h"
#include "devlib/platform/udp_socket.h"

namespace devlib {
namespace {

// Compares the MAC inside the message, not the network address it came from, so different senders
// can pass for the same printer. A datagram that ends before byte 58 never matches.
bool from_expected_printer(const P33717Datagram& reply, const DeviceRecord& expected) {
  const ByteReader reader(reply.received());
  const auto mac = reader.view_at(p33717_offset::kMacAddress, kP33717MacSize);
  return mac && std::equal(mac->begin(), mac->end(), expected.mac_address.begin());
}

}  // namespace

sockaddr_in p33717_broadcast_destination() {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
  to.sin_port = htons(kP33717Port);
  return to;
}

ResultCode p33717_send_to(int fd, std::span<const std::uint8_t> message, const sockaddr_in& destination) {
  if (message.size() != kP33717ShortLength && message.size() != kP33717LongLength) return rc::kInvalidArgument;
  return udp_send_fanned(fd, message, destination);
}

ResultCode p33717_send(int fd, std::span<const std::uint8_t> message) {
  return p33717_send_to(fd, message, p33717_broadcast_destination());
}

bool p33717_reply_fits(std::span<const std::uint8_t> datagram, const P33717Message& request) {
  // The length has to be compared first: it is 58 or 456 for a request, which makes the two index
  // reads behind it valid even when the datagram is empty.
  return datagram.size() == request.length() && datagram[p33717_offset::kVersion] == request.bytes[p33717_offset::kVersion] &&
         datagram[p33717_offset::kCommand] == request.bytes[p33717_offset::kCommand];
}

namespace {

// The next datagram within the deadline that fits the request (when given)
// and comes from the expected printer (when given), with its sender.
ResultCode receive_next_fitting(int fd, const ReceiveDeadline& deadline, P33717Datagram& reply,
                                const DeviceRecord* expected, const P33717Message* request) {
  // Each round passes the same deadline, so unwanted traffic uses up the wait but cannot extend
  // it.
  for (;;) {
    reply.clear();
    sockaddr_storage from{};
    const ResultCode got =
        udp_receive_next(fd, deadline, reply.bytes.data(), reply.bytes.size(), &reply.length, &from);
    // 612: a search's wait ended by its cancel (on its own threads only).
    if (got == rc::kNoReply || got == rc::kWaitFailed || got == rc::kSearchCancelled) {
      // Leaves no rejected datagram behind: on every failure the caller gets a zeroed reply of
      // length 0.
      reply.clear();
      return got;
    }
    // Tested before the datagram is judged, so after a cancel even a fitting reply is dropped.
    if (cancel_requested()) {
      reply.clear();
      return rc::kNoReply;
    }
    if (got != rc::kSuccess) continue;  // empty or oversized: no reply
    if (request != nullptr && !p33717_reply_fits(reply.received(), *request)) continue;
    if (expected == nullptr || from_expected_printer(reply, *expected)) {
      // Set on acceptance only; clear() has emptied it at the start of the round.
      reply.sender = sender_address(from);
      return rc::kSuccess;
    }
    // Another printer's answer: dropped; the deadline stays.
  }
}

}  // namespace

ResultCode p33717_receive_for(int fd, std::uint16_t wait_seconds, P33717Datagram& reply,
                              const DeviceRecord* expected, const P33717Message* request) {
  const ReceiveDeadline deadline{std::chrono::seconds(wait_seconds)};
  return receive_next_fitting(fd, deadline, reply, expected, request);
}

ResultCode p33717_receive_sole(int fd, std::uint16_t wait_seconds, P33717Datagram& reply,
                               const DeviceRecord& expected, const P33717Message& request) {
  // Covers both phases: with a wait of 5 seconds and a first reply after 2, the remaining 3 are
  // spent listening for a second sender.
  const ReceiveDeadline deadline{std::chrono::seconds(wait_seconds)};
  ResultCode got = receive_next_fitting(fd, deadline, reply, &expected, &request);
  if (got != rc::kSuccess) return got;
  // A separate area, so that listening on does not overwrite the first reply, which is the one
  // returned.
  P33717Datagram later;
  for (;;) {
    const ResultCode more = receive_next_fitting(fd, deadline, later, &expected, &request);
    if (more == rc::kNoReply) return rc::kSuccess;
    // The wait broke off before it could show that the sender was the only one, so the first reply
    // is withdrawn too.
    if (more != rc::kSuccess) {
      reply.clear();
      return more;
    }
    // A repeated reply from the same sender is ignored and listening goes on.
    if (later.sender != reply.sender) {
      reply.clear();
      return rc::kP33717Claimed;
    }
  }
}

ResultCode p33717_receive_from(int fd, std::uint16_t wait_seconds, P33717Datagram& reply,
                               const DeviceRecord& expected, const P33717Message& request,
                               const SenderAddress& sender) {
  const ReceiveDeadline deadline{std::chrono::seconds(wait_seconds)};
  for (;;) {
    const ResultCode got = receive_next_fitting(fd, deadline, reply, &expected, &request);
    // A reply from another sender goes round again under the same deadline, and the next receive
    // clears it first. Failures are returned at once, with `reply` already empty.
    if (got != rc::kSuccess || reply.sender == sender) return got;
  }
}

}  // namespace devlib
