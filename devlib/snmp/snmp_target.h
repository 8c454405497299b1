#pragma once
// Where an SNMP request goes and the socket that talks to it alone; shared by
// the single request and the request batch, so both refuse the same texts
// and targets the same way.

#include <sys/socket.h>

#include <cstdint>

#include "devlib/core/result_code.h"
#include "devlib/platform/unique_fd.h"

namespace devlib {

struct SnmpTarget {
  sockaddr_storage address{};
  socklen_t size = 0;
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

// A dotted IPv4 text; 208 for anything else (a bad text must not turn into a
// broadcast).
ResultCode snmp_target_v4(const char* address, std::uint16_t port, SnmpTarget& out);
// A numeric IPv6 text; a link-local one gets the zone of this host's link.
// 214 when the text is not a numeric IPv6 address.
ResultCode snmp_target_v6(const char* address, std::uint16_t port, SnmpTarget& out);

// No broadcast permission, bound to any local address, connected to the
// target (IPv6 sockets IPv6 only). 201/202 no socket, 204 option refused,
// 224 no single host, 206, 208.
ResultCode snmp_open_unicast(const SnmpTarget& target, UniqueFd& fd);

}  // namespace devlib
