// search and show with stand-in library calls: which option values are
// refused before anything is sent, which settings reach the search, and
// what the JSON and the exit status say.

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/command_registry.h"
#include "cli/device_lookup.h"
#include "cli/exit_status.h"
#include "cli/heard_printers.h"
#include "cli/option_parser.h"
#include "cli/record_json.h"
#include "cli/search_command.h"
#include "cli/show_command.h"
#include "ops/device_csv.h"

namespace qolmax::cli {
namespace {

struct FakeSearch {
  int calls = 0;
  LookupSettings seen;
  devlib::ResultCode result = devlib::rc::kSuccess;
  std::vector<devlib::DeviceRecord> devices;
  // Goes into the tally as it stands and is not derived from heard_records, so a test can claim
  // two printers heard while none is reported or listed.
  std::uint32_t heard = 0;
  std::vector<devlib::DeviceRecord> heard_records;  // told as heard before the search ends
  ops::FirewallKind firewall = ops::FirewallKind::kNone;
  int firewall_checks = 0;
  SearchCommand::FirewallCheck firewall_check() {
    return [this] {
      ++firewall_checks;
      return firewall;
    };
  }
  // Plays a whole search in order: the reports of heard printers first, then the tally, then the
  // final list and the result. Report and tally are both optional and are tested before use.
  DeviceSearch function() {
    return [this](const LookupSettings& s, std::vector<devlib::DeviceRecord>& found, devlib::SearchTally* tally,
                  const devlib::HeardReport& report) {
      for (const devlib::DeviceRecord& r : heard_records) {
        if (report) report(r);
      }
      if (tally != nullptr) tally->heard = heard;
      ++calls;
      // Each call replaces the settings while calls adds up, so a fake used for two runs shows the
      // settings of the second.
      seen = s;
      found = devices;
      return result;
    };
  }
};

// out and err are overwritten, not appended to, so a test can pass the same strings to several
// runs and see only the latest.
int run_search(FakeSearch& fake, const std::vector<std::string_view>& args, std::string& out, std::string& err,
               SearchCommand::Terminals terminals = {}) {
  CommandRegistry registry("qolmax-cli");
  auto command = std::make_unique<SearchCommand>(fake.function(), fake.firewall_check());
  // The terminals are set while the command is still at hand; the move into the registry leaves
  // this pointer empty. The lambda holds its own copy of the value.
  command->set_terminals([terminals] { return terminals; });
  registry.add(std::move(command));
  std::vector<std::string_view> line{"search"};
  line.insert(line.end(), args.begin(), args.end());
  std::ostringstream o, e;
  const int status = registry.dispatch(line, o, e);
  out = o.str();
  err = e.str();
  return status;
}

// Both spellings of the option are taken, and a name given twice is passed on twice. The run
// without options then shows that no interface is carried over from the run before.
TEST(SearchCommandOptions, InterfacesReachTheSearchAndUnknownOnesAreRefused) {
  FakeSearch fake;
  std::string out, err;
  // lo exists in every network namespace.
  ASSERT_EQ(run_search(fake, {"--interface", "lo", "--interface=lo"}, out, err), kExitOk) << err;
  EXPECT_EQ(fake.seen.interfaces, (std::vector<std::string>{"lo", "lo"}));
  ASSERT_EQ(run_search(fake, {}, out, err), kExitOk) << err;
  EXPECT_TRUE(fake.seen.interfaces.empty());

  // A second fake, because the first has already been called and its count could not show that
  // these runs never searched.
  FakeSearch refused;
  EXPECT_EQ(run_search(refused, {"--interface", "lo", "--interface", "qznone9"}, out, err), kExitUsage);
  EXPECT_EQ(refused.calls, 0);
  EXPECT_NE(err.find("'qznone9'"), std::string::npos) << err;
  // The name has 21 characters, while Linux allows an interface name 15.
  EXPECT_EQ(run_search(refused, {"--interface", "a-name-longer-than-15"}, out, err), kExitUsage);
  EXPECT_NE(err.find("--interface"), std::string::npos) << err;
  EXPECT_EQ(refused.calls, 0);
}

// named is looked up as a plain piece of stderr. The address rows use this to ask for more than
// the option's name, such as the widest prefix allowed or the whole refusal with the address
// quoted in it.
struct RefusedCase {
  std::vector<std::string_view> args;
  const char* named;  // the option the message must name
};

// Several rows sit right at an edge: 3601 is one above the 3600 that a later test sees accepted.
// 65539 would become 3 if it were cut to 16 bits, so the range has to be checked on the full
// number.
TEST(SearchCommandOptions, OutOfRangeOrNonNumbersRefusedWithoutSearching) {
  const std::vector<RefusedCase> cases{
      {{"--passes", "0"}, "--passes"},        {{"--passes", "-1"}, "--passes"},
      {{"--passes", "two"}, "--passes"},      {{"--wake-wait", "3601"}, "--wake-wait"},
      {{"--wake-wait", "2"}, "--wake-wait"},  {{"--reply-wait", "4000"}, "--reply-wait"},
      {{"--reply-wait", "0"}, "--reply-wait"}, {{"--reply-wait", "1.5"}, "--reply-wait"},
      {{"--slp-wait", "99999"}, "--slp-wait"}, {{"--hops", "256"}, "--hops"},
      {{"--hops", "255"}, "--hops"},          {{"--hops", "x"}, "--hops"},
      {{"--passes", ""}, "--passes"},          {{"--wake-wait", "65539"}, "--wake-wait"},
      {{"--address", "printer.lan"}, "--address"}, {{"--address", "198.18.0.0/19"}, "/20"},
      {{"--address", "2001:db8::/64"}, "--address"},
      // Addresses of no printer, named in the refusal.
      {{"--address", "127.0.0.1"}, "'127.0.0.1' names no printer"},
      {{"--address", "255.255.255.255"}, "'255.255.255.255' names no printer"},
      {{"--address", "ff02::1"}, "'ff02::1' names no printer"},
      {{"--address", "::ffff:127.0.0.1"}, "names no printer"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(std::string(c.args[0]) + " " + std::string(c.args[1]));
    // A new fake for each row, so that a call count of zero speaks for this row alone.
    FakeSearch fake;
    std::string out, err;
    EXPECT_EQ(run_search(fake, c.args, out, err), kExitUsage);
    EXPECT_EQ(fake.calls, 0);
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
  }
}

// The second run gives every option a value other than its default, so one that was dropped on the
// way would show. A hop count of 0 has to arrive as 0 and not be taken for an option left out;
// 3600 is the largest wake wait accepted.
TEST(SearchCommandOptions, DefaultsAndGivenValuesReachTheSearch) {
  FakeSearch fake;
  std::string out, err;
  ASSERT_EQ(run_search(fake, {}, out, err), kExitOk) << err;
  EXPECT_EQ(fake.seen.passes, 2);
  EXPECT_EQ(fake.seen.wake_wait, 10);
  EXPECT_EQ(fake.seen.reply_wait, 3);
  EXPECT_EQ(fake.seen.hops, 5);
  EXPECT_EQ(fake.seen.slp_wait, 3);
  EXPECT_EQ(fake.seen.settings_file, "qolmax.ini");

  ASSERT_EQ(run_search(fake, {"--passes", "1", "--wake-wait=3600", "--reply-wait", "1", "--hops", "0", "--slp-wait",
                              "9", "--settings", "qolmal.ini"},
                       out, err),
            kExitOk)
      << err;
  EXPECT_EQ(fake.seen.passes, 1);
  EXPECT_EQ(fake.seen.wake_wait, 3600);
  EXPECT_EQ(fake.seen.reply_wait, 1);
  EXPECT_EQ(fake.seen.hops, 0);
  EXPECT_EQ(fake.seen.slp_wait, 9);
  EXPECT_EQ(fake.seen.settings_file, "qolmal.ini");
}

// The texts arrive as typed: the /22 is checked but not expanded into single addresses, and IPv4
// and IPv6 keep their common order.
TEST(SearchCommandOptions, AddressesReachTheSearchInOrder) {
  FakeSearch fake;
  std::string out, err;
  ASSERT_EQ(run_search(fake, {"--address", "198.18.20.0/22", "--address=2001:db8::7", "--address", "198.18.30.1"}, out,
                       err),
            kExitOk)
      << err;
  EXPECT_EQ(fake.seen.addresses, (std::vector<std::string>{"198.18.20.0/22", "2001:db8::7", "198.18.30.1"}));
}

// Four /20 prefixes are the most a search asks; more is refused with the
// limit named before anything is sent.
TEST(SearchCommandOptions, TooManyAddressesRefusedWithTheLimitNamed) {
  // A /20 holds 4096 addresses, so the first four prefixes make exactly 16384 and the /24 adds 256
  // more. Each prefix would pass by itself; it is the sum that is refused.
  FakeSearch fake;
  std::string out, err;
  EXPECT_EQ(run_search(fake,
                       {"--address", "198.18.0.0/20", "--address", "198.18.16.0/20", "--address", "198.18.32.0/20",
                        "--address", "198.18.48.0/20", "--address", "198.18.64.0/24"},
                       out, err),
            kExitUsage);
  EXPECT_EQ(fake.calls, 0);
  EXPECT_NE(err.find("more than 16384 addresses"), std::string::npos) << err;
  // The message also names the prefix that went over the limit.
  EXPECT_NE(err.find("198.18.64.0/24"), std::string::npos) << err;
}

// Records differ only in the last byte of the MAC and share one IPv4 address, so the tests tell
// printers apart by MAC: printer(2) is 02:80:92:0A:BC:02.
devlib::DeviceRecord printer(std::uint8_t last) {
  devlib::DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0x0a, 0xbc, last};
  devlib::set_field_text(r.product_name, "Varda LP-3200");
  devlib::set_field_text(r.ipv4_address, "198.18.1.7");
  r.found_by = devlib::kFoundBySlp;
  r.address_status = devlib::kReachAnswers;
  return r;
}

// The document is complete for failed searches as well: both records are listed beside the result
// code, and only the exit status and stderr tell the difference.
TEST(SearchCommandOutput, JsonCarriesResultAndEveryRecord) {
  struct Case {
    devlib::ResultCode result;
    int status;
  };
  for (const Case c : {Case{devlib::rc::kSuccess, kExitOk}, Case{devlib::rc::kSearchCancelled, kExitFailure},
                       Case{devlib::rc::kSettingsFileRejected, kExitUsage}}) {
    SCOPED_TRACE(c.result);
    FakeSearch fake;
    fake.result = c.result;
    fake.devices = {printer(1), printer(2)};
    std::string out, err;
    EXPECT_EQ(run_search(fake, {"--json"}, out, err), c.status);
    const auto doc = nlohmann::json::parse(out);
    EXPECT_EQ(doc.at("result").get<int>(), c.result);
    ASSERT_EQ(doc.at("devices").size(), 2u);
    EXPECT_EQ(doc["devices"][1]["mac_address"], "02:80:92:0A:BC:02");
    // Written as a number and not as kFoundBySlp, so a change of that constant, which readers of
    // the JSON would notice, fails here.
    EXPECT_EQ(doc["devices"][1]["found_by"], 3);
    EXPECT_EQ(doc["devices"][1]["ipv4_address"], "198.18.1.7");
    // The limits the search keeps to, and whether it reached them.
    EXPECT_EQ(doc.at("limits").at("finds_per_method"), devlib::kMaxFindsPerList);
    EXPECT_EQ(doc.at("limits").at("find_cap_reached"), false);
    EXPECT_EQ(doc.at("limits").at("request_cap_reached"), false);
    // A failure must also put its result code on stderr.
    if (c.status != kExitOk) {
      EXPECT_NE(err.find(std::to_string(c.result)), std::string::npos) << err;
    }
  }
}

// After a search that heard nothing the hint goes to stderr (the table on
// stdout stays as it is) and into the JSON; a search that heard printers it
// could not list, or that did not complete, gets none.
TEST(SearchCommandOutput, FirewallHintOnlyAfterASearchThatHeardNothing) {
  struct Case {
    const char* what;
    devlib::ResultCode result;
    std::uint32_t heard;
    ops::FirewallKind firewall;
    // Does two jobs: it says whether a hint is expected at all, and if so which word the JSON
    // gives for the state of the firewall.
    const char* json_firewall;  // nullptr: no hint
  };
  const Case cases[] = {
      {"silence, ufw active", devlib::rc::kSuccess, 0, ops::FirewallKind::kUfw, "active"},
      {"silence, firewalld active", devlib::rc::kSuccess, 0, ops::FirewallKind::kFirewalld, "active"},
      {"silence, a rule set of its own", devlib::rc::kSuccess, 0, ops::FirewallKind::kNftables, "active"},
      {"silence, nothing seen", devlib::rc::kSuccess, 0, ops::FirewallKind::kNone, "possible"},
      {"heard, not a supported model", devlib::rc::kSuccess, 2, ops::FirewallKind::kUfw, nullptr},
      {"cancelled", devlib::rc::kSearchCancelled, 0, ops::FirewallKind::kUfw, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case runs as a table and as JSON, since the hint goes to stderr in both but appears on
    // stdout only in the JSON.
    for (const bool json : {false, true}) {
      FakeSearch fake;
      fake.result = c.result;
      fake.heard = c.heard;
      fake.firewall = c.firewall;
      std::string out, err;
      run_search(fake, json ? std::vector<std::string_view>{"--json"} : std::vector<std::string_view>{}, out, err);
      const bool hinted = c.json_firewall != nullptr;
      // A rule set of its own gets the rule that lets the replies in; the
      // package's definitions mean nothing to it.
      const bool own_rules = c.firewall == ops::FirewallKind::kNftables;
      // Comparing the result of the search with the expectation checks both directions at once:
      // the command must be there when it applies and absent when it does not.
      EXPECT_EQ(err.find("firewall-cmd --add-service=qolmax") != std::string::npos, hinted && !own_rules) << err;
      EXPECT_EQ(err.find("ufw allow from any app qolmax") != std::string::npos, hinted && !own_rules) << err;
      EXPECT_EQ(err.find("nft add rule inet filter input udp sport { 161, 427, 33717 } accept") != std::string::npos,
                hinted && own_rules)
          << err;
      if (!json) {
        EXPECT_EQ(out.find("firewall"), std::string::npos) << "stdout stays the table: " << out;
      }
      if (c.json_firewall != nullptr) {
        // With a firewall seen, the text states that it is active; with kNone it only says that
        // one may be, which matches "possible" in the JSON.
        EXPECT_NE(err.find(c.firewall != ops::FirewallKind::kNone ? "is active" : "may be"), std::string::npos)
            << err;
      }
      if (!json) {
        // Holds for the case with two printers heard as well: they count in the tally but not in
        // the list, so the table still reports 0.
        EXPECT_NE(out.find("0 printers found"), std::string::npos) << out;
        continue;
      }
      const auto doc = nlohmann::json::parse(out);
      if (!hinted) {
        EXPECT_FALSE(doc.contains("hint")) << out;
        continue;
      }
      // doc is const, so the lookups below need the key to exist; the assertion ends the test
      // before they run without it.
      ASSERT_TRUE(doc.contains("hint")) << out;
      EXPECT_EQ(doc["hint"]["cause"], "firewall");
      EXPECT_EQ(doc["hint"]["firewall"], c.json_firewall);
      EXPECT_EQ(doc["hint"]["commands"], nlohmann::json(ops::firewall_ways_through(c.firewall)));
      EXPECT_EQ(doc["hint"]["by_address"], ops::search_by_address_way());
      EXPECT_NE(doc["hint"]["text"].get<std::string>().find("firewall"), std::string::npos);
    }
  }
}

// set, reset and passwd find their printer by a search: --search-address
// reaches that search, while --address stays theirs (set writes it).
TEST(LookupOptions, SearchAddressReachesTheSearchAndAddressStaysTheCommands) {
  // Adds an address option to the shared ones, as a command that writes an address would, so that
  // both names are parsed from a single line.
  std::vector<OptionSpec> specs = lookup_option_specs();
  specs.push_back({"address", "ADDRESS", "the address a command writes"});
  struct Case {
    std::vector<std::string_view> args;
    std::vector<std::string> searched;
    std::string error;  // a part of the message; empty: accepted
  };
  const std::vector<Case> cases{
      {{"--address", "198.18.5.9"}, {}, ""},
      {{"--search-address", "198.18.20.0/22", "--address", "198.18.5.9", "--search-address=2001:db8::7"},
       {"198.18.20.0/22", "2001:db8::7"},
       ""},
      {{"--search-address", "printer.lan"}, {}, "--search-address needs"},
      {{"--search-address", "198.18.0.0/19"}, {}, "--search-address '198.18.0.0/19'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args.back()));
    const ParseOutcome parsed = parse_options(specs, c.args);
    // Parsing must succeed even for the rows with a bad address: it only splits options from
    // values. The address itself is judged by configure_lookup, whose message is compared below.
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    LookupSettings settings;
    std::string error;
    const bool ok = configure_lookup(parsed.options, settings, error);
    if (c.error.empty()) {
      EXPECT_TRUE(ok) << error;
      EXPECT_EQ(settings.addresses, c.searched);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

// Without an address the command has nothing to read and is refused. The row with "; reboot" shows
// that a valid address followed by other text is not cut down to its valid part.
TEST(ShowCommandOptions, AddressAndWaitsChecked) {
  struct Case {
    std::vector<std::string_view> args;
    int status;
  };
  const std::vector<Case> cases{
      {{}, kExitUsage},
      {{"--ipv4", "198.18.1"}, kExitUsage},
      {{"--ipv4", "198.18.1.1; reboot"}, kExitUsage},
      {{"--ipv4", "198.18.1.1", "--wait", "0"}, kExitUsage},
      {{"--ipv4", "198.18.1.1", "--timeout", "3601"}, kExitUsage},
      {{"--ipv4", "198.18.1.1", "--timeout", "2"}, kExitOk},
  };
  for (const Case& c : cases) {
    // back() must not be called on an empty vector, so the row without arguments gets a name of
    // its own.
    SCOPED_TRACE(c.args.empty() ? std::string("(none)") : std::string(c.args.back()));
    int reads = 0;
    std::uint16_t timeout_seen = 0;
    CommandRegistry registry("qolmax-cli");
    registry.add(std::make_unique<ShowCommand>(
        [&](const std::string&, std::uint16_t, std::uint16_t timeout, devlib::DeviceRecord& r) {
          ++reads;
          timeout_seen = timeout;
          r = printer(3);
          return devlib::rc::kSuccess;
        }));
    std::vector<std::string_view> line{"show"};
    line.insert(line.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    EXPECT_EQ(registry.dispatch(line, out, err), c.status) << err.str();
    // A refused line must not reach the device, and an accepted one reads it exactly once.
    EXPECT_EQ(reads, c.status == kExitOk ? 1 : 0);
    if (c.status == kExitOk) {
      // The one accepted row asks for a timeout of 2; this shows that it arrives as the timeout
      // and not as the wait next to it.
      EXPECT_EQ(timeout_seen, 2);
    }
  }
}

// The line breaks are dropped, and a last line without one still counts. An empty text gives no
// lines, not one empty line.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// --json-lines: each printer once, the moment it is first heard, as the
// record JSON of --json marked "heard"; then the --json result on one line.
TEST(SearchCommandJsonLines, EachHeardPrinterOnceThenTheResultOnOneLine) {
  // Four reports carry three MACs, because renamed has that of printer(1). With the closing result
  // this makes four lines.
  FakeSearch fake;
  devlib::DeviceRecord other_model = printer(3);
  devlib::set_field_text(other_model.product_name, "Other 1");
  devlib::DeviceRecord renamed = printer(1);
  devlib::set_field_text(renamed.machine_name, "heard again");
  fake.heard_records = {printer(1), printer(2), renamed, other_model};
  fake.devices = {printer(2), printer(1)};
  fake.heard = 4;
  std::string out, err;
  ASSERT_EQ(run_search(fake, {"--json-lines"}, out, err), kExitOk) << err;
  const std::vector<std::string> lines = lines_of(out);
  ASSERT_EQ(lines.size(), 4u) << out;
  const std::vector<std::string> macs{"02:80:92:0A:BC:01", "02:80:92:0A:BC:02", "02:80:92:0A:BC:03"};
  for (std::size_t i = 0; i < 3; ++i) {
    // Parsed as ordered_json so that the comparison below also covers the order of the fields,
    // which plain json would lose.
    const auto line = nlohmann::ordered_json::parse(lines[i]);
    EXPECT_EQ(line.at("heard"), true) << lines[i];
    EXPECT_EQ(line.at("mac_address"), macs[i]) << lines[i];
    // The fields of --json, and only the marker besides.
    nlohmann::ordered_json without_marker = line;
    without_marker.erase("heard");
    // The third line is the other model, which is told although the final list leaves it out. The
    // first must equal printer(1) without the later name "heard again": the first report counts,
    // and a repeat does not replace it.
    const devlib::DeviceRecord told = i == 2 ? other_model : printer(static_cast<std::uint8_t>(i + 1));
    EXPECT_EQ(without_marker, record_to_json(told)) << lines[i];
  }
  const auto result = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(result.at("result"), devlib::rc::kSuccess);
  EXPECT_FALSE(result.contains("heard"));
  ASSERT_EQ(result.at("devices").size(), 2u);
  // The final list keeps the order the search returned, here 2 before 1, whatever the order of the
  // reports.
  EXPECT_EQ(result["devices"][0]["mac_address"], "02:80:92:0A:BC:02");
  EXPECT_EQ(result["devices"][0]["address_status"], devlib::kReachAnswers);
}

// Each pair of formats is refused before the search starts, and the message has to name at least
// the second option of the pair.
TEST(SearchCommandJsonLines, RefusedBesideJsonOrCsv) {
  const std::vector<std::string_view> cases[] = {
      {"--json", "--json-lines"}, {"--json", "--csv"}, {"--csv", "--json-lines"}};
  for (const auto& args : cases) {
    FakeSearch fake;
    std::string out, err;
    EXPECT_EQ(run_search(fake, args, out, err), kExitUsage) << args[1];
    EXPECT_EQ(fake.calls, 0);
    EXPECT_NE(err.find(args[1]), std::string::npos) << err;
  }
}

// --csv: the table of the export, the same for a failed search (the exit
// status tells the failure, stdout stays a table).
TEST(SearchCommandOutput, CsvIsTheListTable) {
  for (const auto result : {devlib::rc::kSuccess, devlib::rc::kSearchCancelled}) {
    FakeSearch fake;
    fake.result = result;
    fake.devices = {printer(1), printer(2)};
    // The name needs all the treatment a cell can get: an apostrophe goes before the leading = so
    // that a spreadsheet does not take it for a formula, the inner quotes are doubled, and the
    // comma makes the whole cell quoted.
    devlib::set_padded_text(fake.devices[1].machine_name, "=cmd, \"3.12\"");
    std::string out, err;
    EXPECT_EQ(run_search(fake, {"--csv"}, out, err), result == devlib::rc::kSuccess ? kExitOk : kExitFailure);
    // The command must print exactly what the export gives. The three checks below hold fixed
    // pieces of text as well, so a change inside devices_csv does not pass unnoticed.
    EXPECT_EQ(out, ops::devices_csv(fake.devices));
    // rfind with position 0 can match only at the very start, so this tests that the header comes
    // first.
    EXPECT_EQ(out.rfind("mac_address,product_name,", 0), 0u) << out;
    EXPECT_NE(out.find("\r\n02:80:92:0A:BC:02,"), std::string::npos) << out;
    EXPECT_NE(out.find(",\"'=cmd, \"\"3.12\"\"\","), std::string::npos) << out;
  }
}

// The live count is for a person at a terminal: never on a stderr that is
// not one, and not over JSON lines that go to the same screen.
TEST(SearchCommandLiveCount, OnlyOnATerminalEndedByALineBreakBeforeTheOutput) {
  struct Case {
    const char* what;
    // The first value is for stdout and the second for stderr, as the row names show.
    SearchCommand::Terminals terminals;
    bool json_lines;
    bool counted;
  };
  const Case cases[] = {
      {"stderr a terminal", {false, true}, false, true},
      {"both terminals, table", {true, true}, false, true},
      {"stderr a terminal, JSON lines to a pipe", {false, true}, true, true},
      {"both terminals, JSON lines", {true, true}, true, false},
      {"stderr a file", {true, false}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeSearch fake;
    // Four reports with one MAC repeated, so the count has to end at 3.
    fake.heard_records = {printer(1), printer(2), printer(1), printer(3)};
    fake.devices = {printer(1)};
    std::string out, err;
    const std::vector<std::string_view> args =
        c.json_lines ? std::vector<std::string_view>{"--json-lines"} : std::vector<std::string_view>{};
    ASSERT_EQ(run_search(fake, args, out, err, c.terminals), kExitOk) << err;
    EXPECT_EQ(err.find("heard…") != std::string::npos, c.counted) << err;
    if (!c.counted) continue;
    // The last count rewrites the line and ends it before anything else.
    const std::string last = "\r3 printers heard…";
    // The carriage return moves back to the start of the line, so every count overwrites the one
    // before it; rfind picks the last one written.
    const std::size_t at = err.rfind(last);
    ASSERT_NE(at, std::string::npos) << err;
    // The first line break after the last count must be the final character of stderr: the line is
    // closed once and nothing follows it.
    EXPECT_EQ(err.find('\n', at), err.size() - 1) << err;
  }
}

// The search's threads report at once: every printer is counted and
// written once, each line whole.
TEST(HeardPrinters, ConcurrentReportsCountEachMacOnceAndKeepLinesWhole) {
  // Four threads each report the same 100 printers, 400 reports in all, so the threads compete for
  // the same MACs and 100 lines must remain.
  std::ostringstream lines;
  HeardPrinters heard(&lines);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&heard] {
      for (int id = 0; id < 100; ++id) heard.heard(printer(static_cast<std::uint8_t>(id)));
    });
  }
  // All reporting threads have to end before finish, and the text may be read only after finish,
  // which is when all lines are sure to be written.
  for (std::thread& t : threads) t.join();
  heard.finish();
  EXPECT_EQ(heard.count(), 100u);
  std::set<std::string> macs;
  for (const std::string& line : lines_of(lines.str())) {
    const auto object = nlohmann::json::parse(line);
    macs.insert(object.at("mac_address").get<std::string>());
  }
  EXPECT_EQ(macs.size(), 100u);
  // The set shows that all 100 MACs are there, and the number of lines shows that none was written
  // twice. A line mixed from two reports would already have failed to parse above.
  EXPECT_EQ(lines_of(lines.str()).size(), 100u);
  EXPECT_EQ(heard_count_text(1), "1 printer heard…");
}

// A reader that takes the lines slowly (a full pipe) must not hold up the
// search's threads that report: they hand the line over and go on, and
// every line still arrives, whole, by the time the output is finished.
TEST(HeardPrinters, AStalledReaderDoesNotHoldUpTheReportingThreads) {
  // Stands for a full pipe: flushing the stream calls sync, which does not return until open is
  // set. The flag is atomic because the test sets it from another thread.
  class StalledBuffer : public std::stringbuf {
   public:
    std::atomic<bool> open{false};

   protected:
    int sync() override {
      while (!open.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return std::stringbuf::sync();
    }
  };
  StalledBuffer buffer;
  std::ostream lines(&buffer);
  HeardPrinters heard(&lines);
  // The reports run on a thread of their own so that the test can stop waiting for them; made from
  // this thread, a blocked report would hang the test.
  auto reporting = std::async(std::launch::async, [&heard] {
    for (int id = 0; id < 50; ++id) heard.heard(printer(static_cast<std::uint8_t>(id)));
  });
  // The outcome is only noted here and checked after the buffer is open. Until then a blocked
  // report could not end, and neither could the wait below or the destructor of the future.
  const bool in_time = reporting.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  buffer.open = true;
  reporting.wait();
  EXPECT_TRUE(in_time) << "the reports waited for the reader";
  // The count is complete before finish, since a printer is counted when it is reported and not
  // when its line is written.
  EXPECT_EQ(heard.count(), 50u);
  // Has to come before buffer.str(): until the output is finished, lines may still be on their way
  // into the buffer.
  heard.finish();
  const std::vector<std::string> written = lines_of(buffer.str());
  ASSERT_EQ(written.size(), 50u);
  for (const std::string& line : written) EXPECT_TRUE(nlohmann::json::parse(line).at("heard").get<bool>());
}

}  // namespace
}  // namespace qolmax::cli
