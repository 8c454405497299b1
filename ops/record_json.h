#pragma once
// A DeviceRecord as JSON and back: every field under its own name, in record
// order. MAC as "AA:BB:CC:DD:EE:FF", texts as strings, numbers as numbers,
// raw bytes as lower-case hex. The scrambled password is a secret and is
// never printed: its key is always null, and it is never read back. One
// table of the fields drives both directions.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"

namespace ops {

nlohmann::ordered_json record_to_json(const devlib::DeviceRecord& record);

// The record an object describes: its "mac_address" must be a MAC; any other
// field that is missing or of the wrong type keeps its zero value. nullopt
// without a MAC or with raw bytes that are not hex.
std::optional<devlib::DeviceRecord> record_from_json(const nlohmann::json& object);

std::string mac_text(const devlib::MacAddress& mac);

// "02:80:92:00:00:01" or with '-' separators, either case.
std::optional<devlib::MacAddress> parse_mac(std::string_view text);

// Serialises for output; bytes that are not valid UTF-8 (device names in
// other character sets) become U+FFFD instead of failing.
std::string json_text(const nlohmann::ordered_json& value);
// json_text on one line, without a line break (JSON lines).
std::string json_line(const nlohmann::ordered_json& value);

}  // namespace ops
