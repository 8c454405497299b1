#pragma once
// The few pieces of SNMP's basic encoding that requests and replies share:
// OID bytes from dotted text, length fields, and the walk over a reply's
// message header up to its variable bindings.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "devlib/core/byte_reader.h"

namespace devlib {

inline constexpr std::uint8_t kBerInteger = 0x02;
inline constexpr std::uint8_t kBerOctetString = 0x04;
inline constexpr std::uint8_t kBerNull = 0x05;
inline constexpr std::uint8_t kBerOid = 0x06;
inline constexpr std::uint8_t kBerSequence = 0x30;
inline constexpr std::uint8_t kBerIpAddress = 0x40;
inline constexpr std::uint8_t kPduGetRequest = 0xA0;
inline constexpr std::uint8_t kPduGetNextRequest = 0xA1;
inline constexpr std::uint8_t kPduGetResponse = 0xA2;
inline constexpr std::uint8_t kPduSetRequest = 0xA3;

// Content bytes of an OID given as dotted decimal ("1.3.6.1.2.1.1.6.0").
// Empty for a malformed text.
std::vector<std::uint8_t> snmp_encode_oid(std::string_view dotted);

// The long-form length fields the requests use: 0x81 n, or 0x82 hi lo once
// the value no longer fits one byte.
void snmp_append_length81(std::vector<std::uint8_t>& out, std::size_t length);
// Always the two-byte form 0x82 hi lo.
void snmp_append_length82(std::vector<std::uint8_t>& out, std::size_t length);

// Skips one tag and its length field: a first length byte above 0x80 is
// followed by (byte - 0x80) further length bytes, which are skipped unread.
bool snmp_skip_tag_and_length(ByteReader& reader);

// Skips tag, one length byte and that many value bytes.
bool snmp_skip_short_tlv(ByteReader& reader);

struct SnmpReplyHeader {
  bool error_status_set = false;  // any non-zero byte in the error-status value
  std::uint8_t pdu_tag = 0;
  std::span<const std::uint8_t> request_id;  // the value bytes, inside the walked datagram
};

// Walks a reply from its first byte over the message header, version,
// community, PDU header, request-id, error-status and error-index, and the
// header of the binding list; leaves the reader at the first binding.
// nullopt when the datagram ends first or the error-status has no value.
std::optional<SnmpReplyHeader> snmp_walk_reply_header(ByteReader& reader);

// Whether `reply` is a GetResponse to `request`: readable up to its
// bindings and carrying the request's own request-id. Anything else on a
// request's socket is not its answer.
bool snmp_reply_answers(std::span<const std::uint8_t> request, std::span<const std::uint8_t> reply);

}  // namespace devlib
