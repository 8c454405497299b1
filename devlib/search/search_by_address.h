#pragma once
// The search's fifth method: the SNMP identification request sent unicast to
// each address the user gave, for printers the broadcasts cannot reach. All
// requests are in flight at once and share one reply wait; a unicast reply
// is one a stateful firewall and a router both let back.

#include <cstddef>
#include <cstdint>
#include <span>

#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"
#include "devlib/search/search_addresses.h"
#include "devlib/snmp/snmp_build.h"

namespace devlib {

// Appends what answers to *head like a listener does (by MAC, a MAC claimed
// by two senders marked as a conflict), at most `max_open` sockets open at
// once. 1 done (silence included), 612 cancelled, 200 without a list.
ResultCode search_identify_addresses(std::span<const SearchTarget> targets, std::uint16_t reply_wait,
                                     std::size_t max_open, FoundDevice** head, std::uint16_t port = kSnmpPort);

}  // namespace devlib
