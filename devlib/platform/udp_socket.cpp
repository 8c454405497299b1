#include "devlib/platform/udp_socket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace devlib {
namespace {
constexpr int kDiscoveryReceiveBuffer = 4 * 1024 * 1024;

void store_sender_text(const sockaddr_storage& from, socklen_t from_len, Ipv6Text& sender) {
  std::array<char, NI_MAXHOST> host{};
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&from), from_len, host.data(), host.size(), nullptr, 0,
                    NI_NUMERICHOST) == 0 &&
      std::strlen(host.data()) < sender.size()) {
    set_field_text(sender, host.data());
  }
}
}  // namespace

UniqueFd udp_open(int family) { return UniqueFd(::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)); }

ResultCode udp_setup_broadcast(int fd) {
  const int on = 1;
  // The option's result is not looked at: bind decides whether the socket is usable.
  (void)::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  // A discovery broadcast is answered by every printer at once; with the
  // default receive buffer a burst from a few hundred printers overflows it
  // and replies are lost. The limit only caps what queues, nothing is
  // allocated up front. Beyond net.core.rmem_max only a privileged process
  // may go, so fall back to the capped request.
  const int want = kDiscoveryReceiveBuffer;
  if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &want, sizeof want) != 0) {
    (void)::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &want, sizeof want);
  }
  sockaddr_in any{};
  any.sin_family = AF_INET;
  any.sin_addr.s_addr = htonl(INADDR_ANY);
  any.sin_port = 0;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) return rc::kBindFailed;
  return rc::kSuccess;
}

ResultCode udp_wait_readable(int fd, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const int n = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
    if (n > 0) return (p.revents & POLLNVAL) != 0 ? rc::kWaitFailed : rc::kSuccess;
    if (n == 0) return rc::kNoReply;
    if (errno != EINTR) return rc::kWaitFailed;
  }
}

ResultCode udp_receive(int fd, std::uint16_t seconds, std::uint8_t* buffer, std::size_t size,
                       std::uint32_t* from_ipv4, std::size_t* received, Ipv6Text* sender) {
  const ResultCode ready = udp_wait_readable(fd, seconds * 1000);
  if (ready != rc::kSuccess) return ready;
  std::memset(buffer, 0, size);
  sockaddr_storage from{};
  socklen_t from_len = sizeof from;
  // MSG_TRUNC reports the real length, so a datagram longer than the buffer
  // is refused instead of being read as a cut-off reply.
  const ssize_t n = ::recvfrom(fd, buffer, size, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &from_len);
  if (n <= 0 || static_cast<std::size_t>(n) > size) {
    std::memset(buffer, 0, size);
    return rc::kReceiveFailed;
  }
  if (from_ipv4 != nullptr) {
    *from_ipv4 = from.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in*>(&from)->sin_addr.s_addr : 0;
  }
  if (received != nullptr) *received = static_cast<std::size_t>(n);
  if (sender != nullptr) store_sender_text(from, from_len, *sender);
  return rc::kSuccess;
}

}  // namespace devlib
