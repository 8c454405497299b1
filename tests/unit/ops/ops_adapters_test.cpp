// The operation adapters: which address they use, the one retry (with a
// wake-up only over IPv6), the outcome mapping, the address-in-use check and
// the record updates after a write or a reset. The library is a fake.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "devlib/core/address_family.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "ops/device_adapters.h"
#include "ops/messages.h"

namespace {

using devlib::AddressFamily;
using devlib::DeviceRecord;
using devlib::set_field_text;
using ops::outcome::kCancelled;
using ops::outcome::kDone;
using ops::outcome::kNoAnswer;

// The logs name a family as the device operations' code (2, 23) and as the
// window's family number (4, 6), so the expected logs read as before.
std::string code(AddressFamily family) { return std::to_string(devlib::family_code(family)); }
// The logs name a family as the window's lists once numbered it.
std::string shown(AddressFamily family) { return family == AddressFamily::kIpv4 ? "4" : "6"; }

// Each call appends a line to the log and takes its result from the front of
// a script (the last entry repeats).
struct FakeLibrary {
  std::vector<std::string> log;
  std::deque<int> read_results{1};
  std::deque<int> change_results{1};
  std::deque<int> reset_results{1};
  std::deque<int> confirm_results{1};
  // Kept apart from log, so the expected logs need not name a confirmation before every write. The
  // order between the two lists is therefore not recorded.
  std::vector<std::string> confirms;
  // The settings write reports success as 0, while the password and reset calls report it as 1.
  std::deque<int> apply_results{0};
  // For both pings 1 means that nobody answered, so the address is free, and 0 means that
  // something answered.
  std::deque<int> ping_results{1};
  std::deque<int> ping6_results{1};
  // Families for which the system refuses every echo socket.
  std::vector<devlib::AddressFamily> echo_refused;
  // What a successful password read hands out; a failed read leaves the caller's buffer alone.
  std::string device_password;
  bool has_password = true;
  int seen_ttl = -1;
  std::string seen_settings_path;
  // Percentages the fake write reports as it goes.
  std::vector<int> write_progress;

  // A script must hold at least one result, since front() of an empty deque is undefined. {1000,
  // 1} gives 1000 once and then 1 for every later call.
  static int next(std::deque<int>& script) {
    const int r = script.front();
    if (script.size() > 1) script.pop_front();
    return r;
  }

  // Every callback that records something captures this, so the FakeLibrary must stay in place as
  // long as the adapters built from these calls are used.
  ops::LibraryCalls calls() {
    ops::LibraryCalls c;
    c.read_password = [this](AddressFamily family, const char* address, const DeviceRecord*, ops::PasswordBuffer& out,
                             std::uint16_t timeout) {
      log.push_back("read " + code(family) + " " + address + " " + std::to_string(timeout));
      const int r = next(read_results);
      if (r == 1) set_field_text(out, device_password);
      return r;
    };
    c.change_password = [this](AddressFamily family, const char* address, const char* pw, std::uint16_t) {
      log.push_back("change " + code(family) + " " + address + " " + pw);
      return next(change_results);
    };
    c.reset_to_defaults = [this](AddressFamily family, const char* address, std::uint16_t) {
      log.push_back("reset " + code(family) + " " + address);
      return next(reset_results);
    };
    c.confirm_device = [this](AddressFamily family, const char* address, const DeviceRecord&, std::uint16_t) {
      confirms.push_back(code(family) + " " + address);
      return next(confirm_results);
    };
    c.apply_settings = [this](const char* a4, const char* a6, DeviceRecord&, std::uint16_t w, std::uint16_t t,
                              int ttl, const devlib::ProgressReporter& progress) {
      // An address passed as null is logged as "-". The two numbers after the addresses are the w
      // and t arguments, which the tests expect to be 10 and 3.
      log.push_back(std::string("apply ") + (a4 ? a4 : "-") + " " + (a6 ? a6 : "-") + " " + std::to_string(w) + " " +
                    std::to_string(t));
      seen_ttl = ttl;
      if (progress) {
        for (const int percent : write_progress) progress(percent);
      }
      return next(apply_results);
    };
    c.ping = [this](const char* address, std::uint16_t, std::uint16_t) {
      log.push_back(std::string("ping ") + address);
      return next(ping_results);
    };
    c.ping6 = [this](const char* address, std::uint16_t, std::uint16_t) {
      log.push_back(std::string("ping6 ") + address);
      return next(ping6_results);
    };
    // The question itself is logged, so a test can see whether the adapters asked it at all, and
    // not only what came of the answer.
    c.echo_not_permitted = [this](devlib::AddressFamily family) {
      log.push_back(family == devlib::AddressFamily::kIpv4 ? "echo allowed? 4" : "echo allowed? 6");
      return std::find(echo_refused.begin(), echo_refused.end(), family) != echo_refused.end();
    };
    c.wakeup = [this](int ttl) {
      log.push_back("wakeup " + std::to_string(ttl));
      return 1;
    };
    c.model_has_password = [this](const std::string& path, const DeviceRecord&) {
      seen_settings_path = path;
      return has_password;
    };
    c.settings_path = [] { return std::string("/opt/qolmax/qolmax.ini"); };
    // Logs instead of sleeping, which keeps the retry tests fast and makes the place of the wait
    // in the sequence visible.
    c.retry_wait = [this] { log.push_back("wait"); };
    return c;
  }
};

// Reachable in both families, as both marks are 2. Tests that use this record and expect IPv4
// therefore also show that IPv4 is preferred.
DeviceRecord reached_v4() {
  DeviceRecord r;
  r.address_status = 2;
  set_field_text(r.ipv4_address, "198.18.1.1");
  set_field_text(r.ipv6_access_address, "2001:db8::101");
  r.ipv6_reach = 2;
  return r;
}

// The stored record of the address checks: IPv6 on, its manual address set.
DeviceRecord reached_v4_with_manual_v6() {
  DeviceRecord r = reached_v4();
  r.ipv6_enabled = 1;
  r.ipv6_manual_enabled = 1;
  set_field_text(r.ipv6_manual_address, "2001:db8::101");
  return r;
}

// The IPv4 address stays in the record and only its status changes. Code that looked at the
// address text instead of the status would still pick IPv4.
DeviceRecord reached_v6_only() {
  DeviceRecord r = reached_v4();
  r.address_status = 0;
  return r;
}

class Adapters : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cancel flag is shared by the whole process, not held by the adapters. It is cleared
    // before and after each test, so that a cancel requested in one cannot stop the next.
    devlib::clear_cancel();
    // An unusual number on purpose of recognition: it returns as "wakeup 7" in the logs and in
    // seen_ttl.
    settings.hops = 7;
  }
  void TearDown() override { devlib::clear_cancel(); }
  // Builds new adapters on every call, all working on the same fake. Scripts and settings changed
  // between two calls take effect, and the place reached in a script carries over.
  ops::DeviceAdapters adapters() { return ops::DeviceAdapters(fake.calls(), settings); }

  FakeLibrary fake;
  ops::SearchSettings settings;
};

TEST_F(Adapters, ReachingRulePrefersIpv4ThenIpv6) {
  EXPECT_EQ(ops::reach_device(reached_v4())->family, devlib::AddressFamily::kIpv4);
  EXPECT_EQ(ops::reach_device(reached_v4())->address, "198.18.1.1");
  EXPECT_EQ(ops::reach_device(reached_v6_only())->family, devlib::AddressFamily::kIpv6);
  EXPECT_EQ(ops::reach_device(reached_v6_only())->address, "2001:db8::101");
  DeviceRecord none = reached_v4();
  // Neither mark is 2 now. Both addresses are still filled in, yet the device counts as out of
  // reach.
  none.address_status = 1;
  none.ipv6_reach = 3;
  EXPECT_FALSE(ops::reach_device(none).has_value());
}

TEST_F(Adapters, SilenceGetsOneRetryWakingOnlyOverIpv6) {
  const struct {
    const char* what;
    DeviceRecord record;
    std::vector<std::string> expected;
  } cases[] = {
      {"ipv4", reached_v4(), {"read 2 198.18.1.1 3", "wait", "read 2 198.18.1.1 3"}},
      {"ipv6", reached_v6_only(), {"read 23 2001:db8::101 3", "wakeup 7", "wait", "read 23 2001:db8::101 3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake.log.clear();
    // 1000 is the library's code for silence. When the second try is silent too, the code comes
    // back unchanged, and the log shows that no third try follows.
    fake.read_results = {1000, 1000};
    ops::PasswordBuffer out{};
    EXPECT_EQ(adapters().read_password_retry(&c.record, out), 1000);
    EXPECT_EQ(fake.log, c.expected);
  }
}

TEST_F(Adapters, AnswerOrFailureIsNotRetried) {
  for (int first : {1, 222, 722, 758}) {
    fake.log.clear();
    // A retry would take the 1 from the script and turn a failure into success, so both the result
    // and the single log line would give it away.
    fake.read_results = {first, 1};
    ops::PasswordBuffer out{};
    const DeviceRecord r = reached_v4();
    EXPECT_EQ(adapters().read_password_retry(&r, out), first);
    EXPECT_EQ(fake.log.size(), 1u);
  }
}

TEST_F(Adapters, FactoryResetMapsBothAttempts) {
  const struct {
    std::deque<int> results;
    int outcome;
    // Counts log lines, not resets: a retry over IPv4 logs reset, wait, reset, which makes 3.
    // Confirmations are not included, as they go to their own list.
    std::size_t calls;
  } cases[] = {
      {{1}, kDone, 1},          {{619}, kCancelled, 1}, {{758}, -1, 1},          {{1000, 1}, kDone, 3},
      {{1000, 619}, kCancelled, 3}, {{1000, 1000}, kNoAnswer, 3}, {{1000, 208}, -1, 3},
  };
  for (const auto& c : cases) {
    fake.log.clear();
    fake.reset_results = c.results;
    const DeviceRecord r = reached_v4();
    EXPECT_EQ(adapters().factory_reset_retry(&r), c.outcome);
    EXPECT_EQ(fake.log.size(), c.calls);
  }
  // A record as constructed names no address in reach, so the answer is -1, the same as for a
  // failed reset.
  DeviceRecord unreachable;
  EXPECT_EQ(adapters().factory_reset_retry(&unreachable), -1);
}

TEST_F(Adapters, CertifyComparesExactlyAndMapsFailures) {
  // "12345" against "1234" rules out a comparison that stops at the shorter text, and "ABC"
  // against "abc" one that ignores case. A wrong password gives 0, whereas 222 and silence keep
  // results of their own, so a caller can tell a mismatch from a read that did not succeed. With
  // {1000, 1} the comparison uses the second read.
  const struct {
    const char* device_password;
    std::deque<int> reads;
    const char* typed;
    int outcome;
  } cases[] = {
      {"1234", {1}, "1234", kDone},      {"1234", {1}, "12345", 0}, {"abc", {1}, "ABC", 0},
      {"", {1}, "", kDone},              {"", {1}, "1", 0},        {"1234", {222}, "1234", 222},
      {"1234", {1000, 1000}, "1234", kNoAnswer}, {"1234", {1000, 1}, "1234", kDone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    fake.device_password = c.device_password;
    fake.read_results = c.reads;
    const DeviceRecord r = reached_v4();
    EXPECT_EQ(adapters().certify_password(&r, c.typed), c.outcome);
  }
  // Without a device only the empty text certifies.
  EXPECT_EQ(adapters().certify_password(nullptr, ""), kDone);
  EXPECT_EQ(adapters().certify_password(nullptr, "1"), 0);
}

TEST_F(Adapters, PasswordNeededAsksOnlyWhenTheEmptyPasswordFails) {
  // Outcome 5 is the one that means a password must be asked for: the model has passwords and the
  // one read is not empty. A model without passwords gives kDone whatever the device holds, and so
  // does a record with no address in reach. A failed read gives its own result and not 5.
  const struct {
    bool model_has_password;
    const char* device_password;
    std::deque<int> reads;
    DeviceRecord record;
    int outcome;
  } cases[] = {
      {true, "", {1}, reached_v4(), kDone},
      {true, "1234", {1}, reached_v4(), 5},
      {true, "1234", {222}, reached_v4(), 222},  // another device answers there
      {true, "1234", {1000, 1000}, reached_v6_only(), kNoAnswer},
      {false, "1234", {1}, reached_v4(), kDone},
      {true, "1234", {1}, DeviceRecord{}, kDone},
  };
  for (const auto& c : cases) {
    fake.has_password = c.model_has_password;
    fake.device_password = c.device_password;
    fake.read_results = c.reads;
    EXPECT_EQ(adapters().password_needed(&c.record), c.outcome);
  }
  EXPECT_EQ(fake.seen_settings_path, "/opt/qolmax/qolmax.ini") << "the model lists of the given settings file";
  // Without a record there is nothing to ask about, and the result is kCancelled; certify_password
  // treats a null record differently and accepts the empty text.
  EXPECT_EQ(adapters().password_needed(nullptr), kCancelled);
}

TEST_F(Adapters, PasswordChangeUsesTheReachedFamily) {
  const DeviceRecord v6 = reached_v6_only();
  EXPECT_EQ(adapters().change_device_password(&v6, "7654321"), kDone);
  EXPECT_EQ(fake.log, (std::vector<std::string>{"change 23 2001:db8::101 7654321"}));

  // Failures other than silence, here 758 and 214, all become 0. Silence gets its retry as in the
  // reads: {1000, 1} ends in kDone and {1000, 1000} in kNoAnswer.
  const struct {
    std::deque<int> results;
    int outcome;
  } cases[] = {{{758}, 0}, {{1000, 1000}, kNoAnswer}, {{1000, 1}, kDone}, {{214}, 0}};
  for (const auto& c : cases) {
    fake.change_results = c.results;
    const DeviceRecord r = reached_v4();
    EXPECT_EQ(adapters().change_device_password(&r, "1"), c.outcome);
  }
  DeviceRecord unreachable;
  EXPECT_EQ(adapters().change_device_password(&unreachable, "1"), 0);
  // A cancel already requested gives 0 here, not kCancelled. TearDown clears the flag again.
  devlib::request_cancel();
  const DeviceRecord r = reached_v4();
  EXPECT_EQ(adapters().change_device_password(&r, "1"), 0);
}

// One edit of the stored record and what its check should do. In flags, 0 is a fixed IPv4 address
// and 4 an automatic one; in manual, 1 switches the manual IPv6 address on and 2 off. ping and
// ping6 are scripts for the fake, and log lists the pings expected.
struct AddressCheckCase {
  const char* what;
  const char* new_v4;
  std::uint16_t flags;
  const char* new_v6;
  std::uint8_t manual;
  std::deque<int> ping;
  std::deque<int> ping6;
  int outcome;
  std::vector<std::string> log;
};

TEST_F(Adapters, NewAddressesArePingedOnlyWhenTheyMatter) {
  // An address is pinged only if it changed and will be used. In "automatic, manual v6 off" both
  // texts change and no ping is sent, although the scripts would report both as taken. A cancel
  // (619) ends the check before the IPv6 ping, while the set-up failures 300 and 706 let it go on
  // and end in kDone.
  const AddressCheckCase cases[] = {
      {"mask only changed", "198.18.1.1", 0, "2001:db8::101", 1, {1}, {1}, kDone, {}},
      {"new fixed v4 free", "198.18.1.9", 0, "2001:db8::101", 1, {1}, {1}, kDone, {"ping 198.18.1.9"}},
      {"new fixed v4 answers", "198.18.1.9", 0, "2001:db8::101", 1, {0}, {1}, 0, {"ping 198.18.1.9"}},
      {"automatic, manual v6 off", "198.18.1.9", 4, "2001:db8::9", 2, {0}, {0}, kDone, {}},
      {"v6 manual answers", "198.18.1.1", 4, "2001:db8::9", 1, {1}, {0}, 0, {"ping6 2001:db8::9"}},
      {"v6 unreachable", "198.18.1.1", 0, "2001:db8::9", 1, {1}, {1231}, 1231, {"ping6 2001:db8::9"}},
      {"cancel during ping", "198.18.1.9", 0, "2001:db8::9", 1, {619}, {0}, kCancelled, {"ping 198.18.1.9"}},
      {"set-up failure counts as free", "198.18.1.9", 0, "2001:db8::9", 1, {300}, {706}, kDone,
       {"ping 198.18.1.9", "ping6 2001:db8::9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake.log.clear();
    fake.ping_results = c.ping;
    fake.ping6_results = c.ping6;
    // The edit starts as a copy of the stored record, so the four fields set below are the only
    // possible differences.
    const DeviceRecord stored = reached_v4_with_manual_v6();
    DeviceRecord edited = stored;
    set_field_text(edited.ipv4_address, c.new_v4);
    edited.ipv4_method_flags = c.flags;
    set_field_text(edited.ipv6_manual_address, c.new_v6);
    edited.ipv6_manual_enabled = c.manual;
    EXPECT_EQ(adapters().check_new_addresses(edited, stored), c.outcome);
    EXPECT_EQ(fake.log, c.log);
  }
}

// Only a system that refuses every echo socket stops the check: the user
// cannot tell whether the new address is free, and the administrator can
// lift the refusal. Any other set-up failure still counts as free.
TEST_F(Adapters, AnEchoTheSystemRefusesStopsTheAddressCheck) {
  using devlib::AddressFamily;
  // The system is asked about a refusal only after 306 or 708; the last case has both families
  // refused, but 300 and 706 never lead to the question. A confirmed IPv4 refusal ends the check
  // before the IPv6 ping. An IPv4 answer does not: in the fourth case ping6 is still sent, and the
  // outcome is 0 all the same.
  const struct {
    const char* what;
    std::deque<int> ping;
    std::deque<int> ping6;
    std::vector<AddressFamily> refused;
    int outcome;
    std::vector<std::string> log;
  } cases[] = {
      {"v4 refused", {306}, {1}, {AddressFamily::kIpv4}, ops::outcome::kEchoNotPermitted,
       {"ping 198.18.1.9", "echo allowed? 4"}},
      {"v4 socket failed otherwise", {306}, {1}, {}, kDone,
       {"ping 198.18.1.9", "echo allowed? 4", "ping6 2001:db8::9"}},
      {"v6 refused", {1}, {708}, {AddressFamily::kIpv6}, ops::outcome::kEchoNotPermitted,
       {"ping 198.18.1.9", "ping6 2001:db8::9", "echo allowed? 6"}},
      {"v4 answered, refusal not asked", {0}, {1}, {AddressFamily::kIpv4, AddressFamily::kIpv6}, 0,
       {"ping 198.18.1.9", "ping6 2001:db8::9"}},
      {"ICMP missing is no refusal", {300}, {706}, {AddressFamily::kIpv4, AddressFamily::kIpv6}, kDone,
       {"ping 198.18.1.9", "ping6 2001:db8::9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake.log.clear();
    fake.ping_results = c.ping;
    fake.ping6_results = c.ping6;
    fake.echo_refused = c.refused;
    const DeviceRecord stored = reached_v4_with_manual_v6();
    DeviceRecord edited = stored;
    set_field_text(edited.ipv4_address, "198.18.1.9");
    set_field_text(edited.ipv6_manual_address, "2001:db8::9");
    EXPECT_EQ(adapters().check_new_addresses(edited, stored), c.outcome);
    EXPECT_EQ(fake.log, c.log);
  }
}

TEST_F(Adapters, WriteOutcomeMapping) {
  // The library's 0 is success and becomes 1, so a 1 from the library is no success here and falls
  // under 11 with the other unexpected codes. Both 600 and 1000 become 10. The codes 4097, 4098,
  // 4100 and 222 pass through unchanged, but 4099, though it lies between them, becomes 11.
  const struct {
    int library;
    int outcome;
  } cases[] = {{0, 1}, {619, 2}, {600, 10}, {1000, 10}, {4097, 4097}, {4098, 4098}, {4100, 4100},
               {4099, 11}, {-1, 11}, {200, 11}, {1, 11}, {222, 222}};
  for (const auto& c : cases) {
    fake.apply_results = {c.library};
    DeviceRecord edited = reached_v4();
    EXPECT_EQ(adapters().write_settings("198.18.1.1", nullptr, edited), c.outcome) << c.library;
  }
  EXPECT_EQ(fake.seen_ttl, 7);
  // The second step turns an outcome into a message number. It takes the mapped values from above,
  // not the library's codes, and success gives 0.
  EXPECT_EQ(ops::settings_outcome_message(10), 42);
  EXPECT_EQ(ops::settings_outcome_message(4098), 17);
  EXPECT_EQ(ops::settings_outcome_message(1), 0);
  EXPECT_EQ(ops::settings_outcome_message(222), ops::msg::kNotThatPrinter);
  EXPECT_STRNE(ops::message_text(ops::msg::kNotThatPrinter), "");
}

// A reset or a password change goes to the address only once the device
// answering there has shown the record's MAC; silence gets the usual retry.
TEST_F(Adapters, WritesWaitForTheAddressToBeConfirmed) {
  const struct {
    const char* what;
    std::deque<int> confirms;
    int reset_outcome;
    std::size_t resets_sent;
  } cases[] = {
      {"same printer", {1}, kDone, 1},
      {"another device answers", {222}, 222, 0},
      {"silent, then confirmed", {1000, 1}, kDone, 1},
      {"silent twice", {1000, 1000}, kNoAnswer, 0},
      {"identity unreadable", {722}, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake.log.clear();
    fake.confirms.clear();
    fake.confirm_results = c.confirms;
    const DeviceRecord r = reached_v4();
    EXPECT_EQ(adapters().factory_reset_retry(&r), c.reset_outcome);
    std::size_t resets = 0;
    // The retry of a confirmation logs a "wait", so the size of the log would not give the number
    // of resets. Only lines that begin with "reset " are counted.
    for (const auto& line : fake.log) resets += line.rfind("reset ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(resets, c.resets_sent);
    EXPECT_EQ(fake.confirms.front(), "2 198.18.1.1");
  }
  fake.log.clear();
  fake.confirm_results = {222};
  const DeviceRecord r = reached_v6_only();
  // Another device at the address is reported as 222 and not as the 0 of an ordinary failed
  // change. The empty log shows that the new password was never sent there.
  EXPECT_EQ(adapters().change_device_password(&r, "1234"), 222);
  EXPECT_EQ(fake.log, (std::vector<std::string>{}));
  EXPECT_EQ(fake.confirms.back(), "23 2001:db8::101");
}

// Writes each call of the adapters into one list, so that the tests can check the order as well as
// the calls. last keeps a copy of the record handed to replace_record, and mirror_record notes
// whether clearing was asked for.
struct FakeDocument : ops::DocumentHooks {
  std::vector<std::string> log;
  DeviceRecord last;
  void report_progress(int percent) override { log.push_back("progress " + std::to_string(percent)); }
  void set_shown_family(AddressFamily family) override { log.push_back("family " + shown(family)); }
  void replace_record(const DeviceRecord& r) override {
    last = r;
    log.push_back("replace");
  }
  void mirror_record(AddressFamily family, const DeviceRecord&, bool clear) override {
    log.push_back("mirror " + shown(family) + (clear ? " clear" : ""));
  }
  void reselect(const DeviceRecord&) override { log.push_back("reselect"); }
  void clear_library_busy() override { log.push_back("idle"); }
};

TEST_F(Adapters, ApplyUpdatesTheListsOnlyAfterSuccess) {
  FakeDocument doc;
  const DeviceRecord stored = reached_v4();
  DeviceRecord edited = stored;
  edited.appletalk_state = 2;
  edited.ipv6_enabled = 1;
  edited.ipv6_manual_enabled = 2;
  fake.write_progress = {60, 90};
  EXPECT_EQ(adapters().apply_device_settings(stored, edited, &doc, "198.18.1.1", "2001:db8::101", AddressFamily::kIpv4), kDone);
  // The write reports through the document while it runs.
  EXPECT_EQ(doc.log, (std::vector<std::string>{"family 4", "progress 60", "progress 90", "replace", "mirror 4",
                                               "progress 50", "idle", "reselect"}));
  // Both reach marks go from 2 to 3 in the record handed to the document. With IPv6 on and its
  // manual address off, ipv6_auto_flag is expected to be 1.
  EXPECT_EQ(doc.last.address_status, 3);
  EXPECT_EQ(doc.last.ipv6_reach, 3);
  EXPECT_EQ(edited.ipv6_auto_flag, 1);
  // No ping comes before the write, because the edit changed no address.
  EXPECT_EQ(fake.log, (std::vector<std::string>{"apply 198.18.1.1 2001:db8::101 10 3"}));

  doc.log.clear();
  fake.write_progress.clear();
  fake.apply_results = {600};
  DeviceRecord again = stored;
  EXPECT_EQ(adapters().apply_device_settings(stored, again, &doc, "198.18.1.1", nullptr, AddressFamily::kIpv4), 10);
  // After a failed write the document gets no replace, mirror or reselect, but the progress and
  // busy calls still come, so the window is not left busy. The record keeps its status of 2.
  EXPECT_EQ(doc.log, (std::vector<std::string>{"family 4", "progress 50", "idle"}));
  EXPECT_EQ(again.address_status, 2);
}

TEST_F(Adapters, ApplyRefusesAnAddressInUseBeforeWriting) {
  FakeDocument doc;
  const DeviceRecord stored = reached_v4();
  DeviceRecord edited = stored;
  set_field_text(edited.ipv4_address, "198.18.0.2");
  fake.ping_results = {0};
  // With a document an address in use gives 250; the same call without one, below, gives the plain
  // 0 of the check. The refusal comes before the shown family is set, which is why the document's
  // log stays empty.
  EXPECT_EQ(adapters().apply_device_settings(stored, edited, &doc, "198.18.1.1", nullptr, AddressFamily::kIpv4), 250);
  EXPECT_EQ(fake.log, (std::vector<std::string>{"ping 198.18.0.2"}));
  EXPECT_TRUE(doc.log.empty());
  EXPECT_EQ(adapters().apply_device_settings(stored, edited, nullptr, "198.18.1.1", nullptr, AddressFamily::kIpv4), 0);
}

TEST_F(Adapters, ApplyOfCheckedAddressesWritesWithoutASecondEcho) {
  FakeDocument doc;
  const DeviceRecord stored = reached_v4();
  DeviceRecord edited = stored;
  set_field_text(edited.ipv4_address, "198.18.0.2");
  // The ping is scripted to find the address taken. The write still goes through, which shows that
  // this entry point relies on a check its caller has already made.
  fake.ping_results = {0};
  EXPECT_EQ(adapters().apply_checked_settings(stored, edited, &doc, "198.18.1.1", nullptr, AddressFamily::kIpv4), 1);
  ASSERT_FALSE(fake.log.empty());
  EXPECT_EQ(std::count_if(fake.log.begin(), fake.log.end(), [](const std::string& l) { return l.starts_with("ping"); }),
            0);
  EXPECT_TRUE(fake.log.back().starts_with("apply 198.18.1.1")) << fake.log.back();
  DeviceRecord claimed = edited;
  // The mark is set on the edited record alone; the stored one is clean of it. That is enough for
  // the refusal.
  claimed.mac_conflict = 1;
  EXPECT_EQ(adapters().apply_checked_settings(stored, claimed, &doc, "198.18.1.1", nullptr, AddressFamily::kIpv4),
            ops::outcome::kNotThatPrinter);
}

TEST_F(Adapters, ApplyWritesNothingWhenNoEchoMayBeSent) {
  FakeDocument doc;
  const DeviceRecord stored = reached_v4();
  DeviceRecord edited = stored;
  set_field_text(edited.ipv4_address, "198.18.0.2");
  // 306 makes the adapters ask whether echo is permitted, and echo_refused says it is not. Either
  // one alone would let the write go ahead.
  fake.ping_results = {306};
  fake.echo_refused = {devlib::AddressFamily::kIpv4};
  const int r = adapters().apply_device_settings(stored, edited, &doc, "198.18.1.1", nullptr, AddressFamily::kIpv4);
  EXPECT_EQ(r, ops::outcome::kEchoNotPermitted);
  EXPECT_EQ(fake.log, (std::vector<std::string>{"ping 198.18.0.2", "echo allowed? 4"}));
  EXPECT_TRUE(doc.log.empty());
  EXPECT_EQ(ops::settings_outcome_message(r), ops::msg::kEchoNotPermitted);
  // ping_group_range is the Linux setting for the groups whose members may open ICMP echo sockets
  // without further rights. The message has to name it, so that an administrator knows what to
  // change.
  EXPECT_NE(std::string(ops::message_text(ops::msg::kEchoNotPermitted)).find("ping_group_range"), std::string::npos);
}

TEST_F(Adapters, ApplyCancelPaths) {
  FakeDocument doc;
  const DeviceRecord stored = reached_v4();
  DeviceRecord edited = stored;
  devlib::request_cancel();
  EXPECT_EQ(adapters().apply_device_settings(stored, edited, &doc, "198.18.1.1", nullptr, AddressFamily::kIpv4), kCancelled);
  // The adapters must not clear a request they did not make, or other work waiting on the same
  // flag would miss it.
  EXPECT_TRUE(devlib::cancel_requested());  // left as it was found

  devlib::clear_cancel();
  // Now the write itself reports the cancel, while the flag stays clear throughout. The busy state
  // must end on this path too.
  fake.apply_results = {619};
  EXPECT_EQ(adapters().apply_device_settings(stored, edited, &doc, "198.18.1.1", nullptr, AddressFamily::kIpv4), kCancelled);
  EXPECT_FALSE(devlib::cancel_requested());
  EXPECT_EQ(doc.log.back(), "idle");
}

TEST_F(Adapters, ResetMarksTheRecordAndMirrorsWithClearing) {
  FakeDocument doc;
  DeviceRecord r = reached_v4();
  set_field_text(r.machine_name, "Printer-01");
  set_field_text(r.ipv6_stateless_addresses[0], "2001:db8::1:0:0:1");
  set_field_text(r.ipv6_stateless_addresses[1], "2001:db8::1:0:0:2");
  r.ipv4_method_flags = 4;
  r.ipv6_enabled = 1;
  // The record is reached over IPv4, while the family argument is IPv6; it shows up in the mirror
  // call. The status and reach marks become 3, the name and the IPv4 address are emptied, and of
  // the stateless IPv6 addresses only the first is cleared.
  EXPECT_EQ(adapters().reset_device(&doc, AddressFamily::kIpv6, r), kDone);
  EXPECT_EQ(r.ipv6_enabled, 2);
  EXPECT_EQ(r.address_status, 3);
  EXPECT_EQ(r.ipv6_reach, 3);
  EXPECT_EQ(r.ipv4_method_flags, 0);
  EXPECT_EQ(devlib::field_text(r.machine_name), "");
  EXPECT_EQ(devlib::field_text(r.ipv4_address), "");
  EXPECT_EQ(devlib::field_text(r.ipv6_stateless_addresses[0]), "");
  EXPECT_EQ(devlib::field_text(r.ipv6_stateless_addresses[1]), "2001:db8::1:0:0:2");
  // Here the busy state ends last, after the reselection, while applying settings ends it before.
  // Both orders are fixed by these tests.
  EXPECT_EQ(doc.log, (std::vector<std::string>{"replace", "mirror 6 clear", "reselect", "idle"}));

  doc.log.clear();
  fake.reset_results = {1000, 1000};
  DeviceRecord silent = reached_v4();
  EXPECT_EQ(adapters().reset_device(&doc, AddressFamily::kIpv4, silent), kNoAnswer);
  // A reset without an answer may not have happened, so the record must keep all its values. Only
  // the end of the busy state is reported.
  EXPECT_EQ(silent, reached_v4());
  EXPECT_EQ(doc.log, (std::vector<std::string>{"idle"}));
}

}  // namespace

namespace {

// A record whose MAC two senders claimed: whichever family it still names
// an address in, every write (settings, name and location with them, the
// reset, the password change) and the password read are refused with "not
// that printer" before anything reaches the library.
TEST_F(Adapters, AClaimedMacIsRefusedEveryWriteInBothFamilies) {
  DeviceRecord over_v4 = reached_v4();  // as a record read from an old file may say
  over_v4.mac_conflict = 1;
  DeviceRecord over_v6 = reached_v6_only();  // the IPv4 mark honoured, IPv6 still naming an address
  over_v6.address_status = devlib::kReachDuplicate;
  over_v6.mac_conflict = 1;
  // Both claimed records would count as reachable by their marks, one in each family, so a refusal
  // cannot come from a missing address.
  for (const DeviceRecord& claimed : {over_v4, over_v6}) {
    SCOPED_TRACE(claimed.address_status == 2 ? "IPv4" : "IPv6");
    fake.log.clear();
    fake.confirms.clear();
    fake.has_password = true;
    FakeDocument doc;
    ops::DeviceAdapters a = adapters();

    EXPECT_EQ(a.password_needed(&claimed), ops::outcome::kNotThatPrinter);
    EXPECT_EQ(a.certify_password(&claimed, ""), ops::outcome::kNotThatPrinter);
    ops::PasswordBuffer stored{};
    // The two retry helpers speak in the library's codes and return kWrongDevice; the calls around
    // them return the outcome kNotThatPrinter.
    EXPECT_EQ(a.read_password_retry(&claimed, stored), devlib::rc::kWrongDevice);
    EXPECT_EQ(a.change_device_password(&claimed, "new"), ops::outcome::kNotThatPrinter);
    EXPECT_EQ(a.change_password_retry(&claimed, AddressFamily::kIpv6, "new"), devlib::rc::kWrongDevice);

    DeviceRecord edited = claimed;
    set_field_text(edited.machine_name, "Renamed");
    set_field_text(edited.ipv4_address, "198.18.0.77");  // would be pinged first
    const int written = a.apply_device_settings(claimed, edited, &doc, "198.18.1.1", "2001:db8::101", AddressFamily::kIpv6);
    EXPECT_EQ(written, ops::outcome::kNotThatPrinter);
    EXPECT_EQ(ops::settings_outcome_message(written), ops::msg::kNotThatPrinter);
    // Called directly, without the address check and the document, to show that the lowest of the
    // write calls refuses as well.
    EXPECT_EQ(a.write_settings("198.18.1.1", "2001:db8::101", edited), ops::outcome::kNotThatPrinter);
    EXPECT_EQ(edited.address_status, claimed.address_status) << "a refused write marks nothing";

    DeviceRecord reset = claimed;
    EXPECT_EQ(a.reset_device(&doc, AddressFamily::kIpv4, reset), ops::outcome::kNotThatPrinter);
    EXPECT_EQ(reset, claimed);

    // The text after << is built only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(fake.log.empty()) << fake.log.front();
    EXPECT_TRUE(fake.confirms.empty());
    // Only "replace" is ruled out; other calls, such as the end of the busy state, may appear in
    // the document's log.
    EXPECT_EQ(std::count(doc.log.begin(), doc.log.end(), "replace"), 0);
  }
}

// The same record without the mark is written as before: the refusal is
// the mark's, not the address status's.
TEST_F(Adapters, ASharedIpv4AddressAloneStillWritesOverIpv6) {
  FakeDocument doc;
  DeviceRecord shared = reached_v6_only();
  shared.address_status = devlib::kReachDuplicate;
  DeviceRecord edited = shared;
  set_field_text(edited.machine_name, "Renamed");
  EXPECT_EQ(adapters().apply_device_settings(shared, edited, &doc, "198.18.1.1", "2001:db8::101", AddressFamily::kIpv6), kDone);
  // The IPv4 address is passed on to the write along with the IPv6 one, even though its status is
  // kReachDuplicate. Only the name was edited, so no ping comes first.
  EXPECT_EQ(fake.log, (std::vector<std::string>{"apply 198.18.1.1 2001:db8::101 10 3"}));
}

}  // namespace
