#include "devlib/search/search_request_limits.h"

#include <string>
#include <utility>
#include <vector>

namespace devlib {

bool SearchRequestLimits::take(std::size_t count) {
  std::size_t left = left_.load();
  do {
    if (left < count) {
      cap_reached_.store(true);
      return false;
    }
  } while (!left_.compare_exchange_weak(left, left - count));
  return true;
}

CheckTransport limited_check_transport(CheckTransport inner, SearchRequestLimits& limits) {
  return CheckTransport{[inner = std::move(inner), &limits](CheckAsks& asks, std::uint16_t timeout,
                                                            std::size_t max_in_flight) {
    CheckAsks sent;
    std::vector<std::size_t> v4;
    std::vector<std::size_t> v6;
    for (std::size_t i = 0; i < asks.ipv4.size(); ++i) {
      GatewayMaskAsk& a = asks.ipv4[i];
      if (limits.scope().allows_ipv4(a.ipv4_address) && limits.take(1)) {
        sent.ipv4.push_back(a);
        v4.push_back(i);
      } else {
        a.result = rc::kAddressNotUsable;
      }
    }
    for (std::size_t i = 0; i < asks.ipv6.size(); ++i) {
      Ipv6Ask& a = asks.ipv6[i];
      if (limits.scope().allows_ipv6(field_text(a.target)) && limits.take(1)) {
        sent.ipv6.push_back(a);
        v6.push_back(i);
      } else {
        a.result = rc::kAddressNotUsable;
      }
    }
    if (sent.ipv4.empty() && sent.ipv6.empty()) return;
    inner.ask(sent, timeout, max_in_flight);
    for (std::size_t k = 0; k < v4.size(); ++k) asks.ipv4[v4[k]] = std::move(sent.ipv4[k]);
    for (std::size_t k = 0; k < v6.size(); ++k) asks.ipv6[v6[k]] = sent.ipv6[k];
  }};
}

GapRequests limited_gap_requests(GapRequests inner, SearchRequestLimits& limits) {
  GapRequests out;
  if (inner.read_p33717) {
    // Sent to the printers' port by MAC, not to an address: only counted.
    out.read_p33717 = [read = std::move(inner.read_p33717), &limits](bool v11, const MacAddress& mac,
                                                                     std::uint16_t wait, DeviceRecord& record) {
      return limits.take(1) ? read(v11, mac, wait, record) : rc::kAddressNotUsable;
    };
  }
  const auto to_address = [&limits](auto ask) {
    return [ask = std::move(ask), &limits](const char* address, std::uint16_t wait, DeviceRecord& record) {
      if (address == nullptr || !limits.scope().allows_ipv4(address) || !limits.take(1)) return rc::kAddressNotUsable;
      return ask(address, wait, record);
    };
  };
  if (inner.identify_snmp) out.identify_snmp = to_address(std::move(inner.identify_snmp));
  if (inner.ask_slp) out.ask_slp = to_address(std::move(inner.ask_slp));
  return out;
}

SlpCompletions limited_slp_completions(SlpCompletions inner, SearchRequestLimits& limits) {
  return [inner = std::move(inner), &limits](std::span<DeviceRecord> records, std::span<ResultCode> results,
                                             std::size_t max_in_flight) {
    std::vector<DeviceRecord> sent;
    std::vector<ResultCode> sent_results;
    std::vector<std::size_t> index;
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::string address(field_text(records[i].ipv4_address));
      if (limits.scope().allows_ipv4(address) && limits.take(kSlpCompletionRequests)) {
        sent.push_back(records[i]);
        index.push_back(i);
      } else {
        results[i] = rc::kAddressNotUsable;
      }
    }
    if (sent.empty()) return;
    sent_results.assign(sent.size(), rc::kSearchCancelled);
    inner(sent, sent_results, max_in_flight);
    for (std::size_t k = 0; k < index.size(); ++k) {
      records[index[k]] = sent[k];
      results[index[k]] = sent_results[k];
    }
  };
}

std::function<void(FoundDevice**, std::uint16_t)> at_most_passes(
    std::function<void(FoundDevice**, std::uint16_t)> listen, int max_passes) {
  // The passes run one after the other: the count is never raced.
  return [listen = std::move(listen), max_passes, done = 0](FoundDevice** head, std::uint16_t wait) mutable {
    if (done >= max_passes) return;
    ++done;
    listen(head, wait);
  };
}

}  // namespace devlib
