#pragma once
// What the program tells the user after a search that heard nothing at all:
// the replies to its broadcasts and multicasts come from each printer's own
// address, which a stateful firewall has never seen a request to, so such a
// firewall drops every one of them. A search that heard printers but listed
// none (models the supported list does not name) is no firewall case.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devlib/core/result_code.h"
#include "ops/firewall_state.h"

namespace ops {

struct SearchSummary {
  devlib::ResultCode result = 0;
  std::size_t listed = 0;   // printers in the result list
  std::uint32_t heard = 0;  // finds of every method before merge and filter
};

enum class SearchHint {
  kNone,
  kFirewallActive,    // a firewall is active here and is most likely the cause
  kFirewallPossible,  // nothing heard; a firewall may be the cause
};

// A completed search that heard no reply of any method.
bool search_heard_nothing(const SearchSummary& summary);

// kNone unless search_heard_nothing; then whether a firewall was seen.
// `detect` is only asked in that case.
template <typename Detect>
SearchHint search_hint(const SearchSummary& summary, Detect&& detect) {
  if (!search_heard_nothing(summary)) return SearchHint::kNone;
  return detect() == FirewallState::kActive ? SearchHint::kFirewallActive : SearchHint::kFirewallPossible;
}

// The hint with the firewall that was seen: which one it is decides the ways
// through. `detect_kind` is only asked when the search heard nothing.
struct FirewallHint {
  SearchHint hint = SearchHint::kNone;
  FirewallKind kind = FirewallKind::kNone;
};
template <typename DetectKind>
FirewallHint firewall_hint(const SearchSummary& summary, DetectKind&& detect_kind) {
  FirewallHint seen;
  seen.hint = search_hint(summary, [&] {
    seen.kind = detect_kind();
    return state_of(seen.kind);
  });
  return seen;
}

// The message number of a hint (msg::kFirewallActive, msg::kFirewallPossible)
// or msg::kNone.
int search_hint_message(SearchHint hint);

// The ways past the firewall, one line each, the same in every language:
// the commands that open it with the definitions the package installs. Every
// text of the hint (command line, JSON, window) lists exactly these. A
// firewall that is neither ufw nor firewalld (a rule set of its own) gets the
// nftables rule that lets the printers' replies in instead: the package's
// definitions mean nothing to it.
std::vector<std::string> firewall_ways_through(FirewallKind kind = FirewallKind::kNone);

// The way that needs no opening: a search by address, whose replies answer
// requests sent to the printers themselves, which a stateful firewall lets in.
std::string search_by_address_way();

// The command line's wording: the message, then each way through `kind`
// indented on its own line, then the search by address. Empty for kNone.
std::string search_hint_text(SearchHint hint, FirewallKind kind = FirewallKind::kNone);

}  // namespace ops
