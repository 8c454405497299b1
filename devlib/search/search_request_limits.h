#pragma once
// What bounds the requests a search sends after listening (the gap requests,
// the SLP completions, the address checks). Their addresses come from
// replies that anyone on the LAN may have sent, so each is sent only where a
// printer can be (TargetScope), and one search sends at most
// kSearchRequestCap of them: a host that makes up thousands of finds with
// many addresses each cannot turn one search into a flood of requests.
// Requests refused for either reason are not sent and count as 224 (address
// not usable); when the cap refused any, the search says so.

#include <atomic>
#include <cstddef>
#include <functional>

#include "devlib/core/find_collector.h"
#include "devlib/platform/target_scope.h"
#include "devlib/search/search_checks.h"
#include "devlib/search/search_gaps.h"
#include "devlib/search/search_slp_completion.h"

namespace devlib {

// Room for every find of the fullest list asked over both families with
// several candidates each, and for the gaps and completions beside them.
inline constexpr std::size_t kSearchRequestCap = 8 * kMaxFindsPerList;

// Passes in which the addresses the user gave are asked: enough for one
// lost request, and one search asks each at most this often, whatever its
// pass count (up to 100 passes of 16384 addresses would be a flood).
inline constexpr int kAddressedPasses = 2;

// `listen` run in the first `max_passes` passes only; later calls do nothing.
std::function<void(FoundDevice**, std::uint16_t)> at_most_passes(
    std::function<void(FoundDevice**, std::uint16_t)> listen, int max_passes = kAddressedPasses);

class SearchRequestLimits {
 public:
  explicit SearchRequestLimits(TargetScope scope, std::size_t cap = kSearchRequestCap)
      : scope_(std::move(scope)), left_(cap) {}
  SearchRequestLimits(const SearchRequestLimits&) = delete;
  SearchRequestLimits& operator=(const SearchRequestLimits&) = delete;

  TargetScope& scope() { return scope_; }
  const TargetScope& scope() const { return scope_; }
  // Takes room for `count` requests; false (nothing taken, the cap noted as
  // reached) when fewer are left.
  bool take(std::size_t count);
  bool cap_reached() const { return cap_reached_.load(); }

 private:
  TargetScope scope_;
  std::atomic<std::size_t> left_;
  std::atomic<bool> cap_reached_{false};
};

// The same requests, sent only within the limits; `limits` must outlive
// what is returned.
CheckTransport limited_check_transport(CheckTransport inner, SearchRequestLimits& limits);
GapRequests limited_gap_requests(GapRequests inner, SearchRequestLimits& limits);
SlpCompletions limited_slp_completions(SlpCompletions inner, SearchRequestLimits& limits);

}  // namespace devlib
