// The values a printer may be given: one rule per kind of field, used by the
// window's pages and by the command line alike, and the check of a whole
// edit that judges what the user changed.
#include <string>

#include <gtest/gtest.h>

#include "devlib/core/device_record.h"
#include "ops/ipv4_page_rules.h"
#include "ops/messages.h"
#include "ops/protocol_pages.h"
#include "ops/value_rules.h"

namespace {

using ops::SettingField;
namespace msg = ops::msg;

// Tests the value rules on two levels: one text against the rule of its field, and a whole edited
// form against the record it was filled from. The edit check passes over values that the printer
// holds already and judges the changed ones, and it returns the message, field and value of the
// first refusal. The edit tests take a stored record from printer(), fill a form from it, change a
// few entries and look at the answer.
struct Case {
  SettingField field;
  std::string text;
  int message;
};

TEST(ValueRules, EachFieldKindRefusesWhatNoPrinterCanWorkWith) {
  const Case cases[] = {
      {SettingField::kIpv4Address, "198.18.1.1", msg::kNone},
      {SettingField::kIpv4Address, "010.1.1.1", msg::kNone},  // the entry's decimal reading
      {SettingField::kIpv4Address, "0.1.2.3", msg::kAddressInvalid},
      {SettingField::kIpv4Address, "127.0.0.1", msg::kAddressInvalid},
      {SettingField::kIpv4Address, "224.0.0.1", msg::kAddressInvalid},
      {SettingField::kIpv4Address, "255.255.255.255", msg::kAddressInvalid},
      {SettingField::kIpv4Address, "198.18.1", msg::kAddressInvalid},
      {SettingField::kSubnetMask, "255.255.254.0", msg::kNone},
      {SettingField::kSubnetMask, "0.0.0.0", msg::kNone},
      {SettingField::kSubnetMask, "255.255.255.255", msg::kNone},
      {SettingField::kSubnetMask, "255.0.255.0", msg::kAddressInvalid},
      {SettingField::kSubnetMask, "255.255.255.1", msg::kAddressInvalid},
      {SettingField::kSubnetMask, "0.255.0.0", msg::kAddressInvalid},
      {SettingField::kDefaultGateway, "0.0.0.0", msg::kNone},  // no gateway
      {SettingField::kDefaultGateway, "198.18.0.254", msg::kNone},
      {SettingField::kDefaultGateway, "224.0.0.1", msg::kAddressInvalid},
      {SettingField::kDefaultGateway, "127.0.0.1", msg::kAddressInvalid},
      {SettingField::kDefaultGateway, "255.255.255.255", msg::kAddressInvalid},
      {SettingField::kDefaultGateway, "0.0.0.1", msg::kAddressInvalid},
      {SettingField::kIpv6Address, "", msg::kNone},
      {SettingField::kIpv6Address, "2001:db8::7", msg::kNone},
      {SettingField::kIpv6Address, "fe80::1", msg::kNone},
      {SettingField::kIpv6Address, "fe80::1%lo", msg::kAddressInvalid},  // a zone names this computer's interface
      {SettingField::kIpv6Address, "::1", msg::kAddressInvalid},
      {SettingField::kIpv6Gateway, "ff02::1", msg::kAddressInvalid},
      {SettingField::kIpv6Gateway, "gw.example", msg::kAddressInvalid},
      {SettingField::kIpv6Prefix, "0", msg::kNone},
      {SettingField::kIpv6Prefix, "64", msg::kNone},
      {SettingField::kIpv6Prefix, "128", msg::kNone},
      {SettingField::kIpv6Prefix, "129", msg::kPrefixLengthInvalid},
      {SettingField::kIpv6Prefix, "200", msg::kPrefixLengthInvalid},
      {SettingField::kIpv6GatewayPrefix, "abc", msg::kPrefixLengthInvalid},
      {SettingField::kIpv6GatewayPrefix, "-1", msg::kPrefixLengthInvalid},
      {SettingField::kIpv6GatewayPrefix, "", msg::kPrefixLengthInvalid},
      {SettingField::kIpv6GatewayPrefix, "48x", msg::kPrefixLengthInvalid},
      {SettingField::kMachineName, "Printer-01", msg::kNone},
      {SettingField::kMachineName, "Büro 3.OG", msg::kNone},
      {SettingField::kMachineName, std::string(32, 'n'), msg::kNone},
      {SettingField::kMachineName, std::string(33, 'n'), msg::kDeviceTextTooLong},
      {SettingField::kMachineName, "€€€€€€€€€€€", msg::kDeviceTextTooLong},  // 11 characters, 33 bytes
      {SettingField::kMachineName, "\x1b[31m\a\xff", msg::kDeviceTextInvalid},
      {SettingField::kLocation, "a\nb", msg::kDeviceTextInvalid},
      {SettingField::kLocation, "a\x7f", msg::kDeviceTextInvalid},
      {SettingField::kLocation, "a\xc2\x9b" "31m", msg::kDeviceTextInvalid},  // U+009B, a control character
      {SettingField::kLocation, "\xc0\xaf", msg::kDeviceTextInvalid},          // overlong form
      {SettingField::kLocation, "\xed\xa0\x80", msg::kDeviceTextInvalid},      // a surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ops::setting_field_name(c.field)) + " '" + c.text + "'");
    EXPECT_EQ(ops::setting_value_rule(c.field, c.text), c.message);
  }
}

// The last argument tells whether the text is to be read as UTF-8. Without it the Shift JIS bytes
// pass, since they hold no control character, while the tab in "a\tb" is still refused.
TEST(ValueRules, OtherCharacterSetsAreJudgedOnControlCharactersOnly) {
  const std::string shift_jis_name = "\x83\x76\x83\x8a\x83\x93\x83\x5e";  // not UTF-8
  EXPECT_EQ(ops::setting_value_rule(SettingField::kMachineName, shift_jis_name, false), msg::kNone);
  EXPECT_EQ(ops::setting_value_rule(SettingField::kMachineName, shift_jis_name, true), msg::kDeviceTextInvalid);
  EXPECT_EQ(ops::setting_value_rule(SettingField::kMachineName, "a\tb", false), msg::kDeviceTextInvalid);
  // Turns a character set number into that yes or no: 0 and 106 count as UTF-8, 17 does not.
  EXPECT_TRUE(ops::device_text_is_utf8(0));
  EXPECT_TRUE(ops::device_text_is_utf8(106));
  EXPECT_FALSE(ops::device_text_is_utf8(17));
}

// Holds two values that the rules would refuse if typed, the prefix 200 and a name with a control
// character, because the edit check must let them stay. IPv6 is on so that the filled form has an
// IPv6 page, and the IPv4 values are good so that they raise no refusal of their own.
devlib::DeviceRecord printer() {
  devlib::DeviceRecord r{};
  r.address_status = devlib::kReachAnswers;
  r.ipv4_rarp = r.ipv4_bootp = r.ipv4_dhcp = devlib::kSwitchOff;
  devlib::set_field_text(r.ipv4_address, "198.18.1.1");
  devlib::set_field_text(r.subnet_mask, "255.255.0.0");
  devlib::set_field_text(r.default_gateway, "198.18.0.254");
  r.ipv6_enabled = devlib::kSwitchOn;
  r.ipv6_manual_prefix_length = 200;  // a value the printer holds already
  devlib::set_padded_text(r.machine_name, "old\x01name");
  return r;
}

// Two entries are bad, and the mask is reported because the IPv4 page is judged before the
// location. The refusal carries the text as typed, so a message can quote it.
TEST(SettingsEdit, NamesTheFieldAndValueOfTheFirstRefusal) {
  const devlib::DeviceRecord stored = printer();
  ops::ProtocolForm form = ops::protocol_form_fill(stored);
  form.ipv4.mask = "255.0.255.0";
  form.location = "a\nb";
  const ops::ValueRefusal refusal = ops::check_settings_edit(stored, form);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal.message, msg::kAddressInvalid);
  EXPECT_EQ(refusal.field, SettingField::kSubnetMask);
  EXPECT_EQ(refusal.value, "255.0.255.0");

  // Applying to a copy shows that protocol_form_apply refuses the same form and leaves the record
  // whole. That is more than ipv6_page_apply promises, which may have stored an address before it
  // refuses.
  devlib::DeviceRecord edited = stored;
  EXPECT_EQ(ops::protocol_form_apply(form, edited), msg::kAddressInvalid);
  EXPECT_EQ(edited, stored);  // nothing applied
}

// Unchanged means equal to what protocol_form_fill gave for the stored record. The old name passes
// on that ground alone, not because its control character is allowed.
TEST(SettingsEdit, WhatThePrinterHoldsAlreadyIsNotJudgedUnlessChanged) {
  const devlib::DeviceRecord stored = printer();
  ops::ProtocolForm form = ops::protocol_form_fill(stored);
  form.location = "Floor 3";
  EXPECT_FALSE(ops::check_settings_edit(stored, form));  // the prefix 200 and the old name stay

  // The entry differs from the stored 200 now, so it is judged, and 300 is above 128.
  form.ipv6->manual_prefix = "300";
  const ops::ValueRefusal prefix = ops::check_settings_edit(stored, form);
  EXPECT_EQ(prefix.message, msg::kPrefixLengthInvalid);
  EXPECT_EQ(prefix.field, SettingField::kIpv6Prefix);

  // Filled anew so that the bad prefix is gone and cannot be reported in place of the name.
  form = ops::protocol_form_fill(stored);
  // Has the same control character as the stored name, but the text is new and so is refused.
  form.machine_name = "new\x01name";
  EXPECT_EQ(ops::check_settings_edit(stored, form).message, msg::kDeviceTextInvalid);
}

// The IPv4 page alone, as the guard on leaving it judges it: the first
// entry it refuses, by field and value as the entry holds it.
TEST(SettingsEdit, TheIpv4PageNamesItsFirstRefusedEntry) {
  // The page values stand in the order automatic, RARP, BOOTP, DHCP, address, mask, gateway. Rows
  // with several bad entries fix the order of judging: "loopback address" has three and names the
  // address, "hole in the mask" has two and names the mask. With nothing ticked the value stays
  // empty, since the refusal is about the method and not about an entry.
  const struct {
    const char* what;
    ops::Ipv4PageState page;
    int message;
    SettingField field;
    std::string value;
  } cases[] = {
      {"all good", {false, false, false, false, "198.18.0.10", "255.254.0.0", "198.18.0.1"}, msg::kNone,
       SettingField::kIpv4Address, ""},
      {"no gateway", {false, false, false, false, "198.18.0.10", "255.254.0.0", "0.0.0.0"}, msg::kNone,
       SettingField::kIpv4Address, ""},
      {"loopback address", {false, false, false, false, "127.0.0.1", "255.0.255.0", "224.0.0.1"},
       msg::kAddressInvalid, SettingField::kIpv4Address, "127.0.0.1"},
      {"hole in the mask", {false, false, false, false, "198.18.0.10", "255.0.255.0", "224.0.0.1"},
       msg::kAddressInvalid, SettingField::kSubnetMask, "255.0.255.0"},
      {"multicast gateway", {false, false, false, false, "198.18.0.10", "255.254.0.0", "224.0.0.1"},
       msg::kAddressInvalid, SettingField::kDefaultGateway, "224.0.0.1"},
      {"blank fields", {false, false, false, false, "198.18..", "255.254.0.0", "0.0.0.0"}, msg::kAddressInvalid,
       SettingField::kIpv4Address, "198.18.."},
      {"nothing ticked", {true, false, false, false, "127.0.0.1", "", ""}, msg::kNoMethodTicked,
       SettingField::kIpv4Address, ""},
      // RARP takes the address from the network: only the mask and gateway count.
      {"RARP, address not judged", {true, true, false, false, "127.0.0.1", "255.254.0.0", "0.1.0.1"},
       msg::kAddressInvalid, SettingField::kDefaultGateway, "0.1.0.1"},
      {"DHCP, nothing judged", {true, false, false, true, "127.0.0.1", "255.0.255.0", "224.0.0.1"}, msg::kNone,
       SettingField::kIpv4Address, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ops::ValueRefusal refusal = ops::check_ipv4_page(c.page);
    EXPECT_EQ(refusal.message, c.message);
    EXPECT_EQ(refusal.value, c.value);
    // A page that passes names no field, so the field given in the rows with kNone is a filler and
    // is not compared.
    if (refusal) {
      EXPECT_EQ(refusal.field, c.field);
    }
  }
}

// All method switches of the stored record are off, so turning automatic on leaves nothing ticked,
// and that is reported ahead of the bad mask. Once DHCP is ticked the same mask passes, because
// the printer takes its values from the network.
TEST(SettingsEdit, TheMethodTestComesFirst) {
  const devlib::DeviceRecord stored = printer();
  ops::ProtocolForm form = ops::protocol_form_fill(stored);
  form.ipv4.automatic = true;
  form.ipv4.mask = "255.0.255.0";
  EXPECT_EQ(ops::check_settings_edit(stored, form).message, msg::kNoMethodTicked);
  form.ipv4.dhcp = true;  // the entries are no longer looked at
  EXPECT_FALSE(ops::check_settings_edit(stored, form));
}

}  // namespace
