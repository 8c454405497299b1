/*
 * Answers INI lookups with one forward pass over a stream. scan_section finds the first matching
 * section and hands each trimmed key and unquoted value to a callback: the lookup stops at the
 * first matching key, the section read collects them all. The path versions open the file and
 * delegate to the stream versions, and the string and integer readers add defaults, cutting and
 * conversion. A stream is read from its current position and is not rewound.
 */
#include "devlib/platform/ini_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>

namespace devlib {
namespace {

std::string_view trim(std::string_view s) {
  const auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Lines longer than this are read in pieces; keeps a huge or binary file from
// growing one line without bound.
constexpr std::size_t kMaxLine = 64 * 1024;

bool read_line(std::istream& in, std::string& line) {
  line.clear();
  char c = 0;
  bool any = false;
  while (in.get(c)) {
    any = true;
    if (c == '\n') break;
    // Characters past kMaxLine are still consumed up to the newline but not stored, so the tail of
    // an overlong line never turns up as a line of its own.
    if (line.size() < kMaxLine) line.push_back(c);
  }
  // True for an empty line and for a last line without a newline; false only when nothing was left
  // to read.
  return any;
}

std::string_view unquote(std::string_view value) {
  // The size test keeps a lone quote from counting as both ends. Trimming comes before this, so
  // blanks inside the quotes survive: "' a '" yields a with its blanks.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// Walks the lines of the first section named `section` and hands each
// key/value line to `on_entry`, which returns false to stop early. Returns
// whether that section exists.
template <typename OnEntry>
bool scan_section(std::istream& in, std::string_view section, OnEntry on_entry) {
  std::string line;
  bool in_section = false;
  bool seen_section = false;
  while (read_line(in, line)) {
    std::string_view s = trim(line);
    // A semicolon starts a comment only at the start of a line; in "a=1 ; x" the value is "1 ; x".
    if (s.empty() || s.front() == ';') continue;
    if (s.front() == '[') {
      const auto close = s.find(']');
      // The opening bracket is at position 0, so "[net]" has close 4 and a name of 3 characters.
      // Without a closing bracket the rest of the line is the name.
      const std::string_view name = trim(s.substr(1, close == std::string_view::npos ? s.size() - 1 : close - 1));
      // The next header of whatever name ends the scan, so a second section with the same name is
      // not merged into the first.
      if (seen_section && in_section) return true;  // only the first matching section counts
      in_section = ini_name_equal(name, section);
      seen_section = seen_section || in_section;
      continue;
    }
    if (!in_section) continue;
    const auto eq = s.find('=');
    if (eq == std::string_view::npos) continue;
    // Split at the first equals sign: "a=b=c" gives key "a" and value "b=c".
    if (!on_entry(trim(s.substr(0, eq)), unquote(trim(s.substr(eq + 1))))) return true;
  }
  return seen_section;
}

}  // namespace

bool ini_name_equal(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, which a plain char above 127
           // can be, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::string> ini_lookup_in(std::istream& in, std::string_view section, std::string_view key) {
  std::optional<std::string> found;
  scan_section(in, section, [&](std::string_view k, std::string_view v) {
    if (!ini_name_equal(k, key)) return true;
    // The views point into the line buffer of scan_section, which the next line overwrites, so the
    // value is copied here.
    found = std::string(v);
    return false;
  });
  return found;
}

std::optional<std::vector<IniEntry>> ini_read_section_in(std::istream& in, std::string_view section) {
  std::vector<IniEntry> entries;
  const bool exists = scan_section(in, section, [&](std::string_view k, std::string_view v) {
    entries.push_back({std::string(k), std::string(v)});
    return true;
  });
  if (!exists) return std::nullopt;
  return entries;
}

std::optional<std::string> ini_lookup(const std::string& path, std::string_view section, std::string_view key) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return ini_lookup_in(in, section, key);
}

std::optional<std::vector<IniEntry>> ini_read_section(const std::string& path, std::string_view section) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return ini_read_section_in(in, section);
}

std::string ini_read_string(const std::string& path, std::string_view section, std::string_view key,
                            std::string_view default_value, std::size_t buffer_size) {
  std::string value = ini_lookup(path, section, key).value_or(std::string(default_value));
  // Must come before the cut, because buffer_size - 1 would wrap around for 0. The size counts a
  // terminating NUL: with 4, "hello" becomes "hel".
  if (buffer_size == 0) return {};
  if (value.size() > buffer_size - 1) value.resize(buffer_size - 1);
  return value;
}

int ini_parse_int(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  long long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    // Stopping at INT_MAX + 1, the magnitude of INT_MIN, keeps long digit runs from overflowing
    // and still lets "-2147483648" come out exactly; "99999999999" ends as 2147483647.
    n = std::min<long long>(n * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) n = -n;
  return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

int ini_read_int(const std::string& path, std::string_view section, std::string_view key, int default_value) {
  const auto value = ini_lookup(path, section, key);
  if (!value) return default_value;
  return ini_parse_int(*value);
}

}  // namespace devlib
