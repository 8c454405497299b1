#pragma once
// A table of settings (a CSV file, the printer list's own export included)
// as change requests: each row names its printer by MAC and may set any of
// the writable columns of the printer list's table (device_csv.h); an empty cell leaves the setting as it is (with
// `clear_empty`, an empty name or location cell clears it). Read-only
// columns are passed over, except the model: a printer of another model
// behind the MAC is skipped. Each row's values go through the settings
// dialog's form and its checks, and must come out of it as written.

#include <string>
#include <vector>

#include "ops/change_plan.h"
#include "ops/csv_table.h"

namespace ops {

struct TableRequests {
  std::vector<ChangeRequest> requests;
  std::vector<std::string> errors;  // "line N: ...": any one stops the table
};

TableRequests table_requests(const CsvTable& table, bool clear_empty);

}  // namespace ops
