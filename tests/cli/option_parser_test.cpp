// The option parser: values in both spellings, flags, and every user error
// with a message that names the culprit.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/option_parser.h"

namespace qolmax::cli {
namespace {

// An empty second member makes an option a flag that takes no value; otherwise it is the
// placeholder shown in help and in the "needs a value (V)" message.
const std::vector<OptionSpec> kSpecs{
    {"version", "V", "version"},
    {"reply-wait", "S", "wait"},
    {"json", "", "json"},
};

struct ParseCase {
  std::vector<std::string_view> args;
  std::string error_part;  // empty: must parse
  bool help;
  std::vector<std::pair<std::string, std::string>> values;
};

TEST(OptionParser, Table) {
  // "--reply-wait=" gives an empty value and parses, while "--version" with nothing after it is an
  // error. There are no short options besides -h, and "--" does not end the options: both "-v" and
  // "--" count as stray arguments.
  const std::vector<ParseCase> cases{
      {{}, "", false, {}},
      {{"--version", "1.0"}, "", false, {{"version", "1.0"}}},
      {{"--version=1.1", "--json"}, "", false, {{"version", "1.1"}, {"json", ""}}},
      {{"--reply-wait=", "--json"}, "", false, {{"reply-wait", ""}, {"json", ""}}},
      {{"--json", "--reply-wait", "5"}, "", false, {{"reply-wait", "5"}, {"json", ""}}},
      {{"--help"}, "", true, {}},
      {{"--bogus", "-h"}, "", true, {}},  // help works whatever else is wrong
      {{"--bogus"}, "unknown option '--bogus'", false, {}},
      {{"--version"}, "'--version' needs a value (V)", false, {}},
      {{"--json=yes"}, "'--json' takes no value", false, {}},
      {{"--json", "--json"}, "given more than once", false, {}},
      {{"stray"}, "unexpected argument 'stray'", false, {}},
      {{"-v"}, "unexpected argument '-v'", false, {}},
      {{"--"}, "unexpected argument '--'", false, {}},
  };
  for (const ParseCase& c : cases) {
    std::string line;
    for (auto a : c.args) line += std::string(a) + " ";
    const ParseOutcome got = parse_options(kSpecs, c.args);
    EXPECT_EQ(got.help, c.help) << line;
    // Compared exactly, because searching for an empty part would succeed on any error text.
    if (c.error_part.empty()) {
      EXPECT_EQ(got.error, "") << line;
    } else {
      EXPECT_NE(got.error.find(c.error_part), std::string::npos) << line << "-> " << got.error;
    }
    for (const auto& [name, value] : c.values) {
      EXPECT_EQ(got.options.value(name), value) << line << name;
    }
    // Presence is checked in both directions: an option in the row must be there and one left out
    // must not. Comparing values is not enough, since a flag such as --json has an empty value
    // even when given. Rows for help or an error say nothing about the options, so they are
    // skipped.
    if (c.error_part.empty() && !c.help) {
      for (const OptionSpec& s : kSpecs) {
        const bool expected = std::any_of(c.values.begin(), c.values.end(),
                                          [&](const auto& v) { return v.first == s.name; });
        EXPECT_EQ(got.options.has(s.name), expected) << line << s.name;
      }
    }
  }
}

// A repeatable option keeps every value in order; the others still refuse
// a second one.
TEST(OptionParser, RepeatableOptionKeepsEveryValue) {
  // The fourth member marks the option as repeatable; json leaves it at its default and so may be
  // given once.
  const std::vector<OptionSpec> specs{{"address", "A", "address", true}, {"json", "", "json"}};
  const std::vector<std::string_view> args{"--address", "198.18.1.1", "--json", "--address=198.18.2.0/24"};
  const ParseOutcome got = parse_options(specs, args);
  ASSERT_EQ(got.error, "");
  // The two addresses use different spellings and have a flag between them, yet keep their order.
  // value() returns the first of them, and values() is empty for a name that was not given.
  EXPECT_EQ(got.options.values("address"), (std::vector<std::string>{"198.18.1.1", "198.18.2.0/24"}));
  EXPECT_EQ(got.options.value("address"), "198.18.1.1");
  EXPECT_TRUE(got.options.values("other").empty());
  const std::vector<std::string_view> twice{"--json", "--json"};
  EXPECT_NE(parse_options(specs, twice).error.find("given more than once"), std::string::npos);
}

TEST(OptionParser, UnsignedRange) {
  struct Case {
    std::string_view text;
    std::optional<unsigned long> expected;
  };
  // Both bounds are inclusive, so 65535 passes and 65536 does not. The whole text must be digits,
  // which rules out a sign, a leading space or a trailing letter. The long row of nines exceeds
  // even a 64-bit unsigned long and must be refused, not wrapped or clamped.
  for (const Case c : {Case{"0", 0}, Case{"3", 3}, Case{"65535", 65535}, Case{"65536", std::nullopt},
                       Case{"-1", std::nullopt}, Case{"", std::nullopt}, Case{"3s", std::nullopt},
                       Case{" 3", std::nullopt}, Case{"99999999999999999999999", std::nullopt}}) {
    EXPECT_EQ(parse_unsigned(c.text, 0, 65535), c.expected) << c.text;
  }
  // A well-formed number below the minimum gives nullopt too, so the caller cannot tell it from
  // bad text.
  EXPECT_EQ(parse_unsigned("0", 1, 5), std::nullopt);
}

TEST(OptionParser, HelpListsEveryOption) {
  std::ostringstream out;
  print_option_help(out, kSpecs);
  // --help is not among kSpecs, so print_option_help() has to add that line itself.
  for (const char* part : {"--version V", "--reply-wait S", "--json", "--help"}) {
    EXPECT_NE(out.str().find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace qolmax::cli
