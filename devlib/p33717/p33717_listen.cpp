#include "devlib/p33717/p33717_listen.h"

#include <sys/socket.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/p33717/p33717_reply.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/platform/udp_socket.h"

namespace devlib {
namespace {

ResultCode collect_replies(int fd, P33717Version version, FoundDevice** head, std::uint16_t reply_wait) {
  const bool whole = version == P33717Version::v11;
  P33717Datagram reply;
  while (!cancel_requested()) {
    const ResultCode got = p33717_receive_for(fd, reply_wait, reply, nullptr);
    if (got == rc::kNoReply) return rc::kSuccess;  // the replies are over
    if (got != rc::kSuccess) return got;
    DeviceRecord record{};
    p33717_read_reply(reply, record, whole);
    found_list_append_unique(head, record);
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
  return collect_replies(socket.get(), version, head, reply_wait);
}

ResultCode p33717_v10_listen(FoundDevice** head, std::uint16_t reply_wait) {
  return p33717_listen(P33717Version::v10, head, reply_wait, p33717_broadcast_destination());
}

ResultCode p33717_v11_listen(FoundDevice** head, std::uint16_t reply_wait) {
  return p33717_listen(P33717Version::v11, head, reply_wait, p33717_broadcast_destination());
}

}  // namespace devlib
