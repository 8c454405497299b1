/*
 * Turns a parsed CSV table into change requests, one for each row that reads without error, and
 * collects the errors met on the way. The header's columns are sorted first, and an error there
 * ends the work before a row is read. Each cell is then typed by the field its column names. A
 * request carries no finished record, only an edit function that lays the row's values over the
 * record it is handed when called. That function passes the values through the protocol form and
 * changes the record only if each changed value comes out as given.
 */
#include "cli/settings_table.h"

#include <charconv>
#include <optional>
#include <set>

#include "cli/record_json.h"
#include "ops/journal_entry.h"
#include "ops/messages.h"
#include "ops/protocol_pages.h"

namespace qolmax::cli {
namespace {

using devlib::DeviceRecord;

constexpr std::string_view kMacColumn = "mac_address";
constexpr std::string_view kModelColumn = "product_name";
// What the search found out, never written: passed over in a table.
const std::set<std::string, std::less<>> kReadOnlyColumns{
    "product_name",  "machine_name_charset", "location_charset",       "aux_word",
    "ext_value",     "interface_info",       "found_by",               "address_status",
    "aux_byte",      "ipv6_reach",           "ipv6_auto_flag",         "dhcpv6_address",
    "ipv6_stateless_addresses", "ipv6_link_local_address", "ipv6_access_address", "mac_conflict",
    "heard_on",      "password_scrambled"};

std::string at_line(int line) { return "line " + std::to_string(line) + ": "; }

// The snapshot of an empty record decides which columns can be written, so a field added to or
// dropped from the snapshot changes the accepted columns with it.
bool writable(std::string_view column) { return ops::settings_snapshot(DeviceRecord{}).contains(column); }

// A cell as the value of its field: a number for a number field.
std::optional<nlohmann::json> cell_value(const nlohmann::json& field_now, const std::string& cell) {
  if (field_now.is_string()) return nlohmann::json(cell);
  long long value = 0;
  // The number must use up the whole cell: "12" gives 12, while "12x" stops at the x and a number
  // beyond long long sets the error, so both give nullopt.
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
  return nlohmann::json(value);
}

// Lays the row's values over the printer's record through the settings
// dialog's form: what the form would refuse, or would not keep as given, is
// refused with the column named.
int edit_through_form(const nlohmann::json& values, DeviceRecord& edited, std::string& detail) {
  // The lookups below read const JSON objects, where a missing key is not allowed; table_requests
  // keeps to this by passing on only columns that writable accepts.
  const nlohmann::ordered_json now = ops::settings_snapshot(edited);
  nlohmann::json changed = nlohmann::json::object();
  for (const auto& [column, value] : values.items()) {
    // A cell equal to the printer's present value is dropped, so the comparison after the form
    // covers real changes only.
    if (now[column] != value) changed[column] = value;
  }
  DeviceRecord wanted = edited;
  if (!ops::apply_snapshot(changed, wanted)) {
    detail = "a value of the wrong kind";
    return ops::msg::kAddressInvalid;
  }
  const ops::ProtocolForm form = ops::protocol_form_fill(wanted);
  if (const int message = ops::protocol_form_check(form); message != ops::msg::kNone) {
    detail = "the row's settings";
    return message;
  }
  // The form goes onto a second copy, so edited keeps its old content on each refusal.
  DeviceRecord result = edited;
  if (const int message = ops::protocol_form_apply(form, result); message != ops::msg::kNone) {
    detail = "the row's settings";
    return message;
  }
  const nlohmann::ordered_json written = ops::settings_snapshot(result);
  for (const auto& [column, value] : changed.items()) {
    if (written[column] != value) {
      detail = column + " " + value.dump() + " is not a value the printer's settings take" +
               (edited.ipv6_enabled == devlib::kIpv6NotPresent && column.starts_with("ipv6") ? " (it has no IPv6 settings)"
                                                                                           : "");
      return ops::msg::kAddressInvalid;
    }
  }
  edited = result;
  return ops::msg::kNone;
}

}  // namespace

TableRequests table_requests(const ops::CsvTable& table, bool clear_empty) {
  TableRequests out;
  std::optional<std::size_t> mac_at, model_at;
  std::vector<std::pair<std::size_t, std::string>> settings;  // column index, key
  std::set<std::string> seen;
  for (std::size_t i = 0; i < table.header.size(); ++i) {
    const std::string& key = table.header[i];
    if (!seen.insert(key).second) {
      out.errors.push_back(at_line(table.header_line) + "column '" + key + "' is named twice");
    } else if (key == kMacColumn) {
      mac_at = i;
    } else if (key == kModelColumn) {
      model_at = i;
    } else if (writable(key)) {
      settings.emplace_back(i, key);
    } else if (!kReadOnlyColumns.contains(key)) {
      out.errors.push_back(at_line(table.header_line) + "unknown column '" + key + "'");
    }
  }
  if (!mac_at) out.errors.push_back(at_line(table.header_line) + "no column 'mac_address' names the printers");
  // The rows need mac_at to be set, and this return is what guarantees it.
  if (!out.errors.empty()) return out;

  const nlohmann::ordered_json kinds = ops::settings_snapshot(DeviceRecord{});
  for (const ops::CsvRow& row : table.rows) {
    // A row may stop short: under a header of four columns, a row of three reads its fourth cell
    // as empty, while a row of five is refused below.
    const auto cell = [&row](std::size_t i) { return i < row.cells.size() ? row.cells[i] : std::string(); };
    const auto mac = parse_mac(cell(*mac_at));
    if (!mac) {
      out.errors.push_back(at_line(row.line) + "'" + cell(*mac_at) + "' is not a MAC address");
      continue;
    }
    if (row.cells.size() > table.header.size()) {
      out.errors.push_back(at_line(row.line) + "more cells than the header names columns");
      continue;
    }
    nlohmann::json values = nlohmann::json::object();
    bool good = true;
    for (const auto& [i, key] : settings) {
      const std::string text = cell(i);
      if (text.empty()) {
        // An empty cell leaves the setting alone, except that clear_empty makes it erase the name
        // or the location; a cell missing from a short row counts as empty here too.
        if (clear_empty && (key == "machine_name" || key == "location")) values[key] = "";
        continue;
      }
      const auto value = cell_value(kinds[key], text);
      if (!value) {
        out.errors.push_back(at_line(row.line) + key + ": '" + text + "' is not a number");
        good = false;
        // Going on with the next cell lets one pass report each bad number in the row; the row is
        // dropped afterwards.
        continue;
      }
      values[key] = *value;
    }
    if (!good) continue;
    ops::ChangeRequest request;
    request.line = row.line;
    request.mac = *mac;
    if (model_at) request.model = cell(*model_at);
    // The values are captured by copy because the request outlives this turn of the loop.
    request.edit = [values](DeviceRecord& edited, std::string& detail) {
      return edit_through_form(values, edited, detail);
    };
    out.requests.push_back(std::move(request));
  }
  return out;
}

}  // namespace qolmax::cli
