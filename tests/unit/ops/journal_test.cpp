// The journal of changes: entries appended as whole lines in a private file
// made on first use, read back with damaged lines skipped (and said), a line
// cut short by a crash never swallowing the next entry, the settings before
// and after laid back over a record, and a journal that cannot be written
// refusing to open.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "devlib/core/device_record.h"
#include "ops/journal_file.h"

namespace {

namespace fs = std::filesystem;
using devlib::DeviceRecord;

// Runs the journal's writer and reader on real files, then checks the settings snapshots that its
// entries carry. The fixture gives each test a fresh folder under /tmp and removes it afterwards;
// path() lies two folders below it, and neither exists at the start. Most tests build entries with
// entry(), append them through JournalWriter and read them back with read_journal, while
// append_raw plants damaged text. The JournalSnapshot tests use no file and work on records in
// memory.
class JournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/qolmax-journal-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path path() const { return root_ / "state" / "qolmax" / "journal.jsonl"; }

  // The two snapshots differ in the location alone, "Old room" before and the given text after, so
  // a test can tell the sides apart.
  static ops::JournalEntry entry(std::string_view mac, std::string_view command_id, std::string_view location) {
    DeviceRecord before{};
    devlib::set_field_text(before.ipv4_address, "198.18.2.1");
    devlib::set_padded_text(before.location, "Old room");
    DeviceRecord after = before;
    devlib::set_padded_text(after.location, location);
    ops::JournalEntry e;
    e.time = ops::utc_now_text();
    e.command_id = std::string(command_id);
    e.command = "apply";
    e.kind = std::string(ops::journal_kind::kSettings);
    e.mac = std::string(mac);
    e.model = "LP-4500";
    e.address = "198.18.2.1";
    e.before = ops::settings_snapshot(before);
    e.after = ops::settings_snapshot(after);
    e.outcome = 1;
    e.outcome_text = "done";
    return e;
  }

  // Goes around JournalWriter and adds no newline, so a caller can leave a line unfinished. The
  // folder must exist already, as ofstream creates none.
  void append_raw(std::string_view text) {
    std::ofstream out(path(), std::ios::app | std::ios::binary);
    out << text;
  }

  fs::path root_;
};

TEST_F(JournalTest, AppendsPrivateLinesAndReadsThemBack) {
  ops::JournalWriter writer(path());
  std::string error;
  ASSERT_TRUE(writer.open(error)) << error;
  auto first = entry("02:80:92:10:00:01", "c1", "Lab 1");
  auto second = entry("02:80:92:10:00:02", "c1", "Lab 2");
  ASSERT_TRUE(writer.append(first, error)) << error;
  ASSERT_TRUE(writer.append(second, error)) << error;

  struct stat info {};
  ASSERT_EQ(::stat(path().c_str(), &info), 0);
  // st_mode also holds the file type; the mask leaves the permission bits. File and folder must be
  // open to the owner only.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(path().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  const ops::JournalContents read = ops::read_journal(path());
  EXPECT_TRUE(read.warnings.empty());
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[1].line, 2);
  EXPECT_EQ(read.entries[1].mac, "02:80:92:10:00:02");
  EXPECT_EQ(read.entries[1].after["location"], "Lab 2");
  EXPECT_EQ(read.entries[1].before["location"], "Old room");
}

TEST_F(JournalTest, DamagedLinesAreSkippedWithAWarningEach) {
  ops::JournalWriter writer(path());
  std::string error;
  auto first = entry("02:80:92:10:00:01", "c1", "A");
  // No open() comes first: append has to create the folders and the file by itself.
  ASSERT_TRUE(writer.append(first, error)) << error;
  append_raw("{not json\n");
  // Valid JSON whose before holds a password. Parsing is not enough for a line to be accepted as
  // an entry.
  append_raw(R"({"time":"t","command_id":"c","command":"set","kind":"settings","mac":"M","outcome":1,)"
             R"("before":{"password":"x"},"after":{}})" "\n");
  append_raw("[1,2]\n");
  auto last = entry("02:80:92:10:00:02", "c2", "B");
  ASSERT_TRUE(writer.append(last, error)) << error;

  const ops::JournalContents read = ops::read_journal(path());
  ASSERT_EQ(read.entries.size(), 2u);
  EXPECT_EQ(read.entries[1].line, 5);
  ASSERT_EQ(read.warnings.size(), 3u);
  EXPECT_NE(read.warnings[0].find("line 2"), std::string::npos);
  EXPECT_NE(read.warnings[1].find("line 3"), std::string::npos);
  EXPECT_NE(read.warnings[2].find("line 4"), std::string::npos);
}

TEST_F(JournalTest, AnAppendCutShortDoesNotSwallowTheNextEntry) {
  fs::create_directories(path().parent_path());
  append_raw(R"({"time":"t","command_id":"c0")");  // a crash in the middle of a line
  ops::JournalWriter writer(path());
  std::string error;
  auto next = entry("02:80:92:10:00:03", "c1", "C");
  ASSERT_TRUE(writer.append(next, error)) << error;
  const ops::JournalContents read = ops::read_journal(path());
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].mac, "02:80:92:10:00:03");
  EXPECT_EQ(read.entries[0].line, 2);
  EXPECT_EQ(read.warnings.size(), 1u);
}

TEST_F(JournalTest, LastCommandIsEveryEntryOfTheLastCommandId) {
  ops::JournalWriter writer(path());
  std::string error;
  for (auto e : {entry("02:80:92:10:00:01", "old", "A"), entry("02:80:92:10:00:01", "new", "B"),
                 entry("02:80:92:10:00:02", "new", "C")}) {
    ASSERT_TRUE(writer.append(e, error)) << error;
  }
  const auto last = ops::last_command_entries(ops::read_journal(path()));
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].line, 2);
  EXPECT_EQ(last[1].line, 3);
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenRefusesToOpen) {
  // Where the folder should be, a file stands.
  fs::create_directories(root_ / "state");
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // writer meets it.
  std::ofstream(root_ / "state" / "qolmax") << "x";
  ops::JournalWriter blocked(path());
  std::string error;
  EXPECT_FALSE(blocked.open(error));
  EXPECT_FALSE(error.empty());

  // A link in the journal's place is not followed.
  fs::remove(root_ / "state" / "qolmax");
  fs::create_directories(path().parent_path());
  // The link's target does not exist. An open that followed the link and created files would make
  // it, which the check on "elsewhere" below would show.
  fs::create_symlink(root_ / "elsewhere", path());
  ops::JournalWriter linked(path());
  error.clear();
  EXPECT_FALSE(linked.open(error));
  EXPECT_FALSE(fs::exists(root_ / "elsewhere"));

  // Braces are needed here: with round brackets the line would declare a function instead of a
  // writer.
  ops::JournalWriter nowhere{fs::path()};
  error.clear();
  EXPECT_FALSE(nowhere.open(error));
}

TEST_F(JournalTest, JournalPathFollowsXdgStateHome) {
  const char* saved_state = std::getenv("XDG_STATE_HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
  // the variable.
  const std::string saved = saved_state != nullptr ? saved_state : "";
  setenv("XDG_STATE_HOME", "/srv/state", 1);
  EXPECT_EQ(ops::journal_path(), fs::path("/srv/state/qolmax/journal.jsonl"));
  setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", "/home/ann", 1);
  EXPECT_EQ(ops::journal_path(), fs::path("/home/ann/.local/state/qolmax/journal.jsonl"));
  if (saved_state != nullptr) setenv("XDG_STATE_HOME", saved.c_str(), 1);
  else unsetenv("XDG_STATE_HOME");
}

TEST(JournalSnapshot, HoldsNoSecretAndLaysBackOverARecord) {
  DeviceRecord record{};
  devlib::set_field_text(record.password_scrambled, "secret");
  devlib::set_padded_text(record.machine_name, "A name of exactly thirty-two ch.");
  devlib::set_field_text(record.ipv4_address, "198.18.2.9");
  record.ipv4_method_flags = 4;
  record.ipv4_dhcp = devlib::kSwitchOn;
  record.ipv6_enabled = devlib::kIpv6NotPresent;
  const auto snapshot = ops::settings_snapshot(record);
  // The whole dumped text is searched, so the password would be found under any key.
  EXPECT_EQ(snapshot.dump().find("secret"), std::string::npos);
  EXPECT_FALSE(snapshot.contains("password_scrambled"));

  DeviceRecord other{};
  other.mac_address = {2, 0x80, 0x92, 0, 0, 1};
  ASSERT_TRUE(ops::apply_snapshot(snapshot, other));
  EXPECT_EQ(devlib::field_text(other.machine_name), "A name of exactly thirty-two ch.");
  EXPECT_EQ(devlib::field_text(other.ipv4_address), "198.18.2.9");
  EXPECT_EQ(other.ipv4_method_flags, 4);
  EXPECT_EQ(other.ipv6_enabled, devlib::kIpv6NotPresent);
  EXPECT_EQ(other.mac_address[5], 1);  // identity is no setting

  DeviceRecord untouched = other;
  // A value of the wrong type and a key that is no setting are both refused, and the comparison
  // below shows that a refused snapshot leaves the record as it was.
  EXPECT_FALSE(ops::apply_snapshot(nlohmann::json{{"location", 5}}, other));
  EXPECT_FALSE(ops::apply_snapshot(nlohmann::json{{"password_scrambled", "x"}}, other));
  EXPECT_EQ(other, untouched);
}

TEST(JournalSnapshot, ChangesListOnlyTheFieldsThatDiffer) {
  DeviceRecord before{};
  devlib::set_padded_text(before.location, "Old");
  DeviceRecord after = before;
  devlib::set_padded_text(after.location, "New");
  after.appletalk_state = devlib::kAppletalkStateOn;
  const auto changes = ops::snapshot_changes(ops::settings_snapshot(before), ops::settings_snapshot(after));
  // Each field maps to its old and new value, in that order. Comparing the dumped text also fixes
  // the order of the fields, which is not alphabetical.
  EXPECT_EQ(changes.dump(), R"({"location":["Old","New"],"appletalk_state":[0,2]})");
}

}  // namespace
