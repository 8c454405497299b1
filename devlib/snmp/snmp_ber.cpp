/*
 * Turns dotted OIDs into BER bytes, writes long-form lengths and steps through the headers of an
 * SNMP message. The header walk reads in wire order through one ByteReader, each step starting
 * where the last one stopped, and a failed read ends it. snmp_reply_answers walks both request and
 * reply, which share this layout, and matches them by request-id.
 */
#include "devlib/snmp/snmp_ber.h"

#include <algorithm>
#include <charconv>

namespace devlib {

std::vector<std::uint8_t> snmp_encode_oid(std::string_view dotted) {
  std::vector<std::uint32_t> arcs;
  while (!dotted.empty()) {
    const auto dot = dotted.find('.');
    const std::string_view part = dotted.substr(0, dot);
    std::uint32_t arc = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), arc);
    // The end check rejects trailing characters, as in 6a, and ec rejects a number beyond 32 bits.
    if (part.empty() || ec != std::errc{} || end != part.data() + part.size()) return {};
    arcs.push_back(arc);
    if (dot == std::string_view::npos) break;
    dotted.remove_prefix(dot + 1);
    // A trailing dot would otherwise end the loop like a complete text, so 1.3. is refused here.
    if (dotted.empty()) return {};
  }
  // The first two arcs share one number, so a second arc under 0 or 1 stops at 39: 1.39 gives 79
  // and 2.0 gives 80.
  if (arcs.size() < 2 || arcs[0] > 2 || (arcs[0] < 2 && arcs[1] > 39)) return {};

  std::vector<std::uint8_t> out;
  // Base 128, highest group first, top bit set on each byte but the last: 1602 is 12 * 128 + 66
  // and becomes 8C 42. Five groups of seven bits hold any 32-bit value.
  auto append_arc = [&out](std::uint32_t value) {
    std::uint8_t groups[5];
    int n = 0;
    do {
      groups[n++] = static_cast<std::uint8_t>(value & 0x7F);
      value >>= 7;
    } while (value != 0);
    while (n > 1) out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
    out.push_back(groups[0]);
  };
  append_arc(arcs[0] * 40 + arcs[1]);
  for (std::size_t i = 2; i < arcs.size(); ++i) append_arc(arcs[i]);
  return out;
}

void snmp_append_length81(std::vector<std::uint8_t>& out, std::size_t length) {
  if (length <= 0xFF) {
    out.push_back(0x81);
    out.push_back(static_cast<std::uint8_t>(length));
  } else {
    snmp_append_length82(out, length);
  }
}

void snmp_append_length82(std::vector<std::uint8_t>& out, std::size_t length) {
  out.push_back(0x82);
  out.push_back(static_cast<std::uint8_t>((length >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(length & 0xFF));
}

bool snmp_skip_tag_and_length(ByteReader& reader) {
  std::uint8_t tag = 0;
  std::uint8_t length = 0;
  if (!reader.fetch_u8(tag) || !reader.fetch_u8(length)) return false;
  // 82 00 8E skips two further bytes, 2A skips none; the reader then stands at the first content
  // byte.
  if (length > 0x80) return reader.skip(length - 0x80u);
  return true;
}

bool snmp_skip_short_tlv(ByteReader& reader) {
  std::uint8_t tag = 0;
  std::uint8_t length = 0;
  return reader.fetch_u8(tag) && reader.fetch_u8(length) && reader.skip(length);
}

std::optional<SnmpReplyHeader> snmp_walk_reply_header(ByteReader& reader) {
  if (!snmp_skip_tag_and_length(reader)) return std::nullopt;  // message
  if (!snmp_skip_short_tlv(reader)) return std::nullopt;       // version
  if (!snmp_skip_short_tlv(reader)) return std::nullopt;       // community
  SnmpReplyHeader header;
  // Peeked, because the skip that follows consumes the tag.
  const auto pdu_tag = reader.peek_u8();
  if (!pdu_tag || !snmp_skip_tag_and_length(reader)) return std::nullopt;  // PDU
  header.pdu_tag = *pdu_tag;

  std::uint8_t tag = 0;
  std::uint8_t length = 0;
  if (!reader.fetch_u8(tag) || !reader.fetch_u8(length)) return std::nullopt;  // request-id
  const auto id = reader.fetch_view(length);
  if (!id) return std::nullopt;
  header.request_id = *id;

  if (!reader.fetch_u8(tag) || !reader.fetch_u8(length) || length == 0) return std::nullopt;
  const auto value = reader.fetch_view(length);
  if (!value) return std::nullopt;
  for (std::uint8_t b : *value) header.error_status_set = header.error_status_set || b != 0;

  if (!snmp_skip_short_tlv(reader)) return std::nullopt;       // error-index
  if (!snmp_skip_tag_and_length(reader)) return std::nullopt;  // binding list
  return header;
}

bool snmp_reply_answers(std::span<const std::uint8_t> request, std::span<const std::uint8_t> reply) {
  ByteReader request_reader(request);
  ByteReader reply_reader(reply);
  const auto asked = snmp_walk_reply_header(request_reader);
  const auto answer = snmp_walk_reply_header(reply_reader);
  // The four-iterator comparison also requires equal lengths. The error status plays no part, so a
  // reply reporting an error still counts as the answer.
  return asked && answer && answer->pdu_tag == kPduGetResponse &&
         std::equal(asked->request_id.begin(), asked->request_id.end(), answer->request_id.begin(),
                    answer->request_id.end());
}

}  // namespace devlib
