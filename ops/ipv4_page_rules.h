#pragma once
// What the IPv4 settings page accepts, and how its choices land in the
// record. The page's address entries are four-field dotted entries; a text is
// read the way such an entry holds it: each field blank or 0..255.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"

namespace ops {

struct AddressEntry {
  std::array<std::uint8_t, 4> fields{};
  int filled = 0;  // fields holding a number
  bool complete() const { return filled == 4; }
  bool all_zero() const { return fields == std::array<std::uint8_t, 4>{}; }
  std::string text() const;  // "a.b.c.d"
};

// nullopt for a text no four-field entry can hold (letters, a field above
// 255 or longer than three digits, more than four fields). Blank fields
// count as not filled: "10.0..1" and "10.0.0" both fill three.
std::optional<AddressEntry> parse_address_entry(std::string_view text);

struct Ipv4PageState {
  bool automatic = false;  // addressing list: fixed (index 0) or automatic (index 1)
  bool rarp = false;
  bool bootp = false;
  bool dhcp = false;
  std::string address;
  std::string mask;
  std::string gateway;
};

// The page as it opens on a record.
Ipv4PageState ipv4_page_fill(const devlib::DeviceRecord& record);

struct Ipv4EntryEnabled {
  bool boxes = false;
  bool address = true;
  bool mask = true;
  bool gateway = true;
};
Ipv4EntryEnabled ipv4_entry_enabled(const Ipv4PageState& page);

// Fails only for automatic addressing with no method ticked.
bool ipv4_method_test(const Ipv4PageState& page);
// Enabled entries only, each by its value rule (ops/value_rules.h): the
// address one host's, the mask contiguous, the gateway one host's or
// 0.0.0.0; all three complete.
bool ipv4_addresses_valid(const Ipv4PageState& page);

// The warning the page would give before it may be left or applied:
// msg::kNoMethodTicked, msg::kAddressInvalid, or 0 when acceptable.
int ipv4_page_check(const Ipv4PageState& page);

// Writes the page into the record (call only after the check passed).
void ipv4_page_apply(const Ipv4PageState& page, devlib::DeviceRecord& record);

}  // namespace ops
