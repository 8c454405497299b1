#include "sim/json_line_map.h"

#include <cstddef>

namespace sim {

std::string pointer_token(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out.push_back(c);
  }
  return out;
}

int line_at(std::string_view text, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

namespace {

// A recursive walk that records the line of every value. It trusts that the
// text is valid JSON, but never reads past its end whatever it holds.
class Walker {
 public:
  Walker(std::string_view text, std::unordered_map<std::string, int>& lines)
      : text_(text), lines_(lines) {}

  void value(const std::string& pointer, int depth) {
    skip_space();
    if (pos_ >= text_.size() || depth > kMaxDepth) return;
    lines_.emplace(pointer, line_);
    const char c = text_[pos_];
    if (c == '{')
      object(pointer, depth);
    else if (c == '[')
      array(pointer, depth);
    else if (c == '"')
      string();
    else
      scalar();
  }

 private:
  static constexpr int kMaxDepth = 512;

  void skip_space() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n')
        ++line_;
      else if (c != ' ' && c != '\t' && c != '\r')
        return;
      ++pos_;
    }
  }

  // Returns the raw (still escaped) key text; good enough for the plain
  // keys a fleet file uses, and escapes only ever make a pointer not match.
  std::string string() {
    std::string out;
    ++pos_;  // opening quote
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
        out.push_back(text_[pos_ + 1]);
        pos_ += 2;
        continue;
      }
      out.push_back(text_[pos_]);
      ++pos_;
    }
    if (pos_ < text_.size()) ++pos_;  // closing quote
    return out;
  }

  void scalar() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\t' || c == '\r') return;
      ++pos_;
    }
  }

  void object(const std::string& pointer, int depth) {
    ++pos_;
    while (true) {
      skip_space();
      if (pos_ >= text_.size()) return;
      if (text_[pos_] == '}') {
        ++pos_;
        return;
      }
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (text_[pos_] != '"') return;
      const int key_line = line_;
      const std::string member = pointer + "/" + pointer_token(string());
      skip_space();
      if (pos_ >= text_.size() || text_[pos_] != ':') return;
      ++pos_;
      // The key's line wins: "key": on one line and the value below it
      // is reported where the key is.
      lines_.emplace(member, key_line);
      value(member, depth + 1);
    }
  }

  void array(const std::string& pointer, int depth) {
    ++pos_;
    std::size_t index = 0;
    while (true) {
      skip_space();
      if (pos_ >= text_.size()) return;
      if (text_[pos_] == ']') {
        ++pos_;
        return;
      }
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      const std::size_t before = pos_;
      value(pointer + "/" + std::to_string(index++), depth + 1);
      if (pos_ == before) return;  // no progress: not JSON after all
    }
  }

  std::string_view text_;
  std::unordered_map<std::string, int>& lines_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

JsonLineMap JsonLineMap::build(std::string_view text) {
  JsonLineMap map;
  Walker(text, map.lines_).value("", 0);
  return map;
}

int JsonLineMap::line_of(const std::string& pointer) const {
  std::string p = pointer;
  while (true) {
    auto it = lines_.find(p);
    if (it != lines_.end()) return it->second;
    if (p.empty()) return 1;
    const auto slash = p.rfind('/');
    p.erase(slash == std::string::npos ? 0 : slash);
  }
}

}  // namespace sim
