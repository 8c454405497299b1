// A table of settings as change requests: the header's columns (unknown
// refused, read-only passed over, the model kept), each row's MAC and cells
// (empty leaves a setting, --clear-empty clears a name or location, a
// formula guard comes off), and every value through the settings form, which
// refuses what it would not take as given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devlib/core/device_record.h"
#include "ops/csv_table.h"
#include "ops/settings_table.h"

namespace {

using devlib::DeviceRecord;

DeviceRecord printer(bool has_ipv6) {
  DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0x10, 0x00, 0x01};
  devlib::set_field_text(r.product_name, "LP-4500");
  devlib::set_field_text(r.ipv4_address, "198.18.2.1");
  devlib::set_field_text(r.subnet_mask, "255.254.0.0");
  devlib::set_field_text(r.default_gateway, "0.0.0.0");
  devlib::set_padded_text(r.machine_name, "P1");
  devlib::set_padded_text(r.location, "Store");
  r.ipv4_rarp = r.ipv4_bootp = r.ipv4_dhcp = devlib::kSwitchOff;
  // The one field that has_ipv6 decides; the same cell, ipv6_enabled set to 1, is refused for one
  // printer and accepted for the other.
  r.ipv6_enabled = has_ipv6 ? devlib::kSwitchOff : devlib::kIpv6NotPresent;
  r.ipv6_manual_enabled = r.ipv6_stateless_enabled = r.dhcpv6_enabled = devlib::kSwitchOff;
  return r;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. Text that does not
// parse fails the test, but the table is still turned into requests.
ops::TableRequests read(const std::string& csv, bool clear_empty = false) {
  ops::CsvTable table;
  std::string error;
  EXPECT_TRUE(ops::read_csv_table(csv, table, error)) << error;
  return ops::table_requests(table, clear_empty);
}

TEST(SettingsTableHeader, UnknownColumnsAndAMissingMacAreRefusedReadOnlyOnesPassedOver) {
  auto requests = read("mac_address,location,colour\n02:80:92:10:00:01,Lab,red\n");
  ASSERT_EQ(requests.errors.size(), 1u);
  EXPECT_EQ(requests.errors[0], "line 1: unknown column 'colour'");
  requests = read("location\nLab\n");
  ASSERT_EQ(requests.errors.size(), 1u);
  EXPECT_NE(requests.errors[0].find("mac_address"), std::string::npos);
  // found_by and address_status are known columns that cannot be set, so the row still yields its
  // request, and the MAC need not come first.
  requests = read("found_by,mac_address,address_status,location\n3,02:80:92:10:00:01,2,Lab\n");
  EXPECT_TRUE(requests.errors.empty());
  ASSERT_EQ(requests.requests.size(), 1u);
}

TEST(SettingsTableRows, BadMacsAndNumbersAreNamedWithTheirLine) {
  const auto requests =
      read("mac_address,appletalk_state\n02:80:92:10:00:01,2\nnot-a-mac,2\n02:80:92:10:00:02,on\n");
  ASSERT_EQ(requests.errors.size(), 2u);
  EXPECT_EQ(requests.errors[0], "line 3: 'not-a-mac' is not a MAC address");
  EXPECT_EQ(requests.errors[1], "line 4: appletalk_state: 'on' is not a number");
}

// The last three fields are compared only for an accepted edit, so refused cases leave them empty.
// The name goes to GoogleTest unchanged and must hold only letters, digits and underscores.
struct Case {
  const char* name;
  std::string csv;
  bool clear_empty;
  bool has_ipv6;
  bool accepted;
  std::string location;  // after the edit, when accepted
  std::string name_after;
  std::string address;
};

class SettingsTableEdit : public ::testing::TestWithParam<Case> {};

TEST_P(SettingsTableEdit, ThroughTheForm) {
  const Case& c = GetParam();
  const auto requests = read(c.csv, c.clear_empty);
  // The message is built only when the check fails, so front() is not called on an empty list.
  ASSERT_TRUE(requests.errors.empty()) << requests.errors.front();
  ASSERT_EQ(requests.requests.size(), 1u);
  EXPECT_EQ(requests.requests[0].line, 2);
  DeviceRecord edited = printer(c.has_ipv6);
  std::string detail;
  // edit changes the record in place and returns a message number, where 0 means accepted; detail
  // is printed if the result is not the expected one.
  const int message = requests.requests[0].edit(edited, detail);
  EXPECT_EQ(message == 0, c.accepted) << detail;
  if (!c.accepted) return;
  EXPECT_EQ(devlib::field_text(edited.location), c.location);
  EXPECT_EQ(devlib::field_text(edited.machine_name), c.name_after);
  EXPECT_EQ(devlib::field_text(edited.ipv4_address), c.address);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsTableEdit,
    ::testing::Values(
        Case{"empty_cells_leave_settings", "mac_address,location,machine_name,ipv4_address\n02:80:92:10:00:01,,,\n",
             false, true, true, "Store", "P1", "198.18.2.1"},
        Case{"clear_empty_clears_name_and_location",
             "mac_address,location,machine_name,ipv4_address\n02:80:92:10:00:01,,,\n", true, true, true, "", "",
             "198.18.2.1"},
        Case{"new_values", "mac_address,location,ipv4_address\n02:80:92:10:00:01,Büro 2,198.18.2.50\n", false, true,
             true, "Büro 2", "P1", "198.18.2.50"},
        Case{"formula_guard_comes_off", "mac_address,location\n02:80:92:10:00:01,'=SUM(A1)\n", false, true, true,
             "=SUM(A1)", "P1", "198.18.2.1"},
        Case{"address_the_form_refuses", "mac_address,ipv4_address\n02:80:92:10:00:01,0.1.2.3\n", false, true, false,
             "", "", ""},
        Case{"name_over_32_characters",
             "mac_address,machine_name\n02:80:92:10:00:01,abcdefghijklmnopqrstuvwxyz0123456789\n", false, true, false,
             "", "", ""},
        Case{"switch_value_the_form_does_not_take", "mac_address,ipv4_dhcp\n02:80:92:10:00:01,7\n", false, true, false,
             "", "", ""},
        Case{"ipv6_for_a_printer_without_ipv6", "mac_address,ipv6_enabled\n02:80:92:10:00:01,1\n", false, false, false,
             "", "", ""},
        Case{"ipv6_for_a_printer_with_ipv6", "mac_address,ipv6_enabled\n02:80:92:10:00:01,1\n", false, true, true,
             "Store", "P1", "198.18.2.1"}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

// The model is not a setting to write; it travels with the request as given, for comparison with
// the printer.
TEST(SettingsTableRows, TheModelColumnIsKeptForTheCheck) {
  const auto requests = read("mac_address,product_name\n02:80:92:10:00:01,LP-9000\n");
  ASSERT_EQ(requests.requests.size(), 1u);
  EXPECT_EQ(requests.requests[0].model, "LP-9000");
}

}  // namespace
