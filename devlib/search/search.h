#pragma once
// The printer search: wake sleeping printers, listen in passes with four
// discovery methods side by side, merge their finds, and check every
// printer's addresses.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "devlib/core/found_list.h"
#include "devlib/core/heard_report.h"
#include "devlib/core/result_code.h"
#include "devlib/search/search_addresses.h"
#include "devlib/search/search_checks.h"
#include "devlib/search/search_gaps.h"
#include "devlib/search/search_merge.h"
#include "devlib/search/search_request_limits.h"
#include "devlib/search/search_slp_completion.h"
#include "devlib/slp/slp_search_options.h"

namespace devlib {

// 1 done (*result may be empty), 200 pass count below 1 (*result untouched)
// or no result address, 606 settings file refused, 612 cancelled (*result
// keeps what was merged; the caller frees it), 700 a pass's listeners were
// still running 60 s after they started (*result empty).
ResultCode kvt_lib_search(const char* settings_file, std::int32_t pass_count, std::uint16_t wake_wait,
                          std::uint16_t reply_wait, const SlpSearchOptions* slp_options, FoundDevice** result);

// What a search heard before anything was merged or filtered: a list that
// comes back empty although printers answered (models the supported list
// does not name) is told apart from one where no reply got through at all
// (a firewall dropping the replies to broadcasts and multicasts).
struct SearchTally {
  std::uint32_t heard = 0;  // finds of all methods over every pass, a printer once per method
};

// kvt_lib_search that also fills `tally` (when not null) once the passes
// are over; a search that ends before them leaves it at zero.
ResultCode kvt_lib_search_tallied(const char* settings_file, std::int32_t pass_count, std::uint16_t wake_wait,
                                  std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
                                  FoundDevice** result, SearchTally* tally);

// kvt_lib_search_tallied that also sends the SNMP identification to every
// address of the `address_count` texts (IPv4 or IPv6 addresses, IPv4
// prefixes; search_targets_of) in each pass, for printers beyond the
// broadcasts' reach. 200 when a text is no address or prefix, a prefix is
// too large or the texts stand for too many addresses (nothing sent).
ResultCode kvt_lib_search_addressed(const char* settings_file, std::int32_t pass_count, std::uint16_t wake_wait,
                                    std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
                                    const char* const* addresses, std::size_t address_count, FoundDevice** result,
                                    SearchTally* tally);

// kvt_lib_search_addressed that tells `heard` (when not empty) of every
// printer as a listener hears it, with what that reply carried, before any
// merge, check or model filter: from a pass of the four listeners that runs
// during the wake-up wait (the early look) and from the passes after it. The
// same printer may be told more than once. `heard` runs on the search's
// threads, one call at a time; it should return quickly, as the listener
// that heard waits for it. The result is the one the search gives without it.
ResultCode kvt_lib_search_heard(const char* settings_file, std::int32_t pass_count, std::uint16_t wake_wait,
                                std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
                                const char* const* addresses, std::size_t address_count, FoundDevice** result,
                                SearchTally* tally, const HeardReport& heard);

inline constexpr std::chrono::milliseconds kPassTimeLimit{60000};

// Everything the search reaches outside itself; kvt_lib_search uses
// library_search_environment(). Tests swap pieces for fakes.
struct SearchEnvironment {
  std::function<ResultCode(const char* settings_file)> select_settings_file;
  std::function<std::string()> settings_path;
  std::function<void(std::uint32_t period, const SlpSearchOptions*)> wakeup_start;
  std::function<void()> wakeup_stop;
  std::function<void(std::uint16_t seconds)> wait;  // ends early on CancelFlag
  std::function<void(FoundDevice**, std::uint16_t reply_wait)> listen_v10;
  std::function<void(FoundDevice**, std::uint16_t reply_wait)> listen_v11;
  std::function<void(FoundDevice**, std::uint16_t reply_wait)> listen_snmp;
  std::function<void(FoundDevice**, const SlpSearchOptions*)> listen_slp;
  // The addresses the user gave; none: no address is asked.
  std::function<void(FoundDevice**, std::uint16_t reply_wait)> listen_addresses;
  // Whether the user gave this IPv4 address (network order) to ask: an
  // addressed find that reports it may be asked further wherever it is,
  // beyond a router too.
  std::function<bool(std::uint32_t ipv4)> asked_ipv4;
  std::function<bool(const std::string& settings_path, const DeviceRecord&)> supported;
  SlpCompletions complete_slp;
  GapRequests gaps;  // none: gaps left as the passes left them
  CheckTransport checks;
  // Where the requests after listening may go; none: anywhere (fakes).
  std::function<TargetScope()> target_scope;
  std::size_t request_cap = kSearchRequestCap;
  std::size_t checks_in_flight = kCheckRequestsInFlight;
  std::chrono::milliseconds pass_time_limit = kPassTimeLimit;
  // Told of every find as it is heard; none: nobody is, and no early look.
  HeardReport heard;
};
SearchEnvironment library_search_environment();

ResultCode search_with(const SearchEnvironment& env, const char* settings_file, std::int32_t pass_count,
                       std::uint16_t wake_wait, std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
                       FoundDevice** result, SearchTally* tally = nullptr);

// Whether the last search reached kSearchRequestCap:
// some of its gap requests, completions or checks were then not sent, and
// printers may be missing or unchecked.
bool kvt_lib_search_request_cap_reached();

// Whether a discovery method of the last search heard more printers than its
// list keeps (kMaxFindsPerList): printers may be missing from the result.
bool kvt_lib_search_find_cap_reached();

// The wake-up timer's period for a wake-up wait: two seconds less, and never
// below one second (the timer needs a period).
std::uint32_t wakeup_period_for(std::uint16_t wake_wait);

}  // namespace devlib
