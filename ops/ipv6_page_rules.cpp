/*
 * Moves a record's IPv6 settings to the page as texts and ticks, and writes them back. Address
 * texts must pass a numeric IPv6 test before they are stored, whereas prefix texts are never
 * refused, only cut down to a 16-bit number. Applying does its own address test, so no separate
 * check has to run first.
 */
#include "ops/ipv6_page_rules.h"

#include "devlib/platform/address_reader.h"
#include "ops/messages.h"

namespace ops {
namespace {

constexpr std::size_t kAddressTextLimit = 64;
constexpr std::size_t kPrefixTextLimit = 6;

// Stores the text only when it differs, so an unchanged field keeps its bytes.
bool store_if_changed(devlib::Ipv6Text& field, std::string_view text) {
  // Tested before the field is touched, so a refused text never reaches the record. An empty text
  // passes and clears the field.
  if (!ipv6_address_text_acceptable(text)) return false;
  if (devlib::field_text(field) != text) devlib::set_field_text(field, text);
  return true;
}

}  // namespace

bool ipv6_address_text_acceptable(std::string_view text) {
  if (text.empty()) return true;
  if (text.size() > kAddressTextLimit) return false;
  return devlib::read_ipv6_address(text, devlib::ZoneRule::kRefused).has_value();
}

std::int16_t prefix_length_from_text(std::string_view text) {
  // Six characters keep value at or below 999999, so the sum below cannot overflow a long.
  text = text.substr(0, kPrefixTextLimit);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  // Only the low 16 bits survive: "70000" gives 70000 - 65536 = 4464, and "-1" gives -1, which
  // prefix_length_text shows as 65535.
  if (negative) value = -value;
  // Kept as 16 bits, as the field holds it.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(value) & 0xFFFFu));
}

std::string prefix_length_text(std::int16_t value) {
  return std::to_string(static_cast<std::uint16_t>(value));
}

Ipv6PageState ipv6_page_fill(const devlib::DeviceRecord& record) {
  Ipv6PageState page;
  // Only kSwitchOn shows as ticked; a switch with any other value is written as kSwitchOff if the
  // page is applied with the box still unticked.
  page.enabled = record.ipv6_enabled == devlib::kSwitchOn;
  page.stateless = record.ipv6_stateless_enabled == devlib::kSwitchOn;
  page.manual = record.ipv6_manual_enabled == devlib::kSwitchOn;
  page.dhcpv6 = record.dhcpv6_enabled == devlib::kSwitchOn;
  page.manual_address = std::string(devlib::field_text(record.ipv6_manual_address));
  page.manual_prefix = prefix_length_text(record.ipv6_manual_prefix_length);
  page.gateway = std::string(devlib::field_text(record.ipv6_gateway));
  page.gateway_prefix = prefix_length_text(record.ipv6_gateway_prefix_length);
  return page;
}

int ipv6_page_apply(const Ipv6PageState& page, devlib::DeviceRecord& record) {
  // Both addresses are settled before any switch or prefix is written, so a refusal leaves those
  // as they were.
  if (!store_if_changed(record.ipv6_manual_address, page.manual_address)) return msg::kAddressInvalid;
  if (!store_if_changed(record.ipv6_gateway, page.gateway)) return msg::kAddressInvalid;
  record.ipv6_enabled = page.enabled ? devlib::kSwitchOn : devlib::kSwitchOff;
  record.ipv6_stateless_enabled = page.stateless ? devlib::kSwitchOn : devlib::kSwitchOff;
  record.ipv6_manual_enabled = page.manual ? devlib::kSwitchOn : devlib::kSwitchOff;
  record.ipv6_manual_prefix_length = prefix_length_from_text(page.manual_prefix);
  record.ipv6_gateway_prefix_length = prefix_length_from_text(page.gateway_prefix);
  record.dhcpv6_enabled = page.dhcpv6 ? devlib::kSwitchOn : devlib::kSwitchOff;
  return msg::kNone;
}

}  // namespace ops
