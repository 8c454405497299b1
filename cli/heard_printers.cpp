#include "cli/heard_printers.h"

#include <string>

#include "cli/record_json.h"

namespace qolmax::cli {
void HeardPrinters::heard(const devlib::DeviceRecord& record) {
  std::lock_guard lock(mutex_);
  if (!macs_.insert(devlib::mac_key(record.mac_address)).second) return;
  if (lines_ != nullptr) *lines_ << heard_line(record) << '\n' << std::flush;
  count_.store(macs_.size());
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
