#pragma once

#include <string>
#include <vector>

#include "ops/search_run.h"

namespace ops {

// The user's search settings, held by the front end for one run. `hops` is
// also the TTL of an SLP wake-up sent by a retry. `addresses` (addresses and
// IPv4 prefixes every search also asks directly) are kept in the user's own
// settings from one run to the next; hops and wait are not stored.
struct SearchSettings {
  int hops = kSearchHops;
  int wait_seconds = kSearchWaitSeconds;
  std::vector<std::string> addresses;
};

}  // namespace ops
