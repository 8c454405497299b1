#pragma once
// SNMPv1 messages (RFC 1157): the whole message decoded into plain values, and
// encoded back. A value keeps its tag and content bytes as they came, so a
// reply can echo a request's bindings unchanged and a SET can look at the exact
// encoding (the clients send one-byte INTEGERs holding 0..255).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sim/ber_oid.h"
#include "sim/ber_tags.h"
#include "sim/ber_writer.h"

namespace sim {

struct SnmpValue {
  std::uint8_t tag = ber::kNull;
  Bytes content;

  static SnmpValue null() { return {}; }
  static SnmpValue integer(std::int64_t value);
  static SnmpValue byte_integer(std::uint8_t value);
  static SnmpValue octets(std::span<const std::uint8_t> bytes);
  static SnmpValue text(std::string_view text);
  static SnmpValue ip_address(std::array<std::uint8_t, 4> address);
  static SnmpValue object_id(const Oid& oid);

  // INTEGER as a signed number; nullopt for another tag or a bad content.
  std::optional<std::int64_t> as_integer() const;
  std::optional<Oid> as_oid() const;

  Bytes encode() const { return ber_tlv(tag, content); }
  friend bool operator==(const SnmpValue&, const SnmpValue&) = default;
};

struct VarBind {
  Oid name;
  SnmpValue value;
  friend bool operator==(const VarBind&, const VarBind&) = default;
};

struct SnmpPdu {
  std::uint8_t type = ber::kGetRequest;
  std::int64_t request_id = 0;
  std::int64_t error_status = 0;
  std::int64_t error_index = 0;
  std::vector<VarBind> varbinds;
};

struct SnmpMessage {
  std::int64_t version = 0;  // 0 is SNMPv1
  Bytes community;
  SnmpPdu pdu;
};

// error-status values of RFC 1157.
namespace snmp_error {
inline constexpr std::int64_t kNoError = 0;
inline constexpr std::int64_t kTooBig = 1;
inline constexpr std::int64_t kNoSuchName = 2;
inline constexpr std::int64_t kBadValue = 3;
inline constexpr std::int64_t kReadOnly = 4;
inline constexpr std::int64_t kGenErr = 5;
}  // namespace snmp_error

// The whole datagram must be exactly one message: a SEQUENCE of version,
// community and one Get/GetNext/GetResponse/Set PDU whose bindings are
// SEQUENCEs of an OID and one value of any single-byte tag. Anything else,
// bytes left over included, gives nullopt. Traps are not decoded.
std::optional<SnmpMessage> snmp_decode(std::span<const std::uint8_t> datagram);

Bytes snmp_encode(const SnmpMessage& message);
Bytes snmp_encode_varbind(const VarBind& binding);

// "GetRequest", "GetNextRequest", ... for logs; "0xNN" for another tag.
std::string snmp_pdu_name(std::uint8_t type);

}  // namespace sim
