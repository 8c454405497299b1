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
#include "devlib/snmp/snmp_decode.h"
#include "devlib/snmp/snmp_request_batch.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

std::atomic<bool> g_sequential{false};

std::vector<FoundDevice*> nodes_of(FoundDevice* head) {
  std::vector<FoundDevice*> nodes;
  for (FoundDevice* node = head; node != nullptr; node = node->next) nodes.push_back(node);
  return nodes;
}

bool ipv4_not_asked(const DeviceRecord& record) {
  return record.address_status == kReachDuplicate || record.address_status == kReachSlpSilent;
}

// The IPv4 check's step for nodes[i], once it has its answer. Marking only
// ever touches later nodes with the same address text, so the check may run
// per address group and give the same outcome as over the whole list.
void ipv4_take_answer(const std::vector<FoundDevice*>& nodes, std::size_t i, const GatewayMaskAsk& asked) {
  DeviceRecord& record = nodes[i]->record;
  if (asked.result != rc::kSuccess) {
    record.address_status = kReachNoAnswer;
    return;
  }
  const std::string_view address = field_text(record.ipv4_address);
  for (std::size_t j = i + 1; j < nodes.size(); ++j) {
    DeviceRecord& later = nodes[j]->record;
    if (field_text(later.ipv4_address) == address && !same_mac(later, record)) {
      later.address_status = kReachDuplicate;
      record.address_status = kReachDuplicate;
    }
  }
  if (record.address_status != kReachDuplicate) {
    record.address_status = kReachAnswers;
    set_field_text(record.default_gateway, field_text(asked.block.default_gateway));
    set_field_text(record.subnet_mask, field_text(asked.block.subnet_mask));
  }
}

// The IPv4 check over the nodes in list order, one ask at a time; `answer`
// makes the ask and returns null when a cancel ended the check.
using Ipv4Answer = std::function<const GatewayMaskAsk*(std::size_t node)>;
bool ipv4_check_in_order(const std::vector<FoundDevice*>& nodes, const Ipv4Answer& answer) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (ipv4_not_asked(nodes[i]->record)) continue;
    const GatewayMaskAsk* asked = answer(i);
    if (asked == nullptr) return false;
    ipv4_take_answer(nodes, i, *asked);
  }
  return true;
}

// The IPv4 check per address group, all groups side by side: each round
// asks the next node of every group that still has one to ask. A group is
// over after its first answer (everything later in it is then marked), so
// a second round happens only behind a silent node that shares its address.
class Ipv4Rounds {
 public:
  explicit Ipv4Rounds(const std::vector<FoundDevice*>& nodes) {
    std::map<std::string_view, std::size_t> group_of;
    for (FoundDevice* node : nodes) {
      const auto [it, added] = group_of.try_emplace(field_text(node->record.ipv4_address), groups_.size());
      if (added) groups_.emplace_back();
      groups_[it->second].nodes.push_back(node);
    }
  }
  // The asks of the next round (appended); false when nothing is left.
  bool plan(std::vector<GatewayMaskAsk>& asks) {
    asked_.clear();
    first_ask_ = asks.size();
    // At most one ask per group: grown by doubling, thousands of asks would
    // hold one and a half times their size while the vector moves.
    asks.reserve(asks.size() + groups_.size());
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      Group& group = groups_[g];
      while (group.next < group.nodes.size() && ipv4_not_asked(group.nodes[group.next]->record)) ++group.next;
      if (group.next == group.nodes.size()) continue;
      asked_.push_back(g);
      asks.push_back({std::string(field_text(group.nodes[group.next]->record.ipv4_address))});
    }
    return !asked_.empty();
  }
  void take(const std::vector<GatewayMaskAsk>& asks) {
    for (std::size_t k = 0; k < asked_.size(); ++k) {
      Group& group = groups_[asked_[k]];
      ipv4_take_answer(group.nodes, group.next++, asks[first_ask_ + k]);
    }
  }

 private:
  struct Group {
    std::vector<FoundDevice*> nodes;
    std::size_t next = 0;
  };
  std::vector<Group> groups_;
  std::vector<std::size_t> asked_;
  std::size_t first_ask_ = 0;
};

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
  // The IPv6 candidates of a claimed MAC may be the impostor's: none is asked.
  return record.ipv6_enabled != kSwitchOff && record.ipv6_enabled != kIpv6NotPresent && record.mac_conflict == 0;
}

struct Candidate {
  Ipv6Text target{};
  bool manual = false;
};

// The addresses to try, in order, as they are sent: unusable texts left out,
// link-local ones with the zone of this host's link.
std::vector<Candidate> ipv6_candidates(const DeviceRecord& record) {
  std::vector<std::pair<const Ipv6Text*, bool>> texts;  // address, manual
  if (record.ipv6_stateless_enabled == kSwitchOn) {
    for (const Ipv6Text& address : record.ipv6_stateless_addresses) texts.emplace_back(&address, false);
  }
  if (record.dhcpv6_enabled == kSwitchOn) texts.emplace_back(&record.dhcpv6_address, false);
  if (record.ipv6_manual_enabled == kSwitchOn) texts.emplace_back(&record.ipv6_manual_address, true);
  texts.emplace_back(&record.ipv6_link_local_address, false);

  std::vector<Candidate> candidates;
  for (const auto& [address, manual] : texts) {
    const std::string_view text = field_text(*address);
    if (unusable_candidate(text)) continue;
    Candidate c;
    set_field_text(c.target, text);
    // A link-local address is only reachable through an interface: the one
    // the printer was heard on. Without one, any other interface's link may
    // hold another host at that address: the candidate is not asked.
    if (is_link_local(text)) {
      if (record.heard_on[0] == '\0' && text.find('%') == std::string_view::npos) continue;
      ipv6_add_link_scope_on(c.target.data(), c.target.size(), field_text(record.heard_on));
    }
    c.manual = manual;
    candidates.push_back(c);
  }
  return candidates;
}

void take_candidate(DeviceRecord& record, const Candidate& c) {
  record.ipv6_access_address = c.target;
  if (c.manual) record.ipv6_auto_flag = kIpv6AddressManual;
}

// One ask made on its own, as the ordered walks make them.
const GatewayMaskAsk* ask_gateway_mask_now(const CheckTransport& transport, const char* address,
                                           std::uint16_t timeout, CheckAsks& one) {
  if (cancel_requested()) return nullptr;
  one.ipv4.assign(1, GatewayMaskAsk{address});
  transport.ask(one, timeout, 1);
  return one.ipv4.front().result == rc::kSearchCancelled ? nullptr : &one.ipv4.front();
}

ResultCode identify_now(const CheckTransport& transport, const Candidate& candidate, std::uint16_t timeout) {
  CheckAsks one;
  one.ipv6.push_back({candidate.target});
  transport.ask(one, timeout, 1);
  return one.ipv6.front().result;
}

// The two checks' asks for the nodes, made together, and the outcomes
// applied in list order afterwards.
class CheckPlan {
 public:
  explicit CheckPlan(FoundDevice* head) : nodes_(nodes_of(head)), ipv4_(nodes_) {}

  // The first round of the IPv4 check joins the IPv6 asks; the rare later
  // rounds go alone.
  bool plan_ipv4() { return ipv4_.plan(asks_.ipv4); }
  bool next_ipv4_round() {
    asks_ = CheckAsks{};
    return ipv4_.plan(asks_.ipv4);
  }

  void plan_ipv6() {
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      const DeviceRecord& record = nodes_[n]->record;
      if (!ipv6_checked(record) || record.ipv6_enabled != kSwitchOn) continue;
      for (const Candidate& c : ipv6_candidates(record)) {
        probes_.push_back({n, c});
        asks_.ipv6.push_back({c.target});
      }
    }
  }

  bool ask(const CheckTransport& transport, std::uint16_t timeout, std::size_t max_in_flight) {
    if (cancel_requested()) return false;
    transport.ask(asks_, timeout, max_in_flight);
    return !cancel_requested();
  }

  void apply_ipv4() { ipv4_.take(asks_.ipv4); }

  // For each printer the first candidate in order that answered: the same
  // choice as trying them one after the other.
  void apply_ipv6() {
    std::vector<bool> chosen(nodes_.size(), false);
    for (FoundDevice* node : nodes_) {
      DeviceRecord& record = node->record;
      if (ipv6_checked(record) && record.ipv6_enabled == kSwitchOn) record.ipv6_auto_flag = kIpv6AddressSearched;
    }
    for (std::size_t i = 0; i < probes_.size(); ++i) {
      const auto& [n, candidate] = probes_[i];
      if (asks_.ipv6[i].result != rc::kSuccess || chosen[n]) continue;
      chosen[n] = true;
      take_candidate(nodes_[n]->record, candidate);
    }
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      DeviceRecord& record = nodes_[n]->record;
      if (ipv6_checked(record)) record.ipv6_reach = chosen[n] ? kReachAnswers : kReachNoAnswer;
    }
  }

  // The IPv4 rounds from the one planned on: false when cancelled.
  bool finish_ipv4(const CheckTransport& transport, std::uint16_t timeout, std::size_t max_in_flight) {
    do {
      if (!ask(transport, timeout, max_in_flight)) return false;
      apply_ipv4();
    } while (next_ipv4_round());
    return true;
  }

 private:
  std::vector<FoundDevice*> nodes_;
  CheckAsks asks_;
  Ipv4Rounds ipv4_;
  std::vector<std::pair<std::size_t, Candidate>> probes_;
};

ResultCode ipv4_check_one_by_one(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport) {
  CheckAsks one;
  const std::vector<FoundDevice*> nodes = nodes_of(head);
  const bool done = ipv4_check_in_order(nodes, [&](std::size_t n) {
    return ask_gateway_mask_now(transport, std::string(field_text(nodes[n]->record.ipv4_address)).c_str(), timeout,
                                one);
  });
  return done ? rc::kSuccess : rc::kSearchCancelled;
}

ResultCode ipv6_check_one_by_one(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport) {
  for (FoundDevice* node : nodes_of(head)) {
    DeviceRecord& record = node->record;
    if (!ipv6_checked(record)) continue;
    if (cancel_requested()) return rc::kSearchCancelled;
    const bool answered = search_choose_ipv6_address(record, timeout, transport) == rc::kSuccess;
    // A choice cut short by a cancel says nothing about the printer.
    if (!answered && cancel_requested()) return rc::kSearchCancelled;
    record.ipv6_reach = answered ? kReachAnswers : kReachNoAnswer;
  }
  return rc::kSuccess;
}

// The library's transport: every ask in one request batch.
void ask_in_one_batch(CheckAsks& asks, std::uint16_t timeout, std::size_t max_in_flight) {
  static constexpr std::array kGatewayMask{SnmpVarCode::kDefaultGateway, SnmpVarCode::kSubnetMask};
  SnmpRequestBatch batch;
  const std::size_t get = batch.add_get_message(kGatewayMask);
  const std::size_t identify = batch.add_identify_message();
  for (const GatewayMaskAsk& a : asks.ipv4) batch.add_v4(a.ipv4_address, get);
  for (const Ipv6Ask& a : asks.ipv6) batch.add_v6(field_text(a.target), identify);
  batch.run(timeout, max_in_flight);

  for (std::size_t i = 0; i < asks.ipv4.size(); ++i) {
    GatewayMaskAsk& a = asks.ipv4[i];
    a.result = batch.result(i);
    if (a.result == rc::kSuccess) a.result = snmp_decode_get_reply(kGatewayMask, batch.reply(i), a.block);
  }
  for (std::size_t i = 0; i < asks.ipv6.size(); ++i) {
    const std::size_t r = asks.ipv4.size() + i;
    Ipv6Ask& a = asks.ipv6[i];
    a.result = batch.result(r);
    // As the single identification: answered means a readable identity.
    IdentityEntry entry{};
    if (a.result == rc::kSuccess) a.result = snmp_parse_identity_reply(batch.reply(r), entry);
  }
}

}  // namespace

CheckTransport library_check_transport() { return CheckTransport{ask_in_one_batch}; }

CheckTransport check_transport_of(SingleGatewayMask get_gateway_mask, SingleIdentifyV6 identify_v6) {
  return CheckTransport{[get = std::move(get_gateway_mask), identify = std::move(identify_v6)](
                            CheckAsks& asks, std::uint16_t timeout, std::size_t max_in_flight) {
    const std::size_t v4 = asks.ipv4.size();
    run_bounded(v4 + asks.ipv6.size(), max_in_flight, [&](std::size_t i) {
      if (cancel_requested()) return;
      if (i < v4) {
        GatewayMaskAsk& a = asks.ipv4[i];
        a.result = get(a.ipv4_address.c_str(), timeout, a.block);
      } else {
        Ipv6Ask& a = asks.ipv6[i - v4];
        a.result = identify(a.target.data(), timeout);
      }
    });
  }};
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
  if (max_in_flight <= 1) return ipv4_check_one_by_one(head, timeout, transport);
  CheckPlan plan(head);
  plan.plan_ipv4();
  return plan.finish_ipv4(transport, timeout, max_in_flight) ? rc::kSuccess : rc::kSearchCancelled;
}

ResultCode search_choose_ipv6_address(DeviceRecord& record, std::uint16_t timeout, const CheckTransport& transport) {
  if (record.ipv6_enabled != kSwitchOn) return rc::kIpv6NoAnswer;
  record.ipv6_auto_flag = kIpv6AddressSearched;
  for (const Candidate& candidate : ipv6_candidates(record)) {
    if (cancel_requested()) return rc::kNoCandidateAnswered;
    if (identify_now(transport, candidate, timeout) != rc::kSuccess) continue;
    take_candidate(record, candidate);
    return rc::kSuccess;
  }
  return rc::kNoCandidateAnswered;
}

ResultCode search_ipv6_check(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport,
                             std::size_t max_in_flight) {
  if (max_in_flight <= 1) return ipv6_check_one_by_one(head, timeout, transport);
  CheckPlan plan(head);
  plan.plan_ipv6();
  if (!plan.ask(transport, timeout, max_in_flight)) return rc::kSearchCancelled;
  plan.apply_ipv6();
  return rc::kSuccess;
}

ResultCode search_check_addresses(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport,
                                  std::size_t max_in_flight) {
  if (max_in_flight <= 1) {
    if (ipv4_check_one_by_one(head, timeout, transport) != rc::kSuccess) return rc::kSearchCancelled;
    return ipv6_check_one_by_one(head, timeout, transport);
  }
  CheckPlan plan(head);
  plan.plan_ipv4();
  plan.plan_ipv6();
  if (!plan.ask(transport, timeout, max_in_flight)) return rc::kSearchCancelled;
  plan.apply_ipv4();
  plan.apply_ipv6();
  while (plan.next_ipv4_round()) {
    if (!plan.ask(transport, timeout, max_in_flight)) return rc::kSearchCancelled;
    plan.apply_ipv4();
  }
  return rc::kSuccess;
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
