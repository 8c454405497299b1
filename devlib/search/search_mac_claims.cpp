/*
 * Collects, per MAC, the senders heard for it in the lists passed to add(), and flags the MAC when
 * two of them disagree. The by_mac_ map carries that state from add() to contested() and apply(),
 * so a list added after a record was judged has no effect on it.
 */
#include "devlib/search/search_mac_claims.h"

#include <algorithm>

namespace devlib {
namespace {

// Enough to name one other claimant; a flood of claimants adds nothing.
constexpr std::size_t kSendersKept = 4;

}  // namespace

void MacClaims::note(Seen& seen, const SenderAddress& sender) {
  if (!sender.known()) return;
  SenderAddress& first = sender.family == AF_INET6 ? seen.ipv6 : seen.ipv4;
  if (!first.known()) first = sender;
  if (senders_disagree(first, sender)) seen.contested = true;
  // The disagreement was tested above, so a sender beyond kSendersKept can still make the MAC
  // contested; it just cannot be named later.
  if (seen.senders.size() < kSendersKept && std::find(seen.senders.begin(), seen.senders.end(), sender) == seen.senders.end()) {
    seen.senders.push_back(sender);
  }
}

void MacClaims::add(const FoundDevice* list) {
  for (const FoundDevice* node = list; node != nullptr; node = node->next) {
    const DeviceRecord& r = node->record;
    Seen& seen = by_mac_[mac_key(r.mac_address)];
    note(seen, sender_from_text(field_text(r.heard_from)));
    if (r.mac_conflict != 0) {
      // The listener saw two claims; the other one it named counts here too.
      seen.contested = true;
      note(seen, sender_from_text(field_text(r.claimed_also_by)));
    }
  }
}

bool MacClaims::contested(const DeviceRecord& record) const {
  const auto found = by_mac_.find(mac_key(record.mac_address));
  return found != by_mac_.end() && found->second.contested;
}

void MacClaims::apply(DeviceRecord& record) const {
  const auto found = by_mac_.find(mac_key(record.mac_address));
  if (found == by_mac_.end() || !found->second.contested) return;
  mark_mac_conflict(record);
  // A claimant already named is kept; only the conflict mark is added.
  if (record.claimed_also_by[0] != '\0') return;
  const SenderAddress own = sender_from_text(field_text(record.heard_from));
  const std::vector<SenderAddress>& senders = found->second.senders;
  auto other = std::find_if(senders.begin(), senders.end(),
                            [&](const SenderAddress& s) { return s != own && s.family == own.family; });
  // With an IPv4 sender of its own and only an IPv6 one beside it, the first search finds nothing
  // and this one names the IPv6 sender.
  if (other == senders.end()) {
    other = std::find_if(senders.begin(), senders.end(), [&](const SenderAddress& s) { return s != own; });
  }
  if (other != senders.end()) record.claimed_also_by = sender_text(*other);
}

}  // namespace devlib
