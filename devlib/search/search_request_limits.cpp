/*
 * Wraps the calls that send a search's follow-up requests, so that a request goes out only while
 * the shared budget in left_ has room and, where it names an address, only if the target scope
 * allows it. Refused requests come back as kAddressNotUsable; the others reach the inner call, and
 * batch results return to the slots their requests came from. A separate wrapper limits how many
 * passes a listener runs.
 */
#include "devlib/search/search_request_limits.h"

#include <string>
#include <utility>
#include <vector>

namespace devlib {

// Test and subtraction act as one step across threads: a failed exchange reloads `left`, and the
// loop tests it again, so the count cannot wrap below zero. With 5 left and two callers taking 3
// each, one leaves 2 and the other is refused. Those 2 stay available to a smaller request.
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

namespace {

// The indices of the asks the limits let go out; the others are marked as
// not sent.
template <typename Ask, typename Allows>
std::vector<std::size_t> allowed_asks(std::vector<Ask>& asks, SearchRequestLimits& limits, Allows allows) {
  std::vector<std::size_t> allowed;
  allowed.reserve(asks.size());
  for (std::size_t i = 0; i < asks.size(); ++i) {
    // The scope is asked first, so an address outside it uses up no budget and does not set
    // cap_reached_.
    if (allows(asks[i]) && limits.take(1)) {
      allowed.push_back(i);
    } else {
      asks[i].result = rc::kAddressNotUsable;
    }
  }
  return allowed;
}

// The picked slots of `asks` are left moved-from until moved_back() refills them.
template <typename Ask>
std::vector<Ask> moved_out(std::vector<Ask>& asks, const std::vector<std::size_t>& picked) {
  std::vector<Ask> out;
  out.reserve(picked.size());
  for (const std::size_t i : picked) out.push_back(std::move(asks[i]));
  return out;
}

// Relies on `sent` keeping the order and size of `picked`: with picked {0, 2}, sent[1] returns to
// asks[2].
template <typename Ask>
void moved_back(std::vector<Ask>& asks, const std::vector<std::size_t>& picked, std::vector<Ask>& sent) {
  for (std::size_t k = 0; k < picked.size(); ++k) asks[picked[k]] = std::move(sent[k]);
}

}  // namespace

CheckTransport limited_check_transport(CheckTransport inner, SearchRequestLimits& limits) {
  return CheckTransport{[inner = std::move(inner), &limits](CheckAsks& asks, std::uint16_t timeout,
                                                            std::size_t max_in_flight) {
    const std::vector<std::size_t> v4 = allowed_asks(
        asks.ipv4, limits, [&](const GatewayMaskAsk& a) { return limits.scope().allows_ipv4(a.ipv4_address); });
    const std::vector<std::size_t> v6 = allowed_asks(
        asks.ipv6, limits, [&](const Ipv6Ask& a) { return limits.scope().allows_ipv6(field_text(a.target)); });
    // The refused asks already carry their result, so the inner transport need not run.
    if (v4.empty() && v6.empty()) return;
    // Each IPv4 ask carries a block of values: thousands of printers' asks
    // are asked where they are when all may go, not copied.
    if (v4.size() == asks.ipv4.size() && v6.size() == asks.ipv6.size()) {
      inner.ask(asks, timeout, max_in_flight);
      return;
    }
    // One refusal in either family sends both through this smaller batch; the refused asks stay
    // behind in `asks` with their result.
    CheckAsks sent{moved_out(asks.ipv4, v4), moved_out(asks.ipv6, v6)};
    inner.ask(sent, timeout, max_in_flight);
    moved_back(asks.ipv4, v4, sent.ipv4);
    moved_back(asks.ipv6, v6, sent.ipv6);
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
      // The null test must come before the scope check, and the budget is charged last, once the
      // request is sure to go out.
      if (address == nullptr || !limits.scope().allows_ipv4(address) || !limits.take(1)) return rc::kAddressNotUsable;
      return ask(address, wait, record);
    };
  };
  // An empty call stays empty: wrapped, it would look present to usable() and to the test that
  // decides whether SLP is asked.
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
      // The budget for a whole completion is taken at once, so a record is either completed in
      // full or not started.
      if (limits.scope().allows_ipv4(address) && limits.take(kSlpCompletionRequests)) {
        sent.push_back(records[i]);
        index.push_back(i);
      } else {
        results[i] = rc::kAddressNotUsable;
      }
    }
    if (sent.empty()) return;
    // An entry the inner call never writes then reads as cancelled, not as a success.
    sent_results.assign(sent.size(), rc::kSearchCancelled);
    inner(sent, sent_results, max_in_flight);
    for (std::size_t k = 0; k < index.size(); ++k) {
      records[index[k]] = sent[k];
      results[index[k]] = sent_results[k];
    }
  };
}

// The count lives inside the returned function, so a copy of it counts on from there by itself.
// With max_passes 2, the third call returns without touching the list.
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
