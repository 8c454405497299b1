/*
 * Turns the raw bytes of a reply into record fields and a numeric status. Each read goes through a
 * ByteReader over the bytes that arrived, and a value that is not wholly there leaves its field as
 * it was, so the caller's zeroed record supplies the defaults. The common part is read first, and
 * the version 1.1 part follows only on request. Nothing here checks that the datagram is a reply
 * at all; the listener does that with p33717_reply_fits before it reads one.
 */
#include "devlib/p33717/p33717_reply.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "devlib/core/byte_reader.h"
#include "devlib/platform/address_text.h"

namespace devlib {
namespace {

namespace off = p33717_offset;

std::int16_t on_off(std::uint8_t flags, std::uint8_t bit) {
  return (flags & bit) != 0 ? kSwitchOn : kSwitchOff;
}

void read_ipv4(const ByteReader& reader, std::size_t offset, Ipv4Text& field) {
  const auto bytes = reader.view_at(offset, 4);
  if (!bytes) return;
  std::array<char, kIpv4TextSize> text{};
  std::snprintf(text.data(), text.size(), "%d.%d.%d.%d", (*bytes)[0], (*bytes)[1], (*bytes)[2], (*bytes)[3]);
  set_field_text(field, text.data());
}

// An all-zero address means "none" and leaves the field empty.
void read_ipv6(const ByteReader& reader, std::size_t offset, Ipv6Text& field) {
  const auto bytes = reader.view_at(offset, kP33717Ipv6Size);
  if (!bytes) return;
  if (std::all_of(bytes->begin(), bytes->end(), [](std::uint8_t b) { return b == 0; })) return;
  addr_bytes_to_text(AF_INET6, bytes->data(), field.data(), field.size());
}

// Copies the whole window, NULs and all; the 32-byte name fields may be full
// without a terminator, and the 128-byte product name keeps one behind 64.
template <std::size_t N>
void read_text(const ByteReader& reader, std::size_t offset, std::size_t count, std::array<char, N>& field) {
  static_assert(N >= kP33717TextSize);
  const auto bytes = reader.view_at(offset, count);
  if (!bytes) return;
  std::transform(bytes->begin(), bytes->end(), field.begin(), [](std::uint8_t b) { return static_cast<char>(b); });
}

// Each field is tested by itself, so a cut-off reply still yields what it carries: 40 bytes hold
// the address at 34..37, but neither the whole gateway at 38..41 nor the mask at 42..45.
void read_common(const ByteReader& reader, DeviceRecord& record) {
  if (auto v = reader.be16_at(off::kAuxWord)) record.aux_word = *v;
  if (auto v = reader.u8_at(off::kNetwareFrameType)) record.netware_frame_type = *v;
  if (auto v = reader.u8_at(off::kAuxByte)) record.aux_byte = *v;
  if (auto v = reader.u8_at(off::kIpv4Method)) {
    // The raw byte is kept beside the switches taken from it: 0x05 sets BOOTP and DHCP on and RARP
    // off.
    record.ipv4_method_flags = *v;
    record.ipv4_bootp = on_off(*v, kP33717MethodBootp);
    record.ipv4_rarp = on_off(*v, kP33717MethodRarp);
    record.ipv4_dhcp = on_off(*v, kP33717MethodDhcp);
  }
  read_ipv4(reader, off::kIpv4Address, record.ipv4_address);
  read_ipv4(reader, off::kDefaultGateway, record.default_gateway);
  read_ipv4(reader, off::kSubnetMask, record.subnet_mask);
  if (auto v = reader.u8_at(off::kAppletalkState)) record.appletalk_state = *v;
  // The same six bytes tell printers apart elsewhere: requests carry their target here, and the
  // transport compares them with the expected printer.
  if (auto mac = reader.view_at(off::kMacAddress, kP33717MacSize)) {
    std::copy(mac->begin(), mac->end(), record.mac_address.begin());
  }
}

void read_v11_part(const ByteReader& reader, DeviceRecord& record) {
  if (auto flags = reader.u8_at(off::kIpv6Flags)) {
    // The four switches share one byte: 0x13 means IPv6, manual and stateless on, DHCPv6 off.
    // on_off returns 16 bits, hence the narrowing.
    record.ipv6_enabled = static_cast<std::uint8_t>(on_off(*flags, kP33717Ipv6On));
    record.ipv6_manual_enabled = static_cast<std::uint8_t>(on_off(*flags, kP33717Ipv6ManualOn));
    record.dhcpv6_enabled = static_cast<std::uint8_t>(on_off(*flags, kP33717Dhcpv6On));
    record.ipv6_stateless_enabled = static_cast<std::uint8_t>(on_off(*flags, kP33717StatelessOn));
  }
  if (auto v = reader.u8_at(off::kIpv6ManualPrefix)) record.ipv6_manual_prefix_length = *v;
  read_ipv6(reader, off::kIpv6ManualAddress, record.ipv6_manual_address);
  read_ipv6(reader, off::kDhcpv6Address, record.dhcpv6_address);
  // Slot i starts at 102 + 18 * i, so slot 2 covers bytes 138..153 and the two bytes behind it are
  // skipped. An all-zero slot leaves its own entry empty; later addresses do not move up.
  for (std::size_t i = 0; i < kStatelessAddressCount; ++i) {
    read_ipv6(reader, off::kIpv6Stateless + i * off::kIpv6SlotStride, record.ipv6_stateless_addresses[i]);
  }
  read_ipv6(reader, off::kIpv6LinkLocal, record.ipv6_link_local_address);
  if (auto v = reader.u8_at(off::kIpv6GatewayPrefix)) record.ipv6_gateway_prefix_length = *v;
  read_ipv6(reader, off::kIpv6Gateway, record.ipv6_gateway);
  read_text(reader, off::kProductName, kP33717ProductNameSize, record.product_name);
  read_text(reader, off::kMachineName, kP33717TextSize, record.machine_name);
  // An unknown code is stored as 0xFFFF, while a code that did not arrive leaves the field as it
  // was.
  if (auto v = reader.be16_at(off::kMachineNameCharset)) record.machine_name_charset = p33717_charset(*v);
  read_text(reader, off::kLocation, kP33717TextSize, record.location);
  if (auto v = reader.be16_at(off::kLocationCharset)) record.location_charset = p33717_charset(*v);
  if (auto info = reader.view_at(off::kInterfaceInfo, kP33717InterfaceInfoSize)) {
    std::copy(info->begin(), info->end(), record.interface_info.begin());
  }
}

}  // namespace

ResultCode p33717_status(std::span<const std::uint8_t> reply) {
  const ByteReader reader(reply);
  const auto high = reader.u8_at(off::kStatusHigh);
  const auto low = reader.u8_at(off::kStatusLow);
  if (!high || !low) return rc::kReceiveFailed;
  // Both bytes are promoted to int before the arithmetic, so it cannot wrap at 255; the largest
  // value is 25755.
  return *high * 100 + *low;
}

std::uint16_t p33717_charset(std::uint16_t code) {
  switch (code) {
    case 3:     // US-ASCII
    case 4:     // ISO-8859-1
    case 5:     // ISO-8859-2
    case 17:    // Shift_JIS
    case 1000:  // ISO-10646-UCS-2
      return code;
    default:
      // One marker stands for all other codes, so 106 comes back as 0xFFFF and the original number
      // is lost to the caller.
      return 0xFFFF;
  }
}

void p33717_read_reply(std::span<const std::uint8_t> reply, DeviceRecord& record, bool whole) {
  const ByteReader reader(reply);
  read_common(reader, record);
  // With `whole` set, a 58-byte reply does no harm: the version 1.1 offsets begin at 62, so each
  // of those reads finds nothing.
  if (whole) read_v11_part(reader, record);
}

}  // namespace devlib
