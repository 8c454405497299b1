/*
 * Turns printer records into CSV rows and CSV cells back into records, both by way of the record's
 * JSON form. One constant table drives both directions: an entry gives the JSON field, the kind of
 * cell it becomes and whether it may be set. Going out, record_to_json yields the fields and
 * cell_of formats them by kind; coming back, cells are found by key, converted by kind and
 * gathered into an object for record_from_json. No state is kept between calls, so they may come
 * in any order.
 */
#include "ops/device_csv.h"

#include <array>
#include <charconv>

#include "ops/csv_writer.h"
#include "ops/record_json.h"
#include "ops/utf8_text.h"

namespace ops {
namespace {

using enum CsvCellKind;
constexpr CsvAccess kRead = CsvAccess::kReadOnly;
constexpr CsvAccess kWrite = CsvAccess::kWritable;

// Record order, as record_to_json writes the fields.
constexpr std::array kColumns{
    CsvColumn{"mac_address", kMac, kRead},
    CsvColumn{"product_name", kText, kRead},
    CsvColumn{"machine_name_charset", kNumber, kRead},
    CsvColumn{"machine_name", kText, kWrite},
    CsvColumn{"location_charset", kNumber, kRead},
    CsvColumn{"location", kText, kWrite},
    CsvColumn{"appletalk_state", kNumber, kWrite},
    CsvColumn{"netware_frame_type", kNumber, kWrite},
    CsvColumn{"aux_word", kNumber, kRead},
    CsvColumn{"ext_value", kNumber, kRead},
    CsvColumn{"interface_info", kHex, kRead},
    CsvColumn{"found_by", kNumber, kRead},
    CsvColumn{"address_status", kNumber, kRead},
    CsvColumn{"ipv4_method_flags", kNumber, kWrite},
    CsvColumn{"aux_byte", kNumber, kRead},
    CsvColumn{"ipv4_address", kText, kWrite},
    CsvColumn{"default_gateway", kText, kWrite},
    CsvColumn{"subnet_mask", kText, kWrite},
    CsvColumn{"ipv4_bootp", kNumber, kWrite},
    CsvColumn{"ipv4_rarp", kNumber, kWrite},
    CsvColumn{"ipv4_dhcp", kNumber, kWrite},
    CsvColumn{"ipv6_enabled", kNumber, kWrite},
    CsvColumn{"ipv6_reach", kNumber, kRead},
    CsvColumn{"ipv6_auto_flag", kNumber, kRead},
    CsvColumn{"ipv6_manual_enabled", kNumber, kWrite},
    CsvColumn{"ipv6_manual_address", kText, kWrite},
    CsvColumn{"ipv6_manual_prefix_length", kNumber, kWrite},
    CsvColumn{"dhcpv6_enabled", kNumber, kWrite},
    CsvColumn{"dhcpv6_address", kText, kRead},
    CsvColumn{"ipv6_stateless_enabled", kNumber, kWrite},
    CsvColumn{"ipv6_stateless_addresses", kAddressList, kRead},
    CsvColumn{"ipv6_link_local_address", kText, kRead},
    CsvColumn{"ipv6_gateway", kText, kWrite},
    CsvColumn{"ipv6_gateway_prefix_length", kNumber, kWrite},
    CsvColumn{"ipv6_access_address", kText, kRead},
    CsvColumn{"mac_conflict", kNumber, kRead},
    CsvColumn{"heard_on", kText, kRead},
};

// Empty entries are skipped, so the cell never has doubled or trailing spaces: "fe80::1", "",
// "fe80::2" becomes "fe80::1 fe80::2". An entry that is not a string makes get_ref throw.
std::string joined_addresses(const nlohmann::ordered_json& list) {
  std::string cell;
  for (const auto& address : list) {
    const std::string& text = address.get_ref<const std::string&>();
    if (text.empty()) continue;
    if (!cell.empty()) cell += ' ';
    cell += text;
  }
  return cell;
}

// MAC and hex values are already strings in the JSON form, so they share the default branch with
// plain text.
std::string cell_of(const CsvColumn& column, const nlohmann::ordered_json& value) {
  switch (column.kind) {
    case kNumber: return value.dump();
    case kAddressList: return utf8_valid(joined_addresses(value));
    default: return utf8_valid(value.get_ref<const std::string&>());
  }
}

nlohmann::json address_list(std::string_view cell) {
  nlohmann::json list = nlohmann::json::array();
  std::size_t at = 0;
  while (at < cell.size()) {
    // Without a further space find gives npos, and the clamp makes the last address end at the
    // cell's end. For "a  b" the steps are "a", then an empty stretch at the second space that is
    // skipped, then "b".
    const std::size_t end = std::min(cell.find(' ', at), cell.size());
    if (end > at) list.push_back(std::string(cell.substr(at, end - at)));
    at = end + 1;
  }
  return list;
}

// The whole cell must be one number: "12" gives 12, while "12a", " 12", "+12" and a value too
// large for long long give null. Whether the number fits its field is not checked here.
nlohmann::json number(std::string_view cell) {
  long long value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size()) return nullptr;
  return value;
}

}  // namespace

std::span<const CsvColumn> csv_columns() { return kColumns; }

// The match is exact, case included. The pointer leads into the constant table, so it stays valid
// and must not be freed.
const CsvColumn* find_csv_column(std::string_view key) {
  for (const CsvColumn& column : kColumns) {
    if (column.key == key) return &column;
  }
  return nullptr;
}

std::vector<std::string> csv_cells(const devlib::DeviceRecord& record) {
  const nlohmann::ordered_json fields = record_to_json(record);
  std::vector<std::string> cells;
  cells.reserve(kColumns.size());
  // at() throws when the JSON form lacks a column's key, so a field renamed in record_to_json must
  // be renamed in kColumns too.
  for (const CsvColumn& column : kColumns) cells.push_back(cell_of(column, fields.at(std::string(column.key))));
  return cells;
}

std::string devices_csv(const std::vector<devlib::DeviceRecord>& devices) {
  CsvWriter writer;
  std::vector<std::string> header;
  // Header and cells both follow kColumns, which keeps them aligned; an empty list still gives the
  // header row.
  for (const CsvColumn& column : kColumns) header.emplace_back(column.key);
  writer.add_row(header);
  for (const devlib::DeviceRecord& record : devices) writer.add_row(csv_cells(record));
  return writer.text();
}

nlohmann::json json_from_cell(const CsvColumn& column, std::string_view cell) {
  if (cell.empty()) return nullptr;
  switch (column.kind) {
    case kNumber: return number(cell);
    case kAddressList: return address_list(cell);
    default: return std::string(cell);
  }
}

std::optional<devlib::DeviceRecord> record_from_cells(
    const std::vector<std::pair<std::string, std::string>>& cells) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, cell] : cells) {
    const CsvColumn* column = find_csv_column(key);
    if (column == nullptr) continue;
    // The guard has to come off before the conversion: with its apostrophe left on, a number cell
    // would be turned down and read as null.
    nlohmann::json value = json_from_cell(*column, formula_unguarded(cell));
    // Read-only columns are taken in as well, the MAC among them. When a key occurs twice the
    // later value wins, but a later empty cell leaves the earlier value in place.
    if (!value.is_null()) object[std::string(column->key)] = std::move(value);
  }
  return record_from_json(object);
}

}  // namespace ops
