/*
 * Runs one search into a fresh pair of lists and returns both as a value. run_search lets the
 * search fill the IPv4 list, takes over the tally and the cap answers, then copies that list into
 * the IPv6 one and sorts each by its own family's status. Sorting moves node pointers in a vector
 * and rewrites the links afterwards, so the records stay where they are. The search comes in as a
 * callable, so library_search and a substitute go through the same steps.
 */
#include "ops/search_run.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "devlib/config/model_lists.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/core/find_collector.h"
#include "devlib/search/search.h"

namespace ops {

// search_run.h repeats the number rather than include the library's header; changing only one of
// the two stops the build here.
static_assert(kFindListCap == devlib::kMaxFindsPerList, "the window bounds its heard batch by the library's cap");

static_assert(std::string_view(kSearchSettingsFile) == devlib::kProductInfoFileName,
              "the window's search reads the product information file");
namespace {

using devlib::AddressFamily;
using devlib::FoundDevice;

std::uint8_t family_status(AddressFamily family, const FoundDevice& node) {
  return family == AddressFamily::kIpv4 ? node.record.address_status : node.record.ipv6_reach;
}

bool shown_before(AddressFamily family, const FoundDevice* a, const FoundDevice* b) {
  const std::uint8_t status_a = family_status(family, *a);
  const std::uint8_t status_b = family_status(family, *b);
  if (status_a != status_b) return status_a < status_b;
  return std::lexicographical_compare(a->record.mac_address.begin(), a->record.mac_address.end(),
                                      b->record.mac_address.begin(), b->record.mac_address.end());
}

// Takes the order of `nodes` as the new list order. Each `next` is cleared first, so the last node
// ends the list instead of pointing at its old follower.
void relink(std::vector<FoundDevice*>& nodes, FoundDevice** head) {
  FoundDevice* previous = nullptr;
  for (FoundDevice* node : nodes) {
    node->prev = previous;
    node->next = nullptr;
    if (previous != nullptr) previous->next = node;
    previous = node;
  }
  *head = nodes.empty() ? nullptr : nodes.front();
}

}  // namespace

SearchCall library_search() {
  return [](const devlib::SlpSearchOptions* options, const std::vector<std::string>& addresses, FoundDevice** found,
            SearchTally* tally, const HeardHandler& on_heard) {
    // These pointers borrow the strings' own buffers, so `addresses` must stay unchanged until the
    // call returns.
    std::vector<const char*> texts;
    texts.reserve(addresses.size());
    for (const std::string& address : addresses) texts.push_back(address.c_str());
    return devlib::kvt_lib_search_heard(kSearchSettingsFile, kSearchPassCount, kSearchWakeWait, kSearchReplyWait,
                                        options, texts.data(), texts.size(), found, tally, on_heard);
  };
}

bool search_request_cap_reached() { return devlib::kvt_lib_search_request_cap_reached(); }

bool search_find_cap_reached() { return devlib::kvt_lib_search_find_cap_reached(); }

SearchResult run_search(const SearchCall& search, const SearchCapChecks& caps,
                        const devlib::SlpSearchOptions& options, const std::vector<std::string>& addresses,
                        const HeardHandler& on_heard) {
  SearchResult result;
  // A cancel request left from earlier would otherwise still stand when this search begins.
  devlib::clear_cancel();
  SearchTally tally;
  result.code = search(&options, addresses, result.ipv4.head_address(), &tally, on_heard);
  // Asked before anything else can search, since the library answers for its last search; an empty
  // check counts as not reached.
  result.request_cap_reached = caps.request_cap_reached && caps.request_cap_reached();
  result.find_cap_reached = caps.find_cap_reached && caps.find_cap_reached();
  devlib::clear_cancel();
  result.heard = tally.heard;
  result.found = static_cast<std::size_t>(result.ipv4.count());
  if (!result.shows_list()) return result;
  // A node has one pair of links and can stand in one order only, so each family needs nodes of
  // its own.
  copy_found_list(result.ipv4.head(), result.ipv6.head_address());
  order_found_list(AddressFamily::kIpv4, result.ipv4.head_address());
  order_found_list(AddressFamily::kIpv6, result.ipv6.head_address());
  return result;
}

void order_found_list(AddressFamily family, FoundDevice** head) {
  if (head == nullptr || *head == nullptr) return;
  std::vector<FoundDevice*> nodes;
  for (FoundDevice* node = *head; node != nullptr; node = node->next) nodes.push_back(node);
  std::stable_sort(nodes.begin(), nodes.end(),
                   [family](const FoundDevice* a, const FoundDevice* b) { return shown_before(family, a, b); });
  relink(nodes, head);
}

bool copy_found_list(const FoundDevice* from, FoundDevice** to) {
  // A target that already holds a list is refused, because overwriting the head would lose its
  // nodes.
  if (to == nullptr || *to != nullptr) return false;
  FoundDevice* tail = nullptr;
  for (const FoundDevice* node = from; node != nullptr; node = node->next) {
    std::unique_ptr<FoundDevice> copy(new (std::nothrow) FoundDevice{});
    if (!copy) return false;
    // Only the record is copied; the source's links would lead into the other list.
    copy->record = node->record;
    copy->prev = tail;
    FoundDevice* raw = copy.release();  // the list links own it from here
    if (tail == nullptr) {
      *to = raw;
    } else {
      tail->next = raw;
    }
    tail = raw;
  }
  return true;
}

}  // namespace ops
