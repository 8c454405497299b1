#pragma once
// BER encoder for SNMPv1 replies. Lengths take the shortest form (one byte
// below 128), which is what the family's clients read by position.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "sim/ber_oid.h"

namespace sim {

using Bytes = std::vector<std::uint8_t>;

// tag, shortest length, content.
Bytes ber_tlv(std::uint8_t tag, std::span<const std::uint8_t> content);
// The length field alone, shortest form.
Bytes ber_length(std::size_t length);

// INTEGER in the shortest two's complement form.
Bytes ber_integer(std::int64_t value);
// INTEGER of exactly one content byte holding 0..255 as an unsigned byte: the
// way the printers send their switches and prefix lengths, even 128 and above.
Bytes ber_byte_integer(std::uint8_t value);
Bytes ber_octet_string(std::span<const std::uint8_t> bytes);
Bytes ber_octet_string(std::string_view text);
Bytes ber_null();
Bytes ber_oid(const Oid& oid);

// Appends `more` to `out`.
void ber_append(Bytes& out, std::span<const std::uint8_t> more);

}  // namespace sim
