#pragma once
// A DeviceRecord as JSON: every field under its own name, in record order.
// MAC as "AA:BB:CC:DD:EE:FF", texts as strings, numbers as numbers, raw bytes
// as lower-case hex. The scrambled password is a secret and is never
// printed: its key is always null.

#include <nlohmann/json.hpp>

#include <string>

#include "devlib/core/device_record.h"

namespace qolmax::cli {

nlohmann::ordered_json record_to_json(const devlib::DeviceRecord& record);

std::string mac_text(const devlib::MacAddress& mac);

// Serialises for output; bytes that are not valid UTF-8 (device names in
// other character sets) become U+FFFD instead of failing.
std::string json_text(const nlohmann::ordered_json& value);

}  // namespace qolmax::cli
