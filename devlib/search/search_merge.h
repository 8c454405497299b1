#pragma once
// The merge of a search's per-method lists into the one list the caller
// gets: port-33717 v1.1 finds first (with the IPv4 address the printer
// reports over SNMP), then v1.0 finds that SNMP completes, then SLP finds
// completed over SNMP, last the finds of the addresses the user gave that no
// other method heard, completed over SNMP the same way. Only supported
// models are taken.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"

namespace devlib {

struct MethodLists {
  const FoundDevice* v10 = nullptr;
  const FoundDevice* v11 = nullptr;
  const FoundDevice* snmp = nullptr;
  const FoundDevice* slp = nullptr;
  // Also in `snmp`, so that the steps before take them like any SNMP find.
  const FoundDevice* addressed = nullptr;
};

// The per-method lists of one search, owned by it. Each is written only by
// its listener thread while a pass runs and read by the search thread only
// after every thread of the pass has ended.
struct MethodFinds {
  FoundList v10;
  FoundList v11;
  FoundList snmp;
  FoundList slp;
  FoundList addressed;
  MethodLists view() const { return {v10.head(), v11.head(), snmp.head(), slp.head(), addressed.head()}; }
  bool empty() const;
  std::uint32_t count() const;  // finds of every list
};

using SupportedModel = std::function<bool(const DeviceRecord&)>;
// Completes an SLP find in place; 1 done, 1000 silent, anything else drops it.
using SlpCompletion = std::function<ResultCode(DeviceRecord&)>;

// Appends to *out (found_list_append_unique). CancelFlag is tested before
// each step and before each completion: 612 when set (*out keeps what was
// merged), else 1. The completions (SLP and addressed finds) run on at most
// `max_in_flight` threads at once (any host can answer SLP, and each
// completion may wait out several time-outs); their finds are appended in
// list order all the same. The lists stay as they are: it merges copies.
ResultCode search_merge(const MethodLists& lists, const SupportedModel& supported, const SlpCompletion& complete,
                        FoundDevice** out, std::size_t max_in_flight = 1);

// The same merge over lists it takes over, with the same result: a v1.1 or
// v1.0 find it lists moves into *out with the node it came in (the v1.0
// printer's SNMP find, which lends it its identity), and each list is freed
// as soon as no later step reads it. The merged list then costs no memory
// beside the lists it came from, where a copy would hold every printer twice.
ResultCode search_merge_taking(MethodFinds lists, const SupportedModel& supported, const SlpCompletion& complete,
                               FoundDevice** out, std::size_t max_in_flight = 1);

}  // namespace devlib
