#include "devlib/platform/udp_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "devlib/core/cancel_ends_waits.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/platform/listen_end.h"

namespace devlib {
namespace {
constexpr int kDiscoveryReceiveBuffer = 4 * 1024 * 1024;

// One datagram with its sender and, where the socket asked for it
// (IP_PKTINFO), the index of the interface it arrived on (0 unknown).
ssize_t receive_one(int fd, std::uint8_t* buffer, std::size_t size, sockaddr_storage& sender,
                    unsigned& interface_index) {
  iovec part{buffer, size};
  alignas(cmsghdr) std::array<std::uint8_t, CMSG_SPACE(sizeof(in_pktinfo))> control{};
  msghdr message{};
  message.msg_name = &sender;
  message.msg_namelen = sizeof sender;
  message.msg_iov = &part;
  message.msg_iovlen = 1;
  message.msg_control = control.data();
  message.msg_controllen = control.size();
  const ssize_t n = ::recvmsg(fd, &message, MSG_TRUNC | MSG_DONTWAIT);
  if (n <= 0) return n;
  for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
    if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_PKTINFO) continue;
    in_pktinfo info{};
    std::memcpy(&info, CMSG_DATA(c), sizeof info);
    interface_index = static_cast<unsigned>(info.ipi_ifindex);
  }
  return n;
}
}  // namespace

void store_sender_text(const sockaddr_storage& from, Ipv6Text& sender) {
  const socklen_t from_len = from.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  std::array<char, NI_MAXHOST> host{};
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&from), from_len, host.data(), host.size(), nullptr, 0,
                    NI_NUMERICHOST) == 0 &&
      std::strlen(host.data()) < sender.size()) {
    set_field_text(sender, host.data());
  }
}

UniqueFd udp_open(int family) { return UniqueFd(::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)); }

ResultCode udp_setup_broadcast(int fd) {
  const int on = 1;
  // The option's result is not looked at: bind decides whether the socket is usable.
  (void)::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  // Replies tell which interface they came in on: the printer's link.
  (void)::setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on);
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

bool is_single_host(const sockaddr* address) {
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    const std::uint32_t host = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    return (host >> 24) != 0 && host != INADDR_BROADCAST && !IN_MULTICAST(host);
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (IN6_IS_ADDR_UNSPECIFIED(&a) || IN6_IS_ADDR_MULTICAST(&a)) return false;
    if (IN6_IS_ADDR_V4MAPPED(&a)) {
      sockaddr_in v4{};
      v4.sin_family = AF_INET;
      std::memcpy(&v4.sin_addr, &a.s6_addr[12], 4);
      return is_single_host(reinterpret_cast<const sockaddr*>(&v4));
    }
    return true;
  }
  return false;
}

ResultCode udp_connect_unicast(int fd, const sockaddr* target, socklen_t target_size) {
  if (!is_single_host(target)) return rc::kAddressNotUsable;
  // No SO_BROADCAST: should a subnet's broadcast address slip through as a
  // target, the kernel refuses to send to it.
  sockaddr_storage any{};
  any.ss_family = target->sa_family;
  const socklen_t any_size = target->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), any_size) != 0) return rc::kBindFailed;
  if (::connect(fd, target, target_size) != 0) return rc::kSendFailed;
  return rc::kSuccess;
}

ReceiveDeadline::ReceiveDeadline(std::chrono::milliseconds silence, std::chrono::milliseconds cap)
    : start_(Clock::now()), last_(start_), silence_(silence), cap_(cap) {}

int ReceiveDeadline::left_ms() const {
  const auto end = std::min(last_ + silence_, start_ + cap_);
  // Rounded up: a wait never ends before its deadline.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

bool ReceiveDeadline::take_last_look() const {
  if (last_looks_left_ == 0) return false;
  --last_looks_left_;
  return true;
}

std::chrono::milliseconds listener_cap(std::uint16_t reply_wait) {
  // Well inside a search pass's 60 s, whatever reply wait was asked for.
  constexpr int kLongestListen = 50;
  return std::chrono::seconds(std::min(2 * static_cast<int>(reply_wait) + 10, kLongestListen));
}

ResultCode udp_receive_next(int fd, const ReceiveDeadline& deadline, std::uint8_t* buffer, std::size_t size,
                            std::size_t* received, sockaddr_storage* from, unsigned* arrived_on) {
  const int left = deadline.left_ms();
  // A passed deadline ends the receive even while datagrams keep coming.
  if (left == 0 && !deadline.take_last_look()) return rc::kNoReply;
  const ResultCode ready = udp_wait_readable(fd, left);
  if (ready != rc::kSuccess) return ready;
  std::memset(buffer, 0, size);
  sockaddr_storage sender{};
  unsigned interface_index = 0;
  const ssize_t n = receive_one(fd, buffer, size, sender, interface_index);
  if (n <= 0 || static_cast<std::size_t>(n) > size) {
    std::memset(buffer, 0, size);
    return rc::kReceiveFailed;
  }
  if (received != nullptr) *received = static_cast<std::size_t>(n);
  if (from != nullptr) *from = sender;
  if (arrived_on != nullptr) *arrived_on = interface_index;
  return rc::kSuccess;
}

std::uint32_t sender_ipv4(const sockaddr_storage& from) {
  return from.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in*>(&from)->sin_addr.s_addr : 0;
}

SenderAddress sender_address(const sockaddr_storage& from) {
  if (from.ss_family == AF_INET) return ipv4_sender(sender_ipv4(from));
  SenderAddress s;
  if (from.ss_family != AF_INET6) return s;
  s.family = AF_INET6;
  const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(&from)->sin6_addr;
  std::memcpy(s.bytes.data(), &a, sizeof a);
  return s;
}

ResultCode udp_wait_readable(int fd, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  // poll skips a negative descriptor: unmarked threads wait on the socket alone.
  const int cancel_fd = cancel_ends_waits() ? cancel_event_fd() : -1;
  const ListenEnd* end = thread_listen_end();
  for (;;) {
    // Ended listening is over as if the replies were, whatever still arrives.
    if (end != nullptr && end->ended()) return rc::kNoReply;
    std::array<pollfd, 3> p{{{fd, POLLIN, 0}, {cancel_fd, POLLIN, 0}, {end ? end->descriptor() : -1, POLLIN, 0}}};
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const int n = ::poll(p.data(), p.size(), left > 0 ? static_cast<int>(left) : 0);
    if (n > 0) {
      if ((p[0].revents & POLLNVAL) != 0) return rc::kWaitFailed;
      if ((p[1].revents & POLLIN) != 0 && cancel_requested()) return rc::kSearchCancelled;
      if ((p[2].revents & POLLIN) != 0) return rc::kNoReply;
      if (p[0].revents != 0) return rc::kSuccess;
      // Only the cancel descriptor, while a clear is taking it back: wait on.
      continue;
    }
    if (n == 0) return rc::kNoReply;
    if (errno != EINTR) return rc::kWaitFailed;
  }
}

ResultCode udp_receive(int fd, std::uint16_t seconds, std::uint8_t* buffer, std::size_t size,
                       std::uint32_t* from_ipv4, std::size_t* received, Ipv6Text* sender) {
  sockaddr_storage from{};
  const ResultCode r =
      udp_receive_next(fd, ReceiveDeadline(std::chrono::seconds(seconds)), buffer, size, received, &from);
  if (r != rc::kSuccess) return r;
  if (from_ipv4 != nullptr) *from_ipv4 = sender_ipv4(from);
  if (sender != nullptr) store_sender_text(from, *sender);
  return rc::kSuccess;
}

}  // namespace devlib
