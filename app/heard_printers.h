#pragma once
// The printers the running search has heard so far, one record per MAC in
// the order first heard. Replies of different methods tell different parts
// of a printer (one its name, another its address): each reply fills in
// what it carries and leaves what it does not carry as earlier replies told
// it. Lives on the window thread; emptied when a search starts and ends.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "devlib/core/device_record.h"

namespace qolmax {

// Fills `into` with what the later reply `from` of the same printer carries.
// Merging two replies first and the result after gives what merging them
// one after the other does.
void merge_heard(devlib::DeviceRecord& into, const devlib::DeviceRecord& from);

class HeardPrinters {
 public:
  // Merges a batch by MAC; the positions of the records it added or changed.
  std::vector<std::size_t> merge(const std::vector<devlib::DeviceRecord>& batch);
  void clear();

  std::size_t count() const { return records_.size(); }
  const std::vector<devlib::DeviceRecord>& records() const { return records_; }

 private:
  std::vector<devlib::DeviceRecord> records_;
  std::unordered_map<std::uint64_t, std::size_t> index_;
};

}  // namespace qolmax
