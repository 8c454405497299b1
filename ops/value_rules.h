#pragma once
// The values a printer may be given, one rule per kind of field, the same for
// the window's pages and the command line. A value no printer can work with
// (a mask with a hole in it, a multicast gateway, a loopback address) would
// cut the printer off the network until someone walks to its panel, so these
// rules are stricter than "the text fits the field".

#include <cstdint>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"
#include "ops/messages.h"

namespace ops {

struct ProtocolForm;

enum class SettingField {
  kIpv4Address,
  kSubnetMask,
  kDefaultGateway,
  kIpv6Address,
  kIpv6Prefix,
  kIpv6Gateway,
  kIpv6GatewayPrefix,
  kMachineName,
  kLocation,
};

// The English name of a field for messages ("subnet mask").
const char* setting_field_name(SettingField field);

// The message that refuses `text` for `field`, or msg::kNone. IPv4 fields
// are read as the page's four-field entry reads them; the IPv4 address must
// then be one host's (not 0.0.0.0/8, loopback, multicast or broadcast), the
// gateway one host's or 0.0.0.0 (none), the mask contiguous. IPv6 fields are
// empty or a numeric address without a zone that is not loopback or
// multicast; prefixes are whole numbers 0..128. A name or location is at
// most 32 bytes without control characters, and valid UTF-8 when `utf8`
// (the printer's character set is UTF-8 or not known).
int setting_value_rule(SettingField field, std::string_view text, bool utf8 = true);

// Whether the printer's texts are UTF-8 for the rule above: its character
// set (a MIBenum) is UTF-8 or not known.
bool device_text_is_utf8(std::uint16_t charset);

struct ValueRefusal {
  int message = msg::kNone;
  SettingField field = SettingField::kIpv4Address;
  std::string value;
  explicit operator bool() const { return message != msg::kNone; }
};

struct Ipv4PageState;

// The IPv4 page as it stands, as its OK button and the guard on leaving it
// judge it: the method test (52), then each enabled entry by its rule. The
// first refusal, naming its field and value, or an empty refusal.
ValueRefusal check_ipv4_page(const Ipv4PageState& page);

// The whole edit of one printer, as the settings dialog's OK or a command
// line `set` makes it: the page's method test (52), then each field the form
// would write by its rule. The IPv4 entries the page tests are judged as
// they stand (the page's OK button follows the same rules); an IPv6 address,
// prefix, name or location the user did not change is not judged: the
// printer holds it already. The first refusal, naming its field and value,
// or an empty refusal.
ValueRefusal check_settings_edit(const devlib::DeviceRecord& stored, const ProtocolForm& form);

}  // namespace ops
