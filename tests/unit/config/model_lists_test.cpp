#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/device_record.h"
#include "devlib/platform/program_folder.h"
#include "devlib/core/result_code.h"
#include "devlib/config/model_lists.h"

namespace devlib {
namespace {

namespace fs = std::filesystem;

// A throw-away tree root/a/b/ where b/ plays the program folder.
class SettingsTree : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "settings_XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    root_ = templ;
    fs::create_directories(root_ / "a" / "b");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string program_dir() const { return (root_ / "a" / "b").string() + "/"; }
  void write(const fs::path& rel, const std::string& text) const {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  std::string path_of(const fs::path& rel) const { return (root_ / rel).string(); }

  fs::path root_;
};

struct SelectCase {
  const char* label;
  const char* name;             // as the caller passes it
  std::vector<const char*> files;  // created below root before selecting
  const char* expected_path;    // relative to root
  ResultCode expected;
};

TEST_F(SettingsTree, SelectResolvesAndAcceptsOnlyTheTwoNames) {
  const SelectCase cases[] = {
      {"null name gives the default file", nullptr, {"a/b/qolmal.ini"}, "a/b/qolmal.ini", rc::kSuccess},
      {"empty name gives the default file", "", {"a/b/qolmal.ini"}, "a/b/qolmal.ini", rc::kSuccess},
      {"product file", "qolmax.ini", {"a/b/qolmax.ini"}, "a/b/qolmax.ini", rc::kSuccess},
      {"one parent step", "../qolmax.ini", {"a/qolmax.ini"}, "a/qolmax.ini", rc::kSuccess},
      {"two parent steps", "../../qolmal.ini", {"qolmal.ini"}, "qolmal.ini", rc::kSuccess},
      {"missing file", "qolmax.ini", {}, "a/b/qolmax.ini", rc::kSettingsFileRejected},
      {"default missing", nullptr, {}, "a/b/qolmal.ini", rc::kSettingsFileRejected},
      {"capital first letter", "Qolmax.ini", {"a/b/Qolmax.ini"}, "a/b/Qolmax.ini", rc::kSettingsFileRejected},
      {"other name", "other.ini", {"a/b/other.ini"}, "a/b/other.ini", rc::kSettingsFileRejected},
      {"suffix added", "qolmax.ini.bak", {"a/b/qolmax.ini.bak"}, "a/b/qolmax.ini.bak", rc::kSettingsFileRejected},
      {"sub folder", "sub/qolmax.ini", {"a/b/sub/qolmax.ini"}, "a/b/sub/qolmax.ini", rc::kSettingsFileRejected},
      {"parent then sub folder", "../sub/qolmax.ini", {"a/sub/qolmax.ini"}, "a/sub/qolmax.ini",
       rc::kSettingsFileRejected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    for (const char* f : c.files) write(f, "[SUPPORTPRINTER]\nCOUNT=0\n");
    EXPECT_EQ(select_settings_file_in(program_dir(), c.name), c.expected);
    EXPECT_EQ(kvt_lib_settings_path(), path_of(c.expected_path));
    for (const char* f : c.files) fs::remove(root_ / f);
  }
}

TEST_F(SettingsTree, DirectoryOfTheRightNameIsNoFile) {
  fs::create_directories(root_ / "a" / "b" / "qolmax.ini");
  EXPECT_EQ(select_settings_file_in(program_dir(), "qolmax.ini"), rc::kSettingsFileRejected);
}

TEST(SettingsSelect, ResolvesAgainstTheProgramFolder) {
  const ResultCode r = kvt_lib_select_settings_file("qolmax.ini");
  EXPECT_EQ(kvt_lib_settings_path(), program_folder() + "qolmax.ini");
  EXPECT_EQ(r, fs::is_regular_file(program_folder() + "qolmax.ini") ? rc::kSuccess : rc::kSettingsFileRejected);
}

TEST(SettingsSelect, ParentStepsBeyondTheTopStayAtTheRoot) {
  // Steps left over once the folder is used up stay in the name; from the
  // root they lead nowhere else.
  EXPECT_EQ(resolve_settings_path("/p/", "../../../qolmax.ini"), "/../qolmax.ini");
  EXPECT_EQ(fs::weakly_canonical(resolve_settings_path("/p/", "../../../qolmax.ini")), "/qolmax.ini");
  EXPECT_EQ(resolve_settings_path("", "qolmax.ini"), "/qolmax.ini");
}

DeviceRecord record_of(const std::string& model) {
  DeviceRecord r{};
  set_field_text(r.product_name, model);
  return r;
}

struct ModelCase {
  const char* label;
  std::string file;  // contents of qolmax.ini
  std::string model;
  int supported;
  int has_password;
};

const std::string kLong40 = "Varda LP-3200 with a forty char long nam";  // 40 characters
const std::string kLong31 = kLong40.substr(0, 31);

class ModelLists : public SettingsTree, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(ModelLists, AnswerAsTheFileSays) {
  const ModelCase& c = GetParam();
  write("a/b/qolmax.ini", c.file);
  const DeviceRecord rec = record_of(c.model);
  EXPECT_EQ(is_supported_printer(path_of("a/b/qolmax.ini"), rec), c.supported);
  EXPECT_EQ(kvt_lib_model_has_password(path_of("a/b/qolmax.ini"), rec), c.has_password);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelLists,
    ::testing::Values(
        ModelCase{"no sections: all supported, all have a password", "; nothing\n", "Any", 1, 1},
        ModelCase{"empty file", "", "Any", 1, 1},
        ModelCase{"count zero filters everything", "[SUPPORTPRINTER]\nCOUNT=0\nN0=M1\n", "M1", 0, 1},
        ModelCase{"negative count", "[SUPPORTPRINTER]\nCOUNT=-5\nN0=M1\n", "M1", 0, 1},
        ModelCase{"explicit -1 is the missing count", "[SUPPORTPRINTER]\nCOUNT=-1\n", "M1", 1, 1},
        ModelCase{"count not a number", "[SUPPORTPRINTER]\nCOUNT=abc\nN0=M1\n", "M1", 0, 1},
        ModelCase{"second entry matches", "[SUPPORTPRINTER]\nCOUNT=2\nN0=M1\nN1=Varda LP-3200\n", "Varda LP-3200", 1,
                  1},
        ModelCase{"letter case differs", "[SUPPORTPRINTER]\nCOUNT=2\nN0=M1\nN1=Varda LP-3200\n", "varda lp-3200", 0,
                  1},
        ModelCase{"prefix of an entry", "[SUPPORTPRINTER]\nCOUNT=1\nN0=Varda LP-3200\n", "Varda LP-32", 0, 1},
        ModelCase{"entry outside the count", "[SUPPORTPRINTER]\nCOUNT=1\nN0=M1\nN1=M2\n", "M2", 0, 1},
        ModelCase{"missing entry inside the count is skipped", "[SUPPORTPRINTER]\nCOUNT=3\nN2=M3\n", "M3", 1, 1},
        ModelCase{"entry text error never matches", "[SUPPORTPRINTER]\nCOUNT=1\nN0=error\n", "error", 0, 1},
        ModelCase{"names and keys in any case", "[supportprinter]\ncount=1\nn0=M1\n[NotPassword]\nCount=1\nprtname0=M1\n",
                  "M1", 1, 0},
        ModelCase{"first of two equal keys wins", "[SUPPORTPRINTER]\nCOUNT=1\nN0=M1\nN0=M2\n", "M2", 0, 1},
        ModelCase{"zero-padded index is another key", "[SUPPORTPRINTER]\nCOUNT=2\nN01=M2\n", "M2", 0, 1},
        ModelCase{"quoted value and blanks", "[SUPPORTPRINTER]\r\n  COUNT = 1 \r\n N0 = \"M 1\" \r\n", "M 1", 1, 1},
        ModelCase{"huge count stays quick", "[SUPPORTPRINTER]\nCOUNT=2147483647\nN123456=M1\n", "M1", 1, 1},
        ModelCase{"40-character model cannot match", "[SUPPORTPRINTER]\nCOUNT=1\nN0=" + kLong40 + "\n", kLong40, 0, 1},
        ModelCase{"entries are cut to 31 characters", "[SUPPORTPRINTER]\nCOUNT=1\nN0=" + kLong40 + "\n", kLong31, 1,
                  1},
        ModelCase{"not-password list", "[NOTPASSWORD]\nCOUNT=1\nPRTNAME0=Varda LP-3100\n", "Varda LP-3100", 1, 0},
        ModelCase{"not-password list, other model", "[NOTPASSWORD]\nCOUNT=1\nPRTNAME0=Varda LP-3100\n",
                  "Varda LP-3200", 1, 1},
        ModelCase{"not-password count zero", "[NOTPASSWORD]\nCOUNT=0\nPRTNAME0=M1\n", "M1", 1, 1},
        ModelCase{"keys of the other list do not count", "[NOTPASSWORD]\nCOUNT=1\nN0=M1\n[SUPPORTPRINTER]\nCOUNT=1\nPRTNAME0=M1\n",
                  "M1", 0, 1},
        ModelCase{"only the first section of a name counts",
                  "[SUPPORTPRINTER]\nCOUNT=1\nN0=M1\n[X]\n[SUPPORTPRINTER]\nN0=M2\n", "M2", 0, 1}),
    [](const ::testing::TestParamInfo<ModelCase>& param) { return "case" + std::to_string(param.index); });

TEST_F(SettingsTree, MissingFileSupportsEveryModelWithPassword) {
  const DeviceRecord rec = record_of("M1");
  EXPECT_EQ(is_supported_printer(path_of("nothing.ini"), rec), 1);
  EXPECT_EQ(kvt_lib_model_has_password(path_of("nothing.ini"), rec), 1);
}

TEST_F(SettingsTree, BinaryAndVeryLargeFilesAreRead) {
  std::mt19937 gen(7);
  std::string noise(1 << 20, '\0');
  for (char& ch : noise) ch = static_cast<char>(gen());
  // Noise, then a long line without an end, then the sections.
  const std::string lists = "\n[SUPPORTPRINTER]\nCOUNT=1\nN0=M1\n[NOTPASSWORD]\nCOUNT=1\nPRTNAME0=M1\n";
  write("a/b/qolmax.ini", noise + "\n" + std::string(8 << 20, 'x') + lists);
  const std::string path = path_of("a/b/qolmax.ini");
  EXPECT_EQ(is_supported_printer(path, record_of("M1")), 1);
  EXPECT_EQ(is_supported_printer(path, record_of("M2")), 0);
  EXPECT_EQ(kvt_lib_model_has_password(path, record_of("M1")), 0);
}

}  // namespace
}  // namespace devlib
