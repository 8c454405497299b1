#include "app/heard_batch.h"

namespace qolmax {

bool HeardBatch::add(const devlib::DeviceRecord& heard) {
  std::lock_guard lock(mutex_);
  records_.push_back(heard);
  return records_.size() == 1;
}

std::vector<devlib::DeviceRecord> HeardBatch::take() {
  std::vector<devlib::DeviceRecord> taken;
  std::lock_guard lock(mutex_);
  taken.swap(records_);
  return taken;
}

}  // namespace qolmax
