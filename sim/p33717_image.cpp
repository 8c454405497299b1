/*
 * Converts between a printer's state and its settings image, a block of bytes at fixed offsets
 * that comes in a 1.0 and a 1.1 form. Parsing a request picks the form from the version byte and
 * cuts the datagram to that size. Building an image lays the printer's values over its reserved
 * bytes. Applying a write first builds the image the printer would send now, compares the incoming
 * one with it, and then stores the settings. Oddities are collected as anomalies, and of these
 * only a short image stops the write.
 */
#include "sim/p33717_image.h"

#include <algorithm>
#include <array>

namespace sim {

namespace {

// Byte offsets of the settings image.
constexpr std::size_t kVersion = 0;
constexpr std::size_t kCommand = 3;
constexpr std::size_t kStatusHigh = 4;
constexpr std::size_t kStatusLow = 5;
constexpr std::size_t kNetwareChanged = 8;
constexpr std::size_t kAlwaysOne = 9;
constexpr std::size_t kAppletalkChanged = 10;
constexpr std::size_t kAuxWord = 24;
constexpr std::size_t kNetware = 27;
constexpr std::size_t kAuxByte = 31;
constexpr std::size_t kMethods = 33;
constexpr std::size_t kIpv4Address = 34;
constexpr std::size_t kGateway = 38;
constexpr std::size_t kMask = 42;
constexpr std::size_t kAppletalk = 51;
constexpr std::size_t kMac = 52;
constexpr std::size_t kIpv6Flags = 62;
constexpr std::size_t kManualPrefix = 65;
constexpr std::size_t kManualAddress = 66;
constexpr std::size_t kDhcpv6Address = 84;
constexpr std::size_t kStatelessFirst = 102;
// Distance between address slots: 16 address bytes and two more that a writer must leave alone.
// The manual address at 66, the DHCPv6 address at 84 and the first stateless slot at 102 follow
// this step.
constexpr std::size_t kAddressStride = 18;
constexpr std::size_t kLinkLocal = 210;
constexpr std::size_t kGatewayPrefix = 227;
constexpr std::size_t kIpv6Gateway = 228;
constexpr std::size_t kModel = 260;
constexpr std::size_t kModelSize = 64;
constexpr std::size_t kName = 324;
constexpr std::size_t kNameCharset = 356;
constexpr std::size_t kLocation = 358;
constexpr std::size_t kLocationCharset = 390;
constexpr std::size_t kInterfaceInfo = 424;

constexpr std::uint8_t kFlagIpv6 = 1;
constexpr std::uint8_t kFlagManual = 2;
constexpr std::uint8_t kFlagDhcpv6 = 4;
constexpr std::uint8_t kFlagStateless = 16;

constexpr std::uint8_t kAppletalkOn = 2;

// Overwrites bytes in place and never grows the image, so the caller must make sure that at + N
// lies within it.
template <std::size_t N>
void put(std::vector<std::uint8_t>& m, std::size_t at, const std::array<std::uint8_t, N>& a) {
  std::copy(a.begin(), a.end(), m.begin() + static_cast<std::ptrdiff_t>(at));
}

void put_text(std::vector<std::uint8_t>& m, std::size_t at, std::size_t width, const std::string& s) {
  // Longer text is cut at the field width, and no terminator is added. After shorter text the
  // field keeps the bytes it already had.
  const std::size_t n = std::min(width, s.size());
  std::copy_n(s.begin(), n, m.begin() + static_cast<std::ptrdiff_t>(at));
}

void put_be16(std::vector<std::uint8_t>& m, std::size_t at, std::uint16_t v) {
  m[at] = static_cast<std::uint8_t>(v >> 8);
  m[at + 1] = static_cast<std::uint8_t>(v & 0xff);
}

// Does no bounds check: callers compare the image with image_size() before they read from it.
template <std::size_t N>
std::array<std::uint8_t, N> get(std::span<const std::uint8_t> m, std::size_t at) {
  std::array<std::uint8_t, N> a{};
  std::copy_n(m.begin() + static_cast<std::ptrdiff_t>(at), N, a.begin());
  return a;
}

// A zero-padded text field: up to the first zero byte, at most `width` bytes.
std::string get_text(std::span<const std::uint8_t> m, std::size_t at, std::size_t width) {
  std::string s;
  for (std::size_t i = 0; i < width && m[at + i] != 0; ++i) s.push_back(static_cast<char>(m[at + i]));
  return s;
}

std::size_t stateless_offset(std::size_t slot) { return kStatelessFirst + slot * kAddressStride; }

// Which bytes a correct writer fills from its record; every other byte must
// come back as the printer sent it.
std::vector<bool> written_by_merge(P33717Version v) {
  std::vector<bool> w(image_size(v), false);
  auto mark = [&w](std::size_t at, std::size_t n) {
    for (std::size_t i = at; i < at + n && i < w.size(); ++i) w[i] = true;
  };
  mark(kCommand, 1);
  mark(kNetwareChanged, 3);
  mark(kNetware, 1);
  // Thirteen bytes, 33 to 45, cover the method byte and the IPv4 address, gateway and mask that
  // follow it.
  mark(kMethods, 13);
  mark(kAppletalk, 1);
  if (v == P33717Version::v1_1) {
    mark(kIpv6Flags, 1);
    mark(kManualPrefix, 1);
    mark(kManualAddress, 16);
    mark(kDhcpv6Address, 16);
    for (std::size_t s = 0; s < kStatelessSlots; ++s) mark(stateless_offset(s), 16);
    mark(kLinkLocal, 16);
    mark(kGatewayPrefix, 1);
    mark(kIpv6Gateway, 16);
    mark(kModel, kModelSize);
    mark(kName, kNameMax);
    mark(kLocation, kNameMax);
    mark(kInterfaceInfo, kInterfaceInfoSize);
  }
  return w;
}

std::string offsets_text(const std::vector<std::size_t>& offsets) {
  // Runs of neighbouring offsets as "a-b".
  std::string out;
  for (std::size_t i = 0; i < offsets.size();) {
    // Let j run to the end of the run that starts at i: offsets 4, 5, 6, 9 give "4-6" and then,
    // from i = 3, "9", joined as "4-6,9".
    std::size_t j = i;
    while (j + 1 < offsets.size() && offsets[j + 1] == offsets[j] + 1) ++j;
    if (!out.empty()) out += ",";
    out += std::to_string(offsets[i]);
    if (j > i) out += "-" + std::to_string(offsets[j]);
    i = j + 1;
  }
  return out;
}

}  // namespace

std::size_t image_size(P33717Version v) { return v == P33717Version::v1_1 ? kLongImageSize : kShortImageSize; }

const char* version_text(P33717Version v) { return v == P33717Version::v1_1 ? "1.1" : "1.0"; }

// Command 3 and everything above 4 have no name here and give "unknown".
const char* command_text(std::uint8_t command) {
  switch (command) {
    case 0: return "write";
    case 1: return "read";
    case 2: return "after_write";
    case 4: return "discover";
    default: return "unknown";
  }
}

std::optional<P33717Request> parse_p33717_request(std::span<const std::uint8_t> datagram) {
  if (datagram.empty()) return std::nullopt;
  P33717Request r;
  if (datagram[kVersion] == 0x10)
    r.version = P33717Version::v1_0;
  else if (datagram[kVersion] == 0x11)
    r.version = P33717Version::v1_1;
  else
    return std::nullopt;
  const std::size_t size = image_size(r.version);
  // The version has to be known before the length can be judged. A longer datagram is accepted,
  // but the bytes past the image are left out of the message.
  if (datagram.size() < size) return std::nullopt;
  r.message = datagram.first(size);
  r.command = datagram[kCommand];
  r.mac = get<6>(datagram, kMac);
  return r;
}

std::vector<std::uint8_t> build_p33717_image(const Printer& p, P33717Version v, std::uint8_t command,
                                             std::uint16_t status) {
  const std::size_t size = image_size(v);
  // Start from the reserved bytes so that each offset not set below goes out as the printer holds
  // it. A later write is checked against an image built the same way. image_reserved must hold at
  // least `size` bytes.
  std::vector<std::uint8_t> m(p.image_reserved.begin(), p.image_reserved.begin() + static_cast<std::ptrdiff_t>(size));
  m[kVersion] = v == P33717Version::v1_1 ? 0x11 : 0x10;
  m[1] = 0;
  m[2] = 0;
  m[kCommand] = command;
  // The status is split in decimal, not into high and low bytes: 1234 is sent as 12 and 34.
  m[kStatusHigh] = static_cast<std::uint8_t>(status / 100);
  m[kStatusLow] = static_cast<std::uint8_t>(status % 100);
  put_be16(m, kAuxWord, p.aux_word);
  m[kNetware] = p.netware_frame_type;
  m[kAuxByte] = p.aux_byte;
  m[kMethods] = p.ipv4.method_bits();
  put(m, kIpv4Address, p.ipv4.address);
  put(m, kGateway, p.ipv4.gateway);
  put(m, kMask, p.ipv4.mask);
  m[kAppletalk] = p.appletalk ? kAppletalkOn : 0;
  put(m, kMac, p.mac);
  if (v == P33717Version::v1_0) return m;

  // Without IPv6 settings these offsets keep their reserved bytes.
  if (p.ipv6) {
    const auto& s = *p.ipv6;
    // One bit for each switch: IPv6 on with stateless addresses and nothing else gives 1 + 16 =
    // 17.
    m[kIpv6Flags] = static_cast<std::uint8_t>((s.enabled ? kFlagIpv6 : 0) | (s.manual_enabled ? kFlagManual : 0) |
                                              (s.dhcpv6_enabled ? kFlagDhcpv6 : 0) |
                                              (s.stateless_enabled ? kFlagStateless : 0));
    m[kManualPrefix] = s.manual_prefix;
    put(m, kManualAddress, s.manual_address);
    put(m, kDhcpv6Address, s.dhcpv6_address);
    for (std::size_t i = 0; i < kStatelessSlots; ++i) put(m, stateless_offset(i), s.stateless_addresses[i]);
    put(m, kLinkLocal, s.link_local);
    m[kGatewayPrefix] = s.gateway_prefix;
    put(m, kIpv6Gateway, s.gateway);
  }
  put_text(m, kModel, kModelSize, p.model);
  put_text(m, kName, kNameMax, p.name);
  put_be16(m, kNameCharset, p.name_charset);
  put_text(m, kLocation, kNameMax, p.location);
  put_be16(m, kLocationCharset, p.location_charset);
  put(m, kInterfaceInfo, p.interface_info);
  return m;
}

WriteEffect apply_p33717_write(Printer& p, P33717Version v, std::span<const std::uint8_t> image) {
  WriteEffect e;
  const std::size_t size = image_size(v);
  // Checked before anything is read or stored, so a short image leaves the printer untouched.
  if (image.size() < size) {
    e.anomalies.push_back("short image");
    return e;
  }
  // Both snapshots must be taken before the first assignment to the printer; taken later, they
  // would already hold the new values and the comparisons would miss changes.
  const auto before = build_p33717_image(p, v, 0);
  const auto old_addresses = p.addresses();

  // Bytes a writer must leave as they were read.
  const auto written = written_by_merge(v);
  std::vector<std::size_t> kept_changed;
  // A difference here is only reported. None of these bytes is stored in the printer, and the rest
  // of the write still goes ahead.
  for (std::size_t i = 0; i < size; ++i)
    if (!written[i] && image[i] != before[i]) kept_changed.push_back(i);
  if (!kept_changed.empty()) e.anomalies.push_back("kept bytes changed: " + offsets_text(kept_changed));

  // The writer's own change flags are checked against what really differs: a frame type going from
  // 0 to 2 needs a 1 in byte 8, an unchanged one needs a 0.
  const bool netware_changes = image[kNetware] != before[kNetware];
  const bool appletalk_changes = image[kAppletalk] != before[kAppletalk];
  if (image[kNetwareChanged] != (netware_changes ? 1 : 0)) e.anomalies.push_back("byte 8 wrong");
  if (image[kAlwaysOne] != 1) e.anomalies.push_back("byte 9 not 1");
  if (image[kAppletalkChanged] != (appletalk_changes ? 1 : 0)) e.anomalies.push_back("byte 10 wrong");

  // Compares nothing itself, so `differs` must be worked out while the old value is still at hand:
  // each call comes before the assignment or uses a saved copy.
  auto note = [&e](bool differs, const char* what) {
    if (differs) e.changed.emplace_back(what);
  };

  const std::uint8_t frame = image[kNetware];
  // Only zero or a single bit up to 16 is accepted. With any other value the printer keeps its
  // frame type, and the remaining settings are still applied.
  if (frame == 0 || frame == 1 || frame == 2 || frame == 4 || frame == 8 || frame == 16) {
    note(frame != p.netware_frame_type, "netware_frame_type");
    p.netware_frame_type = frame;
  } else {
    e.anomalies.push_back("netware frame type " + std::to_string(frame));
  }
  const std::uint8_t methods = image[kMethods];
  if (methods > 7) e.anomalies.push_back("method bits " + std::to_string(methods));
  note((methods & 7) != p.ipv4.method_bits(), "ipv4_methods");
  // Higher bits are reported but do not block the write: 9 gives an anomaly and is stored as 9 & 7
  // = 1.
  p.ipv4.set_method_bits(static_cast<std::uint8_t>(methods & 7));
  const auto address = get<4>(image, kIpv4Address);
  const auto gateway = get<4>(image, kGateway);
  const auto mask = get<4>(image, kMask);
  note(address != p.ipv4.address, "ipv4_address");
  note(gateway != p.ipv4.gateway, "default_gateway");
  note(mask != p.ipv4.mask, "subnet_mask");
  p.ipv4.address = address;
  p.ipv4.gateway = gateway;
  p.ipv4.mask = mask;
  const std::uint8_t at = image[kAppletalk];
  // Any nonzero state turns AppleTalk on, so 1 is reported as an anomaly and still stored as on.
  if (at != 0 && at != kAppletalkOn) e.anomalies.push_back("appletalk state " + std::to_string(at));
  note((at != 0) != p.appletalk, "appletalk");
  p.appletalk = at != 0;
  // A 1.0 image has no IPv6, name or location settings to apply, so the address comparison is made
  // here.
  if (v == P33717Version::v1_0) {
    e.addresses_changed = p.addresses() != old_addresses;
    return e;
  }

  // Values the printer owns: a writer only carries them.
  auto carried = [&](std::size_t off, std::size_t n, const char* what) {
    if (!std::equal(image.begin() + static_cast<std::ptrdiff_t>(off),
                    image.begin() + static_cast<std::ptrdiff_t>(off + n),
                    before.begin() + static_cast<std::ptrdiff_t>(off)))
      e.anomalies.push_back(std::string(what) + " changed");
  };
  // written_by_merge() marks these fields, so the kept-bytes check passes over them. Here a
  // difference is reported by field name, and the printer keeps its own value.
  carried(kModel, kModelSize, "model");
  carried(kDhcpv6Address, 16, "dhcpv6_address");
  for (std::size_t i = 0; i < kStatelessSlots; ++i) carried(stateless_offset(i), 16, "stateless_address");
  carried(kLinkLocal, 16, "link_local");

  if (p.ipv6) {
    auto& s = *p.ipv6;
    const std::uint8_t flags = image[kIpv6Flags];
    // A copy, because `s` refers to the live settings and is overwritten before the comparisons
    // below.
    const Ipv6Settings old = s;
    s.enabled = (flags & kFlagIpv6) != 0;
    s.manual_enabled = (flags & kFlagManual) != 0;
    s.dhcpv6_enabled = (flags & kFlagDhcpv6) != 0;
    s.stateless_enabled = (flags & kFlagStateless) != 0;
    note(old.enabled != s.enabled, "ipv6_enabled");
    note(old.manual_enabled != s.manual_enabled, "ipv6_manual_enabled");
    note(old.dhcpv6_enabled != s.dhcpv6_enabled, "dhcpv6_enabled");
    note(old.stateless_enabled != s.stateless_enabled, "ipv6_stateless_enabled");
    s.manual_prefix = image[kManualPrefix];
    note(old.manual_prefix != s.manual_prefix, "ipv6_manual_prefix_length");
    s.manual_address = get<16>(image, kManualAddress);
    note(old.manual_address != s.manual_address, "ipv6_manual_address");
    s.gateway_prefix = image[kGatewayPrefix];
    note(old.gateway_prefix != s.gateway_prefix, "ipv6_gateway_prefix_length");
    s.gateway = get<16>(image, kIpv6Gateway);
    note(old.gateway != s.gateway, "ipv6_gateway");
  } else if (image[kIpv6Flags] != 0) {
    e.anomalies.push_back("IPv6 settings for a printer without IPv6");
  }

  // Text ends at the first zero byte, so a difference after it does not count as a new name or
  // location.
  const std::string name = get_text(image, kName, kNameMax);
  const std::string location = get_text(image, kLocation, kNameMax);
  note(name != p.name, "machine_name");
  note(location != p.location, "location");
  p.name = name;
  p.location = location;
  const auto info = get<kInterfaceInfoSize>(image, kInterfaceInfo);
  note(info != p.interface_info, "interface_info");
  p.interface_info = info;
  // Compared only now, after the IPv4 and IPv6 settings are both stored, so that one flag covers
  // either family.
  e.addresses_changed = p.addresses() != old_addresses;
  return e;
}

}  // namespace sim
