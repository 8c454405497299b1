#include "devlib/core/find_collector.h"

#include <arpa/inet.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "devlib/core/heard_report.h"

namespace devlib {
namespace {

std::atomic<bool> g_find_cap_reached{false};

DeviceRecord heard_from(const DeviceRecord& record, const SenderAddress& sender) {
  DeviceRecord copy = record;
  copy.heard_from = sender_text(sender);
  return copy;
}

// The address every host without one answers from: many printers, not one.
bool unspecified(const SenderAddress& sender) {
  return sender.known() && std::all_of(sender.bytes.begin(), sender.bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// Whether the record names its sender as its own IPv4 address.
bool owns_reported_address(const DeviceRecord& record, const SenderAddress& sender) {
  if (sender.family != AF_INET) return false;
  const std::uint32_t reported = reported_ipv4(record);
  return std::memcmp(&reported, sender.bytes.data(), sizeof reported) == 0;
}

}  // namespace

bool find_cap_reached() { return g_find_cap_reached.load(); }
void clear_find_cap_note() { g_find_cap_reached.store(false); }

std::uint32_t reported_ipv4(const DeviceRecord& record) {
  in_addr address{};
  const std::string text(field_text(record.ipv4_address));
  return ::inet_pton(AF_INET, text.c_str(), &address) == 1 ? address.s_addr : 0;
}

FindCollector::FindCollector(FoundDevice** head) : head_(head) {
  if (head_ == nullptr) return;
  for (FoundDevice* node = *head_; node != nullptr; node = node->next) {
    const SenderAddress sender = sender_from_text(field_text(node->record.heard_from));
    by_mac_[mac_key(node->record.mac_address)] = claim_of(node, sender);
    ++per_sender_[sender];
    ++count_;
    tail_ = node;
  }
}

bool FindCollector::offer(const DeviceRecord& record, const SenderAddress& sender) {
  if (head_ == nullptr) return false;
  const auto found = by_mac_.find(mac_key(record.mac_address));
  if (found == by_mac_.end()) {
    if (!room_for(sender)) return false;
    const DeviceRecord taken = heard_from(record, sender);
    append(taken, sender);
    report_heard(taken);
    return true;
  }
  Claim& claim = found->second;
  // A reply whose sender is unknown cannot tell whose claim it is: it never
  // replaces one from a known sender.
  if (!sender.known() && claim.sender.known()) return false;
  if (!claim.sender.known()) {
    claim.first_of(sender.family) = sender;
    return update(claim, record, sender);
  }
  SenderAddress& first = claim.first_of(sender.family);
  if (!first.known()) first = sender;
  if (senders_disagree(sender, first)) {
    conflict(claim, record, sender);
    return false;
  }
  if (sender == claim.sender) return update(claim, record, sender);
  // The same printer heard over its other family: one record is enough.
  return false;
}

FindCollector::Claim FindCollector::claim_of(FoundDevice* node, const SenderAddress& sender) {
  Claim claim{node, sender, {}, {}, false};
  if (sender.known()) claim.first_of(sender.family) = sender;
  return claim;
}

// The same printer again: its last reply wins, a conflict stays known.
bool FindCollector::update(Claim& claim, const DeviceRecord& record, const SenderAddress& sender) {
  DeviceRecord updated = heard_from(record, sender);
  const DeviceRecord& before = claim.node->record;
  if (before.mac_conflict != 0) {
    mark_mac_conflict(updated);
    updated.claimed_also_by = before.claimed_also_by;
  }
  // What the list does not show is kept, but is no news.
  const bool news = listed_fields_differ(updated, before);
  claim.node->record = updated;
  claim.sender = sender;
  if (!news || claim.changed_once) return false;
  claim.changed_once = true;
  report_heard(updated);
  return true;
}

// Two senders claim one MAC: nothing may be written to either. The find
// shows the one that owns the address it reports, else the first, and
// names the other.
void FindCollector::conflict(Claim& claim, const DeviceRecord& record, const SenderAddress& sender) {
  DeviceRecord& kept = claim.node->record;
  const bool was_conflict = kept.mac_conflict != 0;
  SenderAddress other = sender;
  if (sender.family == claim.sender.family && owns_reported_address(record, sender) &&
      !owns_reported_address(kept, claim.sender)) {
    other = claim.sender;
    kept = heard_from(record, sender);
    claim.sender = sender;
  }
  mark_mac_conflict(kept);
  if (kept.claimed_also_by[0] == '\0') kept.claimed_also_by = sender_text(other);
  if (!was_conflict) report_heard(kept);
}

bool FindCollector::room_for(const SenderAddress& sender) {
  const auto counted = per_sender_.find(sender);
  const std::size_t claimed = counted == per_sender_.end() ? 0 : counted->second;
  if (count_ >= kMaxFindsPerList) {
    g_find_cap_reached.store(true);
    return claimed == 0 && sender.known() && !unspecified(sender) && drop_a_crowded_find();
  }
  return claimed < kMaxFindsPerSender || unspecified(sender);
}

// Once the list is full, finds only ever leave it one for one, and no sender
// it holds gains another: the finds that may go are known once and for all.
bool FindCollector::drop_a_crowded_find() {
  const auto claims_of = [this](const FoundDevice* node) -> std::size_t {
    const auto claim = by_mac_.find(mac_key(node->record.mac_address));
    if (claim == by_mac_.end() || claim->second.node != node) return 0;
    const auto counted = per_sender_.find(claim->second.sender);
    return counted == per_sender_.end() ? 0 : counted->second;
  };
  const auto may_go = [&](const FoundDevice* node) { return node->record.mac_conflict == 0 && claims_of(node) > 1; };
  if (!crowded_known_) {
    crowded_known_ = true;
    for (FoundDevice* node = *head_; node != nullptr; node = node->next) {
      if (may_go(node)) crowded_.push_back(node);
    }
    std::stable_sort(crowded_.begin(), crowded_.end(),
                     [&](const FoundDevice* a, const FoundDevice* b) { return claims_of(a) < claims_of(b); });
  }
  while (!crowded_.empty()) {
    FoundDevice* node = crowded_.back();
    crowded_.pop_back();
    // A sender down to its last find claims one MAC like a printer.
    if (!may_go(node)) continue;
    unlink(node);
    return true;
  }
  return false;
}

void FindCollector::unlink(FoundDevice* node) {
  std::unique_ptr<FoundDevice> gone(node);
  (node->prev != nullptr ? node->prev->next : *head_) = node->next;
  if (node->next != nullptr) {
    node->next->prev = node->prev;
  } else {
    tail_ = node->prev;
  }
  const auto claim = by_mac_.find(mac_key(node->record.mac_address));
  if (claim != by_mac_.end()) {
    const auto counted = per_sender_.find(claim->second.sender);
    if (counted != per_sender_.end() && counted->second > 0) --counted->second;
    by_mac_.erase(claim);
  }
  --count_;
}

void FindCollector::append(const DeviceRecord& record, const SenderAddress& sender) {
  // A failed allocation drops this one record; the listener carries on.
  std::unique_ptr<FoundDevice> node(new (std::nothrow) FoundDevice{});
  if (!node) return;
  node->record = record;
  node->prev = tail_;
  FoundDevice* raw = node.release();  // ownership passes to the list links
  if (tail_ == nullptr) {
    *head_ = raw;
  } else {
    tail_->next = raw;
  }
  tail_ = raw;
  by_mac_[mac_key(record.mac_address)] = claim_of(raw, sender);
  ++per_sender_[sender];
  ++count_;
}

}  // namespace devlib
