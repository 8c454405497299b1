#pragma once
// The [string] section of the product information file qolmax.ini (next to
// the program): the version and copy_year texts of the About box. Plain C++.

#include <string>
#include <string_view>

namespace qolmax {

// The default a read answers with when the key is missing; a value that is
// literally this text counts as missing too.
inline constexpr std::string_view kProductStringMissing = "$(QOLMAX_STR_ERR)";
inline constexpr std::size_t kProductStringBufferStep = 512;

// Reads `key` of section [string] of the file at `ini_path` into `result`,
// whole, whatever its length (the read buffer grows in steps of 512 bytes
// while a value fills it). False, with `result` empty, when the key name is
// empty or the key is missing.
bool read_product_string(const std::string& ini_path, std::string_view key, std::string& result);

}  // namespace qolmax
