#include "devlib/slp/slp_attribute_listener.h"

#include <array>
#include <chrono>

#include "devlib/core/cancel_flag.h"
#include "devlib/platform/listen_end.h"
#include "devlib/core/find_collector.h"
#include "devlib/platform/interface_send.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/slp/slp_attribute_reply.h"
#include "devlib/slp/slp_messages.h"
#include "devlib/slp/slp_socket.h"

namespace devlib {

ResultCode slp_attribute_listen(FoundDevice** head, std::int32_t ttl, std::uint16_t reply_wait) {
  return slp_attribute_listen_to(slp_group_address(), head, ttl, reply_wait);
}

ResultCode slp_search_listener(FoundDevice** head, const SlpSearchOptions* options) {
  return slp_search_listener_to(slp_group_address(), head, options);
}

ResultCode slp_search_listener_to(const sockaddr_in& to, FoundDevice** head, const SlpSearchOptions* options) {
  if (options == nullptr) return rc::kInvalidArgument;
  const ResultCode result = slp_attribute_listen_to(to, head, options->ttl, slp_reply_wait_seconds(*options));
  // A cancelled search does not sit out the pause, nor ended listening.
  const auto pause_end = std::chrono::steady_clock::now() + kSlpListenerPause;
  if (const ListenEnd* end = thread_listen_end(); end != nullptr) {
    end->wait_until(pause_end);
  } else {
    wait_for_cancel_until(pause_end);
  }
  return result;
}

ResultCode slp_attribute_listen_to(const sockaddr_in& to, FoundDevice** head, std::int32_t ttl,
                                   std::uint16_t reply_wait) {
  if (head == nullptr) return rc::kInvalidArgument;
  UniqueFd fd;
  if (const ResultCode opened = slp_open_socket(ttl, fd); opened != rc::kSuccess) return opened;
  if (const ResultCode sent = slp_send(fd.get(), slp_attribute_request(), to); sent != rc::kSuccess) return sent;

  // Room for one byte more than a reply may hold, so that a longer datagram
  // is seen whole and dropped rather than ending the listener.
  std::array<std::uint8_t, kSlpReplyBufferSize + 1> buffer{};
  ReceiveDeadline deadline(std::chrono::seconds(reply_wait), listener_cap(reply_wait));
  FindCollector finds(head);
  ResultCode result = rc::kSuccess;
  do {
    sockaddr_storage from{};
    std::size_t received = 0;
    unsigned arrived_on = 0;
    result = udp_receive_next(fd.get(), deadline, buffer.data(), buffer.size(), &received, &from, &arrived_on);
    if (result == rc::kNoReply || result == rc::kWaitFailed || cancel_requested()) break;
    if (result != rc::kSuccess || received > kSlpReplyBufferSize) continue;
    DeviceRecord record;
    // A reply without the printers' attributes is dropped; listening goes on.
    if (slp_read_attribute_reply(std::span(buffer.data(), received), sender_ipv4(from), record) == rc::kSuccess &&
        (note_heard_on(record, arrived_on), finds.offer(record, sender_address(from)))) {
      deadline.accepted();
    }
  } while (!cancel_requested());
  return result;
}

}  // namespace devlib
