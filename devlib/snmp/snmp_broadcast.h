#pragma once
// Discovery over SNMP: one identification request broadcast to port 161,
// every reply read into a DeviceRecord of the listener's own list.

#include <cstdint>

#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"

namespace devlib {

// Thread 3 of a search pass. Broadcasts the identification request to
// 255.255.255.255 and collects replies until one reply wait passes without a
// datagram (1000), a wait or receive fails (210, 212), or CancelFlag is set
// (1). A printer that answers twice keeps its last answer. 200 without a
// list, 202 no socket, 206 bind failed, 208 send failed.
ResultCode snmp_broadcast_listen(FoundDevice** head, std::uint16_t reply_wait);

// The same listener aimed at another destination; tests aim it at a fake
// agent on loopback.
ResultCode snmp_broadcast_listen_to(FoundDevice** head, std::uint16_t reply_wait, const char* destination,
                                    std::uint16_t port);

}  // namespace devlib
