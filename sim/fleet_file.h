#pragma once
// The fleet file: JSON {"printers":[...]} read into printers, and the whole
// fleet written back in the same shape for the state dump.
//
// Every error names the file and the line of the offending value, as
// "FILE:LINE: message", so a hand-edited fleet is quick to fix.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/printer_state.h"

namespace sim {

class FleetFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A parsed fleet file, with what a fleet-wide section needs to report its
// own errors by line.
struct FleetDocument {
  std::vector<Printer> printers;
  nlohmann::json json;  // the whole document
  std::string file;
  std::string text;
  // "FILE:LINE: message" for the value at JSON pointer `pointer`.
  std::string error_at(const std::string& pointer, const std::string& message) const;
};

FleetDocument parse_fleet_document(std::string text, std::string file_name);
FleetDocument load_fleet_document(const std::string& path);

// Parses fleet text; `file_name` only labels the errors. Throws
// FleetFileError with "FILE:LINE: message".
std::vector<Printer> parse_fleet_text(std::string_view text, std::string_view file_name);
// Reads and parses a fleet file.
std::vector<Printer> load_fleet_file(const std::string& path);

// One printer in the fleet file's shape (plus its counters).
nlohmann::json printer_to_json(const Printer& p);
// The whole fleet: {"printers":[...],"dump_seq":seq}.
nlohmann::json fleet_to_json(const std::vector<Printer>& printers, std::uint64_t dump_seq);

}  // namespace sim
