// The IPv6, NetWare and AppleTalk page rules and the name/location fields.

#include <gtest/gtest.h>

#include <string>

#include "devlib/core/device_record.h"
#include "ops/messages.h"
#include "ops/protocol_pages.h"

namespace {

using devlib::DeviceRecord;
using devlib::field_text;
using devlib::set_field_text;

// Covers the rules behind the protocol pages: which IPv6 texts pass, how prefix texts become
// numbers, how list positions map to stored values, and how a form is filled from a record and
// applied to it. Apply is judged by what it changes and by what it leaves alone, so several tests
// compare whole records. ipv6_record() gives them a common start, and page states come from the
// fill functions before a test edits them.
TEST(Ipv6AddressText, OnlyNumericIpv6FormsPass) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {
      {"", true},          {"2001:db8::101", true},         {"fe80::1", true},   {"::", true},
      {"localhost", false}, {"printer.example", false},     {"198.18.1.1", false}, {"2001:db8::g", false},
      {"2001:db8:::1", false}, {"1:2:3:4:5:6:7:8:9", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ops::ipv6_address_text_acceptable(c.text), c.ok);
  }
  // A long run of digits without a colon is no IPv6 form and must be refused like the short ones.
  EXPECT_FALSE(ops::ipv6_address_text_acceptable(std::string(65, '1')));
}

// Reading stops at the first character that is no digit, so "48/x" gives 48, and a text without a
// number gives 0. The result wraps to a signed 16-bit value: 70000 - 65536 = 4464, and 65535
// becomes -1. Of "1234567" the first six characters count, which leaves 123456 to be wrapped. No
// range is checked here.
TEST(Ipv6PrefixText, ReadsTheLeadingNumberAsSixteenBits) {
  const struct {
    const char* text;
    std::int16_t value;
  } cases[] = {
      {"64", 64}, {"200", 200}, {"abc", 0}, {"", 0}, {"48/x", 48}, {" 12", 12},
      {"65535", -1}, {"70000", 4464}, {"1234567", static_cast<std::int16_t>(123456 & 0xFFFF)}, {"-1", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ops::prefix_length_from_text(c.text), c.value);
  }
  // What the page shows reads back to the same field value.
  for (std::int16_t v : {0, 64, 200, -1}) EXPECT_EQ(ops::prefix_length_from_text(ops::prefix_length_text(v)), v);
}

// Switches hold 1 for on and 2 for off. Calling this twice gives equal records, which lets a test
// compare against a fresh one.
DeviceRecord ipv6_record() {
  DeviceRecord r;
  r.ipv6_enabled = 1;
  r.ipv6_manual_enabled = 1;
  r.ipv6_stateless_enabled = 2;
  r.dhcpv6_enabled = 2;
  set_field_text(r.ipv6_manual_address, "2001:db8::101");
  set_field_text(r.ipv6_gateway, "2001:db8::1");
  r.ipv6_manual_prefix_length = 64;
  r.ipv6_gateway_prefix_length = 64;
  set_field_text(r.ipv6_stateless_addresses[0], "2001:db8::1:0:0:1");
  return r;
}

// The stores run in the order manual address, gateway, switches, and stop at the first refusal
// without undoing what came before. A caller must therefore not take a refusal to mean that the
// record is unchanged.
TEST(Ipv6PageApply, RefusesHostNamesAndKeepsTheOrderOfStores) {
  DeviceRecord r = ipv6_record();
  ops::Ipv6PageState page = ops::ipv6_page_fill(r);
  page.manual_address = "2001:db8::202";
  page.gateway = "gateway.example";
  EXPECT_EQ(ops::ipv6_page_apply(page, r), ops::msg::kAddressInvalid);
  // The manual address was stored before the gateway failed; the switches were not touched.
  EXPECT_EQ(field_text(r.ipv6_manual_address), "2001:db8::202");
  EXPECT_EQ(field_text(r.ipv6_gateway), "2001:db8::1");

  page.manual_address = "not-an-address";
  // A fresh record is needed because r already holds the address stored by the first call. Here
  // the first text fails, so nothing at all may be stored.
  DeviceRecord untouched = ipv6_record();
  EXPECT_EQ(ops::ipv6_page_apply(page, untouched), ops::msg::kAddressInvalid);
  EXPECT_EQ(untouched, ipv6_record());
}

// True is stored as 1 and false as 2. An empty address is accepted and clears the field, "letters"
// becomes prefix 0, and 200 is stored as it stands. The DHCPv6 and stateless addresses are for
// display, so apply must not write them.
TEST(Ipv6PageApply, WritesSwitchesAndPrefixesAndKeepsDisplayFields) {
  DeviceRecord r = ipv6_record();
  set_field_text(r.dhcpv6_address, "2001:db8::99");
  ops::Ipv6PageState page = ops::ipv6_page_fill(r);
  page.enabled = true;
  page.stateless = true;
  page.manual = false;
  page.dhcpv6 = true;
  page.manual_address = "";
  page.manual_prefix = "letters";
  page.gateway_prefix = "200";
  ASSERT_EQ(ops::ipv6_page_apply(page, r), ops::msg::kNone);
  EXPECT_EQ(r.ipv6_enabled, 1);
  EXPECT_EQ(r.ipv6_stateless_enabled, 1);
  EXPECT_EQ(r.ipv6_manual_enabled, 2);
  EXPECT_EQ(r.dhcpv6_enabled, 1);
  EXPECT_EQ(field_text(r.ipv6_manual_address), "");
  EXPECT_EQ(r.ipv6_manual_prefix_length, 0);
  EXPECT_EQ(r.ipv6_gateway_prefix_length, 200);
  EXPECT_EQ(field_text(r.dhcpv6_address), "2001:db8::99");
  EXPECT_EQ(field_text(r.ipv6_stateless_addresses[0]), "2001:db8::1:0:0:1");
}

TEST(ProtocolForm, UnchangedFormLeavesTheRecordByteForByte) {
  DeviceRecord r = ipv6_record();
  r.address_status = 2;
  r.ipv4_rarp = r.ipv4_bootp = r.ipv4_dhcp = 2;
  set_field_text(r.ipv4_address, "198.18.1.1");
  set_field_text(r.subnet_mask, "255.254.0.0");
  set_field_text(r.default_gateway, "198.18.0.1");
  set_field_text(r.machine_name, "Printer-01");
  // A 32-character location fills the field without a terminator.
  devlib::set_padded_text(r.location, std::string(32, 'L'));
  r.netware_frame_type = 4;
  r.appletalk_state = 2;
  // Starts as a copy, so a field that apply rewrites in another form shows up as a difference from
  // r.
  DeviceRecord applied = r;
  ASSERT_EQ(ops::protocol_form_apply(ops::protocol_form_fill(r), applied), ops::msg::kNone);
  EXPECT_EQ(applied, r);
}

// Values outside the list fall back to the first entry: frame type 32 gives index 0, and index 6
// gives frame type 0. AppleTalk does not map back to the same value: state 1 shows as index 1, and
// index 1 is written as 2.
TEST(ProtocolForm, NetwareAndAppletalkListsMapBothWays) {
  const int frame_types[] = {0, 16, 4, 2, 1, 8};
  for (int index = 0; index < 6; ++index) {
    EXPECT_EQ(ops::netware_frame_type_from_index(index), frame_types[index]);
    EXPECT_EQ(ops::netware_index_from_frame_type(frame_types[index]), index);
  }
  EXPECT_EQ(ops::netware_index_from_frame_type(32), 0);
  EXPECT_EQ(ops::netware_frame_type_from_index(6), 0);
  EXPECT_EQ(ops::appletalk_index_from_state(1), 1);
  EXPECT_EQ(ops::appletalk_state_from_index(ops::appletalk_index_from_state(1)), 2);
  EXPECT_EQ(ops::appletalk_state_from_index(0), 0);
}

// Two conditions must hold: the second argument, which is on unless given, and a usable
// ipv6_enabled. A value of 3 there removes the page.
TEST(ProtocolForm, Ipv6PageExistsOnlyForPrintersWithIpv6Settings) {
  DeviceRecord r = ipv6_record();
  EXPECT_TRUE(ops::protocol_form_fill(r).ipv6.has_value());
  EXPECT_FALSE(ops::protocol_form_fill(r, false).ipv6.has_value());
  r.ipv6_enabled = 3;
  EXPECT_FALSE(ops::protocol_form_fill(r).ipv6.has_value());
}

TEST(DeviceText, EmptyClearsChangedStoresUnchangedKeeps) {
  std::array<char, 32> field{};
  devlib::set_padded_text(field, "Lab 1");
  field[20] = 'x';  // stray byte behind the terminator
  const auto before = field;
  // The text equals what the field holds up to its terminator, so the field is not rewritten.
  // Writing it again with padding would wipe the byte at 20.
  ops::apply_device_text(field, "Lab 1");
  EXPECT_EQ(field, before);
  // Forty characters are cut to the 32 bytes of the field, which then has no terminator.
  ops::apply_device_text(field, std::string(40, 'N'));
  EXPECT_EQ(std::string(field.begin(), field.end()), std::string(32, 'N'));
  ops::apply_device_text(field, "");
  EXPECT_EQ(field, (std::array<char, 32>{}));
}

}  // namespace
