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

}  // namespace
