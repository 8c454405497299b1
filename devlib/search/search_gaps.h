#pragma once
// What a lost datagram leaves out of a search's per-method lists. A printer
// that two methods must both tell about (a v1.0 printer: port 33717 and
// SNMP; a v1.1 printer without SNMP: the v1.1 reply) is lost when one reply
// is missing from both passes, although the other method heard it. Before
// the merge, each such gap is asked of that printer once, with a request
// of its own (never the discovery request again):
// - heard by v1.0 only: a v1.1 read of its MAC (a v1.1 printer whose v1.1
//   replies were lost) and the SNMP identification at the address it reports
//   (a v1.0 printer whose SNMP replies were lost);
// - a supported model heard by SNMP only, no SLP find: a v1.0 read of its MAC
//   (a port-33717 printer whose replies were lost) and, when the search uses
//   SLP, the SLP attribute request sent to its address alone (an SLP
//   printer whose replies were lost).
// Answers join the list of the method they stand in for, so the merge treats
// them as if the pass had heard them. A network without loss has no gaps
// but those of printers that really speak one method, which stay unlisted.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"

namespace devlib {

struct GapRequests {
  // One port-33717 read of the printer with the record's MAC; on 1 the
  // record holds the reply (v1.1 whole, v1.0 its common part).
  std::function<ResultCode(bool v11, const MacAddress& mac, std::uint16_t wait, DeviceRecord& record)> read_p33717;
  // The SNMP identification (the discovery request's six variables) sent
  // to one IPv4 address; on 1 the record holds the reply.
  std::function<ResultCode(const char* ipv4_address, std::uint16_t wait, DeviceRecord& record)> identify_snmp;
  // The SLP attribute request sent to one IPv4 address; on 1 the record
  // holds the reply of the printer at that address. None: SLP not asked.
  std::function<ResultCode(const char* ipv4_address, std::uint16_t wait, DeviceRecord& record)> ask_slp;
  bool usable() const { return read_p33717 && identify_snmp; }
};
GapRequests library_gap_requests();

struct GapLists {
  FoundDevice** v10 = nullptr;
  FoundDevice** v11 = nullptr;
  FoundDevice** snmp = nullptr;
  FoundDevice** slp = nullptr;
};

// Asks every gap once (at most max_in_flight requests at a time) and appends
// the answers, in list order, to the lists. A reply from another MAC than
// the one asked is not taken. Returns the number of answers taken.
std::size_t search_fill_gaps(const GapLists& lists, const std::function<bool(const DeviceRecord&)>& supported,
                             const GapRequests& requests, std::uint16_t wait, std::size_t max_in_flight);

}  // namespace devlib
