#include "ops/search_hint.h"

#include "ops/messages.h"

namespace ops {

bool search_heard_nothing(const SearchSummary& summary) {
  return summary.result == devlib::rc::kSuccess && summary.listed == 0 && summary.heard == 0;
}

int search_hint_message(SearchHint hint) {
  switch (hint) {
    case SearchHint::kFirewallActive: return msg::kFirewallActive;
    case SearchHint::kFirewallPossible: return msg::kFirewallPossible;
    case SearchHint::kNone: break;
  }
  return msg::kNone;
}

std::vector<std::string> firewall_ways_through(FirewallKind kind) {
  // The printers answer from these source ports to whatever port the search
  // sent from; Debian's own rule set names its input chain so.
  if (kind == FirewallKind::kNftables) return {"nft add rule inet filter input udp sport { 161, 427, 33717 } accept"};
  // ufw's "from any app" takes the profile's ports as source ports.
  return {"firewall-cmd --add-service=qolmax", "ufw allow from any app qolmax"};
}

std::string search_by_address_way() { return "qolmax-cli search --address ADDRESS|PREFIX"; }

std::string search_hint_text(SearchHint hint, FirewallKind kind) {
  if (hint == SearchHint::kNone) return {};
  std::string text = message_text(search_hint_message(hint));
  for (const std::string& way : firewall_ways_through(kind)) text += "\n  " + way;
  text += "\nOr leave the firewall closed and ask the printers by address:\n  " + search_by_address_way();
  return text;
}

}  // namespace ops
