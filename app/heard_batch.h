#pragma once
// The printers a search hears, gathered on the search's threads and taken
// in batches on the window thread. Only the first find after a take asks
// for a hand-over, so a thousand replies make a few repaints, not a
// thousand. The only state the two sides share; guarded here.
//
// A batch holds one record per MAC, the replies heard for it merged as the
// window merges them, and at most kHeardBatchLimit MACs: however fast the
// LAN answers and however slow the window is to take, the batch stays
// small. A printer left out is still in the search's result.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "devlib/core/device_record.h"
#include "ops/search_run.h"

namespace qolmax {

// The finds of one full method list.
inline constexpr std::size_t kHeardBatchLimit = ops::kFindListCap;

class HeardBatch {
 public:
  // Adds a find (any thread); true when the batch was empty, so the caller
  // asks the window thread for a take.
  bool add(const devlib::DeviceRecord& heard);
  // Everything added since the last take, in the order first heard.
  std::vector<devlib::DeviceRecord> take();

 private:
  std::mutex mutex_;
  std::vector<devlib::DeviceRecord> records_;
  std::unordered_map<std::uint64_t, std::size_t> index_;  // MAC -> position in records_
};

}  // namespace qolmax
