#include "devlib/snmp/snmp_transport.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "devlib/core/byte_reader.h"
#include "devlib/platform/network_checks.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/snmp/snmp_ber.h"
#include "devlib/snmp/snmp_decode.h"

namespace devlib {
namespace {

// The unicast identification receive keeps one byte more than the others.
constexpr std::size_t kIdentifyV4ReceiveSize = kSnmpReceiveSize + 1;

struct AddrInfoDeleter {
  void operator()(addrinfo* p) const { ::freeaddrinfo(p); }
};
using AddrInfoPtr = std::unique_ptr<addrinfo, AddrInfoDeleter>;

struct Reply {
  std::vector<std::uint8_t> area;
  std::size_t length = 0;
  std::span<const std::uint8_t> bytes() const { return std::span(area).first(length); }
};

ResultCode exchange_v4(const char* address, std::span<const std::uint8_t> message, std::uint16_t timeout,
                       std::uint16_t port, Reply& reply) {
  UniqueFd fd = udp_open(AF_INET);
  if (!fd) return rc::kSocketNotCreated;
  if (const ResultCode r = udp_setup_broadcast(fd.get()); r != rc::kSuccess) return r;
  if (const ResultCode r = snmp_send_v4(fd.get(), address, message, port); r != rc::kSuccess) return r;
  return udp_receive(fd.get(), timeout, reply.area.data(), reply.area.size(), nullptr, &reply.length);
}

ResultCode resolve_v6(const char* address, std::uint16_t port, AddrInfoPtr& out) {
  Ipv6Text target{};
  if (std::strlen(address) >= target.size()) return rc::kAddressNotConvertible;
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
  out.reset(raw);
  return rc::kSuccess;
}

ResultCode exchange_v6(const char* address, std::span<const std::uint8_t> message, std::uint16_t timeout,
                       std::uint16_t port, Reply& reply, Ipv6Text* sender) {
  AddrInfoPtr target;
  if (const ResultCode r = resolve_v6(address, port, target); r != rc::kSuccess) return r;
  UniqueFd fd = udp_open(AF_INET6);
  if (!fd) return rc::kSocketNotCreated6;
  const int on = 1;
  if (::setsockopt(fd.get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on) != 0) return rc::kSocketOptionRefused;
  sockaddr_in6 any{};
  any.sin6_family = AF_INET6;
  any.sin6_addr = in6addr_any;
  if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) return rc::kBindFailed;
  const ssize_t sent = ::sendto(fd.get(), message.data(), message.size(), 0, target->ai_addr, target->ai_addrlen);
  if (sent < 0 || static_cast<std::size_t>(sent) != message.size()) return rc::kSendFailed;
  return udp_receive(fd.get(), timeout, reply.area.data(), reply.area.size(), nullptr, &reply.length, sender);
}

ResultCode decode_get(std::span<const SnmpVarCode> codes, std::span<const std::uint8_t> reply, SnmpValueBlock& block) {
  ResultCode result = rc::kSuccess;
  for (SnmpVarCode code : codes) {
    result = snmp_decode_var(code, reply, block);
    if (result == rc::kNotProductFamily) break;
  }
  return result;
}


// The parts common to every GET, SET and identification; `family` picks the
// exchange.
enum class Family { kV4, kV6 };

ResultCode exchange(Family family, const char* address, std::span<const std::uint8_t> message, std::uint16_t timeout,
                    std::uint16_t port, Reply& reply, Ipv6Text* sender = nullptr) {
  if (address == nullptr || message.empty()) return rc::kInvalidArgument;
  return family == Family::kV4 ? exchange_v4(address, message, timeout, port, reply)
                               : exchange_v6(address, message, timeout, port, reply, sender);
}

ResultCode get(Family family, const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
               SnmpValueBlock& block, std::uint16_t port) {
  SnmpBuffer message{};
  const std::size_t length = snmp_build_get(codes, message);
  Reply reply{std::vector<std::uint8_t>(kSnmpReceiveSize), 0};
  const ResultCode r = exchange(family, address, std::span(message).first(length), timeout, port, reply);
  if (r != rc::kSuccess) return r;
  return decode_get(codes, reply.bytes(), block);
}

ResultCode set(Family family, const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
               const DeviceRecord* record, std::uint16_t port) {
  SnmpBuffer message{};
  const std::size_t length = snmp_build_set(codes, record, message);
  Reply reply{std::vector<std::uint8_t>(kSnmpReceiveSize), 0};
  const ResultCode r = exchange(family, address, std::span(message).first(length), timeout, port, reply);
  if (r != rc::kSuccess) return r;
  return snmp_set_reply_accepted(reply.bytes()) ? rc::kSuccess : rc::kSnmpErrorStatus;
}

}  // namespace

bool snmp_set_reply_accepted(std::span<const std::uint8_t> reply) {
  // The error-status is found by walking the header rather than at a fixed
  // offset, so another community length cannot move it.
  ByteReader reader(reply);
  const auto header = snmp_walk_reply_header(reader);
  return header && !header->error_status_set;
}

ResultCode snmp_send_v4(int fd, const char* address, std::span<const std::uint8_t> message, std::uint16_t port) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  if (address == nullptr || ::inet_pton(AF_INET, address, &to.sin_addr) != 1) return rc::kSendFailed;
  const ssize_t sent =
      ::sendto(fd, message.data(), message.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  if (sent < 0 || static_cast<std::size_t>(sent) != message.size()) return rc::kSendFailed;
  return rc::kSuccess;
}

ResultCode snmp_get_v4(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                       SnmpValueBlock& block, std::uint16_t port) {
  return get(Family::kV4, address, codes, timeout, block, port);
}

ResultCode snmp_get_v6(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                       SnmpValueBlock& block, std::uint16_t port) {
  return get(Family::kV6, address, codes, timeout, block, port);
}

ResultCode snmp_set_v4(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                       const DeviceRecord* record, std::uint16_t port) {
  return set(Family::kV4, address, codes, timeout, record, port);
}

ResultCode snmp_set_v6(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                       const DeviceRecord* record, std::uint16_t port) {
  return set(Family::kV6, address, codes, timeout, record, port);
}

ResultCode snmp_identify_v4(const char* address, std::uint16_t timeout, IdentityEntry& entry, std::uint16_t port) {
  const std::vector<std::uint8_t> message = snmp_build_identify_request();
  Reply reply{std::vector<std::uint8_t>(kIdentifyV4ReceiveSize), 0};
  const ResultCode r = exchange(Family::kV4, address, message, timeout, port, reply);
  if (r != rc::kSuccess) return r;
  return snmp_parse_identity_reply(reply.bytes(), entry);
}

ResultCode snmp_identify_v6(const char* address, std::uint16_t timeout, IdentityEntry& entry, std::uint16_t port) {
  const std::vector<std::uint8_t> message = snmp_build_identify_request();
  Reply reply{std::vector<std::uint8_t>(kSnmpReceiveSize), 0};
  Ipv6Text sender{};
  const ResultCode r = exchange(Family::kV6, address, message, timeout, port, reply, &sender);
  if (r != rc::kSuccess) return r;
  const ResultCode parsed = snmp_parse_identity_reply(reply.bytes(), entry);
  if (parsed == rc::kSuccess && sender[0] != '\0') entry.ipv6_access_address = sender;
  return parsed;
}

}  // namespace devlib
