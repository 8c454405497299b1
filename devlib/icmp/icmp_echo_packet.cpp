/*
 * Builds ICMP and ICMPv6 echo requests and parses received messages to tell whether they answer
 * one. The matchers read a message front to back through a ByteReader: a reply is judged by its
 * own header, an error report by the request quoted in its body. Whatever is truncated, malformed
 * or carries another identifier yields a default EchoMatch, which is kNotOurs. The sequence number
 * is passed back unchecked, so the caller compares it with the requests it sent.
 */
#include "devlib/icmp/icmp_echo_packet.h"

#include "devlib/core/byte_reader.h"

namespace devlib {
namespace {

// Type and code take 1 byte each; checksum, identifier and sequence number take 2 each.
constexpr std::size_t kIcmpHeaderSize = 8;
constexpr std::size_t kIpv6HeaderSize = 40;
constexpr std::uint8_t kProtoIcmp = 1;
constexpr std::uint8_t kProtoIcmp6 = 58;

// ICMP types whose body quotes the offending datagram.
bool is_icmp4_error(std::uint8_t type) {
  return type == 3 /* destination unreachable */ || type == 4 /* source quench */ ||
         type == 11 /* time exceeded */ || type == 12 /* parameter problem */;
}
bool is_icmp6_error(std::uint8_t type) { return type >= 1 && type <= 4; }

std::vector<std::uint8_t> echo_request(std::uint8_t type, std::uint16_t id, std::uint16_t seq, std::size_t data_size,
                                       std::uint8_t fill) {
  // The fill covers the header as well, so each of its 8 bytes is overwritten below; the checksum
  // bytes must be 0 before a sum is taken.
  std::vector<std::uint8_t> p(kIcmpHeaderSize + data_size, fill);
  p[0] = type;
  p[1] = 0;
  p[2] = 0;
  p[3] = 0;
  p[4] = static_cast<std::uint8_t>(id >> 8);
  p[5] = static_cast<std::uint8_t>(id);
  p[6] = static_cast<std::uint8_t>(seq >> 8);
  p[7] = static_cast<std::uint8_t>(seq);
  return p;
}

struct IcmpHeader {
  std::uint8_t type = 0;
  std::uint8_t code = 0;
  std::uint16_t id = 0;  // the echo identifier, or the first half of an error's unused word
  std::uint16_t seq = 0;
};

// Consumes exactly 8 bytes, which for an error report leaves the reader at the start of the quoted
// datagram. The checksum is read to move past it and is not verified.
bool fetch_icmp_header(ByteReader& r, IcmpHeader& h) {
  std::uint16_t checksum = 0;
  return r.fetch_u8(h.type) && r.fetch_u8(h.code) && r.fetch_be16(checksum) && r.fetch_be16(h.id) &&
         r.fetch_be16(h.seq);
}

// Skips an IPv4 header and checks that ICMP follows.
bool skip_ipv4_header(ByteReader& r) {
  const auto first = r.peek_u8();
  if (!first || (*first >> 4) != 4) return false;
  // The low four bits count 32-bit words: a first byte of 0x45 gives 5 * 4 = 20 bytes, and options
  // make it longer. The protocol is at offset 9 whatever the length.
  const std::size_t header_len = static_cast<std::size_t>(*first & 0x0F) * 4;
  const auto protocol = r.u8_at(r.position() + 9);
  if (header_len < 20 || !protocol || *protocol != kProtoIcmp) return false;
  return r.skip(header_len);
}

}  // namespace

// Adds big-endian 16-bit words, an odd last byte counting as the high half of a word, then folds
// the carries back in and inverts. For example, a sum of 0x1FFFE folds to 0xFFFE + 1 = 0xFFFF, and
// the result is 0.
std::uint16_t icmp_checksum(std::span<const std::uint8_t> bytes) {
  std::uint32_t sum = 0;
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
  if (i < bytes.size()) sum += static_cast<std::uint32_t>(bytes[i] << 8);
  while ((sum >> 16) != 0) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum);
}

std::vector<std::uint8_t> build_echo4_request(std::uint16_t id, std::uint16_t seq) {
  auto p = echo_request(kIcmpEchoRequest, id, seq, kEcho4DataSize, kEcho4DataByte);
  const std::uint16_t sum = icmp_checksum(p);
  p[2] = static_cast<std::uint8_t>(sum >> 8);
  p[3] = static_cast<std::uint8_t>(sum);
  return p;
}

std::vector<std::uint8_t> build_echo6_request(std::uint16_t id, std::uint16_t seq) {
  return echo_request(kIcmp6EchoRequest, id, seq, kEcho6DataSize, 0);
}

EchoMatch match_echo4(std::span<const std::uint8_t> packet, bool with_ip_header, std::uint16_t id) {
  ByteReader r(packet);
  if (with_ip_header && !skip_ipv4_header(r)) return {};
  IcmpHeader h;
  if (!fetch_icmp_header(r, h)) return {};
  if (h.type == kIcmpEchoReply && h.code == 0) {
    if (h.id != id) return {};
    return {EchoKind::kReply, h.seq, h.type, h.code};
  }
  if (!is_icmp4_error(h.type)) return {};
  // The body quotes the IP header of our request and its first 8 bytes.
  IcmpHeader quoted;
  // The 8 quoted bytes are just enough for the echo header, which holds the identifier and
  // sequence number.
  if (!skip_ipv4_header(r) || !fetch_icmp_header(r, quoted)) return {};
  if (quoted.type != kIcmpEchoRequest || quoted.id != id) return {};
  return {EchoKind::kErrorReport, quoted.seq, h.type, h.code};
}

EchoMatch match_echo6(std::span<const std::uint8_t> packet, std::uint16_t id) {
  ByteReader r(packet);
  IcmpHeader h;
  if (!fetch_icmp_header(r, h)) return {};
  if (h.type == kIcmp6EchoReply && h.code == 0) {
    if (h.id != id) return {};
    return {EchoKind::kReply, h.seq, h.type, h.code};
  }
  if (!is_icmp6_error(h.type)) return {};
  // The body quotes our packet from its IPv6 header on; we send no extension
  // headers, so the echo request follows the fixed header directly.
  const auto next_header = r.u8_at(r.position() + 6);
  if (!next_header || *next_header != kProtoIcmp6 || !r.skip(kIpv6HeaderSize)) return {};
  IcmpHeader quoted;
  if (!fetch_icmp_header(r, quoted)) return {};
  if (quoted.type != kIcmp6EchoRequest || quoted.id != id) return {};
  return {EchoKind::kErrorReport, quoted.seq, h.type, h.code};
}

// Leaves seq untouched when it returns false.
bool quoted_echo_seq(std::span<const std::uint8_t> sent, std::uint8_t request_type, std::uint16_t id,
                     std::uint16_t& seq) {
  ByteReader r(sent);
  IcmpHeader h;
  if (!fetch_icmp_header(r, h) || h.type != request_type || h.id != id) return false;
  seq = h.seq;
  return true;
}

}  // namespace devlib
