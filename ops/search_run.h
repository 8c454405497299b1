#pragma once
// One search as a window runs it: the library's search with the program's
// defaults, into a list of the caller's own, ordered for both families before
// it is handed on. The result is a value: whoever runs the search (a worker
// thread) hands it whole to whoever shows it, so no list is ever shared while
// it is being built.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"
#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"
#include "devlib/slp/slp_search_options.h"

// The tally the library's search fills; only named here, so the headers of
// the search itself stay out of whatever includes this one (the window).
namespace devlib {
struct SearchTally;
}  // namespace devlib

namespace ops {

using devlib::ResultCode;
using devlib::SearchTally;

// The window's search: the settings file "qolmax.ini", two passes, ten
// seconds of wake-up wait, three seconds of reply wait.
inline constexpr const char* kSearchSettingsFile = "qolmax.ini";
inline constexpr std::int32_t kSearchPassCount = 2;
inline constexpr std::uint16_t kSearchWakeWait = 10;
inline constexpr std::uint16_t kSearchReplyWait = 3;
// The user's search settings until they are changed: five hops, three
// seconds of SLP reply wait. A search takes hops + 1 as its SLP TTL.
inline constexpr int kSearchHops = 5;
inline constexpr int kSearchWaitSeconds = 3;
// The first search of a run, before the settings were ever offered: SLP TTL
// 5, SLP reply wait three seconds.
inline constexpr devlib::SlpSearchOptions kFirstSearchSlpOptions{5, 3};

// A search that ends with either code leaves the list as it was shown
// before: the user cancelled it, or it could not start.
inline constexpr ResultCode kSearchCancelled = devlib::rc::kSearchCancelled;
inline constexpr ResultCode kSearchNotStarted = devlib::rc::kSearchNotStarted;

// Told of every printer as it is heard, with what that one reply carried
// (MAC, addresses, model, name where the method carries them), from the
// look during the wake-up wait and from the passes; before any check or
// filter, so a printer may be told more than once. Called on the search's
// own threads, one call at a time; whatever it shares with other threads
// (a window thread) it must hand over safely, and it should be quick.
using HeardHandler = std::function<void(const devlib::DeviceRecord& heard)>;

// The search as the window calls it; the library's, or a test's fake.
// The addresses are asked directly besides the broadcasts and multicasts.
using SearchCall = std::function<ResultCode(const devlib::SlpSearchOptions* options,
                                            const std::vector<std::string>& addresses, devlib::FoundDevice** found,
                                            SearchTally* tally, const HeardHandler& on_heard)>;
SearchCall library_search();
// Whether the library's last search stopped sending at its limit of requests.
bool search_request_cap_reached();
// Whether a discovery method of the library's last search heard more
// printers than its list keeps.
bool search_find_cap_reached();

// What the window asks after a search about the limits it ran into; either
// may be empty (not asked).
// The finds one search method's list holds at most (the library's cap, which
// search_run.cpp holds this to); what the search heard beyond it is told.
inline constexpr std::size_t kFindListCap = 8192;

struct SearchCapChecks {
  std::function<bool()> request_cap_reached;
  std::function<bool()> find_cap_reached;
};

struct SearchResult {
  ResultCode code = devlib::rc::kSuccess;
  // Every printer found, in the order of the IPv4 list and of the IPv6 list.
  devlib::FoundList ipv4;
  devlib::FoundList ipv6;
  std::size_t found = 0;
  std::uint32_t heard = 0;        // answers of any kind the search heard
  bool request_cap_reached = false;
  bool find_cap_reached = false;

  bool shows_list() const { return code != kSearchCancelled && code != kSearchNotStarted; }
};

// Runs the search into a list of its own and orders the copies. Runs on any
// thread; touches nothing but its result.
SearchResult run_search(const SearchCall& search, const SearchCapChecks& caps,
                        const devlib::SlpSearchOptions& options, const std::vector<std::string>& addresses = {},
                        const HeardHandler& on_heard = {});

// The order a list is shown in after a search: by the family's status, then
// by MAC address byte by byte; the order among equals is kept.
void order_found_list(devlib::AddressFamily family, devlib::FoundDevice** head);
// A copy of every record of the list, in its order; false when memory ran out
// (what was copied stays in *to).
bool copy_found_list(const devlib::FoundDevice* from, devlib::FoundDevice** to);

}  // namespace ops
