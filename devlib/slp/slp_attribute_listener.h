#pragma once
// The SLP discovery listener: one Attribute Request to the SLP group, then
// every attribute reply that arrives within the reply wait is read into the
// list, one node per MAC address (a later reply of the same printer wins).

#include <netinet/in.h>

#include <chrono>
#include <cstdint>

#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"
#include "devlib/slp/slp_search_options.h"

namespace devlib {

// Returns the code that ended listening: 1000 when the replies stopped (the
// normal end), 1 when CancelFlag stopped it, 201/206/208 when the request
// could not go out, 210/212 when waiting or receiving failed (a reply longer
// than the receive buffer included), 200 for a null list address.
ResultCode slp_attribute_listen(FoundDevice** head, std::int32_t ttl, std::uint16_t reply_wait);

// The same exchange with the request sent to `to` instead of the SLP group.
ResultCode slp_attribute_listen_to(const sockaddr_in& to, FoundDevice** head, std::int32_t ttl,
                                   std::uint16_t reply_wait);

inline constexpr std::chrono::milliseconds kSlpListenerPause{1000};

// A search pass's SLP thread: listens with the options' TTL and reply wait,
// then pauses 1000 ms before it ends (less when a cancel is requested). With
// no options (null) SLP is not used in the search and nothing is sent: 200.
ResultCode slp_search_listener(FoundDevice** head, const SlpSearchOptions* options);

// The same with the request sent to `to` instead of the SLP group.
ResultCode slp_search_listener_to(const sockaddr_in& to, FoundDevice** head, const SlpSearchOptions* options);

}  // namespace devlib
