#pragma once
// A small long-option parser: "--name value", "--name=value" and value-less
// flags. Every command accepts --help (and -h); positional words are errors.

#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qolmax::cli {

struct OptionSpec {
  std::string name;        // without the leading "--"
  std::string value_name;  // empty for a flag that takes no value
  std::string help;
  bool repeatable = false;  // may be given more than once; values() has them all
};

class ParsedOptions {
 public:
  bool has(std::string_view name) const { return values_.find(std::string(name)) != values_.end(); }
  // The value given, or nullopt when the option was not given (flags: "").
  std::optional<std::string> value(std::string_view name) const;
  // Every value given, in the order given (a repeatable option).
  std::vector<std::string> values(std::string_view name) const;
  void set(const std::string& name, std::string value) { values_[name].push_back(std::move(value)); }

 private:
  std::map<std::string, std::vector<std::string>> values_;
};

struct ParseOutcome {
  ParsedOptions options;
  bool help = false;  // --help was given; nothing else was checked
  std::string error;  // non-empty: a message for the user
};

ParseOutcome parse_options(std::span<const OptionSpec> specs, std::span<const std::string_view> args);

// "  --reply-wait S   seconds to wait ..." lines for a command's help.
void print_option_help(std::ostream& out, std::span<const OptionSpec> specs);

// A value as a message quotes it back: in single quotes, with control
// characters and bytes that are not UTF-8 written as \xNN, so that a value
// can never send a terminal an escape sequence.
std::string shown_value(std::string_view value);

// Whole unsigned number within [low, high], or nullopt.
std::optional<unsigned long> parse_unsigned(std::string_view text, unsigned long low, unsigned long high);

}  // namespace qolmax::cli
