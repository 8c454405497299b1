// A malformed COUNT in the model lists is still read as before, and named in
// one warning with its file, section and key.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/config/settings_file_warnings.h"

namespace devlib {
namespace {

TEST(SettingsFileWarnings, NameTheFileSectionAndKeyOfEachMalformedCount) {
  char pattern[] = "/tmp/settings_warnings_XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string path = std::string(pattern) + "/qolmax.ini";
  const struct {
    const char* file;
    std::vector<std::string> warnings;
  } cases[] = {
      {"[SUPPORTPRINTER]\nCOUNT=2\nN0=A\nN1=B\n[NOTPASSWORD]\nCOUNT=0\n", {}},
      {"[SUPPORTPRINTER]\nCOUNT=-5\n",
       {path + ": [SUPPORTPRINTER] COUNT=-5 is not a whole number of entries; it is read as -5"}},
      {"[SUPPORTPRINTER]\nCOUNT=2\n[NOTPASSWORD]\nCOUNT=3x\n",
       {path + ": [NOTPASSWORD] COUNT=3x is not a whole number of entries; it is read as 3"}},
      {"[SUPPORTPRINTER]\nCOUNT=\n[NOTPASSWORD]\nCOUNT=abc\n",
       {path + ": [SUPPORTPRINTER] COUNT= is not a whole number of entries; it is read as 0",
        path + ": [NOTPASSWORD] COUNT=abc is not a whole number of entries; it is read as 0"}},
      {"[OTHER]\nCOUNT=-1\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ofstream(path) << c.file;
    std::vector<std::string> texts;
    for (const SettingsFileWarning& w : settings_file_warnings(path)) texts.push_back(w.text());
    EXPECT_EQ(texts, c.warnings);
  }
  EXPECT_TRUE(settings_file_warnings(std::string(pattern) + "/missing.ini").empty());
  std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace devlib
