#include "devlib/slp/slp_unicast_ask.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <chrono>

#include "devlib/platform/udp_socket.h"
#include "devlib/slp/slp_attribute_reply.h"

namespace devlib {

ResultCode slp_ask_attributes_unicast(const char* ipv4_address, std::uint16_t wait, DeviceRecord& record,
                                      std::uint16_t port) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  if (ipv4_address == nullptr || ::inet_pton(AF_INET, ipv4_address, &to.sin_addr) != 1) return rc::kSendFailed;
  const UniqueFd fd = udp_open(AF_INET);
  if (!fd) return rc::kSocketNotCreated;
  if (const ResultCode r = udp_connect_unicast(fd.get(), reinterpret_cast<const sockaddr*>(&to), sizeof to);
      r != rc::kSuccess) {
    return r;
  }
  const std::span<const std::uint8_t> request = slp_attribute_request();
  const ssize_t sent = ::send(fd.get(), request.data(), request.size(), 0);
  if (sent < 0 || static_cast<std::size_t>(sent) != request.size()) return rc::kSendFailed;

  // One byte more than a reply may hold: a longer datagram is seen and dropped.
  std::array<std::uint8_t, kSlpReplyBufferSize + 1> buffer{};
  const ReceiveDeadline deadline{std::chrono::seconds(wait)};
  for (;;) {
    std::size_t received = 0;
    sockaddr_storage from{};
    const ResultCode got = udp_receive_next(fd.get(), deadline, buffer.data(), buffer.size(), &received, &from);
    if (got == rc::kNoReply || got == rc::kWaitFailed || got == rc::kSearchCancelled) return got;
    if (got != rc::kSuccess || received > kSlpReplyBufferSize) continue;
    DeviceRecord heard{};
    if (slp_read_attribute_reply(std::span(buffer.data(), received), sender_ipv4(from), heard) == rc::kSuccess) {
      record = heard;
      return rc::kSuccess;
    }
  }
}

}  // namespace devlib
