#pragma once
// The record's JSON form lives in ops/, where the window's export writes it
// too; the command line keeps its names for it.

#include "ops/record_json.h"

namespace qolmax::cli {

using ops::json_line;
using ops::json_text;
using ops::mac_text;
using ops::parse_mac;
using ops::record_from_json;
using ops::record_to_json;

}  // namespace qolmax::cli
