/*
 * Builds a plan of changes in memory and sends nothing to a printer. Each request is looked up by
 * MAC among the found records, and plan_item tries its edit on a copy and gives the row a status.
 * Once the last row is settled, check_address_clashes compares the planned rows with each other
 * and with the found records. The steps share one error list, in which each text starts with the
 * prefix from line_text, because the final sort reads the line number back out of it.
 */
#include "ops/change_plan.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "ops/journal_entry.h"
#include "ops/record_json.h"
#include "ops/messages.h"

namespace ops {
namespace {

using devlib::DeviceRecord;

std::string line_text(int line) { return "line " + std::to_string(line) + ": "; }
int line_of(const std::string& error) { return std::atoi(error.c_str() + std::string_view("line ").size()); }

// The conflict test comes first, so a record that is both claimed twice and silent is reported as
// a conflict.
PlanStatus reachable_status(const DeviceRecord& record) {
  if (record.mac_conflict != 0 || record.address_status == devlib::kReachDuplicate) return PlanStatus::kConflict;
  if (record.address_status == devlib::kReachSlpSilent) return PlanStatus::kUnreadable;
  return PlanStatus::kWrite;
}

// The first check that fails decides the status, and the order runs from missing to conflict,
// unreadable, other model and bad edit. Only a refused edit adds to errors and so stops the whole
// plan; the earlier failures just mark this row.
PlanItem plan_item(const ChangeRequest& request, const DeviceRecord* found, std::vector<std::string>& errors) {
  PlanItem item;
  item.line = request.line;
  item.mac = request.mac;
  if (found == nullptr) {
    item.detail = "not found";
    return item;
  }
  item.found = *found;
  item.status = reachable_status(*found);
  if (item.status == PlanStatus::kConflict) {
    item.detail = "marked as a conflict (its address or MAC is claimed twice)";
    return item;
  }
  if (item.status == PlanStatus::kUnreadable) {
    item.detail = message_text(msg::kSettingsUnreadable);
    return item;
  }
  const std::string_view model = devlib::field_text(found->product_name);
  if (!request.model.empty() && request.model != model) {
    item.status = PlanStatus::kModelDiffers;
    item.detail = "the printer is a " + std::string(model) + ", not a " + request.model;
    return item;
  }
  // The edit works on a copy, so item.found keeps the values as read and can serve as the "before"
  // side of the comparison.
  item.edited = *found;
  std::string detail;
  if (const int message = request.edit(item.edited, detail); message != msg::kNone) {
    item.status = PlanStatus::kInvalid;
    item.detail = detail.empty() ? message_text(message) : detail + ": " + message_text(message);
    errors.push_back(line_text(request.line) + item.detail);
    return item;
  }
  // The snapshots decide, not the request: a row that sets values the printer already has yields
  // no changes and becomes kUnchanged.
  item.changes = snapshot_changes(settings_snapshot(*found), settings_snapshot(item.edited));
  item.status = item.changes.empty() ? PlanStatus::kUnchanged : PlanStatus::kWrite;
  return item;
}

// The fixed IPv4 address and the manual IPv6 address a record gives itself.
std::vector<std::string> own_addresses(const DeviceRecord& record) {
  // An IPv4 address counts here only when ipv4_method_flags is 0, and the manual IPv6 address only
  // when both of its switches are on.
  std::vector<std::string> addresses;
  if (record.ipv4_method_flags == 0 && !devlib::field_text(record.ipv4_address).empty()) {
    addresses.emplace_back(devlib::field_text(record.ipv4_address));
  }
  if (record.ipv6_enabled == devlib::kSwitchOn && record.ipv6_manual_enabled == devlib::kSwitchOn &&
      !devlib::field_text(record.ipv6_manual_address).empty()) {
    addresses.emplace_back(devlib::field_text(record.ipv6_manual_address));
  }
  return addresses;
}

// Every address a planned write gives that another planned write gives too,
// or that another listed printer holds now (so two rows swapping addresses
// are refused as well: for a moment both would answer at one).
void check_address_clashes(const std::vector<PlanItem>& items, const std::vector<DeviceRecord>& found,
                           std::vector<std::string>& errors) {
  // The pointers lead into items, which must not grow or be reordered while this map is in use.
  std::map<std::string, std::vector<const PlanItem*>> given;
  for (const PlanItem& item : items) {
    if (item.status != PlanStatus::kWrite) continue;
    const std::vector<std::string> before = own_addresses(item.found);
    for (const std::string& address : own_addresses(item.edited)) {
      // An address the printer already gave itself is not counted as given, so a row that merely
      // keeps its address cannot clash through it.
      if (std::find(before.begin(), before.end(), address) == before.end()) given[address].push_back(&item);
    }
  }
  std::unordered_map<std::string, const DeviceRecord*> held;
  for (const DeviceRecord& record : found) {
    for (const std::string& address : own_addresses(record)) held.emplace(address, &record);
    const std::string_view access = devlib::field_text(record.ipv4_address);
    // The current IPv4 address is held whatever method set it, so an address that own_addresses
    // leaves out is still protected from being given away.
    if (!access.empty()) held.emplace(std::string(access), &record);
  }
  for (const auto& [address, givers] : given) {
    if (givers.size() > 1) {
      std::string lines;
      for (const PlanItem* item : givers) lines += (lines.empty() ? "" : ", ") + std::to_string(item->line);
      for (const PlanItem* item : givers) {
        errors.push_back(line_text(item->line) + "address " + address + " is given to more than one printer (lines " +
                         lines + ")");
      }
      continue;
    }
    const auto holder = held.find(address);
    // A printer may be given the address it holds itself. Turning its automatic IPv4 address into
    // a fixed one makes that address newly given, but the holder's MAC is its own, so no error
    // follows.
    if (holder != held.end() && holder->second->mac_address != givers.front()->mac) {
      errors.push_back(line_text(givers.front()->line) + "address " + address + " is held by printer " +
                       mac_text(holder->second->mac_address));
    }
  }
}

}  // namespace

const char* plan_status_text(PlanStatus status) {
  switch (status) {
    case PlanStatus::kWrite: return "to write";
    case PlanStatus::kUnchanged: return "unchanged";
    case PlanStatus::kNotFound: return "not found";
    case PlanStatus::kConflict: return "conflict";
    case PlanStatus::kModelDiffers: return "other model";
    case PlanStatus::kUnreadable: return "unreadable";
    case PlanStatus::kInvalid: return "invalid";
  }
  return "";
}

std::size_t ChangePlan::count(PlanStatus status) const {
  return static_cast<std::size_t>(
      std::count_if(items.begin(), items.end(), [status](const PlanItem& item) { return item.status == status; }));
}

ChangePlan build_change_plan(const std::vector<ChangeRequest>& requests, const std::vector<DeviceRecord>& found) {
  ChangePlan plan;
  std::unordered_map<std::uint64_t, const DeviceRecord*> by_mac;
  // The map points into found, and emplace keeps the first record when two share a MAC key.
  for (const DeviceRecord& record : found) by_mac.emplace(devlib::mac_key(record.mac_address), &record);
  std::unordered_map<std::uint64_t, int> first_line;
  for (const ChangeRequest& request : requests) {
    // A repeated MAC adds an error but no item. The entry keeps the first line, so a third mention
    // also refers back to the first.
    const auto [seen, fresh] = first_line.emplace(devlib::mac_key(request.mac), request.line);
    if (!fresh) {
      plan.errors.push_back(line_text(request.line) + mac_text(request.mac) + " is listed again (first on line " +
                            std::to_string(seen->second) + ")");
      continue;
    }
    const auto it = by_mac.find(devlib::mac_key(request.mac));
    plan.items.push_back(plan_item(request, it == by_mac.end() ? nullptr : it->second, plan.errors));
  }
  check_address_clashes(plan.items, found, plan.errors);
  // In the order of the file, as a user goes through them.
  std::stable_sort(plan.errors.begin(), plan.errors.end(), [](const std::string& a, const std::string& b) {
    return line_of(a) < line_of(b);
  });
  return plan;
}

}  // namespace ops
