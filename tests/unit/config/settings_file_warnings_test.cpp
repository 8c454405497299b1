// A malformed value of the settings files is still read as before, and named
// in one warning with its file, section and key; the library's secrets are
// named without their values.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/config/library_config.h"
#include "devlib/config/settings_file_warnings.h"

namespace devlib {
namespace {

class SettingsFileWarnings : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/settings_warnings_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = folder_ + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  static std::vector<std::string> texts(const std::vector<SettingsFileWarning>& warnings) {
    std::vector<std::string> out;
    for (const SettingsFileWarning& w : warnings) out.push_back(w.text());
    return out;
  }
  std::string folder_;
};

TEST_F(SettingsFileWarnings, NameTheFileSectionAndKeyOfEachMalformedModelListValue) {
  const std::string path = folder_ + "/qolmax.ini";
  const std::string long_name(32, 'M');
  const std::string longest_name(31, 'M');
  const struct {
    std::string file;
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
      // Entries: only what the lists compare counts, the first key of each
      // index below COUNT.
      {"[SUPPORTPRINTER]\nCOUNT=2\nN0=" + longest_name + "\nN1=" + long_name + "\n",
       {path + ": [SUPPORTPRINTER] N1=" + long_name +
        " is longer than 31 bytes; only its first 31 are compared with a printer's model"}},
      {"[NOTPASSWORD]\nCOUNT=1\nPRTNAME0=" + long_name + "\n",
       {path + ": [NOTPASSWORD] PRTNAME0=" + long_name +
        " is longer than 31 bytes; only its first 31 are compared with a printer's model"}},
      {"[SUPPORTPRINTER]\nCOUNT=1\nN0=A\nN0=" + long_name + "\nN1=" + long_name + "\nN01=" + long_name + "\n", {}},
      {"[SUPPORTPRINTER]\nN0=" + long_name + "\n", {}},
      {"[SUPPORTPRINTER]\nCOUNT=1x\nN0=" + long_name + "\n",
       {path + ": [SUPPORTPRINTER] COUNT=1x is not a whole number of entries; it is read as 1",
        path + ": [SUPPORTPRINTER] N0=" + long_name +
            " is longer than 31 bytes; only its first 31 are compared with a printer's model"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    write("qolmax.ini", c.file);
    EXPECT_EQ(texts(settings_file_warnings(path)), c.warnings);
  }
  EXPECT_TRUE(settings_file_warnings(folder_ + "/missing.ini").empty());
}

// Each row: the [LIBRARY] section, the warnings, and the configuration the
// library still loads from it (the defaults for every unusable value).
TEST_F(SettingsFileWarnings, NameAnUnusableLibraryValueWithoutShowingIt) {
  const std::string path = folder_ + "/qolmal.ini";
  const LibraryConfig defaults;
  const std::string long_community(65, 'c');
  const std::string longest_community(64, 'c');
  const std::string empty_read = path + ": [LIBRARY] ReadCommunity is empty; the printers' default community is used";
  const std::string long_write =
      path + ": [LIBRARY] WriteCommunity is longer than 64 bytes; the printers' default community is used";
  const std::string bad_scramble = path +
                                   ": [LIBRARY] PasswordScramble is not one byte (0 to 255, or 0x00 to 0xFF); the "
                                   "printers' default constant is used";
  const struct {
    std::string file;
    std::vector<std::string> warnings;
    LibraryConfig loaded;
  } cases[] = {
      {"[LIBRARY]\nReadCommunity=site_r\nWriteCommunity=site_w\nPasswordScramble=0x21\n", {}, {"site_r", "site_w", 0x21}},
      {"[LIBRARY]\nPasswordScramble=255\nWriteCommunity=" + longest_community + "\n",
       {},
       {defaults.read_community, longest_community, 255}},
      {"[OTHER]\nReadCommunity=\n", {}, defaults},
      {"[LIBRARY]\nReadCommunity=\n", {empty_read}, defaults},
      {"[LIBRARY]\nReadCommunity=\"\"\n", {empty_read}, defaults},
      {"[LIBRARY]\nWriteCommunity=" + long_community + "\n", {long_write}, defaults},
      {"[LIBRARY]\nPasswordScramble=256\n", {bad_scramble}, defaults},
      {"[LIBRARY]\nPasswordScramble=0x5G\n", {bad_scramble}, defaults},
      {"[LIBRARY]\nPasswordScramble=-1\n", {bad_scramble}, defaults},
      {"[LIBRARY]\nPasswordScramble=\n", {bad_scramble}, defaults},
      {"[LIBRARY]\nReadCommunity=\nWriteCommunity=" + long_community + "\nPasswordScramble=x\n",
       {empty_read, long_write, bad_scramble},
       defaults},
      // The first of two keys is the one read.
      {"[LIBRARY]\nPasswordScramble=7\nPasswordScramble=x\n", {}, {defaults.read_community, defaults.write_community, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    write("qolmal.ini", c.file);
    const auto warnings = library_config_warnings(path);
    EXPECT_EQ(texts(warnings), c.warnings);
    for (const SettingsFileWarning& w : warnings) {
      EXPECT_TRUE(w.secret);
      EXPECT_EQ(w.where(), path + ": [LIBRARY] " + w.key);
    }
    const LibraryConfig loaded = load_library_config(path);
    EXPECT_EQ(loaded.read_community, c.loaded.read_community);
    EXPECT_EQ(loaded.write_community, c.loaded.write_community);
    EXPECT_EQ(loaded.password_scramble, c.loaded.password_scramble);
  }
  EXPECT_TRUE(library_config_warnings(folder_ + "/missing.ini").empty());
}

}  // namespace
}  // namespace devlib
