#include "devlib/search/search_merge.h"

#include <utility>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/find_collector.h"
#include "devlib/core/found_list_moves.h"
#include "devlib/search/search_checks.h"
#include "devlib/search/search_mac_claims.h"

namespace devlib {
namespace {

FoundDevice* node_with_mac(FoundDevice* list, const DeviceRecord& record) {
  for (FoundDevice* node = list; node != nullptr; node = node->next) {
    if (same_mac(node->record, record)) return node;
  }
  return nullptr;
}

DeviceRecord* find_mac(FoundDevice* list, const DeviceRecord& record) {
  FoundDevice* node = node_with_mac(list, record);
  return node != nullptr ? &node->record : nullptr;
}

// Two senders claimed this MAC in one method's replies: the merged find shows
// the conflict whichever method lends the data.
// In a method's own list the collector's duplicate mark means just that.
bool claimed_twice(const DeviceRecord& record) {
  return record.mac_conflict != 0 || record.address_status == kReachDuplicate;
}

void carry_conflict(const DeviceRecord& from, DeviceRecord& to) {
  if (claimed_twice(from)) mark_mac_conflict(to);
}

// Two methods that name one MAC at different IPv4 addresses cannot both be
// the printer; which one is, nothing here can tell.
void note_disagreement(const DeviceRecord& other, DeviceRecord& to) {
  carry_conflict(other, to);
  const std::uint32_t theirs = reported_ipv4(other);
  const std::uint32_t ours = reported_ipv4(to);
  if (theirs != 0 && ours != 0 && theirs != ours) {
    mark_mac_conflict(to);
    if (to.claimed_also_by[0] == '\0') {
      to.claimed_also_by = other.heard_from != to.heard_from && other.heard_from[0] != '\0'
                               ? other.heard_from
                               : sender_text(ipv4_sender(theirs));
    }
  }
}

// Each listed v1.1 find moves into *out with its node.
void take_v11(MethodFinds& lists, const SupportedModel& supported, const MacClaims& claims, FoundDevice** out) {
  for (FoundDevice* node = lists.v11.head(); node != nullptr;) {
    FoundDevice* const next = node->next;
    if (supported(node->record)) {
      DeviceRecord& record = node->record;
      record.found_by = kFoundByP33717v11;
      // The address the printer reports for itself over SNMP wins.
      if (const DeviceRecord* snmp = find_mac(lists.snmp.head(), record)) {
        note_disagreement(*snmp, record);
        record.ipv4_address = snmp->ipv4_address;
      }
      claims.apply(record);
      found_list_adopt(out, found_list_unlink(lists.v11.head_address(), node));
    }
    node = next;
  }
  lists.v11 = FoundList{};
}

// A listed v1.0 printer moves into *out with the node of its SNMP find.
void take_v10(MethodFinds& lists, const SupportedModel& supported, const MacClaims& claims, FoundDevice** out) {
  for (const FoundDevice* node = lists.v10.head(); node != nullptr; node = node->next) {
    if (DeviceRecord* listed = find_mac(*out, node->record)) {
      note_disagreement(node->record, *listed);
      continue;
    }
    FoundDevice* const snmp = node_with_mac(lists.snmp.head(), node->record);
    if (snmp == nullptr || !supported(snmp->record)) continue;
    // Identity, names and address come from SNMP; the rest only v1.0 tells.
    DeviceRecord& record = snmp->record;
    const DeviceRecord& v10 = node->record;
    record.appletalk_state = v10.appletalk_state;
    record.netware_frame_type = v10.netware_frame_type;
    record.aux_word = v10.aux_word;
    record.default_gateway = v10.default_gateway;
    record.subnet_mask = v10.subnet_mask;
    record.ipv4_method_flags = v10.ipv4_method_flags;
    record.ipv4_bootp = v10.ipv4_bootp;
    record.ipv4_dhcp = v10.ipv4_dhcp;
    record.ipv4_rarp = v10.ipv4_rarp;
    record.ipv6_enabled = kIpv6NotPresent;
    record.found_by = kFoundByP33717v10;
    note_disagreement(v10, record);
    claims.apply(record);
    found_list_adopt(out, found_list_unlink(lists.snmp.head_address(), snmp));
  }
  lists.v10 = FoundList{};
  lists.snmp = FoundList{};
}

// Finds of `list` no earlier step took, each completed over SNMP first: 1
// listed as `found_by`, 1000 listed with its address unread, else dropped.
void take_completed(FoundList& list, std::uint32_t found_by, const SupportedModel& supported,
                    const MacClaims& claims, const SlpCompletion& complete, FoundDevice** out,
                    std::size_t max_in_flight) {
  std::vector<DeviceRecord> records;
  for (const FoundDevice* node = list.head(); node != nullptr; node = node->next) {
    if (!supported(node->record)) continue;
    if (DeviceRecord* listed = find_mac(*out, node->record)) {
      note_disagreement(node->record, *listed);
    } else {
      records.push_back(node->record);
      carry_conflict(node->record, records.back());
      claims.apply(records.back());
      // The completion reads an addressed find's IPv6 switch differently.
      if (found_by == kFoundBySnmpAddress) records.back().found_by = found_by;
    }
  }
  // What is left to list is in `records`.
  list = FoundList{};
  std::vector<ResultCode> results(records.size(), rc::kSearchCancelled);
  run_bounded(records.size(), max_in_flight, [&](std::size_t i) {
    // Each completion is a few requests: a long list must not outlast a cancel.
    // A claimed MAC's address may be the claimant's: it is not asked, not
    // even with the read community.
    if (records[i].mac_conflict != 0) {
      results[i] = rc::kSuccess;
    } else if (!cancel_requested()) {
      results[i] = complete(records[i]);
    }
  });
  for (std::size_t i = 0; i < records.size(); ++i) {
    DeviceRecord& record = records[i];
    if (results[i] == rc::kNoReply) {
      if (record.mac_conflict == 0) record.address_status = kReachSlpSilent;
      // An SLP find's silent completion is told by found_by 0; an addressed
      // find stays one (its writes need SNMP).
      if (found_by == kFoundBySnmpAddress) record.found_by = found_by;
    } else if (results[i] == rc::kSuccess) {
      record.found_by = found_by;
    } else {
      continue;
    }
    found_list_append_unique(out, record);
  }
}

}  // namespace

bool MethodFinds::empty() const {
  return !v10.head() && !v11.head() && !snmp.head() && !slp.head() && !addressed.head();
}

std::uint32_t MethodFinds::count() const {
  std::uint32_t n = 0;
  for (const FoundDevice* head : {v10.head(), v11.head(), snmp.head(), slp.head(), addressed.head()}) {
    n += static_cast<std::uint32_t>(kvt_lib_count_found(head));
  }
  return n;
}

ResultCode search_merge(const MethodLists& lists, const SupportedModel& supported, const SlpCompletion& complete,
                        FoundDevice** out, std::size_t max_in_flight) {
  if (cancel_requested()) return rc::kSearchCancelled;
  MethodFinds copies;
  copies.v10 = found_list_copy(lists.v10);
  copies.v11 = found_list_copy(lists.v11);
  copies.snmp = found_list_copy(lists.snmp);
  copies.slp = found_list_copy(lists.slp);
  copies.addressed = found_list_copy(lists.addressed);
  return search_merge_taking(std::move(copies), supported, complete, out, max_in_flight);
}

ResultCode search_merge_taking(MethodFinds lists, const SupportedModel& supported, const SlpCompletion& complete,
                               FoundDevice** out, std::size_t max_in_flight) {
  if (cancel_requested()) return rc::kSearchCancelled;
  MacClaims claims;
  for (const FoundDevice* list : {lists.v11.head(), lists.v10.head(), lists.snmp.head(), lists.slp.head(),
                                  lists.addressed.head()}) {
    claims.add(list);
  }
  take_v11(lists, supported, claims, out);
  if (cancel_requested()) return rc::kSearchCancelled;
  take_v10(lists, supported, claims, out);
  if (cancel_requested()) return rc::kSearchCancelled;
  take_completed(lists.slp, kFoundBySlp, supported, claims, complete, out, max_in_flight);
  if (cancel_requested()) return rc::kSearchCancelled;
  take_completed(lists.addressed, kFoundBySnmpAddress, supported, claims, complete, out, max_in_flight);
  return cancel_requested() ? rc::kSearchCancelled : rc::kSuccess;
}

}  // namespace devlib
