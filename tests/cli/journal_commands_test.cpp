// The journal as the writing commands keep it, against a fake printer that
// holds what is written to it: a journal that cannot be written stops set,
// reset, passwd and apply before anything is sent (unless
// --no-journal); undo writes back what set, reset and apply replaced, and
// refuses a password change; apply writes nothing when its table is wrong or
// a new address is in use.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/apply_command.h"
#include "cli/command_registry.h"
#include "cli/journal_command.h"
#include "cli/passwd_command.h"
#include "cli/reset_command.h"
#include "cli/set_command.h"
#include "cli/undo_command.h"
#include "devlib/core/device_record.h"
#include "ops/journal_file.h"

namespace {

namespace fs = std::filesystem;
using devlib::DeviceRecord;
using qolmax::cli::ChangeRun;
using qolmax::cli::CommandRegistry;
using qolmax::cli::DeviceSession;

// The same address as in FakePrinter's record; the commands pick the printer by it, so the two
// must be changed together.
constexpr const char* kMac = "02:80:92:10:00:01";

// One printer that keeps what is written to it and is found by every search.
struct FakePrinter {
  DeviceRecord record{};
  std::vector<std::string> sent;  // every write that reached it
  int echo = 1;                    // what a ping gives: 0 when an echo came back (the address is in use)
  std::vector<std::string> pinged;

  // The state every test starts from. "Store" is the location that undo is expected to bring back.
  FakePrinter() {
    record.mac_address = {0x02, 0x80, 0x92, 0x10, 0x00, 0x01};
    devlib::set_field_text(record.product_name, "LP-4500");
    devlib::set_field_text(record.ipv4_address, "198.18.2.1");
    devlib::set_field_text(record.subnet_mask, "255.254.0.0");
    devlib::set_field_text(record.default_gateway, "0.0.0.0");
    devlib::set_padded_text(record.location, "Store");
    record.address_status = devlib::kReachAnswers;
    record.found_by = devlib::kFoundBySlp;
    record.ipv4_rarp = record.ipv4_bootp = record.ipv4_dhcp = devlib::kSwitchOff;
    record.ipv6_enabled = devlib::kIpv6NotPresent;
  }

  std::string location() const { return std::string(devlib::field_text(record.location)); }

  // The calls capture `this`, so all copies of them act on this one printer, which must outlive
  // the commands. The writing calls log to `sent` before they do anything else, so an empty `sent`
  // proves that no write arrived.
  ops::LibraryCalls calls() {
    ops::LibraryCalls c;
    c.read_password = [](devlib::AddressFamily, const char*, const DeviceRecord*, ops::PasswordBuffer& out,
                         std::uint16_t) {
      devlib::set_field_text(out, "1234");
      return 1;
    };
    // Only logged: the password that read_password reports stays "1234" after a change.
    c.change_password = [this](devlib::AddressFamily, const char*, const char*, std::uint16_t) {
      sent.push_back("password");
      return 1;
    };
    c.reset_to_defaults = [this](devlib::AddressFamily, const char*, std::uint16_t) {
      sent.push_back("reset");
      // Of the whole record only the location is cleared, as it is the field the tests follow
      // through a reset and its undo.
      record.location.fill('\0');
      return 1;
    };
    c.confirm_device = [](devlib::AddressFamily, const char*, const DeviceRecord&, std::uint16_t) { return 1; };
    c.apply_settings = [this](const char*, const char*, DeviceRecord& edited, std::uint16_t, std::uint16_t, int,
                              const devlib::ProgressReporter&) {
      sent.push_back("settings " + std::string(devlib::field_text(edited.location)));
      // The edited record replaces the held one, except for these two fields, which keep the
      // values the printer was listed with, so a write cannot change how it is reported as
      // reachable.
      const DeviceRecord listed = record;
      record = edited;
      record.address_status = listed.address_status;
      record.ipv6_reach = listed.ipv6_reach;
      // Success is 0 here, while the other writing calls report it as 1.
      return 0;
    };
    c.ping = [this](const char* address, std::uint16_t, std::uint16_t) {
      pinged.emplace_back(address);
      return echo;
    };
    c.ping6 = c.ping;
    c.wakeup = [](int) { return 1; };
    // No model has a password, which lets the tests run set, reset, apply and undo without a
    // password option.
    c.model_has_password = [](const std::string&, const DeviceRecord&) { return false; };
    c.settings_path = [] { return std::string("qolmax.ini"); };
    // Does nothing, so a retry costs the tests no time.
    c.retry_wait = [] {};
    return c;
  }

  // Hands out the record as it is at the moment of the search, so a later command sees what an
  // earlier one wrote. The settings are ignored: the printer is returned whatever was asked for.
  qolmax::cli::DeviceSearch search() {
    return [this](const qolmax::cli::LookupSettings&, std::vector<DeviceRecord>& found, devlib::SearchTally*,
                  const devlib::HeardReport&) {
      found = {record};
      return devlib::rc::kSuccess;
    };
  }
};

class JournalCommands : public ::testing::Test {
 protected:
  // XDG_STATE_HOME sends the journal into the temporary folder and away from the user's own. The
  // state folder is named but not created, so the commands have to make it, and a test can put
  // something else in its place.
  void SetUp() override {
    char pattern[] = "/tmp/qolmax-cli-journal-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    state_ = root_ / "state";
    setenv("XDG_STATE_HOME", state_.c_str(), 1);
    std::ofstream(root_ / "pw") << "1234\n";
    std::ofstream(root_ / "new") << "5678\n";
  }
  // The variable belongs to the whole process, so it is removed before the next test can inherit
  // it.
  void TearDown() override {
    unsetenv("XDG_STATE_HOME");
    fs::remove_all(root_);
  }

  // Builds a new registry and new commands for each call, as separate starts of the program would.
  // Only the printer and the journal on disk carry over from one run to the next, so undo has to
  // find its data in the journal.
  int run(std::vector<std::string> words) {
    CommandRegistry registry("qolmax-cli");
    const DeviceSession session(printer_.calls(), printer_.search());
    registry.add(std::make_unique<qolmax::cli::SetCommand>(session));
    registry.add(std::make_unique<qolmax::cli::ResetCommand>(session));
    registry.add(std::make_unique<qolmax::cli::PasswdCommand>(session));
    registry.add(std::make_unique<qolmax::cli::ApplyCommand>(ChangeRun("apply", printer_.calls(), printer_.search())));
    registry.add(std::make_unique<qolmax::cli::UndoCommand>(ChangeRun("undo", printer_.calls(), printer_.search())));
    registry.add(std::make_unique<qolmax::cli::JournalCommand>());
    // The views point into `words`, which is held by value and so lives until dispatch() has
    // returned.
    const std::vector<std::string_view> args(words.begin(), words.end());
    // Cleared before each run, so the checks after it see the output of the latest command only.
    out_.str("");
    err_.str("");
    return registry.dispatch(args, out_, err_);
  }

  // There is one table file, overwritten by each call, so a path returned earlier names the newest
  // table. The stream is closed before the path is returned.
  std::string table(const std::string& text) {
    const fs::path path = root_ / "table.csv";
    std::ofstream(path) << text;
    return path.string();
  }

  ops::JournalContents journal() const { return ops::read_journal(state_ / "qolmax" / "journal.jsonl"); }

  fs::path root_, state_;
  FakePrinter printer_;
  std::ostringstream out_, err_;
};

TEST_F(JournalCommands, AJournalThatCannotBeWrittenStopsEveryWriteBeforeAnythingIsSent) {
  // A regular file in place of the folder makes it impossible to create anything below it, even
  // for root, whom permission bits would not stop.
  std::ofstream(state_) << "a file where the state folder should be";
  const std::string csv = table("mac_address,location\n" + std::string(kMac) + ",Lab\n");
  const std::string pw = (root_ / "pw").string(), fresh = (root_ / "new").string();
  const std::vector<std::vector<std::string>> commands{
      {"set", kMac, "--location", "Lab"},
      {"reset", kMac, "--yes"},
      {"passwd", kMac, "--password-file", pw, "--new-password-file", fresh},
      {"apply", csv, "--yes"}};
  for (const auto& words : commands) {
    EXPECT_NE(run(words), 0) << words[0];
    EXPECT_NE(err_.str().find("cannot be written"), std::string::npos) << words[0] << ": " << err_.str();
  }
  EXPECT_TRUE(printer_.sent.empty());

  // The journal is still unwritable here, so this success shows that the journal alone stopped the
  // same command above.
  EXPECT_EQ(run({"set", kMac, "--location", "Lab", "--no-journal"}), 0) << err_.str();
  EXPECT_EQ(printer_.location(), "Lab");
}

TEST_F(JournalCommands, UndoWritesBackWhatSetResetAndApplyReplaced) {
  ASSERT_EQ(run({"set", kMac, "--location", "Lab"}), 0) << err_.str();
  ASSERT_EQ(printer_.location(), "Lab");
  // Entries are numbered from 1, so this names the set command just recorded.
  ASSERT_EQ(run({"undo", "1", "--yes"}), 0) << err_.str();
  EXPECT_EQ(printer_.location(), "Store");
  // The change is shown in the direction undo writes it: from the present value to the one
  // restored.
  EXPECT_NE(out_.str().find("location: \"Lab\" -> \"Store\""), std::string::npos) << out_.str();

  ASSERT_EQ(run({"reset", kMac, "--yes"}), 0) << err_.str();
  ASSERT_EQ(printer_.location(), "");
  ASSERT_EQ(run({"undo", "--last", "--yes"}), 0) << err_.str();
  EXPECT_EQ(printer_.location(), "Store");

  ASSERT_EQ(run({"apply", table("mac_address,location\n" + std::string(kMac) + ",Floor 3\n"), "--yes"}), 0)
      << err_.str();
  ASSERT_EQ(printer_.location(), "Floor 3");
  ASSERT_EQ(run({"undo", "--last", "--dry-run"}), 0) << err_.str();
  EXPECT_EQ(printer_.location(), "Floor 3");  // a dry run writes nothing
  ASSERT_EQ(run({"undo", "--last", "--yes"}), 0) << err_.str();
  EXPECT_EQ(printer_.location(), "Store");

  const ops::JournalContents contents = journal();
  EXPECT_TRUE(contents.warnings.empty());
  // One entry for each write: set, undo, reset, undo, apply, undo. The dry run adds none. The
  // vector counts from 0 and the listing from 1, so entries[2] is the reset shown as #3.
  ASSERT_EQ(contents.entries.size(), 6u);
  EXPECT_EQ(contents.entries[2].kind, "reset");
  EXPECT_EQ(contents.entries[2].before["location"], "Store");
  EXPECT_EQ(contents.entries[5].command, "undo");

  ASSERT_EQ(run({"journal", kMac}), 0) << err_.str();
  const std::string listed = out_.str();
  // Each entry's heading has one '#', so counting them counts the entries; a test value containing
  // that character would upset it.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '#'), 6) << listed;
  EXPECT_NE(listed.find("#3  "), std::string::npos) << listed;
  EXPECT_NE(listed.find("    location: \"Store\" -> \"\""), std::string::npos) << listed;
  // A printer without entries is not an error: the command succeeds and prints nothing.
  ASSERT_EQ(run({"journal", "02:80:92:10:00:99"}), 0);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(JournalCommands, APasswordChangeIsRecordedWithoutSecretAndCannotBeUndone) {
  ASSERT_EQ(run({"passwd", kMac, "--password-file", (root_ / "pw").string(), "--new-password-file",
                 (root_ / "new").string()}),
            0)
      << err_.str();
  // The raw text is searched instead of the parsed entries, so a password in any field, known to
  // the reader or not, would be found.
  std::ifstream in(state_ / "qolmax" / "journal.jsonl");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("1234"), std::string::npos);
  EXPECT_EQ(text.find("5678"), std::string::npos);
  EXPECT_NE(text.find("\"kind\":\"password\""), std::string::npos);

  // The password change itself has already been logged, so the refused undo is judged by the count
  // staying the same, not by an empty list.
  const std::size_t sent = printer_.sent.size();
  EXPECT_NE(run({"undo", "--last", "--yes"}), 0);
  EXPECT_NE(err_.str().find("cannot be undone"), std::string::npos) << err_.str();
  EXPECT_EQ(printer_.sent.size(), sent);
}

TEST_F(JournalCommands, ApplyWritesNothingWhenTheTableIsWrong) {
  const std::string rows = std::string(kMac) + ",Lab\n" + std::string(kMac) + ",Hall\n";
  EXPECT_EQ(run({"apply", table("mac_address,location\n" + rows), "--yes"}), 2);
  EXPECT_NE(err_.str().find("line 3: 02:80:92:10:00:01 is listed again (first on line 2)"), std::string::npos)
      << err_.str();
  // The location in this row is fine, but one bad cell is enough to refuse the whole table.
  EXPECT_EQ(run({"apply", table("mac_address,location,ipv4_address\n" + std::string(kMac) + ",Lab,1.2.3.999\n"),
                 "--yes"}),
            2);
  EXPECT_NE(err_.str().find("line 2: "), std::string::npos) << err_.str();

  // A new address that answers an echo is found before anything is written.
  printer_.echo = 0;
  EXPECT_EQ(run({"apply", table("mac_address,location,ipv4_address\n" + std::string(kMac) + ",Lab,198.18.2.77\n"),
                 "--yes"}),
            2);
  EXPECT_NE(err_.str().find("line 2: 02:80:92:10:00:01: "), std::string::npos) << err_.str();
  // The list has built up over all three runs, so one address in it also shows that the two
  // malformed tables were refused before any ping.
  EXPECT_EQ(printer_.pinged, std::vector<std::string>{"198.18.2.77"});
  EXPECT_TRUE(printer_.sent.empty());
  // Refused runs leave no trace in the journal either, so a later undo has nothing of theirs to
  // act on.
  EXPECT_TRUE(journal().entries.empty());
}

}  // namespace
