#pragma once
// Numeric address text <-> address bytes, through the resolver's numeric-only
// conversions (no name lookups ever leave the machine).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "devlib/core/result_code.h"

namespace devlib {

// family is AF_INET (4 bytes out) or AF_INET6 (16 bytes out). 0 on success,
// 214 when the text is not a numeric address of that family as the strict
// reader takes it (devlib/platform/address_reader.h).
ResultCode addr_text_to_bytes(int family, const char* text, std::uint8_t* out);

// Writes the numeric text into field (at most field_size-1 characters and a
// NUL). Returns field, or null with the field unchanged when conversion fails.
char* addr_bytes_to_text(int family, const std::uint8_t* bytes, char* field, std::size_t field_size);

// Convenience for callers outside fixed fields; empty on failure.
std::string addr_bytes_to_string(int family, std::span<const std::uint8_t> bytes);

}  // namespace devlib
