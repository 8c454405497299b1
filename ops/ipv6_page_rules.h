#pragma once
// What the IPv6 page accepts (numeric IPv6 texts, prefix lengths read as the
// decimal number the text starts with) and how its choices land in the record.

#include <cstdint>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"

namespace ops {

// Empty, or a numeric IPv6 address text (a host name is refused) of at most
// 64 characters, without a zone: a printer's setting cannot name an
// interface of this computer.
bool ipv6_address_text_acceptable(std::string_view text);

// The decimal value at the start of the text (at most its first 6 characters,
// leading blanks and one sign allowed), 0 when it does not start with a
// number, kept as 16 bits. No range test.
std::int16_t prefix_length_from_text(std::string_view text);
// The record's prefix as the page shows it: the field read as unsigned 16-bit.
std::string prefix_length_text(std::int16_t value);

struct Ipv6PageState {
  bool enabled = false;
  bool stateless = false;
  bool manual = false;
  bool dhcpv6 = false;
  std::string manual_address;
  std::string manual_prefix;
  std::string gateway;
  std::string gateway_prefix;
};

Ipv6PageState ipv6_page_fill(const devlib::DeviceRecord& record);

// Writes the page into the record: msg::kAddressInvalid when the manual
// address or the gateway is not acceptable (the manual address may already be
// stored when only the gateway failed), 0 when applied.
int ipv6_page_apply(const Ipv6PageState& page, devlib::DeviceRecord& record);

}  // namespace ops
