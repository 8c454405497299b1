// The plan writer: the password asked once for the whole plan and tried on
// each printer that has one, a printer whose password differs skipped (never
// asked again), a write recorded in the journal, and a write whose entry
// cannot be appended not reported as done.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "ops/change_recorder.h"
#include "ops/plan_writer.h"
#include "ops/record_json.h"

namespace {

using devlib::DeviceRecord;

struct NullDocument : ops::DocumentHooks {
  void report_progress(int) override {}
  void set_shown_family(devlib::AddressFamily) override {}
  void replace_record(const DeviceRecord&) override {}
  void mirror_record(devlib::AddressFamily, const DeviceRecord&, bool) override {}
  void reselect(const DeviceRecord&) override {}
  void clear_library_busy() override {}
};

// Printers by the last MAC byte: each with its password (empty: none).
struct Fleet {
  // A printer missing from the map counts as one without a password, since operator[] in the calls
  // below inserts an empty string for it.
  std::map<std::uint8_t, std::string> passwords;
  // Counted apart from the outcome, so a test can tell that settings were sent even when the write
  // is not reported as done.
  int writes = 0;

  // Each call that needs the fleet captures this, so changes to passwords or writes after calls()
  // returns are still seen on both sides.
  ops::LibraryCalls calls() {
    ops::LibraryCalls c;
    c.read_password = [this](devlib::AddressFamily, const char*, const DeviceRecord* r, ops::PasswordBuffer& out,
                             std::uint16_t) {
      devlib::set_field_text(out, passwords[r->mac_address[5]]);
      return devlib::ResultCode{1};
    };
    c.confirm_device = [](devlib::AddressFamily, const char*, const DeviceRecord&, std::uint16_t) {
      return devlib::ResultCode{1};
    };
    // Gives 0 where reading and confirming give 1; the done outcomes expected below are reached
    // with exactly this mix.
    c.apply_settings = [this](const char*, const char*, DeviceRecord&, std::uint16_t, std::uint16_t, int,
                              const devlib::ProgressReporter&) {
      ++writes;
      return devlib::ResultCode{0};
    };
    c.ping = [](const char*, std::uint16_t, std::uint16_t) { return devlib::ResultCode{11010}; };
    c.ping6 = c.ping;
    c.wakeup = [](int) { return devlib::ResultCode{1}; };
    // Answers from the same map as read_password, so the two cannot disagree about a printer. An
    // empty password here is what keeps the prompt from appearing.
    c.model_has_password = [this](const std::string&, const DeviceRecord& r) {
      return !passwords[r.mac_address[5]].empty();
    };
    c.settings_path = [] { return std::string("qolmax.ini"); };
    // Returns at once, so a retry costs the test no time.
    c.retry_wait = [] {};
    return c;
  }
};

// The id becomes the last MAC byte, by which Fleet looks up the password, and the last part of the
// address: 2 gives 198.18.1.2.
ops::PlanItem item(std::uint8_t id) {
  ops::PlanItem item;
  item.status = ops::PlanStatus::kWrite;
  item.found.mac_address = {0x02, 0x80, 0x92, 0x00, 0x00, id};
  item.mac = item.found.mac_address;
  item.found.address_status = devlib::kReachAnswers;
  devlib::set_field_text(item.found.ipv4_address, "198.18.1." + std::to_string(id));
  devlib::set_field_text(item.found.product_name, "Varda LP-3200");
  // Copied once found is complete, so the location set next is the only difference between the two
  // records.
  item.edited = item.found;
  devlib::set_padded_text(item.edited.location, "Hall");
  return item;
}

// The vectors are indexed by id - 1 for printers 1 to 3, so each needs three entries.
struct Case {
  const char* name;
  std::map<std::uint8_t, std::string> passwords;
  std::optional<std::string> typed;  // what the one prompt gives
  std::vector<bool> written;         // per printer 1, 2, 3
  std::vector<bool> refused;         // skipped for its password
  int asked;                         // prompts
};

class PlanWriterPasswords : public testing::TestWithParam<Case> {};

TEST_P(PlanWriterPasswords, AskedOnceAndTriedOnEach) {
  const Case& c = GetParam();
  Fleet fleet;
  fleet.passwords = c.passwords;
  int asked = 0;
  // One writer serves all three printers, because the typed password has to carry over from one
  // write to the next. A writer made inside the loop would ask again for each printer.
  ops::PlanWriter writer(fleet.calls(), ops::SearchSettings{}, nullptr,
                         [&](std::string&) -> std::optional<std::string> {
                           ++asked;
                           return c.typed;
                         });
  NullDocument document;
  for (std::uint8_t id = 1; id <= 3; ++id) {
    const ops::WriteOutcome outcome = writer.write(item(id), document);
    // Only done or not done is compared; the reason for a skip is checked by the next line.
    EXPECT_EQ(outcome.code == ops::outcome::kDone, c.written[id - 1]) << c.name << " printer " << int(id);
    EXPECT_EQ(outcome.password_refused, c.refused[id - 1]) << c.name << " printer " << int(id);
  }
  EXPECT_EQ(asked, c.asked) << c.name;
}

// In "one differs" printer 1 takes 1234, printer 2 holds 99 and is refused, and printer 3 still
// takes 1234, all from one prompt. In "none given" printer 3 is written all the same, as it has no
// password.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanWriterPasswords,
    testing::Values(
        Case{"no printer has one", {}, "1234", {true, true, true}, {false, false, false}, 0},
        Case{"one typed for all", {{1, "1234"}, {2, "1234"}, {3, "1234"}}, "1234", {true, true, true},
             {false, false, false}, 1},
        Case{"one differs", {{1, "1234"}, {2, "99"}, {3, "1234"}}, "1234", {true, false, true},
             {false, true, false}, 1},
        Case{"asked only when needed", {{2, "1234"}}, "1234", {true, true, true}, {false, false, false}, 1},
        Case{"none given: each skipped, never asked again", {{1, "1"}, {2, "2"}, {3, ""}}, std::nullopt,
             {false, false, true}, {true, true, false}, 1},
        Case{"a malformed one is none", {{1, "1234"}, {2, "1234"}}, "12ab", {false, false, true},
             {true, true, false}, 1}),
    [](const testing::TestParamInfo<Case>& param_info) {
      // GoogleTest accepts only letters, digits and underscores here, and names must stay unique
      // after the replacement: "one differs" becomes one_differs.
      std::string name = param_info.param.name;
      for (char& ch : name) {
        // The cast matters because isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// Points XDG_STATE_HOME at a folder named after the process id, so test processes running side by
// side do not share a journal.
class PlanWriterJournal : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("plan_writer_" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; old entries would upset
    // the count of two below.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ::setenv("XDG_STATE_HOME", folder_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(PlanWriterJournal, EachWriteIsRecordedWithItsSettings) {
  Fleet fleet;
  ops::ChangeRecorder journal("apply");
  std::string error;
  // The recorder has to be open before the first write, or the writes would not come back as done.
  ASSERT_TRUE(journal.open(error)) << error;
  ops::PlanWriter writer(fleet.calls(), ops::SearchSettings{}, &journal, {});
  NullDocument document;
  EXPECT_EQ(writer.write(item(1), document).code, ops::outcome::kDone);
  EXPECT_EQ(writer.write(item(2), document).code, ops::outcome::kDone);
  const ops::JournalContents contents = ops::read_journal(ops::journal_path());
  // Stops the test here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(contents.entries.size(), 2u);
  EXPECT_EQ(contents.entries[1].mac, "02:80:92:00:00:02");
  EXPECT_EQ(contents.entries[1].command, "apply");
  // Both writes went through one recorder, so they belong to one command.
  EXPECT_EQ(contents.entries[0].command_id, contents.entries[1].command_id);
  EXPECT_EQ(contents.entries[1].after["location"], "Hall");
}

TEST_F(PlanWriterJournal, AnEntryThatCannotBeAppendedIsNoDoneWrite) {
  Fleet fleet;
  ops::ChangeRecorder journal("apply");  // never opened: nothing can be appended
  ops::PlanWriter writer(fleet.calls(), ops::SearchSettings{}, &journal, {});
  NullDocument document;
  const ops::WriteOutcome outcome = writer.write(item(1), document);
  // The settings did reach the printer; only the record of it failed, and that alone keeps the
  // outcome from being done.
  EXPECT_EQ(fleet.writes, 1);
  EXPECT_NE(outcome.code, ops::outcome::kDone);
  EXPECT_FALSE(outcome.journal_error.empty());
}

TEST_F(PlanWriterJournal, AJournalThatCannotBeMadeRefusesToOpen) {
  // A file where its folder would go.
  const std::filesystem::path blocker = folder_ / "blocked";
  { std::ofstream(blocker) << "x"; }
  ::setenv("XDG_STATE_HOME", blocker.c_str(), 1);
  // The state folder is now a regular file, so no folder can be created beneath it. The error has
  // to name that path. SetUp sets the variable afresh for the next test.
  ops::ChangeRecorder journal("apply");
  std::string error;
  EXPECT_FALSE(journal.open(error));
  EXPECT_NE(error.find("blocked"), std::string::npos) << error;
}

}  // namespace
