/*
 * Judges the texts of the printer settings form and answers with a message number, msg::kNone
 * meaning accepted. setting_value_rule sends a field to the rule for its kind; check_ipv4_page and
 * check_settings_edit choose the fields to judge and return the first refusal with its field and
 * text. IPv4 fields are judged when the page enables them. IPv6 fields, name and location are
 * judged only when they differ from the stored record, so an old value that breaks a rule does not
 * block an unrelated edit.
 */
#include "ops/value_rules.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "devlib/platform/address_reader.h"
#include "ops/ipv4_page_rules.h"
#include "ops/protocol_pages.h"
#include "ops/utf8_text.h"

namespace ops {
namespace {

constexpr std::uint16_t kCharsetUtf8 = 106;  // MIBenum
constexpr int kLargestPrefix = 128;
constexpr std::size_t kIpv6TextLimit = 64;

// Brings IPv4 text into the form address_use judges; an entry that parses but is not complete
// counts as no address.
std::optional<devlib::ReadAddress> complete_entry(std::string_view text) {
  const auto entry = parse_address_entry(text);
  if (!entry || !entry->complete()) return std::nullopt;
  devlib::ReadAddress address;
  address.family = AF_INET;
  std::copy(entry->fields.begin(), entry->fields.end(), address.bytes.begin());
  return address;
}

// An address that cannot be one host: a printer given it (or a gateway
// there) is lost from the network. The reserved block 240/4 is left alone.
bool names_no_host(const devlib::ReadAddress& address) {
  // There is no default case, so a compiler that warns about unhandled enumerators points here
  // when AddressUse grows.
  switch (devlib::address_use(address)) {
    case devlib::AddressUse::kUnspecified:
    case devlib::AddressUse::kThisNetwork:
    case devlib::AddressUse::kLoopback:
    case devlib::AddressUse::kMulticast:
    case devlib::AddressUse::kBroadcast:
      return true;
    case devlib::AddressUse::kHost:
    case devlib::AddressUse::kReserved:
      break;
  }
  return false;
}

int ipv4_host_rule(std::string_view text, bool none_allowed) {
  const auto address = complete_entry(text);
  if (!address) return msg::kAddressInvalid;
  if (none_allowed && address->ipv4() == std::array<std::uint8_t, 4>{}) return msg::kNone;
  return names_no_host(*address) ? msg::kAddressInvalid : msg::kNone;
}

int mask_rule(std::string_view text) {
  const auto address = complete_entry(text);
  if (!address) return msg::kAddressInvalid;
  const auto b = address->ipv4();
  const std::uint32_t mask = std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
  // Contiguous: the ones, inverted, are a run of low bits (x & (x + 1) == 0).
  const std::uint32_t host_bits = ~mask;
  return (host_bits & (host_bits + 1)) == 0 ? msg::kNone : msg::kAddressInvalid;
}

int ipv6_rule(std::string_view text) {
  // An empty text means that no address is set, which the IPv6 fields allow.
  if (text.empty()) return msg::kNone;
  if (text.size() > kIpv6TextLimit) return msg::kAddressInvalid;
  // A zone means something only to the computer that sends; a printer's
  // setting is kept as text and would carry this computer's interface name.
  const auto address = devlib::read_ipv6_address(text, devlib::ZoneRule::kRefused);
  if (!address) return msg::kAddressInvalid;
  const devlib::AddressUse use = devlib::address_use(*address);
  // Narrower than names_no_host: an unspecified address is accepted here.
  return use == devlib::AddressUse::kLoopback || use == devlib::AddressUse::kMulticast ? msg::kAddressInvalid
                                                                                      : msg::kNone;
}

int prefix_rule(std::string_view text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars alone is not strict enough: it reads "-0" as 0 and stops at the x of "64x" without
  // an error. A number too large for int sets `error` and leaves `value` at -1.
  const bool digits_only = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (text.empty() || !digits_only || error != std::errc() || end != text.data() + text.size() || value < 0 ||
      value > kLargestPrefix) {
    return msg::kPrefixLengthInvalid;
  }
  return msg::kNone;
}

int device_text_rule(std::string_view text, bool utf8) {
  // The limit counts bytes, so a text of multi-byte characters reaches it with fewer characters.
  if (text.size() > kDeviceTextLimit) return msg::kDeviceTextTooLong;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Control characters would end up on every screen that lists the
    // printer (escape sequences included).
    if (c < 0x20 || c == 0x7F) return msg::kDeviceTextInvalid;
    // In another charset each byte stands alone, and bytes from 0x80 up pass because their meaning
    // is not known here.
    if (!utf8) {
      ++i;
      continue;
    }
    // A nonzero length means that the whole sequence lies inside the text, so text[i + 1] may be
    // read after a C2 lead. C2 85 is then refused as a control character, while C2 A0 passes.
    const std::size_t length = utf8_sequence_length(text, i);
    if (length == 0) return msg::kDeviceTextInvalid;
    // U+0080..U+009F, the second set of control characters.
    if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) return msg::kDeviceTextInvalid;
    i += length;
  }
  return msg::kNone;
}

}  // namespace

const char* setting_field_name(SettingField field) {
  switch (field) {
    case SettingField::kIpv4Address: return "IPv4 address";
    case SettingField::kSubnetMask: return "subnet mask";
    case SettingField::kDefaultGateway: return "default gateway";
    case SettingField::kIpv6Address: return "IPv6 address";
    case SettingField::kIpv6Prefix: return "IPv6 prefix length";
    case SettingField::kIpv6Gateway: return "IPv6 gateway";
    case SettingField::kIpv6GatewayPrefix: return "IPv6 gateway prefix length";
    case SettingField::kMachineName: return "device name";
    case SettingField::kLocation: return "location";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

int setting_value_rule(SettingField field, std::string_view text, bool utf8) {
  switch (field) {
    case SettingField::kIpv4Address: return ipv4_host_rule(text, false);
    case SettingField::kSubnetMask: return mask_rule(text);
    case SettingField::kDefaultGateway: return ipv4_host_rule(text, true);
    case SettingField::kIpv6Address:
    case SettingField::kIpv6Gateway: return ipv6_rule(text);
    case SettingField::kIpv6Prefix:
    case SettingField::kIpv6GatewayPrefix: return prefix_rule(text);
    case SettingField::kMachineName:
    case SettingField::kLocation: return device_text_rule(text, utf8);
  }
  return msg::kNone;
}

// Under any other charset number device_text_rule checks only the length and the ASCII control
// characters.
bool device_text_is_utf8(std::uint16_t charset) { return charset == 0 || charset == kCharsetUtf8; }

ValueRefusal check_ipv4_page(const Ipv4PageState& page) {
  // No single field is at fault here, so the address field fills the slot and the text stays
  // empty.
  if (!ipv4_method_test(page)) return {msg::kNoMethodTicked, SettingField::kIpv4Address, {}};
  const Ipv4EntryEnabled enabled = ipv4_entry_enabled(page);
  const struct {
    bool judged;
    SettingField field;
    const std::string& text;
  } entries[] = {
      {enabled.address, SettingField::kIpv4Address, page.address},
      {enabled.mask, SettingField::kSubnetMask, page.mask},
      {enabled.gateway, SettingField::kDefaultGateway, page.gateway},
  };
  for (const auto& entry : entries) {
    // Text left in a field that the page has disabled is not judged and cannot cause a refusal.
    if (!entry.judged) continue;
    if (const int message = setting_value_rule(entry.field, entry.text); message != msg::kNone) {
      return {message, entry.field, entry.text};
    }
  }
  return {};
}

ValueRefusal check_settings_edit(const devlib::DeviceRecord& stored, const ProtocolForm& form) {
  ValueRefusal refusal;
  // Does nothing once a refusal is set, so the order of the calls below decides which of several
  // bad fields is reported.
  const auto judge = [&refusal](SettingField field, std::string_view text, bool utf8 = true) {
    if (refusal) return;
    if (const int message = setting_value_rule(field, text, utf8); message != msg::kNone) {
      refusal = {message, field, std::string(text)};
    }
  };
  // Judged without a look at `stored`: an enabled IPv4 field has to be good even when it was not
  // changed.
  if (const ValueRefusal ipv4 = check_ipv4_page(form.ipv4)) return ipv4;
  if (form.ipv6) {
    const Ipv6PageState& v6 = *form.ipv6;
    if (v6.manual_address != devlib::field_text(stored.ipv6_manual_address)) {
      judge(SettingField::kIpv6Address, v6.manual_address);
    }
    if (v6.gateway != devlib::field_text(stored.ipv6_gateway)) judge(SettingField::kIpv6Gateway, v6.gateway);
    // Prefix lengths are compared as text, so another spelling of the stored length counts as a
    // change and is judged.
    if (v6.manual_prefix != prefix_length_text(stored.ipv6_manual_prefix_length)) {
      judge(SettingField::kIpv6Prefix, v6.manual_prefix);
    }
    if (v6.gateway_prefix != prefix_length_text(stored.ipv6_gateway_prefix_length)) {
      judge(SettingField::kIpv6GatewayPrefix, v6.gateway_prefix);
    }
  }
  if (form.machine_name != devlib::field_text(stored.machine_name)) {
    // Name and location each carry their own charset, so the same text may pass in one and be
    // refused in the other.
    judge(SettingField::kMachineName, form.machine_name, device_text_is_utf8(stored.machine_name_charset));
  }
  if (form.location != devlib::field_text(stored.location)) {
    judge(SettingField::kLocation, form.location, device_text_is_utf8(stored.location_charset));
  }
  return refusal;
}

}  // namespace ops
