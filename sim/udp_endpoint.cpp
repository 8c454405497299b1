#include "sim/udp_endpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace sim {

namespace {

[[noreturn]] void fail(const std::string& step, std::uint16_t port) {
  throw SocketError(step + " (port " + std::to_string(port) + "): " + std::strerror(errno));
}

void set_int(int fd, int level, int name, int value, const char* what, std::uint16_t port) {
  if (::setsockopt(fd, level, name, &value, sizeof value) != 0) fail(what, port);
}

// One socket answers for the whole fleet, so a burst that real printers
// would share out (the requests of a search's checks, a few per printer)
// arrives here all at once; with the default buffers its tail would be
// dropped and look like printers that never answered. The limits only cap
// what may queue. Beyond net.core.rmem_max/wmem_max only a privileged
// process may go (the test LAN runs the simulator as root); otherwise the
// capped size is taken.
constexpr int kFleetSocketBuffer = 32 * 1024 * 1024;

void set_fleet_buffers(int fd) {
  const int want = kFleetSocketBuffer;
  if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &want, sizeof want) != 0) {
    (void)::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &want, sizeof want);
  }
  if (::setsockopt(fd, SOL_SOCKET, SO_SNDBUFFORCE, &want, sizeof want) != 0) {
    (void)::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &want, sizeof want);
  }
}

Endpoint from_sockaddr(const sockaddr_storage& ss) {
  Endpoint e;
  if (ss.ss_family == AF_INET6) {
    sockaddr_in6 s6{};
    std::memcpy(&s6, &ss, sizeof s6);
    Ipv6Bytes b{};
    std::memcpy(b.data(), &s6.sin6_addr, b.size());
    e.address = IpAddress::from_v6(b);
    e.port = ntohs(s6.sin6_port);
    e.scope_id = s6.sin6_scope_id;
  } else {
    sockaddr_in s4{};
    std::memcpy(&s4, &ss, sizeof s4);
    Ipv4Bytes b{};
    std::memcpy(b.data(), &s4.sin_addr, b.size());
    e.address = IpAddress::from_v4(b);
    e.port = ntohs(s4.sin_port);
  }
  return e;
}

}  // namespace

UdpEndpoint::UdpEndpoint(const UdpOptions& o) : v6_(o.v6), port_(o.port) {
  fd_.reset(::socket(o.v6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!fd_.valid()) fail("socket", o.port);
  const int fd = fd_.get();
  set_int(fd, SOL_SOCKET, SO_REUSEADDR, 1, "SO_REUSEADDR", o.port);
  set_fleet_buffers(fd);
  if (o.v6) {
    set_int(fd, IPPROTO_IPV6, IPV6_V6ONLY, 1, "IPV6_V6ONLY", o.port);
    set_int(fd, IPPROTO_IPV6, IPV6_RECVPKTINFO, 1, "IPV6_RECVPKTINFO", o.port);
    set_int(fd, IPPROTO_IPV6, IPV6_RECVHOPLIMIT, 1, "IPV6_RECVHOPLIMIT", o.port);
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_port = htons(o.port);
    a.sin6_addr = o.loopback_only ? in6addr_loopback : in6addr_any;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) fail("bind", o.port);
  } else {
    set_int(fd, IPPROTO_IP, IP_PKTINFO, 1, "IP_PKTINFO", o.port);
    set_int(fd, IPPROTO_IP, IP_RECVTTL, 1, "IP_RECVTTL", o.port);
    if (o.broadcast) set_int(fd, SOL_SOCKET, SO_BROADCAST, 1, "SO_BROADCAST", o.port);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(o.port);
    a.sin_addr.s_addr = htonl(o.loopback_only ? INADDR_LOOPBACK : INADDR_ANY);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) fail("bind", o.port);
    if (o.group) {
      ip_mreqn m{};
      std::memcpy(&m.imr_multiaddr, o.group->data(), 4);
      m.imr_address.s_addr = htonl(INADDR_ANY);
      m.imr_ifindex = static_cast<int>(o.ifindex);
      if (::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &m, sizeof m) != 0) fail("IP_ADD_MEMBERSHIP", o.port);
    }
  }
  sockaddr_storage bound{};
  socklen_t len = sizeof bound;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len) != 0) fail("getsockname", o.port);
  port_ = from_sockaddr(bound).port;
}

std::optional<Datagram> UdpEndpoint::receive(std::span<std::uint8_t> buffer) {
  sockaddr_storage from{};
  alignas(cmsghdr) std::uint8_t control[256];
  iovec iov{buffer.data(), buffer.size()};
  msghdr msg{};
  msg.msg_name = &from;
  msg.msg_namelen = sizeof from;
  msg.msg_iov = &iov;
  msg.msg_iovlen = 1;
  msg.msg_control = control;
  msg.msg_controllen = sizeof control;
  const ssize_t n = ::recvmsg(fd_.get(), &msg, 0);
  if (n < 0) return std::nullopt;
  if ((msg.msg_flags & MSG_TRUNC) != 0) return std::nullopt;

  Datagram d;
  d.payload = buffer.first(static_cast<std::size_t>(n));
  d.from = from_sockaddr(from);
  d.to_port = port_;
  for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
    if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
      in_pktinfo info{};
      std::memcpy(&info, CMSG_DATA(c), sizeof info);
      Ipv4Bytes b{};
      std::memcpy(b.data(), &info.ipi_addr, 4);  // the header's destination
      d.to = IpAddress::from_v4(b);
      d.ifindex = static_cast<unsigned>(info.ipi_ifindex);
    } else if (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_PKTINFO) {
      in6_pktinfo info{};
      std::memcpy(&info, CMSG_DATA(c), sizeof info);
      Ipv6Bytes b{};
      std::memcpy(b.data(), &info.ipi6_addr, 16);
      d.to = IpAddress::from_v6(b);
      d.ifindex = info.ipi6_ifindex;
    } else if ((c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL) ||
               (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_HOPLIMIT)) {
      int ttl = -1;
      std::memcpy(&ttl, CMSG_DATA(c), sizeof ttl);
      d.ttl = ttl;
    }
  }
  if (d.from.scope_id == 0 && d.from.address.is_link_local()) d.from.scope_id = d.ifindex;
  return d;
}

bool UdpEndpoint::send(const IpAddress& source, const Endpoint& to, std::span<const std::uint8_t> payload) {
  alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(in6_pktinfo))] = {};
  iovec iov{const_cast<std::uint8_t*>(payload.data()), payload.size()};
  msghdr msg{};
  msg.msg_iov = &iov;
  msg.msg_iovlen = 1;
  sockaddr_in s4{};
  sockaddr_in6 s6{};
  if (v6_) {
    if (!to.address.v6) return false;
    s6.sin6_family = AF_INET6;
    s6.sin6_port = htons(to.port);
    std::memcpy(&s6.sin6_addr, to.address.bytes.data(), 16);
    s6.sin6_scope_id = to.scope_id;
    msg.msg_name = &s6;
    msg.msg_namelen = sizeof s6;
    if (!source.is_unspecified()) {
      msg.msg_control = control;
      msg.msg_controllen = CMSG_SPACE(sizeof(in6_pktinfo));
      cmsghdr* c = CMSG_FIRSTHDR(&msg);
      c->cmsg_level = IPPROTO_IPV6;
      c->cmsg_type = IPV6_PKTINFO;
      c->cmsg_len = CMSG_LEN(sizeof(in6_pktinfo));
      in6_pktinfo info{};
      std::memcpy(&info.ipi6_addr, source.bytes.data(), 16);
      info.ipi6_ifindex = source.is_link_local() || to.address.is_link_local() ? to.scope_id : 0;
      std::memcpy(CMSG_DATA(c), &info, sizeof info);
    }
  } else {
    if (to.address.v6) return false;
    s4.sin_family = AF_INET;
    s4.sin_port = htons(to.port);
    std::memcpy(&s4.sin_addr, to.address.bytes.data(), 4);
    msg.msg_name = &s4;
    msg.msg_namelen = sizeof s4;
    if (!source.is_unspecified()) {
      msg.msg_control = control;
      msg.msg_controllen = CMSG_SPACE(sizeof(in_pktinfo));
      cmsghdr* c = CMSG_FIRSTHDR(&msg);
      c->cmsg_level = IPPROTO_IP;
      c->cmsg_type = IP_PKTINFO;
      c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
      in_pktinfo info{};
      std::memcpy(&info.ipi_spec_dst, source.bytes.data(), 4);
      std::memcpy(CMSG_DATA(c), &info, sizeof info);
    }
  }
  return ::sendmsg(fd_.get(), &msg, MSG_DONTWAIT) == static_cast<ssize_t>(payload.size());
}

}  // namespace sim
