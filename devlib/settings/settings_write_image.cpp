/*
 * Lays an edited record over the settings image a printer sent, changing the image's bytes in
 * place. One step writes what both layouts share, a second adds the texts and IPv6 fields of the
 * long one. The image has to hold the printer's own values when the merge begins, because the
 * NetWare and AppleTalk change marks come from comparing the record with them, and a field that is
 * skipped goes back as it arrived.
 */
#include "devlib/settings/settings_write_image.h"

#include <sys/socket.h>

#include <algorithm>
#include <string>

#include "devlib/platform/address_text.h"

namespace devlib {
namespace {

namespace off = p33717_offset;

template <std::size_t N>
void put_address(P33717Message& image, std::size_t offset, int family, const std::array<char, N>& text) {
  constexpr std::size_t kSize = 16;
  const std::size_t size = family == AF_INET ? 4 : kSize;
  std::array<std::uint8_t, kSize> bytes{};
  // The converter takes a C string, so the field's text is copied to gain a terminator.
  const std::string copy(field_text(text));
  if (addr_text_to_bytes(family, copy.c_str(), bytes.data()) != rc::kAddressConverted) bytes.fill(0);
  std::copy_n(bytes.begin(), size, image.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Copies bytes as they stand, including whatever follows a text's terminator. The field must hold
// at least `count` bytes, and the image that many from `offset` on.
template <typename Field>
void put_raw(P33717Message& image, std::size_t offset, const Field& field, std::size_t count) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(field.data());
  std::copy_n(first, count, image.bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::uint8_t low_byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

void merge_common(P33717Message& image, const DeviceRecord& r) {
  auto& b = image.bytes;
  const std::uint8_t netware = low_byte(r.netware_frame_type);
  const std::uint8_t appletalk = low_byte(r.appletalk_state);
  // Both change marks are taken before the new values go in; after the store the two sides would
  // compare equal and the mark would stay 0.
  b[off::kNetwareChanged] = netware != b[off::kNetwareFrameType] ? 1 : 0;
  b[off::kWriteMarker] = 1;
  b[off::kAppletalkChanged] = appletalk != b[off::kAppletalkState] ? 1 : 0;
  b[off::kNetwareFrameType] = netware;

  std::uint8_t method = 0;
  if (r.ipv4_dhcp == kSwitchOn) method |= kP33717MethodDhcp;
  if (r.ipv4_bootp == kSwitchOn) method |= kP33717MethodBootp;
  if (r.ipv4_rarp == kSwitchOn) method |= kP33717MethodRarp;
  b[off::kIpv4Method] = method;
  // With DHCP or BOOTP on, the printer's own address, mask and gateway bytes stay. DHCP together
  // with RARP is such a case too, since the method then equals neither 0 nor RARP alone.
  if (method == 0) {
    put_address(image, off::kIpv4Address, AF_INET, r.ipv4_address);
  }
  // RARP alone still takes mask and gateway from the user; the address stays.
  if (method == 0 || method == kP33717MethodRarp) {
    put_address(image, off::kDefaultGateway, AF_INET, r.default_gateway);
    put_address(image, off::kSubnetMask, AF_INET, r.subnet_mask);
  }
  b[off::kAppletalkState] = appletalk;
}

void merge_long(P33717Message& image, const DeviceRecord& r) {
  auto& b = image.bytes;
  put_raw(image, off::kProductName, r.product_name, kP33717ProductNameSize);
  put_raw(image, off::kMachineName, r.machine_name, kP33717TextSize);
  put_raw(image, off::kLocation, r.location, kP33717TextSize);
  put_raw(image, off::kInterfaceInfo, r.interface_info, kP33717InterfaceInfoSize);

  // Starts from zero, not from the image's byte, so a switch that is not kSwitchOn clears its bit.
  std::uint8_t flags = 0;
  if (r.ipv6_enabled == kSwitchOn) flags |= kP33717Ipv6On;
  if (r.ipv6_manual_enabled == kSwitchOn) flags |= kP33717Ipv6ManualOn;
  if (r.dhcpv6_enabled == kSwitchOn) flags |= kP33717Dhcpv6On;
  if (r.ipv6_stateless_enabled == kSwitchOn) flags |= kP33717StatelessOn;
  b[off::kIpv6Flags] = flags;

  b[off::kIpv6ManualPrefix] = low_byte(r.ipv6_manual_prefix_length);
  put_address(image, off::kIpv6ManualAddress, AF_INET6, r.ipv6_manual_address);
  put_address(image, off::kDhcpv6Address, AF_INET6, r.dhcpv6_address);
  for (std::size_t i = 0; i < kStatelessAddressCount; ++i) {
    put_address(image, off::kIpv6Stateless + i * off::kIpv6SlotStride, AF_INET6, r.ipv6_stateless_addresses[i]);
  }
  put_address(image, off::kIpv6LinkLocal, AF_INET6, r.ipv6_link_local_address);
  b[off::kIpv6GatewayPrefix] = low_byte(r.ipv6_gateway_prefix_length);
  put_address(image, off::kIpv6Gateway, AF_INET6, r.ipv6_gateway);
}

}  // namespace

void settings_image_merge(P33717Message& image, const DeviceRecord& edited, bool long_image) {
  merge_common(image, edited);
  if (long_image) merge_long(image, edited);
}

}  // namespace devlib
