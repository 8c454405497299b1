#pragma once

namespace ops {

// The user's search settings, held by the front end for one run and never
// stored. `hops` is also the TTL of an SLP wake-up sent by a retry.
struct SearchSettings {
  int hops = 5;
  int wait_seconds = 3;
};

}  // namespace ops
