/*
 * Folds search replies into one record per MAC, merge_heard deciding field by field what a later
 * reply overwrites.
 */
#include "app/heard_printers.h"

#include <algorithm>

namespace qolmax {
namespace {

template <std::size_t N>
void fill_in(std::array<char, N>& into, const std::array<char, N>& from) {
  if (from[0] != '\0') into = from;
}

}  // namespace

void merge_heard(devlib::DeviceRecord& into, const devlib::DeviceRecord& from) {
  fill_in(into.product_name, from.product_name);
  // Text and charset move together, so a reply without a name cannot change the charset of the
  // name kept.
  if (from.machine_name[0] != '\0') {
    into.machine_name = from.machine_name;
    into.machine_name_charset = from.machine_name_charset;
  }
  if (from.location[0] != '\0') {
    into.location = from.location;
    into.location_charset = from.location_charset;
  }
  fill_in(into.ipv4_address, from.ipv4_address);
  fill_in(into.ipv6_access_address, from.ipv6_access_address);
  fill_in(into.ipv6_manual_address, from.ipv6_manual_address);
  fill_in(into.dhcpv6_address, from.dhcpv6_address);
  for (std::size_t i = 0; i < into.ipv6_stateless_addresses.size(); ++i) {
    fill_in(into.ipv6_stateless_addresses[i], from.ipv6_stateless_addresses[i]);
  }
  // Zero counts as not told: a later reply never turns the value back to 0.
  if (from.ipv6_enabled != 0) into.ipv6_enabled = from.ipv6_enabled;
}

std::vector<std::size_t> HeardPrinters::merge(const std::vector<devlib::DeviceRecord>& batch) {
  std::vector<std::size_t> touched;
  for (const devlib::DeviceRecord& heard : batch) {
    // For a known MAC emplace changes nothing and gives the old position; for a new one it stores
    // records_.size(), the slot push_back fills next.
    const auto [it, fresh] = index_.emplace(devlib::mac_key(heard.mac_address), records_.size());
    if (fresh) {
      records_.push_back(heard);
    } else {
      merge_heard(records_[it->second], heard);
    }
    touched.push_back(it->second);
  }
  // Several replies for one MAC leave repeats: 3, 0, 3 becomes 0, 3.
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  return touched;
}

void HeardPrinters::clear() {
  records_.clear();
  index_.clear();
}

}  // namespace qolmax
