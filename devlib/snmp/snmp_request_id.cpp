#include "devlib/snmp/snmp_request_id.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <random>

#include "devlib/core/byte_reader.h"
#include "devlib/snmp/snmp_ber.h"

namespace devlib {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One tag and its length field as the request carries them.
struct Header {
  std::uint8_t tag = 0;
  std::size_t length = 0;
  std::size_t field_bytes = 0;  // 1 short form, 2 for 0x81 n, 3 for 0x82 hi lo
};

std::optional<Header> read_header(ByteReader& reader) {
  Header h;
  std::uint8_t first = 0;
  if (!reader.fetch_u8(h.tag) || !reader.fetch_u8(first)) return std::nullopt;
  if (first < 0x80) {
    h.length = first;
    h.field_bytes = 1;
    return h;
  }
  const std::size_t count = first & 0x7Fu;
  if (count == 0 || count > 2) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t b = 0;
    if (!reader.fetch_u8(b)) return std::nullopt;
    h.length = h.length << 8 | b;
  }
  h.field_bytes = 1 + count;
  return h;
}

// The length in the form it had; a longer form only when it must.
void append_length_like(Bytes& out, std::size_t length, std::size_t field_bytes) {
  if (field_bytes == 1 && length < 0x80) {
    out.push_back(static_cast<std::uint8_t>(length));
  } else if (field_bytes <= 2 && length <= 0xFF) {
    snmp_append_length81(out, length);
  } else {
    snmp_append_length82(out, length);
  }
}

bool random_bytes(std::uint8_t* out, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::getrandom(out + got, size - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::uint32_t snmp_fresh_request_id() {
  std::uint8_t bytes[4] = {};
  std::uint32_t value = 0;
  if (random_bytes(bytes, sizeof bytes)) {
    value = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
            static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
  } else {
    // Without the kernel's generator: the library's own, seeded from it
    // where it can be.
    thread_local std::mt19937 fallback{std::random_device{}()};
    value = static_cast<std::uint32_t>(fallback());
  }
  constexpr std::uint32_t kSpan = kSnmpRequestIdHighest - kSnmpRequestIdLowest + 1;
  return kSnmpRequestIdLowest + value % kSpan;
}

std::vector<std::uint8_t> snmp_with_request_id(std::span<const std::uint8_t> message, std::uint32_t id) {
  if (id < kSnmpRequestIdLowest || id > kSnmpRequestIdHighest) return {};
  ByteReader reader(message);
  const auto outer = read_header(reader);
  if (!outer || outer->tag != kBerSequence) return {};
  const std::size_t version_at = reader.position();
  if (!snmp_skip_short_tlv(reader) || !snmp_skip_short_tlv(reader)) return {};  // version, community
  const std::size_t pdu_at = reader.position();
  const auto pdu = read_header(reader);
  if (!pdu || pdu->length != message.size() - reader.position()) return {};
  const auto old_id = read_header(reader);
  if (!old_id || old_id->tag != kBerInteger || old_id->field_bytes != 1 || !reader.skip(old_id->length)) return {};
  const std::size_t rest_at = reader.position();
  if (outer->length != message.size() - version_at) return {};

  const Bytes new_id{kBerInteger, 0x04, static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16),
                     static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
  const std::size_t pdu_length = pdu->length - (2 + old_id->length) + new_id.size();
  Bytes pdu_part{pdu->tag};
  append_length_like(pdu_part, pdu_length, pdu->field_bytes);
  const std::size_t message_length = (pdu_at - version_at) + pdu_part.size() + pdu_length;

  Bytes out;
  out.reserve(message.size() + 16);
  out.push_back(kBerSequence);
  append_length_like(out, message_length, outer->field_bytes);
  out.insert(out.end(), message.begin() + static_cast<std::ptrdiff_t>(version_at),
             message.begin() + static_cast<std::ptrdiff_t>(pdu_at));
  out.insert(out.end(), pdu_part.begin(), pdu_part.end());
  out.insert(out.end(), new_id.begin(), new_id.end());
  out.insert(out.end(), message.begin() + static_cast<std::ptrdiff_t>(rest_at), message.end());
  return out;
}

std::vector<std::uint8_t> snmp_with_fresh_request_id(std::span<const std::uint8_t> message) {
  return snmp_with_request_id(message, snmp_fresh_request_id());
}

}  // namespace devlib
