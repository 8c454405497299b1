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
  return datagram.size() == request.length() && datagram[p33717_offset::kVersion] == request.bytes[p33717_offset::kVersion] &&
         datagram[p33717_offset::kCommand] == request.bytes[p33717_offset::kCommand];
}

ResultCode p33717_receive_for(int fd, std::uint16_t wait_seconds, P33717Datagram& reply,
                              const DeviceRecord* expected, const P33717Message* request) {
  const ReceiveDeadline deadline{std::chrono::seconds(wait_seconds)};
  for (;;) {
    reply.clear();
    const ResultCode got = udp_receive_next(fd, deadline, reply.bytes.data(), reply.bytes.size(), &reply.length);
    // 612: a search's wait ended by its cancel (on its own threads only).
    if (got == rc::kNoReply || got == rc::kWaitFailed || got == rc::kSearchCancelled) {
      reply.clear();
      return got;
    }
    if (cancel_requested()) {
      reply.clear();
      return rc::kNoReply;
    }
    if (got != rc::kSuccess) continue;  // empty or oversized: no reply
    if (request != nullptr && !p33717_reply_fits(reply.received(), *request)) continue;
    if (expected == nullptr || from_expected_printer(reply, *expected)) return rc::kSuccess;
    // Another printer's answer: dropped; the deadline stays.
  }
}

}  // namespace devlib
