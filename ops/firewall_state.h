#pragma once
// Whether this computer runs a firewall that filters what comes in, as far
// as the program can tell without changing anything: ufw's own configuration
// says it is enabled, firewalld's process is running, or (as root) the
// nftables rule set has an input chain that drops or rejects. Nothing found
// is no proof of the opposite: the rule set is only readable as root.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ops {

enum class FirewallState {
  kUnknown,  // nothing seen; a firewall may still be there
  kActive,
};

// Which firewall was seen: the ways through it differ.
enum class FirewallKind {
  kNone,       // nothing seen; a firewall may still be there
  kUfw,        // ufw.conf says it is enabled
  kFirewalld,  // firewalld is running
  kNftables,   // neither, but the rule set (read as root) filters input
};

inline FirewallState state_of(FirewallKind kind) {
  return kind == FirewallKind::kNone ? FirewallState::kUnknown : FirewallState::kActive;
}

// Where the checks look; tests put in fixed texts.
struct FirewallProbes {
  // The text of a file, or nullopt when it cannot be read.
  std::function<std::optional<std::string>(const std::string& path)> read_file;
  // `nft -j list ruleset` of this network namespace, or nullopt (not root,
  // no nft, or it failed).
  std::function<std::optional<std::string>()> nft_ruleset_json;
};
FirewallProbes system_firewall_probes();

FirewallState detect_firewall(const FirewallProbes& probes);
// The first of ufw, firewalld and a filtering rule set that is seen.
FirewallKind detect_firewall_kind(const FirewallProbes& probes);

// ufw.conf says ENABLED=yes (its own syntax: KEY=value lines, # comments,
// the value possibly quoted).
bool ufw_conf_enabled(std::string_view conf_text);
// The rule set (nft's JSON) has a chain on the input hook whose policy is
// drop, or a rule in such a chain that drops or rejects.
bool ruleset_filters_input(std::string_view nft_json);

inline constexpr const char* kUfwConf = "/etc/ufw/ufw.conf";
inline constexpr const char* kFirewalldPidFile = "/run/firewalld.pid";
inline constexpr const char* kNftProgram = "/usr/sbin/nft";

}  // namespace ops
