#pragma once
// Reads INI values the way private-profile reads answer: section and key
// names compare without regard to case, the first match wins, a missing file,
// section or key gives the default, and the value is cut to the buffer size.
// The file is read afresh at every call; nothing is cached.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace devlib {

// The raw value (trimmed, one pair of enclosing quotes removed), or nullopt.
std::optional<std::string> ini_lookup(const std::string& path, std::string_view section, std::string_view key);

// The value cut to buffer_size - 1 characters, or the default (also cut).
std::string ini_read_string(const std::string& path, std::string_view section, std::string_view key,
                            std::string_view default_value, std::size_t buffer_size);

// Leading optional sign and decimal digits; no digits gives 0; missing gives the default.
int ini_read_int(const std::string& path, std::string_view section, std::string_view key, int default_value);

}  // namespace devlib
