#pragma once
// The simulator's UDP sockets: bound to any address of one family and port,
// told the destination of every datagram (IP_PKTINFO / IPV6_RECVPKTINFO),
// and able to send with a chosen source address, so that one socket speaks
// for every printer.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "devlib/platform/unique_fd.h"
#include "sim/datagram.h"

namespace sim {

// The descriptor owner is the one thing the simulator shares with the
// device library: it carries no protocol, so nothing of what is tested
// against the library comes from the library itself.
using devlib::UniqueFd;

class SocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct UdpOptions {
  bool v6 = false;
  std::uint16_t port = 0;
  bool broadcast = false;
  // IPv4 multicast group to join (network order bytes), on `ifindex` (0: any).
  std::optional<Ipv4Bytes> group;
  unsigned ifindex = 0;
  // Bind to the loopback address instead of any (unit tests).
  bool loopback_only = false;
};

class UdpEndpoint {
 public:
  // Throws SocketError naming the step that failed.
  explicit UdpEndpoint(const UdpOptions& options);

  int fd() const { return fd_.get(); }
  std::uint16_t port() const { return port_; }  // the bound port (useful with port 0)
  bool v6() const { return v6_; }

  // Receives one datagram into `buffer`; nullopt when nothing is waiting or
  // the datagram was cut short. The payload span points into `buffer`.
  std::optional<Datagram> receive(std::span<std::uint8_t> buffer);

  // Sends with `source` as the source address (unspecified: the kernel picks).
  // False when the kernel refuses.
  bool send(const IpAddress& source, const Endpoint& to, std::span<const std::uint8_t> payload);

 private:
  UniqueFd fd_;
  bool v6_ = false;
  std::uint16_t port_ = 0;
};

}  // namespace sim
