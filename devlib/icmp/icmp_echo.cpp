#include "devlib/icmp/icmp_echo.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/library.h"
#include "devlib/icmp/icmp_socket.h"
#include "devlib/platform/address_reader.h"

namespace devlib {
namespace {

struct Target {
  sockaddr_storage addr{};
  socklen_t len = 0;
};

// Read as people type addresses, strictly: the resolver would take
// "010.1.1.1" as 8.1.1.1 and "1.2.3" as 1.2.0.3 and ping another host.
std::optional<Target> resolve_numeric(const char* text, int family) {
  Target t;
  if (family == AF_INET) {
    const auto read = read_ipv4_address(text);
    if (!read) return std::nullopt;
    auto* sin = reinterpret_cast<sockaddr_in*>(&t.addr);
    sin->sin_family = AF_INET;
    std::memcpy(&sin->sin_addr, read->bytes.data(), 4);
    t.len = sizeof(sockaddr_in);
    return t;
  }
  const auto read = read_ipv6_address(text, ZoneRule::kExistingInterface);
  if (!read) return std::nullopt;
  auto* sin6 = reinterpret_cast<sockaddr_in6*>(&t.addr);
  sin6->sin6_family = AF_INET6;
  std::memcpy(&sin6->sin6_addr, read->bytes.data(), 16);
  sin6->sin6_scope_id = read->scope_id;
  t.len = sizeof(sockaddr_in6);
  return t;
}

// Whether an IPv4 echo reply came from the address that was pinged (an
// error report of a router or of this machine comes from another).
bool from_target_v4(const sockaddr_storage& from, const Target& target) {
  if (from.ss_family != AF_INET || target.addr.ss_family != AF_INET) return false;
  return reinterpret_cast<const sockaddr_in*>(&from)->sin_addr.s_addr ==
         reinterpret_cast<const sockaddr_in*>(&target.addr)->sin_addr.s_addr;
}

// Whether an echo reply came from the IPv6 address that was pinged: anyone
// could send one, and a forged reply would report the address as in use.
bool from_target_v6(const sockaddr_storage& from, const Target& target) {
  if (from.ss_family != AF_INET6 || target.addr.ss_family != AF_INET6) return false;
  const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(&from)->sin6_addr;
  const in6_addr& b = reinterpret_cast<const sockaddr_in6*>(&target.addr)->sin6_addr;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

ResultCode ping4_open_error(EchoOpenError e) {
  switch (e) {
    case EchoOpenError::kUnsupported:
      return rc::kIcmpLibraryMissing;
    case EchoOpenError::kNoMemory:
      return rc::kIcmpNoMemory;
    case EchoOpenError::kNotPermitted:
    case EchoOpenError::kOther:
      break;
  }
  return rc::kIcmpHandleNotOpened;
}

ResultCode ping6_open_error(EchoOpenError e) {
  return e == EchoOpenError::kUnsupported ? rc::kIpv6HelperMissing : rc::kIpv6IcmpHandleNotOpened;
}

// What one echo brought back.
enum class Echo6 { kReply, kNothing, kNetUnreachable, kSendFailed, kCancelled };

}  // namespace

ResultCode kvt_lib_ping(const char* address, std::uint16_t retry_wait_seconds, std::uint16_t reply_timeout_seconds) {
  clear_cancel();
  if (address == nullptr) return rc::kInvalidArgument;
  const auto target = resolve_numeric(address, AF_INET);
  if (!target) return rc::kNameNotResolvable;
  const in_addr_t to = reinterpret_cast<const sockaddr_in*>(&target->addr)->sin_addr.s_addr;
  if (to == htonl(INADDR_ANY) || to == htonl(INADDR_BROADCAST)) return rc::kInvalidArgument;
  if (cancel_requested()) return rc::kOperationCancelled;

  EchoSocketOpen opened = open_echo_socket(AF_INET);
  if (!opened.socket) return ping4_open_error(opened.error);
  const EchoSocket& socket = *opened.socket;
  if (cancel_requested()) return rc::kOperationCancelled;

  const int timeout_ms = reply_timeout_seconds * 1000;
  EchoAnswer answer;
  // A failed send is an echo without reply, as the retry rule expects.
  (void)send_echo(socket, target->addr, target->len, 1);
  EchoWaitResult got = wait_echo_answer(socket, timeout_ms, 1, 1, answer, &target->addr);
  if (got == EchoWaitResult::kCancelled || cancel_requested()) return rc::kOperationCancelled;

  if (got != EchoWaitResult::kAnswer) {
    kvt_lib_wait_pumping(retry_wait_seconds);
    if (cancel_requested()) return rc::kOperationCancelled;
    (void)send_echo(socket, target->addr, target->len, 2);
    // A late answer to the first request tells as much as one to the second.
    got = wait_echo_answer(socket, timeout_ms, 1, 2, answer, &target->addr);
    if (got == EchoWaitResult::kCancelled || cancel_requested()) return rc::kOperationCancelled;
  }
  if (got != EchoWaitResult::kAnswer) return rc::kNoEcho;
  return from_target_v4(answer.from, *target) ? rc::kEchoAnswered : rc::kNoEcho;
}

ResultCode kvt_lib_ping6(const char* address, std::uint16_t retry_wait_seconds, std::uint16_t reply_timeout_seconds) {
  clear_cancel();
  if (address == nullptr) return rc::kAddressNotConvertible;
  const auto target = resolve_numeric(address, AF_INET6);
  if (!target) return rc::kAddressNotConvertible;
  if (cancel_requested()) return rc::kOperationCancelled;

  EchoSocketOpen opened = open_echo_socket(AF_INET6);
  if (!opened.socket) return ping6_open_error(opened.error);
  const EchoSocket& socket = *opened.socket;
  if (cancel_requested()) return rc::kOperationCancelled;

  const int timeout_ms = reply_timeout_seconds * 1000;
  const auto echo = [&](std::uint16_t seq) {
    const int err = send_echo(socket, target->addr, target->len, seq);
    if (err == ENETUNREACH) return Echo6::kNetUnreachable;
    // Neighbour discovery that failed earlier shows up at the next send; it
    // means nobody answers at that address, like a time-out.
    if (err != 0 && err != EHOSTUNREACH) return Echo6::kSendFailed;
    EchoAnswer answer;
    switch (wait_echo_answer(socket, timeout_ms, 1, seq, answer, &target->addr)) {
      case EchoWaitResult::kCancelled:
        return Echo6::kCancelled;
      case EchoWaitResult::kAnswer:
        if (answer.match.kind == EchoKind::kReply) {
          return from_target_v6(answer.from, *target) ? Echo6::kReply : Echo6::kNothing;
        }
        // A router with no route onward is the unreachable network; other
        // reports (no neighbour, hop limit) mean no device answers there.
        if (answer.match.type == kIcmp6DestUnreachable && answer.match.code == kIcmp6NoRoute) {
          return Echo6::kNetUnreachable;
        }
        return Echo6::kNothing;
      case EchoWaitResult::kTimeout:
      case EchoWaitResult::kFailed:
        break;
    }
    return Echo6::kNothing;
  };

  Echo6 got = echo(1);
  if (got == Echo6::kCancelled || cancel_requested()) return rc::kOperationCancelled;
  if (got == Echo6::kNothing) {
    kvt_lib_wait_pumping(retry_wait_seconds);
    if (cancel_requested()) return rc::kOperationCancelled;
    got = echo(2);
    if (got == Echo6::kCancelled || cancel_requested()) return rc::kOperationCancelled;
  }
  switch (got) {
    case Echo6::kReply:
      return rc::kEchoAnswered;
    case Echo6::kNetUnreachable:
      return rc::kNetworkUnreachable;
    case Echo6::kSendFailed:
      return rc::kSendFailed;
    case Echo6::kNothing:
    case Echo6::kCancelled:
      break;
  }
  return rc::kNoEcho;
}

bool echo_not_permitted(int family) {
  const EchoSocketOpen open = open_echo_socket(family);
  return !open.socket && open.error == EchoOpenError::kNotPermitted;
}

}  // namespace devlib
