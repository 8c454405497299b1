// The settings write sequence over its exchanges (faked): which path a
// record takes, the progress values, the wake-up before the second read, the
// cancel checks and the results.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/device_record.h"
#include "devlib/settings/settings_write.h"

namespace {

using devlib::DeviceRecord;
using devlib::P33717Version;
using devlib::set_field_text;

// The progress callback is a free function without an object to write to, so the values are
// collected in a global that SetUp, and some tests between their rows, clear.
std::vector<int> g_progress;
void record_progress(int percent) { g_progress.push_back(percent); }

// Stands in for the exchanges of the write sequence. steps() returns callables that log their call
// and return the configured results, so a test can compare the order of the steps as a list of
// strings. Identity checks go to confirms instead, which keeps them out of the expected logs.
struct FakeSteps {
  std::vector<std::string> log;
  // Success has two forms here: 1 for the SNMP steps and the identity check, 0 for the port-33717
  // reads and writes.
  std::deque<int> snmp_read{1};
  std::deque<int> p33717_reads{0};
  int p33717_write_result = 0;
  int text_result = 1;
  bool text_answered_no = false;
  int set_v6_result = 1;
  int write_snmp_result = 1;
  int confirm_result = 1;
  std::vector<std::string> confirms;  // "family address" of every identity check
  // Runs at the given log line count, e.g. to request a cancel mid-way.
  std::function<void(const std::string&)> on_step;

  // The last value stays in the queue and is repeated. {-1, 0} fails once and then succeeds, while
  // {1000} fails at each read. The queue must hold at least one value.
  static int next(std::deque<int>& q) {
    const int r = q.front();
    if (q.size() > 1) q.pop_front();
    return r;
  }
  // The line is logged before on_step runs, and both happen before the faked step returns. A
  // cancel raised there therefore arrives while that step is still under way, and the step itself
  // is counted in the log.
  void note(std::string line) {
    log.push_back(line);
    if (on_step) on_step(line);
  }

  // The callables capture this FakeSteps by pointer, so it has to outlive the returned object; in
  // the fixture it is a member.
  devlib::SettingsWriteSteps steps() {
    devlib::SettingsWriteSteps s;
    // Fills in the name and the location whatever result is returned. slp_record() holds the same
    // two texts, so a text SET is expected just where a test alters one of them.
    s.read_settings_snmp = [this](const char* ipv4, DeviceRecord& out, std::uint16_t w, std::uint16_t t) {
      note(std::string("snmp-read ") + ipv4 + " " + std::to_string(w) + " " + std::to_string(t));
      set_field_text(out.machine_name, "Printer-01");
      set_field_text(out.location, "Lab 1");
      return next(snmp_read);
    };
    s.confirm_mac = [this](int family, const char* address, const DeviceRecord&, std::uint16_t) {
      confirms.push_back(std::to_string(family) + " " + address);
      return confirm_result;
    };
    s.set_text_v4 = [this](devlib::SnmpVarCode which, const devlib::Ipv4Bytes& a, const char* text, std::size_t len,
                           bool* answered_no) {
      note(std::string(which == devlib::SnmpVarCode::kMachineName ? "name4 " : "location4 ") + std::to_string(a[0]) +
           "." + std::to_string(a[3]) + " " + std::string(text, len));
      if (answered_no != nullptr) *answered_no = text_answered_no;
      return text_result;
    };
    s.set_v6 = [this](const char* a6, std::span<const devlib::SnmpVarCode> codes, std::uint16_t,
                      const DeviceRecord& values) {
      // The first code decides which text is logged.
      const bool name = codes[0] == devlib::SnmpVarCode::kMachineName;
      note(std::string(name ? "name6 " : "location6 ") + a6 + " " +
           std::string(devlib::field_text(name ? values.machine_name : values.location)));
      return set_v6_result;
    };
    s.write_snmp = [this](const char* a4, const DeviceRecord&, const DeviceRecord& current, std::uint16_t) {
      // Logs the name from the current record and not the new one, which shows that the settings
      // write is given what was read from the printer.
      note(std::string("snmp-write ") + a4 + " current=" + std::string(devlib::field_text(current.machine_name)));
      return write_snmp_result;
    };
    s.p33717_read = [this](const DeviceRecord&, std::uint16_t, devlib::P33717Datagram& image, P33717Version v) {
      note(v == P33717Version::v11 ? "read11" : "read10");
      const int r = next(p33717_reads);
      // A successful read also reports the length that belongs to the requested version; after a
      // failure the image is left alone.
      if (r == 0) image.length = devlib::p33717_length(v);
      return r;
    };
    s.p33717_write = [this](const DeviceRecord&, std::uint16_t, devlib::P33717Message& image) {
      note(image.version == P33717Version::v11 ? "write11" : "write10");
      return p33717_write_result;
    };
    s.p33717_close = [this](const DeviceRecord&, P33717Version v) {
      note(v == P33717Version::v11 ? "close11" : "close10");
      // Reports a failure on purpose: runs that reach the close are still expected to return 0, so
      // its result must not count.
      return -1;
    };
    s.identify_refresh_v4 = [this](const char* a4) { note(std::string("identify ") + a4); };
    s.slp_wakeup = [this](int ttl) { note("slp-wakeup " + std::to_string(ttl)); };
    s.wakeup_broadcast = [this] { note("wakeup-broadcast"); };
    // Logs the seconds without sleeping, so the wake-up tests take no time.
    s.wait = [this](std::uint16_t seconds) { note("wait " + std::to_string(seconds)); };
    return s;
  }
};

DeviceRecord slp_record() {
  DeviceRecord r;
  r.found_by = devlib::kFoundBySlp;
  r.address_status = 2;
  set_field_text(r.ipv4_address, "198.18.1.1");
  set_field_text(r.machine_name, "Printer-01");
  set_field_text(r.location, "Lab 1");
  r.ipv6_enabled = 1;
  return r;
}

// The flag picks the finder and the IPv6 setting together, which decides between the long image
// (version 1.1) and the short one (1.0).
DeviceRecord p33717_record(bool with_ipv6) {
  DeviceRecord r = slp_record();
  r.found_by = with_ipv6 ? devlib::kFoundByP33717v11 : devlib::kFoundByP33717v10;
  r.ipv6_enabled = with_ipv6 ? 1 : devlib::kIpv6NotPresent;
  return r;
}

class SettingsWriteSequence : public ::testing::Test {
 protected:
  void SetUp() override {
    g_progress.clear();
    devlib::clear_cancel();
  }
  void TearDown() override { devlib::clear_cancel(); }
  // The values 10 and 3 reappear in the log as "snmp-read ... 10 3", the 10 also as "wait 10", and
  // ttl as "slp-wakeup 6".
  int run(const DeviceRecord& r, const char* a4 = "198.18.1.1", const char* a6 = "2001:db8::101") {
    return devlib::device_apply_settings(fake.steps(), a4, a6, &r, 10, 3, ttl, &record_progress);
  }
  FakeSteps fake;
  int ttl = 6;
};

// A printer found only at an address the user gave sits beyond the
// broadcasts' reach: its writes take the SNMP path as an SLP find's do.
TEST_F(SettingsWriteSequence, AddressedFindIsWrittenOverSnmp) {
  DeviceRecord r = slp_record();
  r.found_by = devlib::kFoundBySnmpAddress;
  EXPECT_EQ(run(r), 0);
  ASSERT_FALSE(fake.log.empty());
  EXPECT_EQ(fake.log.front(), "snmp-read 198.18.1.1 10 3");
  // "write1" is contained in both "write10" and "write11". "snmp-write 198..." has a space before
  // the digit and does not match.
  for (const std::string& step : fake.log) EXPECT_EQ(step.find("write1"), std::string::npos) << step;
}

// The name alone differs from what the fake read reports, so one text SET goes out and the
// location is left out.
TEST_F(SettingsWriteSequence, SnmpPathWritesChangedNameThenSettings) {
  DeviceRecord r = slp_record();
  set_field_text(r.machine_name, "Renamed");
  EXPECT_EQ(run(r), 0);
  EXPECT_EQ(fake.log, (std::vector<std::string>{"snmp-read 198.18.1.1 10 3", "name4 198.1 Renamed",
                                                 "snmp-write 198.18.1.1 current=Printer-01"}));
  EXPECT_EQ(g_progress, (std::vector<int>{60, 70, 80, 90}));
}

// With address_status 0 and ipv6_reach 2 the text goes to the IPv6 address, while the read and the
// settings write still use the IPv4 one. Of the 32 characters given for the location, 31 arrive.
TEST_F(SettingsWriteSequence, SnmpPathOverIpv6SendsTextsAsSets) {
  DeviceRecord r = slp_record();
  r.address_status = 0;
  r.ipv6_reach = 2;
  set_field_text(r.location, std::string(32, 'L'));
  EXPECT_EQ(run(r), 0);
  EXPECT_EQ(fake.log, (std::vector<std::string>{"snmp-read 198.18.1.1 10 3",
                                                 "location6 2001:db8::101 " + std::string(31, 'L'),
                                                 "snmp-write 198.18.1.1 current=Printer-01"}));
}

TEST_F(SettingsWriteSequence, SnmpPathResults) {
  // Result 1000 ends the run at the read, while 719 does not stop it. A refused SET or a refused
  // name lets the sequence run to 90 and then decides the result, 758 or 616. Without an IPv4
  // address it ends with 200 after the first progress value.
  const struct {
    const char* what;
    std::deque<int> reads;
    int write_snmp;
    bool name_refused;
    const char* a4;
    int result;
    std::vector<int> progress;
  } cases[] = {
      {"silent twice", {1000}, 1, false, "198.18.1.1", 1000, {60, 70}},
      {"other read failure goes on", {719}, 1, false, "198.18.1.1", 0, {60, 70, 80, 90}},
      {"a refused SET is no success", {1}, 758, false, "198.18.1.1", 758, {60, 70, 80, 90}},
      {"a refused name is no success", {1}, 1, true, "198.18.1.1", 616, {60, 70, 80, 90}},
      {"no IPv4 address", {1}, 1, false, nullptr, 200, {60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_progress.clear();
    fake.snmp_read = c.reads;
    fake.write_snmp_result = c.write_snmp;
    fake.text_answered_no = c.name_refused;
    fake.text_result = c.name_refused ? 616 : 1;
    DeviceRecord r = slp_record();
    set_field_text(r.machine_name, "Renamed");
    EXPECT_EQ(run(r, c.a4), c.result);
    EXPECT_EQ(g_progress, c.progress);
  }
}

TEST_F(SettingsWriteSequence, LongImagePrinterAnsweringOnlyAfterWakeUp) {
  // The first read fails and the second succeeds. In between, the printer is woken and the wait
  // passes, and the write then uses the image of the second read.
  fake.p33717_reads = {-1, 0};
  EXPECT_EQ(run(p33717_record(true)), 0);
  EXPECT_EQ(fake.log, (std::vector<std::string>{"read11", "identify 198.18.1.1", "wait 10", "read11", "write11",
                                                 "close11"}));
  EXPECT_EQ(g_progress, (std::vector<int>{60, 70, 80, 90, 95}));
}

TEST_F(SettingsWriteSequence, WakeUpDependsOnReachAndVersion) {
  const struct {
    bool ipv6_settings;
    std::uint8_t address_status;
    const char* wake;
  } cases[] = {
      {true, 2, "identify 198.18.1.1"}, {true, 0, "slp-wakeup 6"},
      {false, 2, "identify 198.18.1.1"}, {false, 1, "wakeup-broadcast"},
  };
  for (const auto& c : cases) {
    fake.log.clear();
    // Both reads fail, which makes four log lines: read, wake-up, wait, read. The caller gets 600
    // and not the 4097 of the read.
    fake.p33717_reads = {4097, 4097};
    DeviceRecord r = p33717_record(c.ipv6_settings);
    // Status 2 leads to an identification at the IPv4 address for either image. With any other
    // status tried here, the long image uses the SLP wake-up and the short one the broadcast.
    r.address_status = c.address_status;
    EXPECT_EQ(run(r), 600);
    ASSERT_EQ(fake.log.size(), 4u);
    EXPECT_EQ(fake.log[1], c.wake);
    EXPECT_EQ(fake.log[2], "wait 10");
  }
}

// Two senders answered the port-33717 read for the printer's MAC: nothing
// is written, on either image, at the first read or after the wake-up.
TEST_F(SettingsWriteSequence, ASecondSenderAnsweringTheReadRefusesTheWrite) {
  // In the first two rows the claim ends the run at once: no wake-up and no second read, as would
  // follow an ordinary failure such as -1. In the third row it is the second read that brings the
  // claim.
  const struct {
    bool long_image;
    std::deque<int> reads;
    std::vector<std::string> log;
  } cases[] = {
      {true, {devlib::rc::kP33717Claimed}, {"read11"}},
      {false, {devlib::rc::kP33717Claimed}, {"read10"}},
      {true, {-1, devlib::rc::kP33717Claimed}, {"read11", "identify 198.18.1.1", "wait 10", "read11"}},
  };
  for (const auto& c : cases) {
    fake.log.clear();
    fake.p33717_reads = c.reads;
    EXPECT_EQ(run(p33717_record(c.long_image)), devlib::rc::kWrongDevice);
    EXPECT_EQ(fake.log, c.log);
  }
}

TEST_F(SettingsWriteSequence, LongImageRefusedWriteEndsWithoutClosing) {
  // The status is returned unchanged, also for -1, which the short image lets pass. Progress stops
  // at 80 and no close follows.
  for (int status : {4098, -1}) {
    fake.log.clear();
    g_progress.clear();
    fake.p33717_write_result = status;
    EXPECT_EQ(run(p33717_record(true)), status);
    EXPECT_EQ(fake.log, (std::vector<std::string>{"read11", "write11"}));
    EXPECT_EQ(g_progress, (std::vector<int>{60, 70, 80}));
  }
}

// Name and location equal what the printer has and are sent all the same, since this path does not
// compare them. A write result of -1 still leads to the close and to 0, while 4100 ends the run
// without closing and is returned.
TEST_F(SettingsWriteSequence, ShortImageAlwaysWritesNameAndLocation) {
  const struct {
    int write_result;
    int result;
    std::vector<std::string> log;
  } cases[] = {
      {0, 0, {"read10", "name4 198.1 Printer-01", "location4 198.1 Lab 1", "write10", "close10"}},
      {-1, 0, {"read10", "name4 198.1 Printer-01", "location4 198.1 Lab 1", "write10", "close10"}},
      {4100, 4100, {"read10", "name4 198.1 Printer-01", "location4 198.1 Lab 1", "write10"}},
  };
  for (const auto& c : cases) {
    fake.log.clear();
    fake.p33717_write_result = c.write_result;
    EXPECT_EQ(run(p33717_record(false)), c.result);
    EXPECT_EQ(fake.log, c.log);
  }
}

// Any host can answer a discovery in a printer's name: before a SET goes to
// an address, the device there must be the record's printer.
TEST_F(SettingsWriteSequence, SetsGoOnlyToAConfirmedPrinter) {
  DeviceRecord renamed = slp_record();
  set_field_text(renamed.machine_name, "Renamed");
  DeviceRecord renamed_v6 = renamed;
  renamed_v6.address_status = 0;
  renamed_v6.ipv6_reach = 2;
  // On the SNMP path both a wrong device (222) and an unreadable identity (1000) stop the run
  // before the first SET. The short image stops for 222 alone; with 1000 it skips the two texts,
  // writes the image and returns 0. With texts over IPv6 both addresses are checked, because the
  // settings still go to the IPv4 one. The long image sends no SET, so the 222 prepared for it is
  // never asked for.
  const struct {
    const char* what;
    DeviceRecord record;
    int confirm;
    int result;
    std::vector<std::string> log;
    std::vector<std::string> confirms;
  } cases[] = {
      {"SNMP path, same printer", renamed, 1, 0,
       {"snmp-read 198.18.1.1 10 3", "name4 198.1 Renamed", "snmp-write 198.18.1.1 current=Printer-01"},
       {"2 198.18.1.1"}},
      {"SNMP path, another device", renamed, 222, 222, {"snmp-read 198.18.1.1 10 3"}, {"2 198.18.1.1"}},
      {"SNMP path, identity not readable", renamed, 1000, 1000, {"snmp-read 198.18.1.1 10 3"}, {"2 198.18.1.1"}},
      {"SNMP path over IPv6 texts", renamed_v6, 1, 0,
       {"snmp-read 198.18.1.1 10 3", "name6 2001:db8::101 Renamed", "snmp-write 198.18.1.1 current=Printer-01"},
       {"2 198.18.1.1", "23 2001:db8::101"}},
      {"short image, another device: nothing sent", p33717_record(false), 222, 222, {"read10"}, {"2 198.18.1.1"}},
      {"short image, identity not readable: texts left out", p33717_record(false), 1000, 0,
       {"read10", "write10", "close10"}, {"2 198.18.1.1"}},
      {"long image: no SET, no check", p33717_record(true), 222, 0, {"read11", "write11", "close11"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake.log.clear();
    fake.confirms.clear();
    fake.confirm_result = c.confirm;
    EXPECT_EQ(run(c.record), c.result);
    EXPECT_EQ(fake.log, c.log);
    EXPECT_EQ(fake.confirms, c.confirms);
  }
}

// A running step is not interrupted: it completes, and the next check ends the run with 619. After
// the long write, for instance, progress already shows 90 but the close is missing, which leaves 2
// steps. The request raised in one row does not affect the next, because each run starts by
// clearing it.
TEST_F(SettingsWriteSequence, CancelIsSeenAtTheNextCheck) {
  const struct {
    const char* what;
    bool ipv6_settings;
    const char* cancel_at;
    std::vector<int> progress;
    std::size_t steps_run;
  } cases[] = {
      {"during the wake-up wait", true, "wait 10", {60, 70}, 3},
      {"during the long write", true, "write11", {60, 70, 80, 90}, 2},
      {"during the name write", false, "name4 198.1 Printer-01", {60, 70}, 2},
      {"during the location write", false, "location4 198.1 Lab 1", {60, 70, 80}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake.log.clear();
    g_progress.clear();
    // Only the row that cancels during the wait needs a failed first read; otherwise no wake-up
    // would take place.
    fake.p33717_reads = {std::string(c.cancel_at) == "wait 10" ? -1 : 0, 0};
    fake.on_step = [&](const std::string& line) {
      if (line == c.cancel_at) devlib::request_cancel();
    };
    EXPECT_EQ(run(p33717_record(c.ipv6_settings)), 619);
    EXPECT_EQ(g_progress, c.progress);
    EXPECT_EQ(fake.log.size(), c.steps_run);
  }
}

TEST_F(SettingsWriteSequence, StaleCancelIsClearedAndNoRecordIsRefused) {
  devlib::request_cancel();
  EXPECT_EQ(run(p33717_record(true)), 0);
  // The missing record is refused with 200, and a missing progress callback is accepted in the
  // same call.
  EXPECT_EQ(devlib::device_apply_settings(fake.steps(), "198.18.1.1", nullptr, nullptr, 10, 3, ttl, nullptr), 200);
}

// Two senders claimed the record's MAC: no path runs, not even the
// port-33717 one that names the printer by that MAC alone.
TEST_F(SettingsWriteSequence, AClaimedMacIsRefusedOnEveryPath) {
  // Takes each record by value so that the conflict mark can be set on the copy. The three records
  // cover the SNMP path, the long image and the short one.
  for (DeviceRecord r : {slp_record(), p33717_record(true), p33717_record(false)}) {
    SCOPED_TRACE(r.found_by);
    r.mac_conflict = 1;
    fake.log.clear();
    g_progress.clear();
    EXPECT_EQ(run(r), devlib::rc::kWrongDevice);
    EXPECT_TRUE(fake.log.empty());
    // Not even the first value, 60, is reported, so the refusal comes before the sequence starts.
    EXPECT_TRUE(g_progress.empty());
  }
}

}  // namespace
