/*
 * Opens an echo socket, sends requests on it and waits for what answers them. open_echo_socket
 * tries a ping socket first and a raw socket second, and the raw flag it stores decides how later
 * calls read: a raw socket receives error reports as ordinary packets, a ping socket through its
 * error queue. The identifier fixed at opening goes into each request and is what the readers
 * match on. wait_echo_answer polls in short slices, passes readable data to read_packet or
 * read_error_queue, and then filters by sequence number and sender.
 */
#include "devlib/icmp/icmp_socket.h"

#include <linux/errqueue.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "devlib/core/cancel_flag.h"
#include "devlib/platform/interfaces.h"

namespace devlib {
namespace {

// Upper bound of one poll, and so of the delay before a cancel request is noticed while waiting.
constexpr int kCancelSliceMs = 100;
// Large enough for an echo reply with our 1024 bytes and for any error
// report, which quotes at most a minimum-MTU packet.
constexpr std::size_t kReceiveBufferSize = 2048;

// Takes the errno as an argument, so it has to be read right after the call that failed.
EchoOpenError classify(int err) {
  switch (err) {
    case EAFNOSUPPORT:
    case EPROTONOSUPPORT:
    case ESOCKTNOSUPPORT:
      return EchoOpenError::kUnsupported;
    case EPERM:
    case EACCES:
      return EchoOpenError::kNotPermitted;
    case ENOMEM:
    case ENOBUFS:
    case EMFILE:
    case ENFILE:
      return EchoOpenError::kNoMemory;
    default:
      return EchoOpenError::kOther;
  }
}

// Raw sockets see every process's ICMP traffic; a fresh identifier per
// request set keeps concurrent pings of this process apart too.
std::uint16_t next_raw_identifier() {
  static std::atomic<std::uint16_t> counter{0};
  // The process number spreads the identifiers of different processes. The factor 40503 is odd, so
  // within one process 65536 successive calls give 65536 different values before one repeats.
  return static_cast<std::uint16_t>(static_cast<unsigned>(::getpid()) * 2654435761u + counter.fetch_add(1) * 40503u);
}

int protocol_of(int family) {
  return family == AF_INET ? static_cast<int>(IPPROTO_ICMP) : static_cast<int>(IPPROTO_ICMPV6);
}

// A ping socket's identifier is its local "port", assigned at bind.
bool bind_ping_socket(EchoSocket& s) {
  sockaddr_storage any{};
  socklen_t len = 0;
  if (s.family == AF_INET) {
    auto* sin = reinterpret_cast<sockaddr_in*>(&any);
    sin->sin_family = AF_INET;
    len = sizeof(sockaddr_in);
  } else {
    auto* sin6 = reinterpret_cast<sockaddr_in6*>(&any);
    sin6->sin6_family = AF_INET6;
    len = sizeof(sockaddr_in6);
  }
  // Port 0 lets the kernel pick a free identifier; getsockname then reads it back. It is kept in
  // host order, because the packet builder writes the high byte first itself.
  if (::bind(s.fd.get(), reinterpret_cast<sockaddr*>(&any), len) != 0) return false;
  sockaddr_storage bound{};
  socklen_t bound_len = sizeof bound;
  if (::getsockname(s.fd.get(), reinterpret_cast<sockaddr*>(&bound), &bound_len) != 0) return false;
  s.id = ntohs(s.family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                   : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
  return true;
}

bool set_options(const EchoSocket& s) {
  const int on = 1;
  if (s.family == AF_INET6) {
    const int hops = kEcho6HopLimit;
    if (::setsockopt(s.fd.get(), IPPROTO_IPV6, IPV6_UNICAST_HOPS, &hops, sizeof hops) != 0) return false;
  }
  // Ping sockets hand error reports over only through the error queue.
  if (!s.raw) {
    const int level = s.family == AF_INET ? IPPROTO_IP : IPPROTO_IPV6;
    const int name = s.family == AF_INET ? IP_RECVERR : IPV6_RECVERR;
    if (::setsockopt(s.fd.get(), level, name, &on, sizeof on) != 0) return false;
  }
  return true;
}

// One entry of a ping socket's error queue, if it answers one of our requests.
bool read_error_queue(const EchoSocket& s, EchoAnswer& answer, std::uint16_t& seq) {
  std::array<std::uint8_t, kReceiveBufferSize> data{};
  std::array<std::uint8_t, 512> control{};
  iovec iov{data.data(), data.size()};
  msghdr msg{};
  msg.msg_iov = &iov;
  msg.msg_iovlen = 1;
  msg.msg_control = control.data();
  msg.msg_controllen = control.size();
  const ssize_t n = ::recvmsg(s.fd.get(), &msg, MSG_ERRQUEUE | MSG_DONTWAIT);
  if (n < 0) return false;
  const std::uint8_t request_type = s.family == AF_INET ? kIcmpEchoRequest : kIcmp6EchoRequest;
  // The data of a queue entry is the request that failed, starting at its ICMP header. An entry
  // that does not match has been taken off the queue by now and is dropped.
  if (!quoted_echo_seq(std::span(data.data(), static_cast<std::size_t>(n)), request_type, s.id, seq)) return false;
  for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
    const bool v4 = c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_RECVERR;
    const bool v6 = c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_RECVERR;
    if (!v4 && !v6) continue;
    // cmsg_len includes the control header, so that is subtracted before checking that a whole
    // sock_extended_err is there.
    const std::size_t payload = c->cmsg_len - CMSG_LEN(0);
    if (payload < sizeof(sock_extended_err)) continue;
    sock_extended_err ee{};
    std::memcpy(&ee, CMSG_DATA(c), sizeof ee);
    // Errors raised locally by the socket layer have another origin and carry no ICMP type or code
    // to report.
    if (ee.ee_origin != SO_EE_ORIGIN_ICMP && ee.ee_origin != SO_EE_ORIGIN_ICMP6) continue;
    answer.match = {EchoKind::kErrorReport, seq, ee.ee_type, ee.ee_code};
    answer.from = {};
    // The offender address follows the structure inside the same control data.
    const std::size_t offender_room = payload - sizeof(sock_extended_err);
    // Bounded by both the room in the control data and the size of the destination. For IPv4, 32
    // payload bytes less the 16 of the structure leave 16, one sockaddr_in; the rest of
    // answer.from stays zero.
    const std::size_t copy = offender_room < sizeof answer.from ? offender_room : sizeof answer.from;
    std::memcpy(&answer.from, CMSG_DATA(c) + sizeof(sock_extended_err), copy);
    return true;
  }
  return false;
}

// Overwrites answer even when the packet is not ours, so its content means something only after a
// return of true.
bool read_packet(const EchoSocket& s, EchoAnswer& answer) {
  std::array<std::uint8_t, kReceiveBufferSize> buf{};
  sockaddr_storage from{};
  socklen_t from_len = sizeof from;
  const ssize_t n = ::recvfrom(s.fd.get(), buf.data(), buf.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from),
                               &from_len);
  if (n <= 0) return false;  // includes a pending socket error, which the error queue explains
  const std::span<const std::uint8_t> packet(buf.data(), static_cast<std::size_t>(n));
  answer.match = s.family == AF_INET ? match_echo4(packet, s.raw, s.id) : match_echo6(packet, s.id);
  answer.from = from;
  return answer.match.kind != EchoKind::kNotOurs;
}

}  // namespace

EchoSocketOpen open_echo_socket(int family) {
  EchoSocketOpen result;
  EchoSocket s;
  s.family = family;
  s.fd = UniqueFd(::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, protocol_of(family)));
  if (!s.fd) {
    // Has to be set before the socket is used: match_echo4 needs it to skip the IP header, and
    // set_options to leave out the error queue.
    s.raw = true;
    s.fd = UniqueFd(::socket(family, SOCK_RAW | SOCK_CLOEXEC, protocol_of(family)));
    if (!s.fd) {
      // When both kinds are refused, the reason reported is that of the raw attempt.
      result.error = classify(errno);
      return result;
    }
    s.id = next_raw_identifier();
  } else if (!bind_ping_socket(s)) {
    // A ping socket that was created but cannot be bound ends the opening; the raw socket is not
    // tried in that case.
    result.error = classify(errno);
    return result;
  }
  if (!set_options(s)) {
    result.error = classify(errno);
    return result;
  }
  result.socket = std::move(s);
  return result;
}

int send_echo(const EchoSocket& s, const sockaddr_storage& to, socklen_t to_len, std::uint16_t seq) {
  const auto packet = s.family == AF_INET ? build_echo4_request(s.id, seq) : build_echo6_request(s.id, seq);
  for (;;) {
    const ssize_t n = ::sendto(s.fd.get(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                               to_len);
    if (n >= 0) return 0;
    // A signal that interrupts the call is no failure, so the same packet is sent again; any other
    // errno goes to the caller.
    if (errno != EINTR) return errno;
  }
}

bool same_host(const sockaddr_storage& a, const sockaddr_storage& b) {
  if (a.ss_family != b.ss_family) return false;
  if (a.ss_family == AF_INET) {
    return reinterpret_cast<const sockaddr_in*>(&a)->sin_addr.s_addr ==
           reinterpret_cast<const sockaddr_in*>(&b)->sin_addr.s_addr;
  }
  if (a.ss_family == AF_INET6) {
    const in6_addr& x = reinterpret_cast<const sockaddr_in6*>(&a)->sin6_addr;
    const in6_addr& y = reinterpret_cast<const sockaddr_in6*>(&b)->sin6_addr;
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  // Other families never match, even with each other. An error report without an offender address
  // has family 0 and so ends up here.
  return false;
}

bool from_this_computer(const sockaddr_storage& from) {
  const void* address = from.ss_family == AF_INET
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(&from)->sin_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(&from)->sin6_addr);
  const std::size_t size = from.ss_family == AF_INET ? 4 : 16;
  if (from.ss_family != AF_INET && from.ss_family != AF_INET6) return false;
  // The interfaces are listed afresh on each call, so an address added or removed during a wait is
  // taken into account.
  for (const NetInterface& n : list_interfaces().interfaces) {
    for (const InterfaceAddress& a : n.addresses) {
      if (a.family == from.ss_family && std::memcmp(a.bytes.data(), address, size) == 0) return true;
    }
  }
  return false;
}

EchoWaitResult wait_echo_answer(const EchoSocket& s, int timeout_ms, std::uint16_t first_seq, std::uint16_t last_seq,
                                EchoAnswer& answer, const sockaddr_storage* replies_from) {
  using Clock = std::chrono::steady_clock;
  // A steady clock keeps the wait the same length when the system time is changed.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  const auto ours = [&](std::uint16_t seq) { return seq >= first_seq && seq <= last_seq; };
  // Error reports too: anyone can forge an "unreachable" that quotes our
  // request, and one taken from anyone would end an address check as free
  // or stop a write. This computer's own report (address resolution failed)
  // still counts: no host outside can send from an address of this
  // computer, the kernel drops such a packet as a martian.
  const auto from_target = [&](const EchoAnswer& a) {
    // The plain comparison comes first, so the interfaces are listed only for error reports from
    // another address.
    if (replies_from == nullptr || same_host(a.from, *replies_from)) return true;
    return a.match.kind == EchoKind::kErrorReport && from_this_computer(a.from);
  };
  for (;;) {
    if (cancel_requested()) return EchoWaitResult::kCancelled;
    // Recomputed on every pass, so skipped packets and interrupted polls do not lengthen the wait.
    // The cast drops fractions: with less than 1 ms left the wait ends, and a timeout of 0 ends it
    // without a single poll.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return EchoWaitResult::kTimeout;
    pollfd p{s.fd.get(), POLLIN, 0};
    // A timeout of 250 ms with nothing arriving is polled as about 100, 100 and 50 ms.
    const int ready = ::poll(&p, 1, static_cast<int>(left < kCancelSliceMs ? left : kCancelSliceMs));
    if (ready < 0) {
      if (errno == EINTR) continue;
      return EchoWaitResult::kFailed;
    }
    if (ready == 0) continue;
    if ((p.revents & POLLNVAL) != 0) return EchoWaitResult::kFailed;
    // poll reports POLLERR without being asked for it. One queue entry is read per pass; further
    // entries make the next poll return at once.
    if ((p.revents & POLLERR) != 0) {
      std::uint16_t seq = 0;
      if (read_error_queue(s, answer, seq) && ours(seq) && from_target(answer)) return EchoWaitResult::kAnswer;
      // A pending socket error without a queue entry: clear it and go on.
      int err = 0;
      // Reading SO_ERROR also resets it. Left pending, it would make each following poll return
      // immediately and turn the wait into a busy loop.
      socklen_t len = sizeof err;
      (void)::getsockopt(s.fd.get(), SOL_SOCKET, SO_ERROR, &err, &len);
    }
    // Also checked after an error was handled, since one poll can report both. A packet that fails
    // a test is consumed, and the loop goes on with the time that is left.
    if ((p.revents & POLLIN) != 0 && read_packet(s, answer) && ours(answer.match.seq) && from_target(answer)) {
      return EchoWaitResult::kAnswer;
    }
  }
}

}  // namespace devlib
