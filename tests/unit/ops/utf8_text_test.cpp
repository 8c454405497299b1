// Typed texts cut to a field's width in bytes never end in half a character.

#include <gtest/gtest.h>

#include <string>

#include "ops/utf8_text.h"

namespace {

struct CutCase {
  std::string text;
  std::size_t limit;
  std::string kept;
};

TEST(Utf8Prefix, CutsAtAWholeCharacter) {
  const std::string a_umlaut = "\xc3\xa4";         // 2 bytes
  const std::string euro = "\xe2\x82\xac";         // 3 bytes
  const std::string emoji = "\xf0\x9f\x96\xa8";    // 4 bytes
  const CutCase cases[] = {
      {"short", 32, "short"},
      {"", 3, ""},
      {"abcdef", 3, "abc"},
      {"ab" + a_umlaut, 3, "ab"},
      {"ab" + a_umlaut, 4, "ab" + a_umlaut},
      {euro + euro, 5, euro},
      {emoji, 3, ""},
      {"x" + emoji + "y", 5, "x" + emoji},
      // Bytes that are not UTF-8 are cut where they stand.
      {"\xff\xfe\xfd", 2, "\xff\xfe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ops::utf8_prefix(c.text, c.limit), c.kept) << c.text << " / " << c.limit;
  }
}

TEST(Utf8Valid, KeepsCharactersAndReplacesEveryStrayByte) {
  const std::string r = "\xef\xbf\xbd";  // U+FFFD
  const std::pair<std::string, std::string> cases[] = {
      {"Büro 会議室 \xf0\x9f\x96\xa8", "Büro 会議室 \xf0\x9f\x96\xa8"},
      {"", ""},
      {"a\xff" "b", "a" + r + "b"},
      {"\xc3", r},                            // cut short
      {"\xc0\xaf", r + r},                    // overlong '/'
      {"\xed\xa0\x80", r + r + r},            // a surrogate
      {"\xf4\x90\x80\x80", r + r + r + r},    // past U+10FFFF
      {"\x82\xa0\x82\xa2", r + r + r + r},    // Shift JIS
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(ops::utf8_valid(text), valid) << text;
}

}  // namespace
