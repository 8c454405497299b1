#pragma once
// What the caller of a search hands to the SLP listener and the SLP wake-up.

#include <cstdint>

namespace devlib {

struct SlpSearchOptions {
  std::int32_t ttl = 0;         // multicast TTL of every SLP request
  std::int32_t reply_wait = 0;  // listener receive time-out in seconds; only the low 16 bits count
};

// The listener's receive time-out as the receive takes it.
inline std::uint16_t slp_reply_wait_seconds(const SlpSearchOptions& options) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(options.reply_wait) & 0xFFFFu);
}

}  // namespace devlib
