#include "devlib/slp/slp_attribute_reply.h"

#include <netinet/in.h>

#include <array>
#include <cstring>

#include "devlib/core/byte_reader.h"
#include "devlib/platform/address_text.h"

namespace devlib {
namespace {

constexpr std::string_view kAttributeStart = "(x-vrd-";
constexpr std::string_view kAttributeSeparator = ",(x-vrd-";

// One attribute "(name=value)"; the value ends at its closing parenthesis or,
// when that is missing, at the end of the attribute.
void add_attribute(std::string_view attribute, SlpAttributeMap& map) {
  const std::string_view inner = attribute.substr(1);  // after "("
  const std::size_t eq = inner.find('=');
  if (eq == std::string_view::npos) return;
  const std::string_view name = inner.substr(0, eq);
  std::string_view value = inner.substr(eq + 1);
  if (const std::size_t close = value.find(')'); close != std::string_view::npos) value = value.substr(0, close);
  map.emplace(name, value);  // emplace keeps a value already there
}

std::uint8_t hex_digit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  return 255;
}

// The attribute list as text: what follows the fixed start, up to the first
// zero byte (the buffer behind the datagram is zero-filled, so this is where
// the text ends) and never past the received length.
std::string_view attribute_text(std::span<const std::uint8_t> datagram) {
  ByteReader reader(datagram);
  if (!reader.skip(kSlpReplySkip)) return {};
  const std::string_view rest = reader.rest_as_text();
  return rest.substr(0, rest.find('\0'));
}

}  // namespace

SlpAttributeMap slp_cut_attributes(std::string_view list_text) {
  SlpAttributeMap map;
  std::size_t start = list_text.find(kAttributeStart);
  while (start != std::string_view::npos) {
    const std::size_t next = list_text.find(kAttributeSeparator, start + kAttributeStart.size());
    const std::size_t end = next == std::string_view::npos ? list_text.size() : next;
    add_attribute(list_text.substr(start, end - start), map);
    start = next == std::string_view::npos ? std::string_view::npos : next + 1;  // past the comma
  }
  return map;
}

MacAddress slp_mac_from_hex(std::string_view text) {
  MacAddress mac{};
  for (std::size_t i = 0; i < mac.size(); ++i) {
    const std::size_t hi_at = 2 * i;
    const std::size_t lo_at = hi_at + 1;
    const unsigned hi = hex_digit(hi_at < text.size() ? text[hi_at] : '\0');
    const unsigned lo = hex_digit(lo_at < text.size() ? text[lo_at] : '\0');
    mac[i] = static_cast<std::uint8_t>((hi * 16 + lo) & 0xFFu);
  }
  return mac;
}

ResultCode slp_read_attribute_reply(std::span<const std::uint8_t> datagram, std::uint32_t from_ipv4,
                                    DeviceRecord& record) {
  record = DeviceRecord{};
  const SlpAttributeMap attributes = slp_cut_attributes(attribute_text(datagram));

  const auto product = attributes.find(kSlpAttrProductName);
  const auto machine = attributes.find(kSlpAttrMachineName);
  const auto location = attributes.find(kSlpAttrLocation);
  const auto phys = attributes.find(kSlpAttrPhysAddress);
  if (product == attributes.end() || machine == attributes.end() || location == attributes.end() ||
      phys == attributes.end()) {
    return rc::kVariableMissing;
  }
  if (product->second.empty() || phys->second.empty()) return rc::kVariableMissing;

  set_field_text(record.product_name, product->second);  // at most 127 bytes
  set_field_text(record.machine_name, machine->second);  // at most 31 bytes
  set_field_text(record.location, location->second);     // at most 31 bytes
  record.mac_address = slp_mac_from_hex(phys->second);

  std::array<std::uint8_t, 4> from{};
  std::memcpy(from.data(), &from_ipv4, from.size());  // network order is byte order
  addr_bytes_to_text(AF_INET, from.data(), record.ipv4_address.data(), record.ipv4_address.size());
  return rc::kSuccess;
}

}  // namespace devlib
