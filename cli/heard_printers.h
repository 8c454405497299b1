#pragma once
// What `search` shows while it runs: the printers heard so far, counted once
// per MAC, and with --json-lines one line of JSON per printer the moment it
// is first heard, before anything is checked or filtered.
//
// The lines are written by a thread of their own: the search's listeners
// report on their own threads and wait for the report, and a reader that
// takes the lines slowly (a pipe into a script) must not hold them up, or
// the search itself takes longer. What waits is at most one line per MAC.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <ostream>
#include <thread>
#include <unordered_set>

#include "devlib/core/device_record.h"

namespace qolmax::cli {

class HeardPrinters {
 public:
  // `lines`: where each newly heard printer goes as one JSON line; null:
  // the printers are only counted.
  explicit HeardPrinters(std::ostream* lines);
  ~HeardPrinters();  // finish()
  HeardPrinters(const HeardPrinters&) = delete;
  HeardPrinters& operator=(const HeardPrinters&) = delete;

  // Called on the search's threads, possibly at once; never waits for the
  // output.
  void heard(const devlib::DeviceRecord& record);
  // Printers heard so far, each MAC once; read from any thread.
  std::size_t count() const { return count_.load(); }
  // Writes every line still waiting and stops the writer; call it before
  // anything else goes to the same output.
  void finish();

 private:
  void write_lines();

  std::ostream* lines_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<devlib::DeviceRecord> waiting_;
  bool finishing_ = false;
  std::unordered_set<std::uint64_t> macs_;
  std::atomic<std::size_t> count_{0};
  std::thread writer_;
};

// A heard printer's line: the record's JSON object, its fields under the
// names of `search --json`, and "heard": true (heard, not yet checked).
std::string heard_line(const devlib::DeviceRecord& record);

// The live count on a terminal: "12 printers heard…".
std::string heard_count_text(std::size_t count);

}  // namespace qolmax::cli
