/*
 * Turns the rows of a settings table into change requests in two stages. table_requests checks the
 * header and parses each row into a JSON object of settings; the request's edit callback later
 * lays that object over a printer's record through edit_through_form. Header errors end the work
 * before a row is read, while row errors are gathered over the whole table. Requests of good rows
 * are returned beside the errors of bad ones, so a caller has to look at `errors` first.
 */
#include "ops/settings_table.h"

#include <optional>
#include <set>

#include "ops/csv_writer.h"
#include "ops/device_csv.h"
#include "ops/journal_entry.h"
#include "ops/messages.h"
#include "ops/protocol_pages.h"
#include "ops/record_json.h"

namespace ops {
namespace {

using devlib::DeviceRecord;

constexpr std::string_view kMacColumn = "mac_address";
constexpr std::string_view kModelColumn = "product_name";

std::string at_line(int line) { return "line " + std::to_string(line) + ": "; }

bool clearable(std::string_view key) { return key == "machine_name" || key == "location"; }

// Lays the row's values over the printer's record through the settings
// dialog's form: what the form would refuse, or would not keep as given, is
// refused with the column named. Values equal to the printer's leave it be.
int edit_through_form(const nlohmann::json& values, DeviceRecord& edited, std::string& detail) {
  const nlohmann::ordered_json now = settings_snapshot(edited);
  nlohmann::json changed = nlohmann::json::object();
  for (const auto& [column, value] : values.items()) {
    // Each settings column must be a key of the snapshot: operator[] on a const JSON object
    // requires the key to exist.
    if (now[column] != value) changed[column] = value;
  }
  DeviceRecord wanted = edited;
  if (!apply_snapshot(changed, wanted)) {
    detail = "a value of the wrong kind";
    return msg::kAddressInvalid;
  }
  ProtocolForm form = protocol_form_fill(wanted);
  // The IPv6 page is there only for a printer that has IPv6 settings.
  if (edited.ipv6_enabled == devlib::kIpv6NotPresent) form.ipv6.reset();
  // Starts again from the printer's record, not from `wanted`, so that only what the form itself
  // writes can show up in the comparison below.
  DeviceRecord result = edited;
  if (const int message = protocol_form_apply(form, result); message != msg::kNone) {
    detail = "the row's settings";
    return message;
  }
  // Reading the result back catches a value that the form dropped or altered without giving a
  // message.
  const nlohmann::ordered_json written = settings_snapshot(result);
  for (const auto& [column, value] : changed.items()) {
    if (written[column] != value) {
      detail = column + " " + value.dump() + " is not a value the printer's settings take";
      if (edited.ipv6_enabled == devlib::kIpv6NotPresent && column.starts_with("ipv6")) {
        detail += " (it has no IPv6 settings)";
      }
      return msg::kAddressInvalid;
    }
  }
  // Assigned only after the last check, so a refused row leaves the caller's record untouched.
  edited = result;
  return msg::kNone;
}

struct Columns {
  std::optional<std::size_t> mac, model;
  std::vector<std::pair<std::size_t, const CsvColumn*>> settings;
};

Columns header_columns(const CsvTable& table, std::vector<std::string>& errors) {
  Columns columns;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < table.header.size(); ++i) {
    const std::string& key = table.header[i];
    const CsvColumn* column = find_csv_column(key);
    // The repeat test comes first: for a header "x,x" with x unknown, the first is reported as
    // unknown and the second as named twice.
    if (!seen.insert(key).second) {
      errors.push_back(at_line(table.header_line) + "column '" + key + "' is named twice");
    } else if (column == nullptr) {
      errors.push_back(at_line(table.header_line) + "unknown column '" + key + "'");
    } else if (key == kMacColumn) {
      columns.mac = i;
    } else if (key == kModelColumn) {
      columns.model = i;
    } else if (column->access == CsvAccess::kWritable) {
      columns.settings.emplace_back(i, column);
    }
  }
  if (!columns.mac) errors.push_back(at_line(table.header_line) + "no column 'mac_address' names the printers");
  return columns;
}

}  // namespace

TableRequests table_requests(const CsvTable& table, bool clear_empty) {
  TableRequests out;
  const Columns columns = header_columns(table, out.errors);
  // Past this point columns.mac holds an index, because a header without that column has left an
  // error.
  if (!out.errors.empty()) return out;

  for (const CsvRow& row : table.rows) {
    // A row shorter than the header reads its missing cells as empty, which leaves those settings
    // alone.
    const auto cell = [&row](std::size_t i) {
      return std::string(formula_unguarded(i < row.cells.size() ? row.cells[i] : std::string_view()));
    };
    // With three columns in the header, a row of two cells passes and a row of four is refused
    // whole, as its cells may have shifted.
    if (row.cells.size() > table.header.size()) {
      out.errors.push_back(at_line(row.line) + "more cells than the header names columns");
      continue;
    }
    const auto mac = parse_mac(cell(*columns.mac));
    if (!mac) {
      out.errors.push_back(at_line(row.line) + "'" + cell(*columns.mac) + "' is not a MAC address");
      continue;
    }
    nlohmann::json values = nlohmann::json::object();
    bool good = true;
    for (const auto& [i, column] : columns.settings) {
      const std::string key(column->key);
      const std::string text = cell(i);
      if (text.empty()) {
        // An empty string under the key is a value to write; leaving the key out is what keeps the
        // setting.
        if (clear_empty && clearable(key)) values[key] = "";
        continue;
      }
      nlohmann::json value = json_from_cell(*column, text);
      // The loop goes on after a bad cell so that each one in the row is reported; `good` then
      // keeps the row from becoming a request.
      if (value.is_null()) {
        out.errors.push_back(at_line(row.line) + key + ": '" + text + "' is not a number");
        good = false;
        continue;
      }
      values[key] = std::move(value);
    }
    if (!good) continue;
    ChangeRequest request;
    request.line = row.line;
    request.mac = *mac;
    if (columns.model) request.model = cell(*columns.model);
    // Holds its own copy of `values`, since the request is run after this loop has moved on.
    request.edit = [values](DeviceRecord& edited, std::string& detail) {
      return edit_through_form(values, edited, detail);
    };
    out.requests.push_back(std::move(request));
  }
  return out;
}

}  // namespace ops
