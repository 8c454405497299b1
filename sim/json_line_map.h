#pragma once
// Lines of the values in a JSON text, by JSON pointer. The JSON library
// reports where a syntax error is but not where a well-formed value sits, and
// a fleet error is only useful with the line of the value it is about.

#include <string>
#include <string_view>
#include <unordered_map>

namespace sim {

class JsonLineMap {
 public:
  // `text` must already be valid JSON; malformed input gives a partial map.
  static JsonLineMap build(std::string_view text);

  // 1-based line of the value at `pointer` ("" is the root, "/printers/0/mac"
  // a member); an unknown pointer gives the line of its nearest known parent.
  int line_of(const std::string& pointer) const;

 private:
  std::unordered_map<std::string, int> lines_;
};

// One reference token of a JSON pointer, escaped ('~' and '/').
std::string pointer_token(std::string_view key);

// 1-based line of byte offset `offset` in `text`.
int line_at(std::string_view text, std::size_t offset);

}  // namespace sim
