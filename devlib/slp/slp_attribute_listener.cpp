#include "devlib/slp/slp_attribute_listener.h"

#include <array>
#include <chrono>
#include <thread>

#include "devlib/core/cancel_flag.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/slp/slp_attribute_reply.h"
#include "devlib/slp/slp_messages.h"
#include "devlib/slp/slp_socket.h"

namespace devlib {

ResultCode slp_attribute_listen(FoundDevice** head, std::int32_t ttl, std::uint16_t reply_wait) {
  return slp_attribute_listen_to(slp_group_address(), head, ttl, reply_wait);
}

ResultCode slp_search_listener(FoundDevice** head, const SlpSearchOptions* options) {
  if (options == nullptr) return rc::kInvalidArgument;
  const ResultCode result = slp_attribute_listen(head, options->ttl, slp_reply_wait_seconds(*options));
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  return result;
}

ResultCode slp_attribute_listen_to(const sockaddr_in& to, FoundDevice** head, std::int32_t ttl,
                                   std::uint16_t reply_wait) {
  if (head == nullptr) return rc::kInvalidArgument;
  UniqueFd fd;
  if (const ResultCode opened = slp_open_socket(ttl, fd); opened != rc::kSuccess) return opened;
  if (const ResultCode sent = slp_send(fd.get(), slp_attribute_request(), to); sent != rc::kSuccess) return sent;

  std::array<std::uint8_t, kSlpReplyBufferSize> buffer{};
  ResultCode result = rc::kSuccess;
  do {
    std::uint32_t from = 0;
    std::size_t received = 0;
    result = udp_receive(fd.get(), reply_wait, buffer.data(), buffer.size(), &from, &received);
    if (result != rc::kSuccess || cancel_requested()) break;
    DeviceRecord record;
    // A reply without the printers' attributes is dropped; listening goes on.
    if (slp_read_attribute_reply(std::span(buffer.data(), received), from, record) == rc::kSuccess) {
      found_list_append_unique(head, record);
    }
  } while (!cancel_requested());
  return result;
}

}  // namespace devlib
