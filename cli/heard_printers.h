#pragma once
// What `search` shows while it runs: the printers heard so far, counted once
// per MAC, and with --json-lines one line of JSON per printer the moment it
// is first heard, before anything is checked or filtered.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <set>

#include "devlib/core/device_record.h"

namespace qolmax::cli {

class HeardPrinters {
 public:
  // `lines`: where each newly heard printer goes as one JSON line; null:
  // the printers are only counted.
  explicit HeardPrinters(std::ostream* lines) : lines_(lines) {}

  // Called on the search's threads, possibly at once.
  void heard(const devlib::DeviceRecord& record);
  // Printers heard so far, each MAC once; read from any thread.
  std::size_t count() const { return count_.load(); }

 private:
  std::ostream* lines_;
  std::mutex mutex_;
  std::set<std::uint64_t> macs_;
  std::atomic<std::size_t> count_{0};
};

// A heard printer's line: the record's JSON object, its fields under the
// names of `search --json`, and "heard": true (heard, not yet checked).
std::string heard_line(const devlib::DeviceRecord& record);

// The live count on a terminal: "12 printers heard…".
std::string heard_count_text(std::size_t count);

}  // namespace qolmax::cli
