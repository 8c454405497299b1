// The printer list as a CSV table: the column table against the JSON form,
// the cells of a record, and a table read back into the same record.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "csv_rows.h"
#include "ops/device_csv.h"
#include "ops/record_json.h"

namespace ops {
namespace {

using devlib::DeviceRecord;

// Checks the CSV form of printer records from both directions: columns and cells against the JSON
// form and the manual page, then whole tables written by devices_csv, parsed by test::parse_csv
// and turned back into records by record_from_cells. One sample record, filled with values that
// are awkward in CSV, feeds most of the tests. The password is the exception throughout: it has no
// column, must not show up in the text and comes back empty.
DeviceRecord sample_record() {
  DeviceRecord r;
  r.mac_address = {0x02, 0x80, 0x92, 0x0A, 0xBC, 0x01};
  devlib::set_field_text(r.product_name, "LX-4200, duplex");
  // Starts with an equals sign and contains quotes, so one cell needs both the apostrophe guard
  // and CSV quoting.
  devlib::set_padded_text(r.machine_name, "=HYPERLINK(\"x\")");
  devlib::set_padded_text(r.location, "Raum 3.12 \"Süd\"");
  r.machine_name_charset = 106;
  r.appletalk_state = devlib::kAppletalkStateOn;
  r.netware_frame_type = 4;
  r.ext_value = -7;
  r.interface_info[0] = 0xAB;
  // Given a recognisable value so that a test can search the CSV text for it and prove it was left
  // out.
  devlib::set_field_text(r.password_scrambled, "scrambled-secret");
  r.found_by = devlib::kFoundByP33717v11;
  r.address_status = devlib::kReachAnswers;
  r.ipv4_method_flags = 1;
  devlib::set_field_text(r.ipv4_address, "198.18.3.12");
  devlib::set_field_text(r.subnet_mask, "255.255.0.0");
  devlib::set_field_text(r.default_gateway, "198.18.0.1");
  r.ipv4_dhcp = devlib::kSwitchOn;
  r.ipv6_enabled = devlib::kSwitchOn;
  r.ipv6_reach = devlib::kReachAnswers;
  devlib::set_field_text(r.ipv6_stateless_addresses[0], "2001:db8::a");
  devlib::set_field_text(r.ipv6_stateless_addresses[1], "2001:db8::b");
  devlib::set_field_text(r.ipv6_access_address, "2001:db8::a");
  r.ipv6_gateway_prefix_length = 64;
  devlib::set_field_text(r.heard_on, "lan0");
  return r;
}

// Pairs columns and cells by index, which relies on csv_cells giving its values in the order of
// csv_columns. An unknown key gives a marker and not an empty string, because an empty cell is a
// legitimate value.
std::string cell(const DeviceRecord& r, std::string_view key) {
  const auto columns = csv_columns();
  const std::vector<std::string> cells = csv_cells(r);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].key == key) return cells[i];
  }
  return "<no column>";
}

TEST(DeviceCsvColumns, AreTheJsonFieldsInRecordOrderWithoutThePassword) {
  std::vector<std::string> json_keys;
  const nlohmann::ordered_json fields = record_to_json(DeviceRecord{});
  for (const auto& item : fields.items()) {
    if (item.key() != "password_scrambled") json_keys.push_back(item.key());
  }
  std::vector<std::string> csv_keys;
  for (const CsvColumn& column : csv_columns()) csv_keys.emplace_back(column.key);
  // Vectors are compared, so order matters as well as membership; a field added to the JSON form
  // without a matching column fails here.
  EXPECT_EQ(csv_keys, json_keys);
  EXPECT_EQ(find_csv_column("password_scrambled"), nullptr);
  ASSERT_NE(find_csv_column("location"), nullptr);
  EXPECT_EQ(find_csv_column("location")->key, "location");
}

TEST(DeviceCsvColumns, TheManualPageListsEachWithItsAccess) {
  std::ifstream file(QOLMAX_CLI_MANUAL);
  ASSERT_TRUE(file) << QOLMAX_CLI_MANUAL;
  std::stringstream text;
  text << file.rdbuf();
  const std::string manual = text.str();
  for (const CsvColumn& column : csv_columns()) {
    // For location the text looked for is ".It Li location", a line break, then "Writable". The
    // access word must therefore open the line right after the item, or the entry is not found.
    const std::string entry = ".It Li " + std::string(column.key) + "\n" +
                              (column.access == CsvAccess::kWritable ? "Writable" : "Read-only");
    EXPECT_NE(manual.find(entry), std::string::npos) << entry;
  }
}

TEST(DeviceCsvColumns, OnlyTheUserSettingsAreWritable) {
  const std::set<std::string> settings = {
      "machine_name", "location", "appletalk_state", "netware_frame_type", "ipv4_method_flags",
      "ipv4_address", "default_gateway", "subnet_mask", "ipv4_bootp", "ipv4_rarp", "ipv4_dhcp",
      "ipv6_enabled", "ipv6_manual_enabled", "ipv6_manual_address", "ipv6_manual_prefix_length",
      "dhcpv6_enabled", "ipv6_stateless_enabled", "ipv6_gateway", "ipv6_gateway_prefix_length"};
  std::set<std::string> writable;
  for (const CsvColumn& column : csv_columns()) {
    if (column.access == CsvAccess::kWritable) writable.emplace(column.key);
  }
  // Equality of the sets works both ways: a setting that stops being writable fails, and so does
  // another column that becomes writable.
  EXPECT_EQ(writable, settings);
}

TEST(DeviceCsvCells, FollowTheJsonValues) {
  DeviceRecord r = sample_record();
  // The byte 0xFF cannot occur in UTF-8, so the cell is expected to hold U+FFFD in its place, the
  // bytes EF BF BD, with the text around it kept.
  r.machine_name = {'B', 'a', 'd', '\xFF', 'x'};  // not UTF-8 (another character set)
  const std::pair<const char*, const char*> cases[] = {
      {"mac_address", "02:80:92:0A:BC:01"},
      {"product_name", "LX-4200, duplex"},
      {"machine_name", "Bad\xEF\xBF\xBDx"},
      {"ext_value", "-7"},
      {"interface_info", "ab00000000000000000000000000000000000000000000000000000000000000"},
      {"ipv6_stateless_addresses", "2001:db8::a 2001:db8::b"},
      {"ipv6_manual_address", ""},
      {"heard_on", "lan0"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(cell(r, key), expected) << key;
}

TEST(DevicesCsv, HeaderThenOneRowPerPrinterNeverThePassword) {
  DeviceRecord second = sample_record();
  second.mac_address[5] = 0x02;
  const std::string text = devices_csv({sample_record(), second});
  EXPECT_EQ(text.find("scrambled-secret"), std::string::npos);
  EXPECT_EQ(text.find("password"), std::string::npos);
  const test::CsvRows rows = test::parse_csv(text);
  // The header and two printers make three rows. A parse error would yield a single marker row, so
  // this also guards the indexing of rows[2].
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].front(), "mac_address");
  EXPECT_EQ(rows[0].size(), csv_columns().size());
  EXPECT_EQ(rows[2].front(), "02:80:92:0A:BC:02");
  EXPECT_EQ(text.substr(0, text.find('\n') + 1).back(), '\n');
  // The MAC must directly follow a CRLF, which shows that the header row ended that way and that
  // the MAC opens the next row.
  EXPECT_NE(text.find("\r\n02:80:92:0A:BC:01,"), std::string::npos);
  // The formula-like name is text to a spreadsheet, quoted because of its quotes.
  EXPECT_NE(text.find(",\"'=HYPERLINK(\"\"x\"\")\","), std::string::npos);
  const std::string empty = devices_csv({});
  // An empty list still gives the header row; the + 2 keeps its CRLF in the comparison.
  EXPECT_EQ(empty, text.substr(0, text.find("\r\n") + 2));
}

TEST(DevicesCsv, ReadBackGivesTheSameRecordButThePassword) {
  const DeviceRecord original = sample_record();
  const test::CsvRows rows = test::parse_csv(devices_csv({original}));
  ASSERT_EQ(rows.size(), 2u);
  std::vector<std::pair<std::string, std::string>> cells;
  for (std::size_t i = 0; i < rows[0].size(); ++i) cells.emplace_back(rows[0][i], rows[1][i]);
  // A column name the program does not know must be passed over without making the row fail.
  cells.emplace_back("a_column_from_elsewhere", "ignored");
  const auto read = record_from_cells(cells);
  ASSERT_TRUE(read.has_value());
  DeviceRecord expected = original;
  expected.password_scrambled = {};
  EXPECT_EQ(*read, expected);
  // parse_csv removes the CSV quoting but leaves the apostrophe guard in the cell, so this holds
  // only if record_from_cells takes the guard off.
  EXPECT_EQ(devlib::field_text(read->machine_name), "=HYPERLINK(\"x\")");
}

TEST(DeviceCsvReading, CellsBecomeJsonByTheirKind) {
  const auto value = [](std::string_view key, std::string_view text) {
    // The lookup result is dereferenced unchecked, so the keys used below must be real columns; an
    // unknown one gives a null pointer.
    return json_from_cell(*find_csv_column(key), text);
  };
  EXPECT_EQ(value("ipv4_dhcp", "1"), 1);
  EXPECT_EQ(value("ext_value", "-7"), -7);
  // Null stands for no usable value. A number has to fill the whole cell, so "1x" is refused
  // rather than read as 1, and an empty cell gives null for text columns as well.
  EXPECT_TRUE(value("ipv4_dhcp", "on").is_null());
  EXPECT_TRUE(value("ipv4_dhcp", "1x").is_null());
  EXPECT_TRUE(value("ipv4_dhcp", "").is_null());
  EXPECT_TRUE(value("location", "").is_null());
  EXPECT_EQ(value("location", "Room 1"), "Room 1");
  // The two spaces between the addresses must not produce an empty element in the array.
  EXPECT_EQ(value("ipv6_stateless_addresses", "2001:db8::1  2001:db8::2"),
            nlohmann::json::array({"2001:db8::1", "2001:db8::2"}));
  // Without a MAC the row names no printer.
  EXPECT_FALSE(record_from_cells({{"location", "Room 1"}}).has_value());
  EXPECT_FALSE(record_from_cells({{"mac_address", "not a mac"}}).has_value());
}

}  // namespace
}  // namespace ops
