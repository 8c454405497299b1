/*
 * Works out which firewall filters incoming traffic from three signs, tried in turn: ufw's
 * configuration, firewalld's process and the nftables rule set. Each look outside goes through the
 * functions in FirewallProbes, so the decisions themselves work on plain text;
 * system_firewall_probes supplies the ones that read the real system. The first sign seen settles
 * the answer and the later probes are not run. Text that cannot be read or parsed counts as a sign
 * not seen, not as an error.
 */
#include "ops/firewall_state.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <tuple>

#include "ops/fixed_command.h"

namespace ops {
namespace {

// The two limits act differently: a longer file is cut off at 64 KiB and its start is used, while
// a longer rule set is given up altogether by fixed_command_output.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;
constexpr std::size_t kMaxRulesetBytes = 16 * 1024 * 1024;

// The result points into the caller's text, which must outlive it. The casts are needed because
// isspace is undefined for negative char values.
std::string_view trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) text.remove_suffix(1);
  return text;
}

std::string_view unquote(std::string_view value) {
  // The size check keeps a lone quote from counting as both the opening and the closing one, which
  // would make size() - 2 wrap around. Quotes that do not match stay on.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::optional<std::string> read_small_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  // Reads up to the limit and then shrinks to what arrived, without asking for the file's size:
  // files under /proc report a size of zero although they have content.
  text.resize(kMaxConfigBytes);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// firewalld writes its process number to the pid file; a stale file from
// an earlier run names a process that is gone or another program.
bool firewalld_running(const FirewallProbes& probes) {
  const auto pid_text = probes.read_file(kFirewalldPidFile);
  if (!pid_text) return false;
  const std::string_view digits = trim(*pid_text);
  unsigned long pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  // The number must fill the trimmed text: "812\n" gives 812, while "812x", an empty file and 0
  // count as not running.
  if (error != std::errc() || end != digits.data() + digits.size() || pid == 0) return false;
  const auto comm = probes.read_file("/proc/" + std::to_string(pid) + "/comm");
  // The kernel ends comm with a newline, hence the trim.
  return comm && trim(*comm) == "firewalld";
}

bool is_input_filter(const nlohmann::json& chain) {
  return chain.is_object() && chain.value("hook", std::string()) == "input";
}

bool rule_drops(const nlohmann::json& expressions) {
  if (!expressions.is_array()) return false;
  for (const auto& expression : expressions) {
    // The key's presence is tested, not its value, since nft writes a plain drop as {"drop":
    // null}.
    if (expression.is_object() && (expression.contains("drop") || expression.contains("reject"))) return true;
  }
  return false;
}

bool ruleset_filters_input_checked(std::string_view nft_json);

}  // namespace

bool ufw_conf_enabled(std::string_view conf_text) {
  bool enabled = false;
  while (!conf_text.empty()) {
    const auto end = conf_text.find('\n');
    std::string_view line = trim(conf_text.substr(0, end));
    // After the last line, which may lack a newline, the rest becomes empty and the loop ends.
    conf_text = end == std::string_view::npos ? std::string_view() : conf_text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || trim(line.substr(0, equals)) != "ENABLED") continue;
    // A line such as ENABLED = "YES" passes: the key is trimmed, the value loses its spaces and
    // then its quotes, and lower-casing leaves yes.
    std::string value(unquote(trim(line.substr(equals + 1))));
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    enabled = value == "yes";  // the last assignment wins, as in a shell
  }
  return enabled;
}

bool ruleset_filters_input(std::string_view nft_json) {
  // A value of an unexpected type throws in the lookups below: such a rule
  // set tells nothing, and the probe runs on a worker that must not end in
  // an uncaught exception.
  try {
    return ruleset_filters_input_checked(nft_json);
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

namespace {

bool ruleset_filters_input_checked(std::string_view nft_json) {
  // With exceptions turned off, broken JSON comes back as a discarded value; type errors further
  // down still throw and are caught by ruleset_filters_input.
  const auto document = nlohmann::json::parse(nft_json.begin(), nft_json.end(), nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("nftables")) return false;
  const auto& entries = document["nftables"];
  if (!entries.is_array()) return false;
  // family, table, chain of the chains on the input hook
  std::set<std::tuple<std::string, std::string, std::string>> input_chains;
  // All chains are gathered before any rule is looked at, so the order of entries in the listing
  // does not matter. A drop policy settles it at once.
  for (const auto& entry : entries) {
    if (!entry.is_object() || !entry.contains("chain")) continue;
    const auto& chain = entry["chain"];
    if (!is_input_filter(chain)) continue;
    if (chain.value("policy", std::string()) == "drop") return true;
    // All three parts are needed, because a chain name like "input" may occur in several tables
    // and families.
    input_chains.emplace(chain.value("family", std::string()), chain.value("table", std::string()),
                         chain.value("name", std::string()));
  }
  for (const auto& entry : entries) {
    if (!entry.is_object() || !entry.contains("rule")) continue;
    const auto& rule = entry["rule"];
    if (!rule.is_object()) continue;
    const auto key = std::make_tuple(rule.value("family", std::string()), rule.value("table", std::string()),
                                     rule.value("chain", std::string()));
    // One dropping rule is enough, however narrow its match: an inet/filter/input chain with
    // policy accept and a single rule that drops one port gives true. A rule without "expr" yields
    // null, which rule_drops takes as no drop.
    if (input_chains.contains(key) && rule_drops(rule.value("expr", nlohmann::json()))) return true;
  }
  return false;
}

}  // namespace

FirewallKind detect_firewall_kind(const FirewallProbes& probes) {
  // The rule set comes last because ufw and firewalld can put their own rules into nftables; asked
  // first, it would hide which of them is in charge.
  if (const auto conf = probes.read_file(kUfwConf); conf && ufw_conf_enabled(*conf)) return FirewallKind::kUfw;
  if (firewalld_running(probes)) return FirewallKind::kFirewalld;
  if (const auto ruleset = probes.nft_ruleset_json(); ruleset && ruleset_filters_input(*ruleset)) {
    return FirewallKind::kNftables;
  }
  return FirewallKind::kNone;
}

FirewallState detect_firewall(const FirewallProbes& probes) { return state_of(detect_firewall_kind(probes)); }

FirewallProbes system_firewall_probes() {
  FirewallProbes probes;
  probes.read_file = read_small_file;
  probes.nft_ruleset_json = []() -> std::optional<std::string> {
    // Only root may read the rule set; anyone else would just get an error.
    if (!running_as_root()) return std::nullopt;
    // "nft" is only argv[0], the name the program sees; the file that runs is kNftProgram.
    return fixed_command_output(kNftProgram, {"nft", "-j", "list", "ruleset"}, kMaxRulesetBytes);
  };
  return probes;
}

}  // namespace ops
