/*
 * Turns one requested variable of a GET reply into fields of an SnmpValueBlock. snmp_decode_var
 * looks the code up in the catalogue, snmp_reply_pattern supplies the bytes to search for,
 * snmp_find_oid locates them, and the tag, length and value are read straight after the match. The
 * catalogue's reply kind then picks a store helper, and the code picks the field inside it.
 * Nothing is kept between calls, and a value cut off by the end of the datagram is reported before
 * the block is touched.
 */
#include "devlib/snmp/snmp_decode.h"

#include <sys/socket.h>

#include <algorithm>

#include "devlib/core/byte_reader.h"
#include "devlib/platform/address_text.h"
#include "devlib/snmp/snmp_ber.h"
#include "devlib/snmp/snmp_catalogue.h"

namespace devlib {
namespace {

constexpr std::string_view kEnterprisePrefix = "1.3.6.1.4.1.";
// The first two arcs, 1.3, share one byte (1 * 40 + 3 = 43 = 2B), so the six arcs of the prefix
// above take five bytes. The two constants must change together.
constexpr std::size_t kEnterprisePrefixBytes = 5;  // 2B 06 01 04 01

// Value lengths are one byte in the printers' replies; the long forms 81 n
// and 82 hi lo are read as what they say so that a reply from another
// encoder is not misread as a huge short length.
bool fetch_value_length(ByteReader& reader, std::size_t& length) {
  std::uint8_t first = 0;
  if (!reader.fetch_u8(first)) return false;
  if (first < 0x80) {
    length = first;
    return true;
  }
  if (first == 0x81) {
    std::uint8_t b = 0;
    if (!reader.fetch_u8(b)) return false;
    length = b;
    return true;
  }
  // The two length bytes are big-endian: 82 01 2C is 1 * 256 + 44 = 300 bytes.
  if (first == 0x82) {
    std::uint16_t w = 0;
    if (!reader.fetch_be16(w)) return false;
    length = w;
    return true;
  }
  // A first byte of 0x80, or of 0x83 and above, is refused with length left unset; snmp_decode_var
  // then reports the variable as missing.
  return false;
}

// The printers send one-byte INTEGERs; a standard encoder sends 128..255 as
// 00 nn (sign byte first), which is read as nn rather than as 0.
std::uint8_t integer_byte(std::span<const std::uint8_t> value) {
  if (value.size() == 2 && value[0] == 0x00 && value[1] >= 0x80) return value[1];
  return value[0];
}

// Clears the whole field first so that no tail of a longer earlier value survives a shorter one. A
// value of N bytes or more is cut to N and leaves no terminating zero, so readers of the field
// must bound themselves by its size.
template <std::size_t N, typename T>
void copy_raw(std::array<T, N>& field, std::span<const std::uint8_t> value) {
  field.fill(T{});
  const std::size_t n = std::min(value.size(), N);
  for (std::size_t i = 0; i < n; ++i) field[i] = static_cast<T>(value[i]);
}

template <std::size_t N>
void store_address(std::array<char, N>& field, int family, std::span<const std::uint8_t> value) {
  const std::size_t want = family == AF_INET ? 4 : 16;
  if (value.size() != want) return;
  // A printer reports an IPv6 address it does not have as all zeros; the
  // record holds that as empty text, as the port-33717 reader does, so that
  // a listed record and a fresh read of the same printer compare equal.
  if (family == AF_INET6 && std::all_of(value.begin(), value.end(), [](std::uint8_t b) { return b == 0; })) {
    field.fill('\0');
    return;
  }
  (void)addr_bytes_to_text(family, value.data(), field.data(), field.size());
}

// A code without a case here is dropped silently while snmp_decode_var returns success. A new
// integer code therefore needs a case here as well as its catalogue entry, and the same goes for
// the other store helpers.
void store_integer(SnmpVarCode code, std::uint8_t v, SnmpValueBlock& b) {
  switch (code) {
    case SnmpVarCode::kIpv6StatelessEnabled: b.ipv6_stateless_enabled = v; break;
    case SnmpVarCode::kDhcpv6Enabled: b.dhcpv6_enabled = v; break;
    case SnmpVarCode::kIpv6ManualEnabled: b.ipv6_manual_enabled = v; break;
    case SnmpVarCode::kIpv6ManualPrefixLength: b.ipv6_manual_prefix_length = v; break;
    case SnmpVarCode::kIpv6Enabled: b.ipv6_enabled = v; break;
    // This code and the next write the same field, this one with the byte as received and the next
    // translated to a state. When both are decoded into one block, the later call wins.
    case SnmpVarCode::kAppletalkRaw: b.appletalk = v; break;
    // Every byte other than kSwitchOn counts as off.
    case SnmpVarCode::kAppletalk: b.appletalk = v == kSwitchOn ? kAppletalkStateOn : kAppletalkStateOff; break;
    case SnmpVarCode::kNetwareFrameCode: b.netware_frame_code = v; break;
    case SnmpVarCode::kNetwareEnabled: b.netware_enabled = v; break;
    case SnmpVarCode::kExtValue: b.ext_value = v; break;
    case SnmpVarCode::kIpv6GatewayPrefixLength: b.ipv6_gateway_prefix_length = v; break;
    case SnmpVarCode::kIpv4Dhcp: b.ipv4_dhcp = v; break;
    case SnmpVarCode::kIpv4Bootp: b.ipv4_bootp = v; break;
    case SnmpVarCode::kIpv4Rarp: b.ipv4_rarp = v; break;
    default: break;
  }
}

void store_text(SnmpVarCode code, std::span<const std::uint8_t> value, SnmpValueBlock& b) {
  switch (code) {
    case SnmpVarCode::kProductName: copy_raw(b.product_name, value); break;
    case SnmpVarCode::kMachineName: copy_raw(b.machine_name, value); break;
    case SnmpVarCode::kLocation: copy_raw(b.location, value); break;
    case SnmpVarCode::kPassword: copy_raw(b.password, value); break;
    default: break;
  }
}

void store_address16(SnmpVarCode code, std::span<const std::uint8_t> value, SnmpValueBlock& b) {
  switch (code) {
    case SnmpVarCode::kStatelessAddress: store_address(b.stateless_address, AF_INET6, value); break;
    case SnmpVarCode::kDhcpv6Address: store_address(b.dhcpv6_address, AF_INET6, value); break;
    case SnmpVarCode::kIpv6ManualAddress: store_address(b.ipv6_manual_address, AF_INET6, value); break;
    case SnmpVarCode::kIpv6LinkLocalAddress: store_address(b.ipv6_link_local_address, AF_INET6, value); break;
    case SnmpVarCode::kIpv6Gateway: store_address(b.ipv6_gateway, AF_INET6, value); break;
    default: break;
  }
}

void store_ip_address(SnmpVarCode code, std::span<const std::uint8_t> value, SnmpValueBlock& b) {
  switch (code) {
    case SnmpVarCode::kDefaultGateway: store_address(b.default_gateway, AF_INET, value); break;
    case SnmpVarCode::kSubnetMask: store_address(b.subnet_mask, AF_INET, value); break;
    case SnmpVarCode::kIpv4Address: store_address(b.ipv4_address, AF_INET, value); break;
    default: break;
  }
}

}  // namespace

std::optional<std::size_t> snmp_find_oid(std::span<const std::uint8_t> datagram,
                                         std::span<const std::uint8_t> pattern) {
  // std::search matches an empty pattern at the very start, which would pass for a variable found
  // at position 0.
  if (pattern.empty()) return std::nullopt;
  const auto it = std::search(datagram.begin(), datagram.end(), pattern.begin(), pattern.end());
  if (it == datagram.end()) return std::nullopt;
  return static_cast<std::size_t>(it - datagram.begin());
}

std::vector<std::uint8_t> snmp_reply_pattern(SnmpVarCode code) {
  const SnmpVarSpec* spec = snmp_var_spec(code);
  if (spec == nullptr || spec->reply_kind == SnmpReplyKind::kNone) return {};
  std::vector<std::uint8_t> pattern = snmp_encode_oid(spec->reply_oid);
  // The kind check looks for an OID that is itself a value in the reply, so it keeps the full
  // encoding. For the other kinds an OID under the enterprise prefix loses its first five bytes,
  // and the match starts at the enterprise number.
  if (spec->reply_kind != SnmpReplyKind::kKindCheck && spec->reply_oid.starts_with(kEnterprisePrefix)) {
    pattern.erase(pattern.begin(), pattern.begin() + kEnterprisePrefixBytes);
  }
  return pattern;
}

ResultCode snmp_decode_var(SnmpVarCode code, std::span<const std::uint8_t> datagram, SnmpValueBlock& block) {
  const SnmpVarSpec* spec = snmp_var_spec(code);
  if (spec == nullptr || spec->reply_kind == SnmpReplyKind::kNone) return rc::kSuccess;

  const std::vector<std::uint8_t> pattern = snmp_reply_pattern(code);
  const auto at = snmp_find_oid(datagram, pattern);
  // This has to come before the general test for a missing pattern, because absence has its own
  // result code here and there is no value to read after the match.
  if (spec->reply_kind == SnmpReplyKind::kKindCheck) {
    if (!at) return rc::kNotProductFamily;
    block.kind_check = kKindCheckSupported;
    return rc::kSuccess;
  }
  if (!at) {
    if (code == SnmpVarCode::kIpv6Enabled) {
      block.ipv6_enabled = kIpv6NotPresent;
      return rc::kSuccess;
    }
    return rc::kVariableMissing;
  }

  ByteReader reader(datagram);
  // The search matched the whole pattern inside the datagram, so this position is at most its end.
  // A 12-byte pattern found at 40 puts the tag at 52, the length at 53 and, with a one-byte
  // length, the value at 54.
  reader.seek(*at + pattern.size());
  // This kind has one more byte between the pattern and the tag; it is stepped over without being
  // looked at.
  if (spec->reply_kind == SnmpReplyKind::kInterfaceInfo && !reader.skip(1)) return rc::kVariableMissing;
  std::uint8_t type = 0;
  std::size_t length = 0;
  // The tag is read only to get past it. How the value is interpreted depends on the catalogue's
  // reply kind, not on the tag.
  if (!reader.fetch_u8(type) || !fetch_value_length(reader, length)) return rc::kVariableMissing;
  const auto value = reader.fetch_view(length);
  if (!value) return rc::kVariableMissing;

  switch (spec->reply_kind) {
    case SnmpReplyKind::kInteger:
      // An empty value keeps the field's earlier content and still counts as success; the test
      // also meets the precondition of integer_byte.
      if (!value->empty()) store_integer(code, integer_byte(*value), block);
      break;
    case SnmpReplyKind::kText:
      if (!value->empty()) store_text(code, *value, block);
      break;
    case SnmpReplyKind::kInterfaceInfo:
      if (!value->empty()) copy_raw(block.interface_info, *value);
      break;
    case SnmpReplyKind::kAddress16:
      store_address16(code, *value, block);
      break;
    case SnmpReplyKind::kIpAddress:
      store_ip_address(code, *value, block);
      break;
    case SnmpReplyKind::kMac:
      // A value of any other size is ignored, so the field never holds part of an address.
      if (value->size() == block.mac_address.size()) std::copy(value->begin(), value->end(), block.mac_address.begin());
      break;
    // Both kinds have returned further up; they are listed so that the switch names them
    // explicitly.
    case SnmpReplyKind::kNone:
    case SnmpReplyKind::kKindCheck:
      break;
  }
  return rc::kSuccess;
}

}  // namespace devlib
