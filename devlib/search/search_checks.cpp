#include "devlib/search/search_checks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devlib/core/cancel_ends_waits.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/platform/network_checks.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

std::atomic<bool> g_sequential{false};

std::vector<FoundDevice*> nodes_of(FoundDevice* head) {
  std::vector<FoundDevice*> nodes;
  for (FoundDevice* node = head; node != nullptr; node = node->next) nodes.push_back(node);
  return nodes;
}

// The IPv4 check over nodes in list order. Marking only ever touches nodes
// with the same address text, so running it per address group gives the same
// outcome as running it over the whole list.
bool ipv4_check_in_order(const std::vector<FoundDevice*>& nodes, std::uint16_t timeout,
                         const CheckTransport& transport) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (cancel_requested()) return false;
    DeviceRecord& record = nodes[i]->record;
    if (record.address_status == kReachDuplicate || record.address_status == kReachSlpSilent) continue;
    const std::string address(field_text(record.ipv4_address));
    SnmpValueBlock block{};
    if (transport.get_gateway_mask(address.c_str(), timeout, block) != rc::kSuccess) {
      record.address_status = kReachNoAnswer;
      continue;
    }
    for (std::size_t j = i + 1; j < nodes.size(); ++j) {
      DeviceRecord& later = nodes[j]->record;
      if (field_text(later.ipv4_address) == address && !same_mac(later, record)) {
        later.address_status = kReachDuplicate;
        record.address_status = kReachDuplicate;
      }
    }
    if (record.address_status != kReachDuplicate) {
      record.address_status = kReachAnswers;
      set_field_text(record.default_gateway, field_text(block.default_gateway));
      set_field_text(record.subnet_mask, field_text(block.subnet_mask));
    }
  }
  return true;
}

bool unusable_candidate(std::string_view text) {
  // An all-zero address is the unspecified address: sent to, it reaches this
  // host, not the printer.
  return text.empty() || text == "::";
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return out;
}

bool is_link_local(std::string_view text) {
  // fe80::/10 without a zone yet
  if (text.size() < 4 || text.find('%') != std::string_view::npos) return false;
  const std::string head = ascii_lower(text.substr(0, 3));
  return head == "fe8" || head == "fe9" || head == "fea" || head == "feb";
}

bool ipv6_checked(const DeviceRecord& record) {
  return record.ipv6_enabled != kSwitchOff && record.ipv6_enabled != kIpv6NotPresent;
}

}  // namespace

CheckTransport library_check_transport() {
  CheckTransport transport;
  transport.get_gateway_mask = [](const char* address, std::uint16_t timeout, SnmpValueBlock& block) {
    static constexpr std::array kCodes{SnmpVarCode::kDefaultGateway, SnmpVarCode::kSubnetMask};
    return snmp_get_v4(address, kCodes, timeout, block);
  };
  transport.identify_v6 = [](const char* address, std::uint16_t timeout) {
    IdentityEntry entry{};
    return snmp_identify_v6(address, timeout, entry);
  };
  return transport;
}

void set_search_checks_sequential(bool sequential) { g_sequential.store(sequential); }
bool search_checks_sequential() { return g_sequential.load(); }
std::size_t search_checks_in_flight() { return search_checks_sequential() ? 1 : kCheckRequestsInFlight; }

void run_bounded(std::size_t count, std::size_t max_in_flight, const std::function<void(std::size_t)>& task) {
  if (max_in_flight <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) task(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  const auto worker = [&] {
    for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1)) task(i);
  };
  std::vector<std::jthread> workers;
  const std::size_t thread_count = std::min(count, max_in_flight);
  workers.reserve(thread_count);
  for (std::size_t t = 0; t < thread_count; ++t) workers.emplace_back(carry_cancel_mark(worker));
}

ResultCode search_ipv4_check(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport,
                             std::size_t max_in_flight) {
  const std::vector<FoundDevice*> nodes = nodes_of(head);
  if (max_in_flight <= 1) {
    return ipv4_check_in_order(nodes, timeout, transport) ? rc::kSuccess : rc::kSearchCancelled;
  }
  // Groups keep list order inside; each group runs in order on one thread.
  std::map<std::string, std::vector<FoundDevice*>> by_address;
  for (FoundDevice* node : nodes) by_address[std::string(field_text(node->record.ipv4_address))].push_back(node);
  std::vector<const std::vector<FoundDevice*>*> groups;
  groups.reserve(by_address.size());
  for (const auto& entry : by_address) groups.push_back(&entry.second);
  std::atomic<bool> stopped{false};
  run_bounded(groups.size(), max_in_flight, [&](std::size_t i) {
    if (!ipv4_check_in_order(*groups[i], timeout, transport)) stopped.store(true);
  });
  return stopped.load() || cancel_requested() ? rc::kSearchCancelled : rc::kSuccess;
}

namespace {

struct Candidate {
  Ipv6Text target{};
  bool manual = false;
};

// The addresses to try, in order, as they are sent: unusable texts left out,
// link-local ones with the zone of this host's link.
std::vector<Candidate> ipv6_candidates(const DeviceRecord& record) {
  std::vector<const Ipv6Text*> texts;
  std::vector<bool> manual;
  if (record.ipv6_stateless_enabled == kSwitchOn) {
    for (const Ipv6Text& address : record.ipv6_stateless_addresses) {
      texts.push_back(&address);
      manual.push_back(false);
    }
  }
  if (record.dhcpv6_enabled == kSwitchOn) {
    texts.push_back(&record.dhcpv6_address);
    manual.push_back(false);
  }
  if (record.ipv6_manual_enabled == kSwitchOn) {
    texts.push_back(&record.ipv6_manual_address);
    manual.push_back(true);
  }
  texts.push_back(&record.ipv6_link_local_address);
  manual.push_back(false);

  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string_view text = field_text(*texts[i]);
    if (unusable_candidate(text)) continue;
    Candidate c;
    set_field_text(c.target, text);
    // A link-local address is only reachable through an interface; the
    // printers' link is the one this host has its link-local address on.
    if (is_link_local(text)) ipv6_add_link_scope(c.target.data(), c.target.size());
    c.manual = manual[i];
    candidates.push_back(c);
  }
  return candidates;
}

void take_candidate(DeviceRecord& record, const Candidate& c) {
  record.ipv6_access_address = c.target;
  if (c.manual) record.ipv6_auto_flag = kIpv6AddressManual;
}

// Every candidate of every printer probed side by side, then for each
// printer the first in order that answered taken: the same choice as trying
// them one after the other.
ResultCode ipv6_check_all_candidates(const std::vector<FoundDevice*>& nodes, std::uint16_t timeout,
                                     const CheckTransport& transport, std::size_t max_in_flight) {
  struct Probe {
    std::size_t node;
    Candidate candidate;
  };
  std::vector<Probe> probes;
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    if (nodes[n]->record.ipv6_enabled != kSwitchOn) continue;
    for (const Candidate& c : ipv6_candidates(nodes[n]->record)) probes.push_back({n, c});
  }
  std::vector<char> answered(probes.size(), 0);
  std::atomic<bool> stopped{false};
  run_bounded(probes.size(), max_in_flight, [&](std::size_t i) {
    if (cancel_requested()) {
      stopped.store(true);
      return;
    }
    answered[i] = transport.identify_v6(probes[i].candidate.target.data(), timeout) == rc::kSuccess ? 1 : 0;
  });
  if (stopped.load() || cancel_requested()) return rc::kSearchCancelled;

  std::vector<bool> chosen(nodes.size(), false);
  for (FoundDevice* node : nodes) {
    DeviceRecord& record = node->record;
    if (record.ipv6_enabled == kSwitchOn) record.ipv6_auto_flag = kIpv6AddressSearched;
  }
  for (std::size_t i = 0; i < probes.size(); ++i) {
    if (!answered[i] || chosen[probes[i].node]) continue;
    chosen[probes[i].node] = true;
    take_candidate(nodes[probes[i].node]->record, probes[i].candidate);
  }
  for (std::size_t n = 0; n < nodes.size(); ++n) nodes[n]->record.ipv6_reach = chosen[n] ? kReachAnswers : kReachNoAnswer;
  return rc::kSuccess;
}

}  // namespace

ResultCode search_choose_ipv6_address(DeviceRecord& record, std::uint16_t timeout, const CheckTransport& transport) {
  if (record.ipv6_enabled != kSwitchOn) return rc::kIpv6NoAnswer;
  record.ipv6_auto_flag = kIpv6AddressSearched;
  for (const Candidate& candidate : ipv6_candidates(record)) {
    if (cancel_requested()) return rc::kNoCandidateAnswered;
    if (transport.identify_v6(candidate.target.data(), timeout) != rc::kSuccess) continue;
    take_candidate(record, candidate);
    return rc::kSuccess;
  }
  return rc::kNoCandidateAnswered;
}

ResultCode search_ipv6_check(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport,
                             std::size_t max_in_flight) {
  std::vector<FoundDevice*> nodes = nodes_of(head);
  std::erase_if(nodes, [](const FoundDevice* node) { return !ipv6_checked(node->record); });
  if (max_in_flight > 1) return ipv6_check_all_candidates(nodes, timeout, transport, max_in_flight);
  std::atomic<bool> stopped{false};
  run_bounded(nodes.size(), max_in_flight, [&](std::size_t i) {
    if (cancel_requested()) {
      stopped.store(true);
      return;
    }
    DeviceRecord& record = nodes[i]->record;
    const bool answered = search_choose_ipv6_address(record, timeout, transport) == rc::kSuccess;
    // A choice cut short by a cancel says nothing about the printer.
    if (!answered && cancel_requested()) {
      stopped.store(true);
      return;
    }
    record.ipv6_reach = answered ? kReachAnswers : kReachNoAnswer;
  });
  return stopped.load() ? rc::kSearchCancelled : rc::kSuccess;
}

void search_mark_duplicate_ipv6(FoundDevice* head) {
  for (FoundDevice* node = head; node != nullptr; node = node->next) {
    DeviceRecord& record = node->record;
    if (!ipv6_checked(record) || record.ipv6_reach != kReachAnswers) continue;
    const std::string address = ascii_lower(field_text(record.ipv6_access_address));
    for (FoundDevice* later = node->next; later != nullptr; later = later->next) {
      if (ascii_lower(field_text(later->record.ipv6_access_address)) == address && !same_mac(later->record, record)) {
        later->record.ipv6_reach = kReachDuplicate;
        record.ipv6_reach = kReachDuplicate;
      }
    }
  }
}

}  // namespace devlib
