#include "devlib/snmp/snmp_transport.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "devlib/core/byte_reader.h"
#include "devlib/core/secret_wipe.h"
#include "devlib/platform/network_checks.h"
#include "devlib/platform/interface_send.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/snmp/snmp_ber.h"
#include "devlib/snmp/snmp_decode.h"
#include "devlib/snmp/snmp_request_id.h"
#include "devlib/snmp/snmp_target.h"

namespace devlib {
namespace {

// The unicast identification receive keeps one byte more than the others.
constexpr std::size_t kIdentifyV4ReceiveSize = kSnmpReceiveSize + 1;

// A reply may carry the scrambled password; its area is wiped when released.
struct Reply {
  std::vector<std::uint8_t> area;
  std::size_t length = 0;
  std::span<const std::uint8_t> bytes() const { return std::span(area).first(length); }
  ~Reply() { wipe_secret(area); }
};

// The request as it went out; it carries the community, and may carry the
// scrambled password.
struct Sent {
  std::vector<std::uint8_t> bytes;
  ~Sent() { wipe_secret(bytes); }
};


// Waits once, to one deadline, for the request's own reply on a connected
// socket: datagrams that are no GetResponse with the request's id (stray,
// late or forged ones) are dropped without lengthening the wait.
ResultCode receive_reply(int fd, std::span<const std::uint8_t> request, std::uint16_t timeout, Reply& reply,
                         sockaddr_storage* sender) {
  const ReceiveDeadline deadline{std::chrono::seconds(timeout)};
  for (;;) {
    const ResultCode got = udp_receive_next(fd, deadline, reply.area.data(), reply.area.size(), &reply.length, sender);
    if (got == rc::kSuccess && snmp_reply_answers(request, reply.bytes())) return rc::kSuccess;
    // 612: a search's wait ended by its cancel (on its own threads only).
    if (got == rc::kNoReply || got == rc::kWaitFailed || got == rc::kSearchCancelled) {
      reply.length = 0;
      return got;
    }
  }
}

ResultCode send_all(int fd, std::span<const std::uint8_t> message) {
  const ssize_t sent = ::send(fd, message.data(), message.size(), 0);
  return sent >= 0 && static_cast<std::size_t>(sent) == message.size() ? rc::kSuccess : rc::kSendFailed;
}

ResultCode exchange_v4(const char* address, std::span<const std::uint8_t> message, std::uint16_t timeout,
                       std::uint16_t port, Reply& reply) {
  SnmpTarget target;
  if (const ResultCode r = snmp_target_v4(address, port, target); r != rc::kSuccess) return r;
  UniqueFd fd;
  if (const ResultCode r = snmp_open_unicast(target, fd); r != rc::kSuccess) return r;
  if (const ResultCode r = send_all(fd.get(), message); r != rc::kSuccess) return r;
  return receive_reply(fd.get(), message, timeout, reply, nullptr);
}

ResultCode exchange_v6(const char* address, std::span<const std::uint8_t> message, std::uint16_t timeout,
                       std::uint16_t port, Reply& reply, Ipv6Text* sender) {
  SnmpTarget target;
  if (const ResultCode r = snmp_target_v6(address, port, target); r != rc::kSuccess) return r;
  UniqueFd fd;
  if (const ResultCode r = snmp_open_unicast(target, fd); r != rc::kSuccess) return r;
  if (const ResultCode r = send_all(fd.get(), message); r != rc::kSuccess) return r;
  sockaddr_storage from{};
  if (const ResultCode r = receive_reply(fd.get(), message, timeout, reply, &from); r != rc::kSuccess) return r;
  if (sender != nullptr) store_sender_text(from, *sender);
  return rc::kSuccess;
}

// The parts common to every GET, SET and identification; `family` picks the
// exchange.
enum class Family { kV4, kV6 };

// Every request goes out with a fresh request-id of its own, so that only
// the printer that received it can answer it.
ResultCode exchange(Family family, const char* address, std::span<const std::uint8_t> message, std::uint16_t timeout,
                    std::uint16_t port, Reply& reply, Ipv6Text* sender = nullptr) {
  if (address == nullptr || message.empty()) return rc::kInvalidArgument;
  const Sent sent{snmp_with_fresh_request_id(message)};
  if (sent.bytes.empty()) return rc::kInvalidArgument;
  return family == Family::kV4 ? exchange_v4(address, sent.bytes, timeout, port, reply)
                               : exchange_v6(address, sent.bytes, timeout, port, reply, sender);
}

ResultCode get(Family family, const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
               SnmpValueBlock& block, std::uint16_t port) {
  SnmpBuffer message{};
  // A request carries the community and may carry the scrambled password.
  const WipeOnExit wipe_message(message);
  const std::size_t length = snmp_build_get(codes, message);
  Reply reply{std::vector<std::uint8_t>(kSnmpReceiveSize), 0};
  const ResultCode r = exchange(family, address, std::span(message).first(length), timeout, port, reply);
  if (r != rc::kSuccess) return r;
  return snmp_decode_get_reply(codes, reply.bytes(), block);
}

ResultCode set(Family family, const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
               const DeviceRecord* record, std::uint16_t port) {
  SnmpBuffer message{};
  // A request carries the community and may carry the scrambled password.
  const WipeOnExit wipe_message(message);
  const std::size_t length = snmp_build_set(codes, record, message);
  Reply reply{std::vector<std::uint8_t>(kSnmpReceiveSize), 0};
  const ResultCode r = exchange(family, address, std::span(message).first(length), timeout, port, reply);
  if (r != rc::kSuccess) return r;
  return snmp_set_reply_accepted(reply.bytes()) ? rc::kSuccess : rc::kSnmpErrorStatus;
}

}  // namespace

ResultCode snmp_decode_get_reply(std::span<const SnmpVarCode> codes, std::span<const std::uint8_t> reply,
                                 SnmpValueBlock& block) {
  ResultCode result = rc::kSuccess;
  for (SnmpVarCode code : codes) {
    result = snmp_decode_var(code, reply, block);
    if (result == rc::kNotProductFamily) break;
  }
  return result;
}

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
  return udp_send_fanned(fd, message, to);
}

ResultCode snmp_request_v4(const char* address, std::span<const std::uint8_t> message, std::uint16_t timeout,
                           std::span<std::uint8_t> area, std::size_t& received, std::uint16_t port) {
  received = 0;
  Reply reply{std::vector<std::uint8_t>(area.size()), 0};
  const ResultCode r = exchange(Family::kV4, address, message, timeout, port, reply);
  if (r != rc::kSuccess) return r;
  std::copy(reply.area.begin(), reply.area.end(), area.begin());
  received = reply.length;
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
  std::vector<std::uint8_t> message = snmp_build_identify_request();
  const WipeBytesOnExit wipe_community(message);
  Reply reply{std::vector<std::uint8_t>(kIdentifyV4ReceiveSize), 0};
  const ResultCode r = exchange(Family::kV4, address, message, timeout, port, reply);
  if (r != rc::kSuccess) return r;
  return snmp_parse_identity_reply(reply.bytes(), entry);
}

ResultCode snmp_identify_v6(const char* address, std::uint16_t timeout, IdentityEntry& entry, std::uint16_t port) {
  std::vector<std::uint8_t> message = snmp_build_identify_request();
  const WipeBytesOnExit wipe_community(message);
  Reply reply{std::vector<std::uint8_t>(kSnmpReceiveSize), 0};
  Ipv6Text sender{};
  const ResultCode r = exchange(Family::kV6, address, message, timeout, port, reply, &sender);
  if (r != rc::kSuccess) return r;
  const ResultCode parsed = snmp_parse_identity_reply(reply.bytes(), entry);
  if (parsed == rc::kSuccess && sender[0] != '\0') entry.ipv6_access_address = sender;
  return parsed;
}

}  // namespace devlib
