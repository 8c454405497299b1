#pragma once
// What a search does after the merge: who answers at each IPv4 address and
// which printers claim the same one, which IPv6 address of each printer
// answers and which printers share it.
//
// The requests of these checks may run side by side (a bounded number in
// flight): a silent printer then costs one reply wait in parallel with the
// others instead of one after another. The outcome is the same as asking one
// printer after the other in list order; `max_in_flight` 1 does exactly that.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_value_block.h"

namespace devlib {

// The two requests the checks make; the library's are snmp_get_v4 of the
// gateway and mask, and snmp_identify_v6. Tests hand in fakes.
struct CheckTransport {
  std::function<ResultCode(const char* ipv4_address, std::uint16_t timeout, SnmpValueBlock& block)> get_gateway_mask;
  std::function<ResultCode(const char* ipv6_address, std::uint16_t timeout)> identify_v6;
};
CheckTransport library_check_transport();

// Only silent printers hold a slot for long (a whole reply wait); a large
// fleet with many of them needs many slots to finish within about one wait.
inline constexpr std::size_t kCheckRequestsInFlight = 256;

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

// Printers that answered on the same IPv6 address (case-insensitive text)
// get ipv6_reach 1.
void search_mark_duplicate_ipv6(FoundDevice* head);

// Runs task(0) .. task(count - 1) on at most max_in_flight threads (the
// calling thread alone, in order, when it is 1); returns once all ended.
void run_bounded(std::size_t count, std::size_t max_in_flight, const std::function<void(std::size_t)>& task);

}  // namespace devlib
