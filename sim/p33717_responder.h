#pragma once
// The printers' answers on UDP port 33717.
//
// Discover: every awake printer the datagram reaches that speaks the
// request's version answers with its image of that version ("duplicate_replies"
// copies). Read, write and after-write concern the printer named in bytes
// 52..57 only. Answers go unicast to the sender, from the printer's own IPv4
// address. A write that succeeds is followed by the restart silence.

#include "sim/datagram.h"

namespace sim {

HandleResult handle_p33717_datagram(const Datagram& in, SimContext& ctx);

}  // namespace sim
