/*
 * Carries a device record's IPv4 settings into the page's state and back, and judges the state in
 * between. ipv4_entry_enabled decides which entries count, and the check relies on it, so a
 * disabled entry never blocks the page. Applying does not repeat the check, so it must follow one
 * that returned msg::kNone. No state is kept between calls.
 */
#include "ops/ipv4_page_rules.h"

#include <cstdio>

#include "ops/messages.h"
#include "ops/value_rules.h"

namespace ops {
namespace {

// The length test comes first, so value stays at or below 999 and cannot overflow. Leading zeros
// are read as decimal: "042" gives 42, while "256" is refused. An empty part would give 0, so the
// caller has to handle blank fields itself.
std::optional<int> parse_field(std::string_view part) {
  if (part.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 255) return std::nullopt;
  return value;
}

// Stores the normalised text, without leading zeros, or an empty text when the entry is refused or
// has a blank field.
void store_entry(devlib::Ipv4Text& field, std::string_view text) {
  const auto entry = parse_address_entry(text);
  devlib::set_field_text(field, entry && entry->complete() ? entry->text() : std::string());
}

}  // namespace

std::string AddressEntry::text() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", static_cast<unsigned>(fields[0]), static_cast<unsigned>(fields[1]),
                static_cast<unsigned>(fields[2]), static_cast<unsigned>(fields[3]));
  return buf;
}

std::optional<AddressEntry> parse_address_entry(std::string_view text) {
  AddressEntry entry;
  if (text.empty()) return entry;
  std::size_t index = 0;
  for (;;) {
    if (index == 4) return std::nullopt;
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    if (!part.empty()) {
      const auto value = parse_field(part);
      if (!value) return std::nullopt;
      // A blank field stays 0, and only filled tells it from a typed 0: "7..9" gives 7, 0, 9, 0
      // with filled at 2.
      entry.fields[index] = static_cast<std::uint8_t>(*value);
      ++entry.filled;
    }
    ++index;
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return entry;
}

Ipv4PageState ipv4_page_fill(const devlib::DeviceRecord& record) {
  Ipv4PageState page;
  const bool rarp = record.ipv4_rarp == devlib::kSwitchOn;
  const bool bootp = record.ipv4_bootp == devlib::kSwitchOn;
  const bool dhcp = record.ipv4_dhcp == devlib::kSwitchOn;
  // Without an answer the stored method flags decide. Otherwise the switches do, and one that is
  // neither on nor off makes the page automatic, possibly with no box ticked.
  if (record.address_status == devlib::kReachNoAnswer) {
    page.automatic = record.ipv4_method_flags != 0;
  } else {
    const bool all_off = record.ipv4_rarp == devlib::kSwitchOff && record.ipv4_bootp == devlib::kSwitchOff &&
                         record.ipv4_dhcp == devlib::kSwitchOff;
    page.automatic = !all_off;
  }
  // At the fixed index the boxes are disabled and unticked.
  if (page.automatic) {
    page.rarp = rarp;
    page.bootp = bootp;
    page.dhcp = dhcp;
  }
  page.address = std::string(devlib::field_text(record.ipv4_address));
  page.mask = std::string(devlib::field_text(record.subnet_mask));
  page.gateway = std::string(devlib::field_text(record.default_gateway));
  return page;
}

Ipv4EntryEnabled ipv4_entry_enabled(const Ipv4PageState& page) {
  Ipv4EntryEnabled enabled;
  enabled.boxes = page.automatic;
  if (!page.automatic) return enabled;
  // BOOTP or DHCP outranks RARP: either one disables all three entries, while RARP alone leaves
  // mask and gateway open.
  if (page.bootp || page.dhcp) {
    enabled.address = enabled.mask = enabled.gateway = false;
  } else if (page.rarp) {
    enabled.address = false;
  }
  return enabled;
}

bool ipv4_method_test(const Ipv4PageState& page) {
  return !page.automatic || page.rarp || page.bootp || page.dhcp;
}

bool ipv4_addresses_valid(const Ipv4PageState& page) {
  const Ipv4EntryEnabled enabled = ipv4_entry_enabled(page);
  const auto valid = [](SettingField field, const std::string& text) {
    return setting_value_rule(field, text) == msg::kNone;
  };
  if (enabled.address && !valid(SettingField::kIpv4Address, page.address)) return false;
  if (enabled.mask && !valid(SettingField::kSubnetMask, page.mask)) return false;
  if (enabled.gateway && !valid(SettingField::kDefaultGateway, page.gateway)) return false;
  return true;
}

int ipv4_page_check(const Ipv4PageState& page) {
  if (!ipv4_method_test(page)) return msg::kNoMethodTicked;
  if (!ipv4_addresses_valid(page)) return msg::kAddressInvalid;
  return msg::kNone;
}

void ipv4_page_apply(const Ipv4PageState& page, devlib::DeviceRecord& record) {
  if (!page.automatic) {
    store_entry(record.ipv4_address, page.address);
    store_entry(record.subnet_mask, page.mask);
    store_entry(record.default_gateway, page.gateway);
    record.ipv4_rarp = record.ipv4_bootp = record.ipv4_dhcp = devlib::kSwitchOff;
    record.ipv4_method_flags = 0;
    return;
  }
  // Built up from zero, so an unticked method loses its bit: RARP with DHCP gives 0x2 | 0x4 = 0x6.
  // The address entry is not stored on this path, and the record keeps the one it had.
  std::uint16_t flags = 0;
  if (page.rarp) {
    record.ipv4_rarp = devlib::kSwitchOn;
    flags |= 0x2;
    store_entry(record.subnet_mask, page.mask);
    store_entry(record.default_gateway, page.gateway);
  } else {
    record.ipv4_rarp = devlib::kSwitchOff;
  }
  record.ipv4_bootp = page.bootp ? devlib::kSwitchOn : devlib::kSwitchOff;
  if (page.bootp) flags |= 0x1;
  record.ipv4_dhcp = page.dhcp ? devlib::kSwitchOn : devlib::kSwitchOff;
  if (page.dhcp) flags |= 0x4;
  record.ipv4_method_flags = flags;
}

}  // namespace ops
