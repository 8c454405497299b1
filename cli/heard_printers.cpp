/*
 * Counts printers reported by several threads and hands each new record through a mutex-guarded
 * queue to one writer thread, which prints it as a JSON line. The destructor calls finish(), which
 * lets the writer drain the queue and joins it. Without an output stream no thread starts and
 * nothing is queued.
 */
#include "cli/heard_printers.h"

#include <string>
#include <utility>

#include "cli/record_json.h"

namespace qolmax::cli {

HeardPrinters::HeardPrinters(std::ostream* lines) : lines_(lines) {
  if (lines_ != nullptr) writer_ = std::thread([this] { write_lines(); });
}

HeardPrinters::~HeardPrinters() { finish(); }

void HeardPrinters::heard(const devlib::DeviceRecord& record) {
  {
    std::lock_guard lock(mutex_);
    if (!macs_.insert(devlib::mac_key(record.mac_address)).second) return;
    count_.store(macs_.size());
    // A new MAC still counts once finish() has begun, but gets no line, because the writer may
    // already have returned.
    if (lines_ == nullptr || finishing_) return;
    waiting_.push_back(record);
  }
  queued_.notify_one();
}

void HeardPrinters::finish() {
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  queued_.notify_one();
  if (writer_.joinable()) writer_.join();
}

void HeardPrinters::write_lines() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return finishing_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // finishing, and nothing left
    std::deque<devlib::DeviceRecord> batch;
    // Taking the whole queue at once lets the lock go during output, so heard() is held up by this
    // swap and not by the stream.
    batch.swap(waiting_);
    lock.unlock();
    // One flush per batch: a slow reader gets bigger batches, not more waits.
    for (const devlib::DeviceRecord& r : batch) *lines_ << heard_line(r) << '\n';
    *lines_ << std::flush;
    lock.lock();
  }
}

std::string heard_line(const devlib::DeviceRecord& record) {
  nlohmann::ordered_json object = record_to_json(record);
  object["heard"] = true;
  return json_line(object);
}

std::string heard_count_text(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " printer" : " printers") + " heard…";
}

}  // namespace qolmax::cli
