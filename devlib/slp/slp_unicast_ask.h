#pragma once
// The SLP attribute request sent to one printer alone, as the search's gap
// step asks a printer whose SLP replies were lost. Its address comes from
// what another method heard, so it goes out the way every unicast request
// does: on a socket without broadcast permission, connected to that one host
// (a broadcast, multicast or unspecified address is refused before anything
// is sent), and only that host's reply is read.

#include <cstdint>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/slp/slp_messages.h"

namespace devlib {

// 1 with `record` holding the printer's attributes (its address is the
// sender's); 1000 no reply with the printers' attributes within `wait`
// seconds; 208 no dotted IPv4 text or the send failed; 224 no single host;
// 201, 206, 210. `port` exists for tests; the product uses the SLP port.
ResultCode slp_ask_attributes_unicast(const char* ipv4_address, std::uint16_t wait, DeviceRecord& record,
                                      std::uint16_t port = kSlpPort);

}  // namespace devlib
