// Reading a named file with a size limit: only regular files, never more
// than the limit, and a reason a person can read for everything else.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "devlib/platform/bounded_file.h"

namespace devlib {
namespace {

// Gives each test a fresh directory of its own and removes it with all its contents afterwards, so
// files of the same name in two tests cannot meet.
class BoundedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place; dir_ is copied only
    // after that.
    char pattern[] = "/tmp/bounded_file_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string dir_;
};

// The limit is inclusive: 8 bytes pass with a limit of 8. An empty file is a success with no
// bytes, so callers must look at error, not at bytes, to detect a failure.
TEST_F(BoundedFile, ReadsARegularFileUpToTheLimit) {
  const auto exact = read_bounded_file(file("eight", "12345678"), 8);
  EXPECT_EQ(exact.error, FileReadError::kNone);
  EXPECT_EQ(exact.bytes, "12345678");
  const auto empty = read_bounded_file(file("empty", ""), 8);
  EXPECT_EQ(empty.error, FileReadError::kNone);
  EXPECT_EQ(empty.bytes, "");
}

TEST_F(BoundedFile, RefusesWhatIsNoRegularFileOrTooLong) {
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    FileReadError error;
    const char* text;
  } cases[] = {
      {file("nine", "123456789"), FileReadError::kTooLarge, "too long (more than 8 bytes)"},
      {dir_, FileReadError::kIsDirectory, "is a directory"},
      {"/dev/zero", FileReadError::kNotRegularFile, "not a regular file"},
      {fifo, FileReadError::kNotRegularFile, "not a regular file"},  // opened without waiting for a writer
      {dir_ + "/missing", FileReadError::kCannotOpen, "No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const BoundedRead read = read_bounded_file(c.path, 8);
    EXPECT_EQ(read.error, c.error);
    // A file that is too long yields no partial content either: of the nine bytes, not even the
    // first eight are handed out.
    EXPECT_TRUE(read.bytes.empty());
    // The limit is passed again because the text for kTooLarge states it; for kCannotOpen the text
    // is the system's own message.
    EXPECT_EQ(file_read_error_text(read, 8), c.text);
  }
}

}  // namespace
}  // namespace devlib
