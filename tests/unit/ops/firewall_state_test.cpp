// Telling whether a firewall is active: ufw's configuration, firewalld's
// process, the nftables rule set; and running the rule set's reader.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ops/firewall_state.h"
#include "ops/fixed_command.h"

namespace ops {
namespace {

// Checks how an active firewall is recognised, and how the command behind the rule set is run. The
// first tests give literal text and JSON straight to the two parsers, ufw_conf_enabled and
// ruleset_filters_input. The DetectFirewall tests go through Files, whose probes() serves files
// and a rule set from memory, so the result does not depend on the machine's own firewall. The
// FixedCommand tests do start real programs, by absolute path, and need a system that has them.
TEST(UfwConf, EnabledOnlyWhenTheLastAssignmentSaysYes) {
  // Blanks, quotes and letter case around the value do not matter, but the whole word must match:
  // "yesterday" begins with yes and still gives false. ENABLED=yes followed by ENABLED=no gives
  // false, because the later assignment wins.
  const std::pair<const char*, bool> cases[] = {
      {"ENABLED=yes\n", true},
      {"# ENABLED=yes\nENABLED=no\n", false},
      {"ENABLED=\"yes\"\nLOGLEVEL=low\n", true},
      {"  ENABLED = YES  \n", true},
      {"ENABLED=yes\nENABLED=no\n", false},
      {"IPV6=yes\n", false},
      {"ENABLED=yesterday\n", false},
      {"", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ufw_conf_enabled(text), expected) << text;
}

// Rule sets as `nft -j list ruleset` prints them (trimmed to what matters).
constexpr const char* kStatefulDrop = R"({"nftables": [
  {"metainfo": {"version": "1.0.6", "json_schema_version": 1}},
  {"table": {"family": "inet", "name": "desktop", "handle": 1}},
  {"chain": {"family": "inet", "table": "desktop", "name": "in", "handle": 1, "type": "filter",
             "hook": "input", "prio": 0, "policy": "drop"}},
  {"rule": {"family": "inet", "table": "desktop", "chain": "in", "handle": 2,
            "expr": [{"match": {"op": "in", "left": {"ct": {"key": "state"}}, "right": ["established", "related"]}},
                     {"accept": null}]}}]})";
// The chain's policy accepts, so only the reject rule can make this set count. The rule belongs to
// the chain because family, table and chain name all agree.
constexpr const char* kAcceptWithRejectRule = R"({"nftables": [
  {"chain": {"family": "inet", "table": "firewalld", "name": "filter_INPUT", "type": "filter",
             "hook": "input", "prio": 10, "policy": "accept"}},
  {"rule": {"family": "inet", "table": "firewalld", "chain": "filter_INPUT",
            "expr": [{"reject": {"type": "icmpx", "expr": "admin-prohibited"}}]}}]})";
// Two traps in one set: the dropping chain hangs on the output hook, and the last rule names table
// t and chain in like the input chain but is of family ip6, not ip. Matching by names alone would
// wrongly give true.
constexpr const char* kDropOnlyInOutput = R"({"nftables": [
  {"chain": {"family": "ip", "table": "t", "name": "in", "type": "filter", "hook": "input", "policy": "accept"}},
  {"chain": {"family": "ip", "table": "t", "name": "out", "type": "filter", "hook": "output", "policy": "drop"}},
  {"rule": {"family": "ip", "table": "t", "chain": "out", "expr": [{"drop": null}]}},
  {"rule": {"family": "ip6", "table": "t", "chain": "in", "expr": [{"drop": null}]}}]})";

// kStatefulDrop counts by its drop policy alone, as its one rule accepts. The malformed inputs
// break one level each: text that is no JSON, an object where the list belongs, list elements that
// are not objects.
TEST(NftRuleset, InputChainThatDropsOrRejectsCounts) {
  const std::pair<const char*, bool> cases[] = {
      {kStatefulDrop, true},
      {kAcceptWithRejectRule, true},
      {kDropOnlyInOutput, false},  // output hook, and a rule of another family's table
      {R"({"nftables": [{"metainfo": {"version": "1.0.6"}}]})", false},
      {"not json", false},
      {R"({"nftables": {"chain": 1}})", false},
      {R"({"nftables": [{"chain": "x"}, {"rule": 5}, 7]})", false},
      // Values of the wrong type: nothing can be told, and nothing throws.
      {R"({"nftables": [{"chain": {"hook": 5, "policy": "drop"}}]})", false},
      {R"({"nftables": [{"chain": {"hook": "input", "policy": ["drop"]}}]})", false},
      {R"({"nftables": [{"chain": {"hook": "input", "family": "inet", "table": "t", "name": "c"}},
                        {"rule": {"family": "inet", "table": 7, "chain": "c", "expr": [{"drop": null}]}}]})", false},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(ruleset_filters_input(json), expected) << json;
}

// The probes capture this, so a Files object must outlive the FirewallProbes it hands out. A path
// not in texts reads as nullopt, which is not the same as a file that is there but empty.
struct Files {
  std::map<std::string, std::string> texts;
  std::optional<std::string> ruleset;
  // Counted even when the rule set is nullopt, so a test can tell that it was never asked for.
  int ruleset_reads = 0;
  FirewallProbes probes() {
    FirewallProbes p;
    p.read_file = [this](const std::string& path) -> std::optional<std::string> {
      const auto it = texts.find(path);
      if (it == texts.end()) return std::nullopt;
      return it->second;
    };
    p.nft_ruleset_json = [this] {
      ++ruleset_reads;
      return ruleset;
    };
    return p;
  }
};

TEST(DetectFirewall, AnyOfTheThreeSignsMakesItActive) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::optional<std::string> ruleset;
    FirewallState expected;
  };
  // Seeing no sign gives kUnknown, even with ENABLED=no in ufw's file. The pid file is only a
  // lead: 812 points to /proc/812/comm, and that must say firewalld, since a process number left
  // behind can belong to another program later.
  const Case cases[] = {
      {"nothing readable", {}, std::nullopt, FirewallState::kUnknown},
      {"ufw enabled", {{kUfwConf, "ENABLED=yes\n"}}, std::nullopt, FirewallState::kActive},
      {"ufw installed, not enabled", {{kUfwConf, "ENABLED=no\n"}}, std::nullopt, FirewallState::kUnknown},
      {"firewalld running",
       {{kFirewalldPidFile, "812\n"}, {"/proc/812/comm", "firewalld\n"}},
       std::nullopt,
       FirewallState::kActive},
      {"stale pid file of another program",
       {{kFirewalldPidFile, "812\n"}, {"/proc/812/comm", "bash\n"}},
       std::nullopt,
       FirewallState::kUnknown},
      {"pid file not a number", {{kFirewalldPidFile, "../1\n"}}, std::nullopt, FirewallState::kUnknown},
      {"rule set drops input", {}, std::string(kStatefulDrop), FirewallState::kActive},
      {"rule set filters output only", {}, std::string(kDropOnlyInOutput), FirewallState::kUnknown},
  };
  for (const Case& c : cases) {
    Files files;
    files.texts = c.files;
    files.ruleset = c.ruleset;
    EXPECT_EQ(detect_firewall(files.probes()), c.expected) << c.what;
  }
}

// Which firewall it is decides the ways through it: the first of ufw,
// firewalld and a rule set of its own that is seen.
TEST(DetectFirewall, TellsWhichFirewallItSaw) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::optional<std::string> ruleset;
    FirewallKind expected;
  };
  const std::map<std::string, std::string> firewalld = {{kFirewalldPidFile, "812\n"}, {"/proc/812/comm", "firewalld\n"}};
  // The ufw and firewalld cases also carry a rule set that drops input, so they show the order of
  // preference and not just the recognition.
  const Case cases[] = {
      {"nothing seen", {}, std::string(kDropOnlyInOutput), FirewallKind::kNone},
      {"ufw", {{kUfwConf, "ENABLED=yes\n"}}, std::string(kStatefulDrop), FirewallKind::kUfw},
      {"firewalld", firewalld, std::string(kStatefulDrop), FirewallKind::kFirewalld},
      {"a rule set of its own", {{kUfwConf, "ENABLED=no\n"}}, std::string(kStatefulDrop), FirewallKind::kNftables},
  };
  for (const Case& c : cases) {
    Files files;
    files.texts = c.files;
    files.ruleset = c.ruleset;
    EXPECT_EQ(detect_firewall_kind(files.probes()), c.expected) << c.what;
    // Ties the two detectors together: kNone must correspond to kUnknown and the other three kinds
    // to kActive.
    EXPECT_EQ(state_of(c.expected), detect_firewall(files.probes())) << c.what;
  }
}

TEST(DetectFirewall, RuleSetNotReadWhenAConfigurationAlreadyTells) {
  Files files;
  files.texts[kUfwConf] = "ENABLED=yes\n";
  // This rule set alone would also give kActive, so the state cannot show which source was used;
  // the read counter does.
  files.ruleset = kStatefulDrop;
  EXPECT_EQ(detect_firewall(files.probes()), FirewallState::kActive);
  EXPECT_EQ(files.ruleset_reads, 0);
}

TEST(FixedCommand, OutputOfAProgramByItsAbsolutePath) {
  // The list starts with the name the program sees as its own. "$HOME" comes back unexpanded, as
  // no shell is involved, and the final newline is kept.
  EXPECT_EQ(fixed_command_output("/bin/echo", {"echo", "a b", "$HOME"}, 100), std::optional<std::string>("a b $HOME\n"));
  // Nothing of this process's environment reaches the program.
  EXPECT_EQ(fixed_command_output("/usr/bin/env", {"env"}, 100), std::optional<std::string>(""));
}

TEST(FixedCommand, RefusedOrFailedRunsGiveNothing) {
  using namespace std::chrono_literals;
  EXPECT_FALSE(fixed_command_output("echo", {"echo", "x"}, 100)) << "no search path";
  EXPECT_FALSE(fixed_command_output("/nonexistent/program", {"program"}, 100));
  EXPECT_FALSE(fixed_command_output("/bin/false", {"false"}, 100)) << "exit status 1";
  // echo would print 20 bytes, newline included, against a limit of 10. Output that is too long
  // gives nullopt, not its first 10 bytes.
  EXPECT_FALSE(fixed_command_output("/bin/echo", {"echo", "more than ten bytes"}, 10)) << "too long";
  // sleep would end with status 0 and no output; nullopt means it was cut.
  EXPECT_FALSE(fixed_command_output("/bin/sleep", {"sleep", "30"}, 100, 200ms)) << "killed at the limit";
  // Its output closed, the program runs on: it is not waited for past the limit.
  EXPECT_FALSE(fixed_command_output("/bin/sh", {"sh", "-c", "exec >&-; exec /bin/sleep 30"}, 100, 200ms))
      << "killed at the limit after closing its output";
}

}  // namespace
}  // namespace ops
