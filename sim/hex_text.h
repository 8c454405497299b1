#pragma once
// Hex text of raw bytes, for the datagram log and byte fields of the fleet file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Lower-case hex, two digits a byte, no separators.
std::string to_hex(std::span<const std::uint8_t> bytes);
// Hex digits of either case, even count; spaces and ':' between pairs are
// allowed. nullopt on anything else.
std::optional<std::vector<std::uint8_t>> from_hex(std::string_view text);

}  // namespace sim
