#include "devlib/snmp/snmp_target.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cstring>
#include <memory>
#include <string>

#include "devlib/core/device_record.h"
#include "devlib/platform/network_checks.h"
#include "devlib/platform/udp_socket.h"

namespace devlib {
namespace {

struct AddrInfoDeleter {
  void operator()(addrinfo* p) const { ::freeaddrinfo(p); }
};
using AddrInfoPtr = std::unique_ptr<addrinfo, AddrInfoDeleter>;

}  // namespace

ResultCode snmp_target_v4(const char* address, std::uint16_t port, SnmpTarget& out) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  if (address == nullptr || ::inet_pton(AF_INET, address, &to.sin_addr) != 1) return rc::kSendFailed;
  out = {};
  std::memcpy(&out.address, &to, sizeof to);
  out.size = sizeof to;
  return rc::kSuccess;
}

ResultCode snmp_target_v6(const char* address, std::uint16_t port, SnmpTarget& out) {
  Ipv6Text target{};
  if (address == nullptr || std::strlen(address) >= target.size()) return rc::kAddressNotConvertible;
  std::strncpy(target.data(), address, target.size() - 1);
  // A link-local target needs its zone here; the caller's text is left as it
  // is, the zone is added to the copy that is resolved.
  (void)ipv6_add_link_scope(target.data(), target.size());
  addrinfo hints{};
  hints.ai_family = AF_INET6;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  const std::string service = std::to_string(port);
  addrinfo* raw = nullptr;
  if (::getaddrinfo(target.data(), service.c_str(), &hints, &raw) != 0 || raw == nullptr) {
    return rc::kAddressNotConvertible;
  }
  const AddrInfoPtr resolved(raw);
  if (resolved->ai_addrlen > sizeof out.address) return rc::kAddressNotConvertible;
  out = {};
  std::memcpy(&out.address, resolved->ai_addr, resolved->ai_addrlen);
  out.size = resolved->ai_addrlen;
  return rc::kSuccess;
}

ResultCode snmp_open_unicast(const SnmpTarget& target, UniqueFd& fd) {
  const int family = target.address.ss_family;
  fd = udp_open(family);
  if (!fd) return family == AF_INET ? rc::kSocketNotCreated : rc::kSocketNotCreated6;
  if (family == AF_INET6) {
    const int on = 1;
    if (::setsockopt(fd.get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on) != 0) return rc::kSocketOptionRefused;
  }
  return udp_connect_unicast(fd.get(), target.get(), target.size);
}

}  // namespace devlib
