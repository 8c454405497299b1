#pragma once
// A socket that sends ICMP or ICMPv6 echo requests and hears what answers
// them. Unprivileged datagram ("ping") sockets are used where the system
// grants them (net.ipv4.ping_group_range); raw sockets otherwise.

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <span>

#include "devlib/icmp/icmp_echo_packet.h"
#include "devlib/platform/unique_fd.h"

namespace devlib {

enum class EchoOpenError {
  kUnsupported,   // the family or ICMP itself is not available
  kNotPermitted,  // neither a ping socket nor a raw socket is allowed
  kNoMemory,      // out of memory or of descriptors
  kOther,
};

struct EchoSocket {
  UniqueFd fd;
  int family = 0;
  bool raw = false;
  std::uint16_t id = 0;  // identifier our requests carry (a ping socket's is the kernel's)
};

struct EchoSocketOpen {
  std::optional<EchoSocket> socket;
  EchoOpenError error = EchoOpenError::kOther;
};

// family AF_INET or AF_INET6. IPv6 sockets send with hop limit 255.
EchoSocketOpen open_echo_socket(int family);

// Sends one echo request with the given sequence number: 0, or the errno.
int send_echo(const EchoSocket& s, const sockaddr_storage& to, socklen_t to_len, std::uint16_t seq);

enum class EchoWaitResult { kAnswer, kTimeout, kCancelled, kFailed };

struct EchoAnswer {
  EchoMatch match;
  sockaddr_storage from{};  // who sent the reply or the error report
};

// Waits up to timeout_ms for a reply or error report that answers one of our
// requests with a sequence number in [first_seq, last_seq]; everything else
// is skipped. With `replies_from`, an echo reply or an error report counts
// only when it comes from that address: anyone can send one, and a stray or
// forged one must neither end the wait nor stand for the target's answer;
// an error report from one of this computer's own addresses counts too.
// Looks at CancelFlag at least every 100 ms.
EchoWaitResult wait_echo_answer(const EchoSocket& s, int timeout_ms, std::uint16_t first_seq, std::uint16_t last_seq,
                                EchoAnswer& answer, const sockaddr_storage* replies_from = nullptr);

// Whether an address is one of this computer's own.
bool from_this_computer(const sockaddr_storage& from);

// Whether two socket addresses name the same host (port and zone aside).
bool same_host(const sockaddr_storage& a, const sockaddr_storage& b);

}  // namespace devlib
