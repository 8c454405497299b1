// The IPv4 page's rules: which address texts an entry holds, which page
// states may be applied, and what applying writes into the record.

#include <gtest/gtest.h>

#include <string>

#include "devlib/core/device_record.h"
#include "ops/ipv4_page_rules.h"
#include "ops/messages.h"

namespace {

using devlib::DeviceRecord;
using devlib::field_text;
using devlib::set_field_text;
using ops::Ipv4PageState;

// Runs the IPv4 page functions against tables of cases. A page state is filled from a device
// record, judged for the warning it would raise, and written back to the record. Small builders
// make the inputs, so that a table row states just the values that matter to it. The table loops
// name the running row with SCOPED_TRACE, since a failure inside a loop would otherwise not tell
// which row broke.
struct EntryCase {
  const char* text;
  bool holdable;
  int filled;
};

// The filled count covers fields that hold a number, so "10.0..1" is holdable with 3 and "..."
// with 0. Blank fields are fine at this stage and are refused later by ipv4_page_check. A value
// above 255, a fifth field, a field of four digits, a letter or a space makes the text impossible
// to hold.
TEST(Ipv4AddressEntry, ReadsTextsAsAFourFieldEntryHoldsThem) {
  const EntryCase cases[] = {
      {"10.0.0.1", true, 4},   {"", true, 0},         {"10.0.0", true, 3},      {"10.0..1", true, 3},
      {"255.255.255.255", true, 4}, {"256.0.0.1", false, 0}, {"1.2.3.4.5", false, 0}, {"a.b.c.d", false, 0},
      {"1.2.3.0001", false, 0}, {"010.0.0.1", true, 4}, {" 1.2.3.4", false, 0},  {"...", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto entry = ops::parse_address_entry(c.text);
    ASSERT_EQ(entry.has_value(), c.holdable);
    // Rows that cannot be held have no entry to count, so their 0 in the table is a filler.
    if (entry) {
      EXPECT_EQ(entry->filled, c.filled);
    }
  }
  // A leading zero does not mean octal: 010 reads as 10 and 000 as 0, and text() writes the
  // numbers back without the zeros.
  EXPECT_EQ(ops::parse_address_entry("010.000.0.1")->text(), "10.0.0.1");
}

// Leaves automatic and the three method switches at their defaults, which the fixed cases need to
// be off.
Ipv4PageState fixed(const char* address, const char* mask, const char* gateway) {
  Ipv4PageState page;
  page.address = address;
  page.mask = mask;
  page.gateway = gateway;
  return page;
}

Ipv4PageState automatic(bool rarp, bool bootp, bool dhcp, const char* address, const char* mask, const char* gateway) {
  Ipv4PageState page = fixed(address, mask, gateway);
  page.automatic = true;
  page.rarp = rarp;
  page.bootp = bootp;
  page.dhcp = dhcp;
  return page;
}

struct CheckCase {
  const char* what;
  Ipv4PageState page;
  int message;
};

TEST(Ipv4PageCheck, GivesTheWarningThePageWouldShow) {
  const CheckCase cases[] = {
      {"fixed valid", fixed("198.18.1.1", "255.254.0.0", "198.18.0.1"), ops::msg::kNone},
      {"first field 0 refused", fixed("0.1.2.3", "255.0.0.0", "0.0.0.0"), ops::msg::kAddressInvalid},
      {"zero mask and gateway accepted", fixed("10.0.0.1", "0.0.0.0", "0.0.0.0"), ops::msg::kNone},
      {"mask with first field 0 refused", fixed("10.0.0.1", "0.255.0.0", "0.0.0.0"), ops::msg::kAddressInvalid},
      {"gateway with first field 0 refused", fixed("10.0.0.1", "255.0.0.0", "0.0.0.1"), ops::msg::kAddressInvalid},
      {"blank field refused", fixed("10.0.0", "255.0.0.0", "0.0.0.0"), ops::msg::kAddressInvalid},
      {"empty fixed address refused", fixed("", "255.0.0.0", "0.0.0.0"), ops::msg::kAddressInvalid},
      {"text an entry cannot hold", fixed("10.0.0.300", "255.0.0.0", "0.0.0.0"), ops::msg::kAddressInvalid},
      {"automatic without a method", automatic(false, false, false, "10.0.0.1", "255.0.0.0", "0.0.0.0"),
       ops::msg::kNoMethodTicked},
      {"no method wins over bad address", automatic(false, false, false, "", "", ""), ops::msg::kNoMethodTicked},
      {"RARP ignores the address", automatic(true, false, false, "", "255.0.0.0", "10.0.0.254"), ops::msg::kNone},
      {"RARP still tests the mask", automatic(true, false, false, "", "255.0.0", "10.0.0.254"),
       ops::msg::kAddressInvalid},
      {"DHCP tests nothing", automatic(false, false, true, "", "x", "0.1.1.1"), ops::msg::kNone},
      {"BOOTP with RARP tests nothing", automatic(true, true, false, "", "", ""), ops::msg::kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ops::ipv4_page_check(c.page), c.message);
  }
}

// Status 2 stands for a printer that answered and 0 for one that did not. The method switches hold
// 1 for on, 2 for off and 0 for not read.
DeviceRecord record_with(std::uint8_t status, std::uint16_t flags, std::int16_t rarp, std::int16_t bootp,
                         std::int16_t dhcp) {
  DeviceRecord r;
  r.address_status = status;
  r.ipv4_method_flags = flags;
  r.ipv4_rarp = rarp;
  r.ipv4_bootp = bootp;
  r.ipv4_dhcp = dhcp;
  set_field_text(r.ipv4_address, "198.18.1.1");
  return r;
}

struct FillCase {
  const char* what;
  DeviceRecord record;
  bool automatic, rarp, bootp, dhcp;
};

// The status picks the source. After an answer the switches decide, and three zeros open the page
// as automatic with nothing ticked. Without an answer the flag bits decide: 3 is 2 + 1, so RARP
// and BOOTP are ticked, and flags of 0 give a fixed page whatever the switches say.
TEST(Ipv4PageFill, OpensOnTheMethodTheRecordHolds) {
  const FillCase cases[] = {
      {"answered, all off: fixed", record_with(2, 0, 2, 2, 2), false, false, false, false},
      {"answered, DHCP on", record_with(2, 4, 2, 2, 1), true, false, false, true},
      {"answered, switches unread: automatic with nothing ticked", record_with(2, 0, 0, 0, 0), true, false, false,
       false},
      {"no SNMP answer, method bits set", record_with(0, 3, 1, 1, 2), true, true, true, false},
      {"no SNMP answer, no bits: fixed even with switches on", record_with(0, 0, 1, 1, 1), false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Ipv4PageState page = ops::ipv4_page_fill(c.record);
    EXPECT_EQ(page.automatic, c.automatic);
    EXPECT_EQ(page.rarp, c.rarp);
    EXPECT_EQ(page.bootp, c.bootp);
    EXPECT_EQ(page.dhcp, c.dhcp);
    EXPECT_EQ(page.address, "198.18.1.1");
  }
}

TEST(Ipv4PageFill, FixedPrinterWithoutAddressOpensRefusable) {
  DeviceRecord r = record_with(2, 0, 2, 2, 2);
  r.ipv4_address.fill('\0');
  EXPECT_EQ(ops::ipv4_page_check(ops::ipv4_page_fill(r)), ops::msg::kAddressInvalid);
}

// The record starts with DHCP on, in both the flag bits and the switch, so the test shows that
// both are cleared. Off is stored as 2, because a 0 would be read as a switch not yet read and the
// page would open as automatic.
TEST(Ipv4PageApply, FixedWritesTextsAndSwitchesOff) {
  DeviceRecord r = record_with(2, 4, 2, 2, 1);
  ops::ipv4_page_apply(fixed("010.0.0.7", "255.0.0.0", "10.0.0.254"), r);
  EXPECT_EQ(field_text(r.ipv4_address), "10.0.0.7");
  EXPECT_EQ(field_text(r.subnet_mask), "255.0.0.0");
  EXPECT_EQ(field_text(r.default_gateway), "10.0.0.254");
  EXPECT_EQ(r.ipv4_method_flags, 0);
  EXPECT_EQ(r.ipv4_rarp, 2);
  EXPECT_EQ(r.ipv4_bootp, 2);
  EXPECT_EQ(r.ipv4_dhcp, 2);
}

struct ApplyCase {
  bool rarp, bootp, dhcp;
  std::uint16_t flags;
  bool mask_written;
};

// The flags are a sum of RARP 2, BOOTP 1 and DHCP 4, so BOOTP with DHCP gives 5. The mask is
// written in the rows where RARP is ticked, even when the other two are ticked as well.
TEST(Ipv4PageApply, AutomaticSetsFlagBitsAndKeepsTheAddress) {
  const ApplyCase cases[] = {
      {true, false, false, 2, true}, {false, true, false, 1, false}, {false, false, true, 4, false},
      {true, true, true, 7, true},   {false, true, true, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    DeviceRecord r = record_with(2, 0, 2, 2, 2);
    // Differs from the mask on the page, so that a mask left alone can be told from one written.
    set_field_text(r.subnet_mask, "255.254.0.0");
    ops::ipv4_page_apply(automatic(c.rarp, c.bootp, c.dhcp, "1.2.3.4", "255.0.0.0", "0.0.0.0"), r);
    EXPECT_EQ(r.ipv4_method_flags, c.flags);
    EXPECT_EQ(r.ipv4_rarp, c.rarp ? 1 : 2);
    EXPECT_EQ(r.ipv4_bootp, c.bootp ? 1 : 2);
    EXPECT_EQ(r.ipv4_dhcp, c.dhcp ? 1 : 2);
    EXPECT_EQ(field_text(r.ipv4_address), "198.18.1.1");
    EXPECT_EQ(field_text(r.subnet_mask), c.mask_written ? "255.0.0.0" : "255.254.0.0");
  }
}

}  // namespace
