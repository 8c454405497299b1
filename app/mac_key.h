#pragma once
// A MAC as one integer, for the hashes that find a printer by its MAC.

#include <cstdint>

#include "devlib/core/device_record.h"

namespace qolmax {

inline std::uint64_t mac_key(const devlib::MacAddress& mac) {
  std::uint64_t key = 0;
  for (std::uint8_t byte : mac) key = key << 8 | byte;
  return key;
}

}  // namespace qolmax
