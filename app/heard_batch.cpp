/*
 * Gathers replies under one mutex, one record per MAC, and hands the whole batch over by a swap,
 * so taking it copies no records.
 */
#include "app/heard_batch.h"

#include "app/heard_printers.h"

namespace qolmax {

bool HeardBatch::add(const devlib::DeviceRecord& heard) {
  std::lock_guard lock(mutex_);
  const std::uint64_t mac = devlib::mac_key(heard.mac_address);
  if (const auto known = index_.find(mac); known != index_.end()) {
    merge_heard(records_[known->second], heard);
    return false;
  }
  // A full batch still merges replies for MACs it holds.
  if (records_.size() >= kHeardBatchLimit) return false;
  index_.emplace(mac, records_.size());
  records_.push_back(heard);
  return records_.size() == 1;
}

std::vector<devlib::DeviceRecord> HeardBatch::take() {
  std::vector<devlib::DeviceRecord> taken;
  std::lock_guard lock(mutex_);
  taken.swap(records_);
  index_.clear();
  return taken;
}

}  // namespace qolmax
