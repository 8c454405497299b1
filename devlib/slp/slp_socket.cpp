#include "devlib/slp/slp_socket.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <utility>

#include "devlib/platform/interface_send.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/slp/slp_messages.h"

namespace devlib {

ResultCode slp_open_socket(std::int32_t ttl, UniqueFd& out) {
  UniqueFd fd = udp_open(AF_INET);
  if (!fd) return rc::kSocketNotCreated;
  const int multicast_ttl = ttl;
  if (::setsockopt(fd.get(), IPPROTO_IP, IP_MULTICAST_TTL, &multicast_ttl, sizeof multicast_ttl) != 0) {
    return rc::kBindFailed;
  }
  // Sets broadcast and binds to any address with a system-chosen port.
  const ResultCode bound = udp_setup_broadcast(fd.get());
  if (bound != rc::kSuccess) return bound;
  out = std::move(fd);
  return rc::kSuccess;
}

sockaddr_in slp_group_address() {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(kSlpPort);
  ::inet_pton(AF_INET, kSlpMulticastGroup, &to.sin_addr);
  return to;
}

ResultCode slp_send(int fd, std::span<const std::uint8_t> message, const sockaddr_in& to) {
  return udp_send_fanned(fd, message, to);
}

}  // namespace devlib
