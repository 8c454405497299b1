/*
 * Turns a command's argument words into named values, checked against the OptionSpec list that
 * also produces its help text. parse_options() goes left to right and stops at the first mistake,
 * leaving the options read so far in the outcome, so a caller has to look at help and error before
 * using them. Two helpers serve the commands afterwards: one quotes a value for a message, the
 * other reads a bounded number.
 */
#include "cli/option_parser.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iomanip>

#include "ops/utf8_text.h"

namespace qolmax::cli {
namespace {

// The pointer returned points into the caller's specs and lasts no longer than they do.
const OptionSpec* find_spec(std::span<const OptionSpec> specs, std::string_view name) {
  const auto it = std::find_if(specs.begin(), specs.end(), [name](const OptionSpec& s) { return s.name == name; });
  return it == specs.end() ? nullptr : &*it;
}

bool is_help(std::string_view arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

std::optional<std::string> ParsedOptions::value(std::string_view name) const {
  const auto it = values_.find(std::string(name));
  if (it == values_.end()) return std::nullopt;
  // front() has an element to return because set() is what creates an entry, and it pushes a value
  // in the same step.
  return it->second.front();
}

std::vector<std::string> ParsedOptions::values(std::string_view name) const {
  const auto it = values_.find(std::string(name));
  return it == values_.end() ? std::vector<std::string>{} : it->second;
}

ParseOutcome parse_options(std::span<const OptionSpec> specs, std::span<const std::string_view> args) {
  ParseOutcome outcome;
  // Help wins over any other mistake on the line, so it always works.
  if (std::any_of(args.begin(), args.end(), is_help)) {
    outcome.help = true;
    return outcome;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // The size test also turns away a bare "--", so that word does not end the options as it does
    // in many other tools.
    if (arg.size() < 3 || arg.substr(0, 2) != "--") {
      outcome.error = "unexpected argument '" + std::string(arg) + "'";
      return outcome;
    }
    std::string_view name = arg.substr(2);
    std::optional<std::string_view> inline_value;
    // The split is at the first '=', so "--name=a=b" gives the value "a=b", and "--name=" gives an
    // empty value without taking the next word.
    if (const auto eq = name.find('='); eq != std::string_view::npos) {
      inline_value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const OptionSpec* spec = find_spec(specs, name);
    if (spec == nullptr) {
      outcome.error = "unknown option '--" + std::string(name) + "'";
      return outcome;
    }
    if (outcome.options.has(name) && !spec->repeatable) {
      outcome.error = "option '--" + std::string(name) + "' given more than once";
      return outcome;
    }
    if (spec->value_name.empty()) {
      if (inline_value) {
        outcome.error = "option '--" + std::string(name) + "' takes no value";
        return outcome;
      }
      outcome.options.set(spec->name, "");
      continue;
    }
    if (inline_value) {
      outcome.options.set(spec->name, std::string(*inline_value));
      continue;
    }
    if (i + 1 >= args.size()) {
      outcome.error = "option '--" + std::string(name) + "' needs a value (" + spec->value_name + ")";
      return outcome;
    }
    // The next word is taken whatever it looks like, even if it starts with "--", and ++i keeps
    // the loop from reading it again as an option. A "--help" in that place was already caught
    // above.
    outcome.options.set(spec->name, std::string(args[++i]));
  }
  return outcome;
}

void print_option_help(std::ostream& out, std::span<const OptionSpec> specs) {
  std::vector<std::string> heads;
  std::size_t width = 0;
  for (const OptionSpec& s : specs) {
    heads.push_back("--" + s.name + (s.value_name.empty() ? "" : " " + s.value_name));
    width = std::max(width, heads.back().size());
  }
  // heads now has one element more than specs, so the loop below runs to specs.size() and the last
  // head is printed separately.
  heads.emplace_back("--help");
  width = std::max(width, heads.back().size());
  for (std::size_t i = 0; i < specs.size(); ++i) {
    out << "  " << std::left << std::setw(static_cast<int>(width)) << heads[i] << "  " << specs[i].help << '\n';
  }
  out << "  " << std::left << std::setw(static_cast<int>(width)) << heads.back() << "  show this help\n";
}

std::string shown_value(std::string_view value) {
  std::string out = "'";
  for (std::size_t i = 0; i < value.size();) {
    const auto c = static_cast<unsigned char>(value[i]);
    const std::size_t length = ops::utf8_sequence_length(value, i);
    // U+0080..U+009F are control characters too (C2 80..C2 9F).
    const bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && length == 2 && static_cast<unsigned char>(value[i + 1]) < 0xA0);
    // One byte is escaped at a time, so reading resumes at the very next byte after a bad one. The
    // pair C2 85 comes out as \xc2 and then, since 85 alone starts no sequence, \x85.
    if (length == 0 || control) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out += escaped;
      ++i;
      continue;
    }
    out.append(value.substr(i, length));
    i += length;
  }
  return out + "'";
}

std::optional<unsigned long> parse_unsigned(std::string_view text, unsigned long low, unsigned long high) {
  unsigned long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars takes no leading blank or sign and reports overflow through ec; ptr != end refuses
  // trailing text such as "12x". With limits 0 and 600, "600" passes and "601" does not.
  if (text.empty() || ec != std::errc{} || ptr != end || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace qolmax::cli
