#pragma once
// The printers' answers on SLP (UDP 427, group 239.255.255.253).
//
// An Attribute Request for "service:printer.varda" in scope "varda" is
// answered by every awake SLP printer not named in the previous-responder
// list, unicast to the requester from the printer's own IPv4 address
// ("duplicate_replies" copies). A Service Request for "wakeup.varda" in scope
// "varda" wakes every SLP printer it reaches and is not answered.

#include "sim/datagram.h"

namespace sim {

HandleResult handle_slp_datagram(const Datagram& in, SimContext& ctx);

}  // namespace sim
