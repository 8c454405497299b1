#pragma once
// Reads INI values the way private-profile reads answer: section and key
// names compare without regard to case, the first match wins, a missing file,
// section or key gives the default, and the value is cut to the buffer size.
// The file is read afresh at every call; nothing is cached.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devlib {

// The raw value (trimmed, one pair of enclosing quotes removed), or nullopt.
std::optional<std::string> ini_lookup(const std::string& path, std::string_view section, std::string_view key);

// The value cut to buffer_size - 1 characters, or the default (also cut).
std::string ini_read_string(const std::string& path, std::string_view section, std::string_view key,
                            std::string_view default_value, std::size_t buffer_size);

// Leading optional sign and decimal digits; no digits gives 0; missing gives the default.
int ini_read_int(const std::string& path, std::string_view section, std::string_view key, int default_value);

// One `key=value` line of a section, trimmed and unquoted as ini_lookup gives it.
struct IniEntry {
  std::string key;
  std::string value;
};

// Every entry of the first section with that name, in file order (duplicate
// keys included; the first of them is the one a lookup answers), or nullopt
// when the file or the section is missing. Lets a caller that needs many keys
// of one section read the file once instead of once per key.
std::optional<std::vector<IniEntry>> ini_read_section(const std::string& path, std::string_view section);

// The same over any stream (the file functions above use these).
std::optional<std::string> ini_lookup_in(std::istream& in, std::string_view section, std::string_view key);
std::optional<std::vector<IniEntry>> ini_read_section_in(std::istream& in, std::string_view section);

// The integer conversion of ini_read_int, for values already read.
int ini_parse_int(std::string_view text);

// Compares key or section names the way the reader does.
bool ini_name_equal(std::string_view a, std::string_view b);

}  // namespace devlib
