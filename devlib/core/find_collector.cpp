#include "devlib/core/find_collector.h"

#include <arpa/inet.h>

#include <memory>
#include <new>
#include <string>

#include "devlib/core/heard_report.h"

namespace devlib {

std::uint32_t reported_ipv4(const DeviceRecord& record) {
  in_addr address{};
  const std::string text(field_text(record.ipv4_address));
  return ::inet_pton(AF_INET, text.c_str(), &address) == 1 ? address.s_addr : 0;
}

FindCollector::FindCollector(FoundDevice** head) : head_(head) {
  if (head_ == nullptr) return;
  for (FoundDevice* node = *head_; node != nullptr; node = node->next) {
    const std::uint32_t sender = reported_ipv4(node->record);
    by_mac_[mac_key(node->record.mac_address)] = Claim{node, sender};
    ++per_sender_[sender];
    ++count_;
    tail_ = node;
  }
}

bool FindCollector::offer(const DeviceRecord& record, std::uint32_t sender) {
  if (head_ == nullptr) return false;
  const auto found = by_mac_.find(mac_key(record.mac_address));
  if (found == by_mac_.end()) {
    if (count_ >= kMaxFindsPerList || per_sender_[sender] >= kMaxFindsPerSender) return false;
    append(record, sender);
    report_heard(record);
    return true;
  }
  Claim& claim = found->second;
  // A reply whose sender is unknown cannot tell whose claim it is: it never
  // replaces one from a known sender.
  if (sender == 0 && claim.sender != 0) return false;
  const bool was_conflict = claim.node->record.mac_conflict != 0;
  if (sender == claim.sender || claim.sender == 0) {
    // The same printer again: its last reply wins, a conflict stays known.
    DeviceRecord updated = record;
    if (was_conflict) mark_mac_conflict(updated);
    const bool changed = !(updated == claim.node->record);
    claim.node->record = updated;
    claim.sender = sender;
    if (changed) report_heard(updated);
    return changed;
  }
  // Two senders claim one MAC. The one that owns the address it reports is
  // the printer; when that does not decide, the first claim stays.
  const bool old_owns = reported_ipv4(claim.node->record) == claim.sender;
  const bool new_owns = reported_ipv4(record) == sender;
  if (new_owns && !old_owns) {
    claim.node->record = record;
    claim.sender = sender;
  }
  mark_mac_conflict(claim.node->record);
  return false;
}

void FindCollector::append(const DeviceRecord& record, std::uint32_t sender) {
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
  by_mac_[mac_key(record.mac_address)] = Claim{raw, sender};
  ++per_sender_[sender];
  ++count_;
}

}  // namespace devlib
