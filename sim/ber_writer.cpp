/*
 * Builds BER elements as byte vectors returned by value. A length stands before the content it
 * measures, so the content is finished first and then wrapped by ber_tlv. Nested structures are
 * therefore built from the inside out.
 */
#include "sim/ber_writer.h"

#include "sim/ber_tags.h"

namespace sim {

Bytes ber_length(std::size_t length) {
  Bytes out;
  if (length < 0x80) {
    out.push_back(static_cast<std::uint8_t>(length));
    return out;
  }
  int count = 0;
  // Counts the significant bytes: 300 needs two and becomes 82 01 2C.
  for (std::size_t rest = length; rest != 0; rest >>= 8) ++count;
  out.push_back(static_cast<std::uint8_t>(0x80 | count));
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  return out;
}

Bytes ber_tlv(std::uint8_t tag, std::span<const std::uint8_t> content) {
  Bytes out;
  out.reserve(content.size() + 4);
  out.push_back(tag);
  ber_append(out, ber_length(content.size()));
  ber_append(out, content);
  return out;
}

Bytes ber_integer(std::int64_t value) {
  // Drop leading bytes while the next byte still carries the sign.
  const auto bits = static_cast<std::uint64_t>(value);
  int count = 8;
  while (count > 1) {
    const auto top = static_cast<std::uint8_t>(bits >> (8 * (count - 1)));
    const auto next = static_cast<std::uint8_t>(bits >> (8 * (count - 2)));
    // 128 keeps its leading 00, since 80 alone would read as -128, while -1 shrinks to a single
    // FF.
    if ((top == 0x00 && !(next & 0x80)) || (top == 0xFF && (next & 0x80))) {
      --count;
    } else {
      break;
    }
  }
  Bytes content;
  for (int i = count - 1; i >= 0; --i) content.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  return ber_tlv(ber::kInteger, content);
}

// Bypasses ber_integer, which would give 200 the two content bytes 00 C8. Here it is 02 01 C8,
// which ber_decode_integer reads as -56.
Bytes ber_byte_integer(std::uint8_t value) { return Bytes{ber::kInteger, 0x01, value}; }

Bytes ber_octet_string(std::span<const std::uint8_t> bytes) { return ber_tlv(ber::kOctetString, bytes); }

Bytes ber_octet_string(std::string_view text) {
  return ber_octet_string(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Bytes ber_null() { return Bytes{ber::kNull, 0x00}; }

Bytes ber_oid(const Oid& oid) { return ber_tlv(ber::kObjectId, oid.encode()); }

// The span must not view out itself, because the insert may reallocate it.
void ber_append(Bytes& out, std::span<const std::uint8_t> more) { out.insert(out.end(), more.begin(), more.end()); }

}  // namespace sim
