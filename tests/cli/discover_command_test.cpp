// discover with stand-in listeners: which versions run, how their finds are
// merged, what the table and the JSON show, and how failures end the command.

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/discover_command.h"
#include "cli/exit_status.h"
#include "cli/record_json.h"

namespace qolmax::cli {
namespace {

using devlib::DeviceRecord;
using devlib::P33717Version;

// Builds a record whose identity is the last MAC byte: two calls with the same `last` describe one
// printer, whatever address and name they give. Fields not set here stay zero.
DeviceRecord printer(std::uint8_t last, const char* ipv4, const char* name) {
  DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0x00, 0x00, last};
  devlib::set_field_text(r.ipv4_address, ipv4);
  devlib::set_field_text(r.product_name, "Varda LP-3200");
  devlib::set_padded_text(r.machine_name, name);
  devlib::set_padded_text(r.location, "Lab 1");
  return r;
}

// Answers as a fleet would: fixed finds per version, a fixed result each.
struct FakeFleet {
  std::vector<DeviceRecord> v11;
  std::vector<DeviceRecord> v10;
  devlib::ResultCode v11_result = devlib::rc::kSuccess;
  devlib::ResultCode v10_result = devlib::rc::kSuccess;
  // Guards `calls`, so that both listeners may run at the same time; the listener only reads the
  // finds and the results.
  std::mutex mutex;
  std::vector<std::pair<P33717Version, std::uint16_t>> calls;

  // The listener captures `this`, so the fleet must outlive the command that holds it, and must be
  // filled before the command runs.
  DiscoverCommand::Listener listener() {
    return [this](P33717Version v, devlib::FoundDevice** head, std::uint16_t wait) {
      {
        std::lock_guard lock(mutex);
        calls.emplace_back(v, wait);
      }
      // Both arms name vectors of the same type, so the loop walks the member itself and not a
      // copy. The finds are appended before the result is returned, so a version that fails can
      // still deliver printers.
      for (const DeviceRecord& r : v == P33717Version::v11 ? v11 : v10) devlib::found_list_append_unique(head, r);
      return v == P33717Version::v11 ? v11_result : v10_result;
    };
  }
};

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

// Takes the command through configure() and then run(), the order it needs. A flag is passed with
// an empty value, as in {"json", ""}. If configure() refuses, the test is marked failed but the
// run still goes ahead.
RunResult run_discover(FakeFleet& fleet, const std::vector<std::pair<std::string, std::string>>& options) {
  DiscoverCommand command(fleet.listener());
  ParsedOptions parsed;
  for (const auto& [k, v] : options) parsed.set(k, v);
  std::string error;
  EXPECT_TRUE(command.configure(parsed, error)) << error;
  std::ostringstream out;
  std::ostringstream err;
  const int status = command.run(out, err);
  return {status, out.str(), err.str()};
}

TEST(DiscoverCommand, VersionOptionChoosesTheListenersAndWait) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::pair<P33717Version, std::uint16_t>> calls;
  };
  // With no options both versions run with a wait of 3; naming one version must leave the other
  // listener uncalled, and the wait given reaches every listener that runs.
  const std::vector<Case> cases{
      {{}, {{P33717Version::v10, 3}, {P33717Version::v11, 3}}},
      {{{"version", "both"}, {"reply-wait", "7"}}, {{P33717Version::v10, 7}, {P33717Version::v11, 7}}},
      {{{"version", "1.0"}}, {{P33717Version::v10, 3}}},
      {{{"version", "1.1"}, {"reply-wait", "1"}}, {{P33717Version::v11, 1}}},
  };
  for (const Case& c : cases) {
    FakeFleet fleet;
    EXPECT_EQ(run_discover(fleet, c.options).status, kExitOk);
    // The order in which the listeners are called is not fixed by this test. Sorting the pairs, by
    // version and then by wait, makes the comparison independent of it, which is why the expected
    // lists put v10 first.
    std::sort(fleet.calls.begin(), fleet.calls.end());
    EXPECT_EQ(fleet.calls, c.calls);
  }
}

TEST(DiscoverCommand, RejectsBadValues) {
  struct Case {
    const char* option;
    const char* value;
  };
  // The wait has to fit the listener's 16-bit parameter, so 65536 is one too many, and 0 is
  // refused as well. An empty version is an error, not a request for the default, and a comma list
  // is not a way to ask for both.
  for (const Case c : {Case{"version", "2.0"}, Case{"version", ""}, Case{"version", "1.1,1.0"},
                       Case{"reply-wait", "-1"}, Case{"reply-wait", "0"}, Case{"reply-wait", "65536"},
                       Case{"reply-wait", "3.5"}}) {
    // The constructor needs a listener, but this one is not called: the refusal has to come from
    // configure() alone, before any run.
    DiscoverCommand command([](P33717Version, devlib::FoundDevice**, std::uint16_t) { return 1; });
    ParsedOptions parsed;
    parsed.set(c.option, c.value);
    std::string error;
    EXPECT_FALSE(command.configure(parsed, error)) << c.option << "=" << c.value;
    // The message must name the option as the user types it, with its dashes.
    EXPECT_NE(error.find(std::string("--") + c.option), std::string::npos) << error;
  }
}

TEST(DiscoverCommand, Version11RecordWinsForAPrinterHeardTwice) {
  FakeFleet fleet;
  // Printer 1 is in both lists under different names, so the name that survives tells which record
  // was kept.
  fleet.v10 = {printer(1, "198.18.1.1", "old-view"), printer(3, "198.18.1.3", "only-v10")};
  fleet.v11 = {printer(2, "198.18.1.2", "only-v11"), printer(1, "198.18.1.1", "full-view")};
  // The lists are filled through the same append call the fake listener uses, and merge_by_mac()
  // is called directly, so its order can be checked without the table in between.
  devlib::FoundList v11;
  devlib::FoundList v10;
  for (const auto& r : fleet.v11) devlib::found_list_append_unique(v11.head_address(), r);
  for (const auto& r : fleet.v10) devlib::found_list_append_unique(v10.head_address(), r);
  const auto merged = merge_by_mac(v11.head(), v10.head());
  ASSERT_EQ(merged.size(), 3u);
  // The version 1.1 finds come first in the order they were heard, then the version 1.0 finds
  // whose MAC is new: printers 2, 1 and 3. The old view of printer 1 is dropped whole.
  const std::vector<std::pair<std::string, P33717Version>> expected{
      {"only-v11", P33717Version::v11}, {"full-view", P33717Version::v11}, {"only-v10", P33717Version::v10}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(devlib::field_text(merged[i].record.machine_name), expected[i].first);
    EXPECT_EQ(merged[i].version, expected[i].second);
  }
}

// Column widths depend on the longest cell; compare cells, not padding.
std::string collapse_spaces(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // A space is skipped only when the last character kept is also a space, so "a   b" becomes "a
    // b". Newlines stay, which lets a row be matched up to its end.
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  return out;
}

TEST(DiscoverCommand, TableShowsEachPrinterOnceWithItsVersion) {
  FakeFleet fleet;
  fleet.v11 = {printer(1, "198.18.1.1", "Printer-01")};
  // The second name carries an escape and a bell character, which could drive the user's terminal
  // if printed raw. Each must come out as one '?', so the name reads Bad?]0;x?Name.
  fleet.v10 = {printer(1, "198.18.1.1", "Printer-01"), printer(2, "198.18.1.2", "Bad\x1b]0;x\aName")};
  const RunResult r = run_discover(fleet, {});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_NE(r.out.find("MAC"), std::string::npos);
  const std::string rows = collapse_spaces(r.out);
  EXPECT_NE(rows.find("02:80:92:00:00:01 198.18.1.1 Varda LP-3200 Printer-01 Lab 1 1.1\n"), std::string::npos)
      << r.out;
  EXPECT_NE(rows.find("02:80:92:00:00:02 198.18.1.2 Varda LP-3200 Bad?]0;x?Name Lab 1 1.0\n"), std::string::npos)
      << r.out;
  // Checked on the whole raw output, so an escape character in any cell or heading would fail, not
  // just one in the name.
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  // Three finds were delivered, but printer 1 was heard by both versions and counts once.
  EXPECT_NE(r.out.find("2 printers found"), std::string::npos);
}

TEST(DiscoverCommand, JsonHasEveryFieldAndTheVersion) {
  FakeFleet fleet;
  // The name has 32 characters, and the JSON must give them all, with nothing cut from the end.
  DeviceRecord r = printer(0xAB, "198.18.1.9", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  r.machine_name_charset = 17;
  r.ipv4_bootp = 2;
  // Marking the first and last of the 32 bytes lets the test see where the hex text starts; at two
  // digits a byte it must be 64 characters long and begin with "fe".
  r.interface_info[0] = 0xFE;
  r.interface_info[31] = 0x01;
  devlib::set_field_text(r.password_scrambled, "scrambled!");
  devlib::set_field_text(r.ipv6_stateless_addresses[5], "2001:db8::6");
  r.machine_name[0] = static_cast<char>(0x82);  // a Shift_JIS lead byte: not UTF-8
  fleet.v11 = {r};
  const RunResult out = run_discover(fleet, {{"json", ""}});
  ASSERT_EQ(out.status, kExitOk);
  const auto j = nlohmann::json::parse(out.out);
  ASSERT_TRUE(j.is_array());
  ASSERT_EQ(j.size(), 1u);
  const auto& p = j[0];
  const std::vector<std::string> fields{
      "mac_address", "product_name", "machine_name_charset", "machine_name", "location_charset", "location",
      "appletalk_state", "netware_frame_type", "aux_word", "ext_value", "interface_info", "password_scrambled",
      "found_by", "address_status", "ipv4_method_flags", "aux_byte", "ipv4_address", "default_gateway",
      "subnet_mask", "ipv4_bootp", "ipv4_rarp", "ipv4_dhcp", "ipv6_enabled", "ipv6_reach", "ipv6_auto_flag",
      "ipv6_manual_enabled", "ipv6_manual_address", "ipv6_manual_prefix_length", "dhcpv6_enabled",
      "dhcpv6_address", "ipv6_stateless_enabled", "ipv6_stateless_addresses", "ipv6_link_local_address",
      "ipv6_gateway", "ipv6_gateway_prefix_length", "ipv6_access_address", "mac_conflict", "heard_on", "heard_from",
      "claimed_also_by"};
  for (const std::string& f : fields) EXPECT_TRUE(p.contains(f)) << f;
  // The count makes the list above exact: a key added to the JSON but not to `fields` fails here,
  // which is the reminder to extend the list.
  EXPECT_EQ(p.size(), fields.size() + 1);  // and the protocol version
  EXPECT_EQ(p["mac_address"], "02:80:92:00:00:AB");
  EXPECT_EQ(p["ipv4_address"], "198.18.1.9");
  EXPECT_EQ(p["machine_name_charset"], 17);
  EXPECT_EQ(p["ipv4_bootp"], 2);
  // The byte 0x82 is replaced by U+FFFD (EF BF BD) and the B after it survives. The literal is
  // split in two because B, C, D, E and F are hex digits and would otherwise be read as part of
  // the \xBD escape.
  EXPECT_EQ(p["machine_name"], "\xEF\xBF\xBD" "BCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_EQ(p["interface_info"].get<std::string>().substr(0, 2), "fe");
  EXPECT_EQ(p["interface_info"].get<std::string>().size(), 64u);
  // All six slots are listed, empty ones included, so an address keeps its index: the one stored
  // in slot 5 is read back from position 5.
  EXPECT_EQ(p["ipv6_stateless_addresses"].size(), 6u);
  EXPECT_EQ(p["ipv6_stateless_addresses"][5], "2001:db8::6");
  // The key stays present with a null value, so a reader can see that the field exists, while the
  // stored text must appear nowhere in the output.
  EXPECT_TRUE(p["password_scrambled"].is_null());
  EXPECT_EQ(out.out.find("scrambled!"), std::string::npos);
  EXPECT_EQ(p["protocol_version"], "1.1");
}

TEST(DiscoverCommand, AFailedListenerFailsTheCommandButKeepsTheFinds) {
  FakeFleet fleet;
  fleet.v11 = {printer(1, "198.18.1.1", "Printer-01")};
  fleet.v10_result = devlib::rc::kBindFailed;
  const RunResult r = run_discover(fleet, {});
  EXPECT_EQ(r.status, kExitFailure);
  // 206 is the numeric value of kBindFailed as the user sees it. The failure of one version sets
  // the exit status, yet the printer found by the other is still printed.
  EXPECT_NE(r.err.find("version 1.0 listener stopped with result 206"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("Printer-01"), std::string::npos);
}

}  // namespace
}  // namespace qolmax::cli
