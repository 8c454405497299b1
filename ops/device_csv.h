#pragma once
// The printer list as a CSV table: one row per printer, one column per field
// of the record's JSON form (record_json.h) under the same stable English
// key, in record order; the scrambled password has no column. This table is
// the one list of the columns: the export, `qolmax-cli search --csv` and the
// reading of a table of settings all go by it.
//
// Cells: texts as UTF-8 (bytes that are not UTF-8 become U+FFFD), numbers in
// decimal, the MAC as "AA:BB:CC:DD:EE:FF", raw bytes as lower-case hex, the
// IPv6 stateless addresses as one cell of the addresses joined by spaces.
// Cells a spreadsheet would run as formulas carry one leading apostrophe
// (csv_writer.h).

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devlib/core/device_record.h"

namespace ops {

enum class CsvCellKind { kMac, kText, kNumber, kHex, kAddressList };

// Whether a column is a setting the user can change on the printer (and so
// one a table of settings may set), or what the search found out.
enum class CsvAccess { kReadOnly, kWritable };

struct CsvColumn {
  std::string_view key;  // also the field's name in the JSON form
  CsvCellKind kind;
  CsvAccess access;
};

std::span<const CsvColumn> csv_columns();
// The column of a header cell; null for a key the table does not have.
const CsvColumn* find_csv_column(std::string_view key);

// One printer's cells in the order of csv_columns(), before the formula guard.
std::vector<std::string> csv_cells(const devlib::DeviceRecord& record);
// The header row and one row per printer, CR LF line ends.
std::string devices_csv(const std::vector<devlib::DeviceRecord>& devices);

// The JSON value a cell read back stands for (with its formula guard already
// removed): a string, a number, or an array of the addresses. An empty cell,
// and a number cell that is not a whole number, give null: record_from_json
// then leaves the field at zero.
nlohmann::json json_from_cell(const CsvColumn& column, std::string_view cell);
// The record a row describes, given as (key, cell) pairs as read (formula
// guards still on); keys the table does not know are passed over. nullopt
// without a valid MAC.
std::optional<devlib::DeviceRecord> record_from_cells(
    const std::vector<std::pair<std::string, std::string>>& cells);

}  // namespace ops
