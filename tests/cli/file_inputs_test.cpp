// Files named on the command line: --from and --password-file read only a
// regular file of a bounded size, and say why anything else is refused; the
// records file's shape and nesting are checked before a printer is looked up.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "cli/device_lookup.h"
#include "cli/exit_status.h"
#include "cli/password_input.h"
#include "cli/record_json.h"

namespace qolmax::cli {
namespace {

class FileInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/cli_file_inputs_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Binary mode keeps line ends such as "\r\n" byte for byte. The unnamed stream is closed at the
  // end of its statement, so the file is complete when its path is returned.
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string dir_;
};

const devlib::MacAddress kMac{0x02, 0x80, 0x92, 0x10, 0x00, 0x01};

TEST_F(FileInputs, FromReadsRecordsAndRefusesEverythingElseAsUsage) {
  // The brackets balance and the text is valid JSON, so only its depth, 10000 against a limit of
  // 32, can be what is refused.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  const struct {
    const char* what;
    std::string path;
    int status;
    const char* says;
  } cases[] = {
      {"a search's JSON", file("ok.json", R"({"result":1,"devices":[{"mac_address":"02:80:92:10:00:01"}]})"), kExitOk,
       ""},
      {"another printer only", file("other.json", R"([{"mac_address":"02:80:92:10:00:09"}])"), kExitFailure,
       "no printer with MAC"},
      {"nested 10000 deep", file("deep.json", deep), kExitUsage, "nested more than 32"},
      {"a list of numbers", file("numbers.json", "[1,2,3]"), kExitUsage, "no printer records in"},
      {"devices not a list", file("five.json", R"({"devices":5})"), kExitUsage, "no printer records in"},
      {"not JSON", file("text.json", "devices"), kExitUsage, "not a JSON document"},
      {"a device", "/dev/zero", kExitUsage, "not a regular file"},
      {"a directory", dir_, kExitUsage, "is a directory"},
      {"missing", dir_ + "/missing.json", kExitUsage, "No such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LookupSettings settings;
    settings.from_file = c.path;
    std::ostringstream err;
    // Starts at -1 so that a failed lookup which leaves the status unset does not pass as one of
    // the expected values.
    int status = -1;
    int searches = 0;
    // Stands in for the network search and only counts its calls. With from_file set it must not
    // be used, not even when the file holds no matching printer.
    const DeviceSearch search = [&searches](const LookupSettings&, std::vector<devlib::DeviceRecord>&,
                                            devlib::SearchTally*, const devlib::HeardReport&) {
      ++searches;
      return devlib::rc::kSuccess;
    };
    const auto found = lookup_device(settings, kMac, search, err, status);
    // The record itself signals success, so the status is compared only when none came back.
    EXPECT_EQ(found.has_value(), c.status == kExitOk) << err.str();
    if (!found) {
      EXPECT_EQ(status, c.status) << err.str();
    }
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_EQ(searches, 0);
  }
}

TEST_F(FileInputs, PasswordFileIsTheFirstLineOfASmallRegularFile) {
  // The limit counts the line end too: 63 digits and a newline make 64 bytes and are accepted, 65
  // bytes are refused. Only the line end is stripped, "\r\n" included, and an empty file yields an
  // empty password, not an error.
  const struct {
    const char* what;
    std::string path;
    bool read;
    std::string expected;  // the password, or a word of the error
  } cases[] = {
      {"one line", file("pw", "1234567\nsecond line\n"), true, "1234567"},
      {"Windows line end", file("pw-crlf", "7654321\r\n"), true, "7654321"},
      {"empty file: the empty password", file("pw-empty", ""), true, ""},
      {"64 bytes", file("pw-64", std::string(63, '1') + "\n"), true, std::string(63, '1')},
      {"65 bytes", file("pw-65", std::string(65, '1')), false, "too long"},
      {"a directory", dir_, false, "is a directory"},
      {"a device", "/dev/zero", false, "not a regular file"},
      {"missing", dir_ + "/none", false, "No such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // This stream is empty, so a password that comes back can only have been read from the file.
    std::istringstream in;
    std::ostringstream prompts;
    SecretSource source(in, false, prompts);
    std::string error;
    const auto secret = source.read(c.path, "Password: ", error);
    // An ASSERT, because the secret is dereferenced below; a mismatch ends the test and leaves the
    // later cases unchecked.
    ASSERT_EQ(secret.has_value(), c.read) << error;
    if (c.read) {
      EXPECT_EQ(*secret, c.expected);
    } else {
      EXPECT_NE(error.find(c.expected), std::string::npos) << error;
      // The message must also name the path, so the user can tell which file was refused.
      EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace qolmax::cli
