#pragma once
// What a search does after the merge: who answers at each IPv4 address and
// which printers claim the same one, which IPv6 address of each printer
// answers and which printers share it.
//
// The requests of these checks go out side by side: a silent printer then
// costs one reply wait in parallel with the others instead of one after
// another. The outcome is the same as asking one printer after the other in
// list order; `max_in_flight` 1 does exactly that. Side by side, a printer
// that the ordered walk would not have asked (one a shared address already
// marked, an IPv6 candidate after one that answered) may be asked too; its
// answer is not used.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_value_block.h"

namespace devlib {

// One gateway-and-mask GET of the IPv4 check, and what came back.
struct GatewayMaskAsk {
  std::string ipv4_address;
  ResultCode result = rc::kSearchCancelled;  // until asked
  SnmpValueBlock block{};
};
// One identification sent to an IPv6 candidate (link-local ones with zone).
struct Ipv6Ask {
  Ipv6Text target{};
  ResultCode result = rc::kSearchCancelled;  // until asked
};
struct CheckAsks {
  std::vector<GatewayMaskAsk> ipv4;
  std::vector<Ipv6Ask> ipv6;
};

// Makes every ask, at most `max_in_flight` at once, and returns once all are
// answered or timed out; a cancel may end it early, leaving the asks not
// made at 612. The library's multiplexes them on one thread
// (SnmpRequestBatch); tests hand in fakes.
struct CheckTransport {
  std::function<void(CheckAsks& asks, std::uint16_t timeout, std::size_t max_in_flight)> ask;
};
CheckTransport library_check_transport();

// A transport made of single blocking requests, run on up to max_in_flight
// threads (run_bounded); what tests use to stand in for printers.
using SingleGatewayMask = std::function<ResultCode(const char* ipv4_address, std::uint16_t timeout, SnmpValueBlock&)>;
using SingleIdentifyV6 = std::function<ResultCode(const char* ipv6_address, std::uint16_t timeout)>;
CheckTransport check_transport_of(SingleGatewayMask get_gateway_mask, SingleIdentifyV6 identify_v6);

// Only silent printers hold a socket for long (a whole reply wait); a large
// fleet with many of them needs many sockets to finish within about one
// wait. The library's transport also keeps within the open-file limit.
inline constexpr std::size_t kCheckRequestsInFlight = 8192;

// The steps that still wait on threads (the gap requests, the merge's
// completions left over) are bounded more tightly: a thread costs far more
// than a socket.
inline constexpr std::size_t kSearchThreadsInFlight = 256;
inline std::size_t threads_in_flight(std::size_t max_in_flight) {
  return max_in_flight < kSearchThreadsInFlight ? max_in_flight : kSearchThreadsInFlight;
}

// Process-wide choice for measurements: true makes every search ask one
// printer after the other (no concurrency). Off by default.
void set_search_checks_sequential(bool sequential);
bool search_checks_sequential();
std::size_t search_checks_in_flight();  // 1 when sequential, else kCheckRequestsInFlight

// address_status of every node (0 silent, 1 address shared, 2 answered;
// 1 and 4 left as they are), the answered gateway and mask copied in.
// 612 when CancelFlag stopped it, else 1.
ResultCode search_ipv4_check(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport,
                             std::size_t max_in_flight);

// Tries the record's IPv6 candidates in order (stateless, DHCPv6, manual,
// link-local) and writes the first that answers into ipv6_access_address.
// 1 found, 0 none answered, 615 IPv6 not enabled.
ResultCode search_choose_ipv6_address(DeviceRecord& record, std::uint16_t timeout, const CheckTransport& transport);

// ipv6_reach of every node with IPv6 neither off (2) nor absent (3): 2 when
// an address answered, else 0. 612 when CancelFlag cut it short (printers
// not yet probed keep their value), else 1.
ResultCode search_ipv6_check(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport,
                       std::size_t max_in_flight);

// Both checks with one transport call, so that their silent requests share
// one reply wait: the IPv4 check, then the IPv6 check, as if run in that
// order. 612 when CancelFlag cut it short, else 1.
ResultCode search_check_addresses(FoundDevice* head, std::uint16_t timeout, const CheckTransport& transport,
                                  std::size_t max_in_flight);

// Printers that answered on the same IPv6 address (case-insensitive text)
// get ipv6_reach 1.
void search_mark_duplicate_ipv6(FoundDevice* head);

// Runs task(0) .. task(count - 1) on at most max_in_flight threads (the
// calling thread alone, in order, when it is 1); returns once all ended.
void run_bounded(std::size_t count, std::size_t max_in_flight, const std::function<void(std::size_t)>& task);

}  // namespace devlib
