#pragma once
// The printers a search hears, gathered on the search's threads and taken
// in batches on the window thread. Only the first find after a take asks
// for a hand-over, so a thousand replies make a few repaints, not a
// thousand. The only state the two sides share; guarded here.

#include <mutex>
#include <vector>

#include "devlib/core/device_record.h"

namespace qolmax {

class HeardBatch {
 public:
  // Adds a find (any thread); true when the batch was empty, so the caller
  // asks the window thread for a take.
  bool add(const devlib::DeviceRecord& heard);
  // Everything added since the last take, in the order heard.
  std::vector<devlib::DeviceRecord> take();

 private:
  std::mutex mutex_;
  std::vector<devlib::DeviceRecord> records_;
};

}  // namespace qolmax
