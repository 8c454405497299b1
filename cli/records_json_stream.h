#pragma once
// A JSON document with a list of printer records, written one record at a
// time: the document of a 5000-printer search held whole as a JSON value
// takes several kilobytes per printer, more than the printers' records.
// The text is the one the whole document would give.

#include <ostream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "devlib/core/device_record.h"

namespace qolmax::cli {

// Writes `document` (json_line or json_text form) with the array under the
// top-level `key`, which it must hold empty, filled with the records'
// objects (record_to_json). Writes nothing but the document and a newline.
void write_with_records(std::ostream& out, const nlohmann::ordered_json& document, std::string_view key,
                        const std::vector<devlib::DeviceRecord>& records, bool one_line);

}  // namespace qolmax::cli
