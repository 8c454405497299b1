#include "devlib/p33717/p33717_listen.h"

#include <sys/socket.h>

#include <chrono>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/find_collector.h"
#include "devlib/p33717/p33717_reply.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/platform/interface_send.h"
#include "devlib/platform/udp_socket.h"

namespace devlib {
namespace {

// Listens until the replies are over: a reply wait of silence after the
// last reply taken, never longer than the listener's cap. A datagram that is
// no reply to the discover request is dropped and listening goes on.
ResultCode collect_replies(int fd, const P33717Message& discover, FoundDevice** head, std::uint16_t reply_wait) {
  const bool whole = discover.version == P33717Version::v11;
  ReceiveDeadline deadline(std::chrono::seconds(reply_wait), listener_cap(reply_wait));
  FindCollector finds(head);
  P33717Datagram reply;
  while (!cancel_requested()) {
    reply.clear();
    sockaddr_storage from{};
    unsigned arrived_on = 0;
    const ResultCode got =
        udp_receive_next(fd, deadline, reply.bytes.data(), reply.bytes.size(), &reply.length, &from, &arrived_on);
    if (got == rc::kNoReply) return rc::kSuccess;  // the replies are over
    if (got == rc::kWaitFailed) return got;
    if (got != rc::kSuccess || !p33717_reply_fits(reply.received(), discover)) continue;
    if (cancel_requested()) break;
    DeviceRecord record{};
    p33717_read_reply(reply, record, whole);
    note_heard_on(record, arrived_on);
    if (finds.offer(record, sender_address(from))) deadline.accepted();
  }
  return rc::kSearchCancelled;
}

}  // namespace

ResultCode p33717_listen(P33717Version version, FoundDevice** head, std::uint16_t reply_wait,
                         const sockaddr_in& destination) {
  if (head == nullptr) return rc::kInvalidArgument;
  // The socket closes on every return below.
  const UniqueFd socket = udp_open(AF_INET);
  if (!socket) return rc::kSocketNotCreated;
  if (const ResultCode bound = udp_setup_broadcast(socket.get()); bound != rc::kSuccess) return bound;
  if (cancel_requested()) return rc::kSearchCancelled;
  const P33717Message discover = p33717_build_discover(version);
  if (const ResultCode sent = p33717_send_to(socket.get(), discover.wire(), destination); sent != rc::kSuccess) {
    return sent;
  }
  return collect_replies(socket.get(), discover, head, reply_wait);
}

ResultCode p33717_v10_listen(FoundDevice** head, std::uint16_t reply_wait) {
  return p33717_listen(P33717Version::v10, head, reply_wait, p33717_broadcast_destination());
}

ResultCode p33717_v11_listen(FoundDevice** head, std::uint16_t reply_wait) {
  return p33717_listen(P33717Version::v11, head, reply_wait, p33717_broadcast_destination());
}

}  // namespace devlib
