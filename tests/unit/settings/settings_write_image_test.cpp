// Merging an edited record into a printer's settings image: the bytes the
// record describes change, everything else stays as the printer sent it.

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstring>
#include <numeric>
#include <string>

#include "devlib/core/device_record.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/settings/settings_write_image.h"

namespace {

using devlib::DeviceRecord;
using devlib::P33717Message;
using devlib::set_field_text;
namespace off = devlib::p33717_offset;

// An image whose every byte differs from its neighbours, so a stray write
// anywhere shows.
P33717Message patterned_image() {
  // Neighbouring bytes differ by 7, taken modulo 256. Byte 27 is 27 * 7 + 3 = 192 and byte 51 is
  // 360 - 256 = 104, so neither matches the record values 4 and 2 that the merge puts there.
  P33717Message image;
  for (std::size_t i = 0; i < image.bytes.size(); ++i) image.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return image;
}

// Uses EXPECT because ASSERT would need a function returning void. A bad literal is thus recorded
// as a failure and the function still returns an array.
std::array<std::uint8_t, 16> v6(const char* text) {
  std::array<std::uint8_t, 16> b{};
  EXPECT_EQ(inet_pton(AF_INET6, text, b.data()), 1) << text;
  return b;
}

// Takes an explicit count, so zero bytes are kept and compared like any others.
std::string bytes_at(const P33717Message& m, std::size_t offset, std::size_t n) {
  return std::string(m.bytes.begin() + static_cast<long>(offset), m.bytes.begin() + static_cast<long>(offset + n));
}

// The three IPv4 methods hold 2, which means off here: the merge turns them into method 0, and
// that is the case in which all three addresses are written.
DeviceRecord static_record() {
  DeviceRecord r;
  r.netware_frame_type = 4;
  r.appletalk_state = 2;
  r.ipv4_bootp = r.ipv4_rarp = r.ipv4_dhcp = 2;
  set_field_text(r.ipv4_address, "198.18.1.7");
  set_field_text(r.default_gateway, "198.18.0.1");
  set_field_text(r.subnet_mask, "255.254.0.0");
  return r;
}

TEST(SettingsImageMerge, ShortImageChangesOnlyTheCommonSettingsBytes) {
  const P33717Message before = patterned_image();
  P33717Message image = before;
  const DeviceRecord r = static_record();
  devlib::settings_image_merge(image, r, false);

  EXPECT_EQ(image.bytes[off::kNetwareChanged], 1);  // 4 differs from the image's byte 27
  EXPECT_EQ(image.bytes[off::kWriteMarker], 1);
  EXPECT_EQ(image.bytes[off::kAppletalkChanged], 1);
  EXPECT_EQ(image.bytes[off::kNetwareFrameType], 4);
  EXPECT_EQ(image.bytes[off::kIpv4Method], 0);
  EXPECT_EQ(bytes_at(image, 34, 4), std::string("\xc6\x12\x01\x07", 4));
  EXPECT_EQ(bytes_at(image, 38, 4), std::string("\xc6\x12\x00\x01", 4));
  EXPECT_EQ(bytes_at(image, 42, 4), std::string("\xff\xfe\x00\x00", 4));
  EXPECT_EQ(image.bytes[off::kAppletalkState], 2);

  // The markers are at 8 to 10, the frame type at 27, the method at 33, three addresses of four
  // bytes at 34 to 45 and the AppleTalk state at 51. The loop covers the whole image, so a write
  // into the long part would be noticed as well.
  const std::size_t changed[] = {8, 9, 10, 27, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 51};
  for (std::size_t i = 0; i < image.bytes.size(); ++i) {
    if (std::find(std::begin(changed), std::end(changed), i) != std::end(changed)) continue;
    ASSERT_EQ(image.bytes[i], before.bytes[i]) << "byte " << i;
  }
}

// The image already holds the record's 4 and 2, so both markers are 0. The comparison has to
// happen before the new values are stored: done afterwards, the two would always be equal and the
// markers could never become 1 as in the test above.
TEST(SettingsImageMerge, ChangeMarkersCompareWithTheImageAsRead) {
  P33717Message image = patterned_image();
  image.bytes[off::kNetwareFrameType] = 4;
  image.bytes[off::kAppletalkState] = 2;
  devlib::settings_image_merge(image, static_record(), false);
  EXPECT_EQ(image.bytes[off::kNetwareChanged], 0);
  EXPECT_EQ(image.bytes[off::kAppletalkChanged], 0);
}

// The first three values are the record's settings, 1 for on and 2 for off; the others are what
// the merge should make of them.
struct MethodCase {
  std::int16_t dhcp, bootp, rarp;
  std::uint8_t method;
  bool address_written;
  bool mask_and_gateway_written;
};

TEST(SettingsImageMerge, AddressesFollowTheAssignmentMethod) {
  // BOOTP adds 1, RARP 2 and DHCP 4, so BOOTP with RARP gives 3 and all three give 7. The address
  // is written with no method on. Mask and gateway are also written when RARP is the only one, but
  // not in the row where BOOTP joins it.
  const MethodCase cases[] = {
      {2, 2, 2, 0, true, true},  {2, 2, 1, 2, false, true}, {1, 2, 2, 4, false, false},
      {2, 1, 2, 1, false, false}, {1, 1, 1, 7, false, false}, {2, 1, 1, 3, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method));
    const P33717Message before = patterned_image();
    P33717Message image = before;
    DeviceRecord r = static_record();
    r.ipv4_dhcp = c.dhcp;
    r.ipv4_bootp = c.bootp;
    r.ipv4_rarp = c.rarp;
    devlib::settings_image_merge(image, r, false);
    EXPECT_EQ(image.bytes[off::kIpv4Method], c.method);
    // The pattern has 0xF1 at byte 34 while the record's address starts with 0xC6, so an unchanged
    // range really means that nothing was written.
    EXPECT_EQ(bytes_at(image, 34, 4) == bytes_at(before, 34, 4), !c.address_written);
    EXPECT_EQ(bytes_at(image, 38, 8) == bytes_at(before, 38, 8), !c.mask_and_gateway_written);
  }
}

// Covers a text that is no address and an empty one. Both replace the old bytes with zeros instead
// of leaving the printer's former address in place.
TEST(SettingsImageMerge, UnconvertibleTextsBecomeZeroBytes) {
  P33717Message image = patterned_image();
  DeviceRecord r = static_record();
  set_field_text(r.ipv4_address, "not an address");
  r.default_gateway.fill('\0');
  devlib::settings_image_merge(image, r, false);
  EXPECT_EQ(bytes_at(image, 34, 4), std::string(4, '\0'));
  EXPECT_EQ(bytes_at(image, 38, 4), std::string(4, '\0'));
}

TEST(SettingsImageMerge, LongImageCarriesIpv6SettingsAndTexts) {
  const P33717Message before = patterned_image();
  P33717Message image = before;
  DeviceRecord r = static_record();
  set_field_text(r.product_name, "Varda LP-3200");
  // Fills all 32 bytes of the name, leaving no room for a terminator; the image must take over the
  // full width.
  devlib::set_padded_text(r.machine_name, std::string(32, 'N'));
  set_field_text(r.location, "Lab 1");
  // Numbers the bytes 100, 101 and so on, so the first and the last of the 32 pin down the
  // position of the block: 100 at offset 424 and 131 at 455.
  std::iota(r.interface_info.begin(), r.interface_info.end(), std::uint8_t{100});
  r.ipv6_enabled = 1;
  r.ipv6_manual_enabled = 1;
  r.dhcpv6_enabled = 2;
  r.ipv6_stateless_enabled = 1;
  r.ipv6_manual_prefix_length = 64;
  set_field_text(r.ipv6_manual_address, "2001:db8::101");
  set_field_text(r.dhcpv6_address, "2001:db8::d");
  // Address slots are 18 bytes apart, 16 for the address and 2 that stay untouched. Entry 0 is at
  // 102, entry 1 at 120 and entry 5 at 102 + 5 * 18 = 192.
  set_field_text(r.ipv6_stateless_addresses[0], "2001:db8::1:0:0:1");
  set_field_text(r.ipv6_stateless_addresses[5], "2001:db8::1:0:0:6");
  set_field_text(r.ipv6_link_local_address, "fe80::80:92ff:fe00:1");
  r.ipv6_gateway_prefix_length = 48;
  set_field_text(r.ipv6_gateway, "2001:db8::1");
  devlib::settings_image_merge(image, r, true);

  // Three of the four switches are 1 and give three bits, 0x13 together. dhcpv6_enabled is 2 and
  // adds none, yet its address is still written at offset 84.
  EXPECT_EQ(image.bytes[off::kIpv6Flags], 0x01 | 0x02 | 0x10);
  EXPECT_EQ(image.bytes[off::kIpv6ManualPrefix], 64);
  EXPECT_EQ(image.bytes[off::kIpv6GatewayPrefix], 48);
  const auto slot = [&](std::size_t offset) {
    std::array<std::uint8_t, 16> b{};
    std::copy_n(image.bytes.begin() + static_cast<long>(offset), 16, b.begin());
    return b;
  };
  EXPECT_EQ(slot(66), v6("2001:db8::101"));
  EXPECT_EQ(slot(84), v6("2001:db8::d"));
  EXPECT_EQ(slot(102), v6("2001:db8::1:0:0:1"));
  EXPECT_EQ(slot(120), (std::array<std::uint8_t, 16>{}));  // an empty slot is written as zeros
  EXPECT_EQ(slot(192), v6("2001:db8::1:0:0:6"));
  EXPECT_EQ(slot(210), v6("fe80::80:92ff:fe00:1"));
  EXPECT_EQ(slot(228), v6("2001:db8::1"));
  // 13 characters and 51 zeros make up the 64-byte field, so no pattern bytes are left behind a
  // short text.
  EXPECT_EQ(bytes_at(image, 260, 64), std::string("Varda LP-3200") + std::string(51, '\0'));
  EXPECT_EQ(bytes_at(image, 324, 32), std::string(32, 'N'));
  EXPECT_EQ(bytes_at(image, 358, 32), std::string("Lab 1") + std::string(27, '\0'));
  EXPECT_EQ(image.bytes[424], 100);
  EXPECT_EQ(image.bytes[455], 131);

  // The two bytes after every address, the charsets, the header and the MAC stay.
  for (std::size_t keep : {0, 1, 2, 3, 4, 5, 6, 7, 52, 57, 82, 83, 100, 101, 118, 208, 209, 226, 244, 356, 357, 390, 391}) {
    EXPECT_EQ(image.bytes[keep], before.bytes[keep]) << "byte " << keep;
  }
}

TEST(SettingsImageMerge, ShortMergeLeavesTheLongPartAlone) {
  const P33717Message before = patterned_image();
  P33717Message image = before;
  DeviceRecord r = static_record();
  r.ipv6_enabled = 1;
  set_field_text(r.machine_name, "ignored");
  devlib::settings_image_merge(image, r, false);
  // The long part runs from byte 58 to 455. The record does hold IPv6 and name values, so it is
  // the false argument that keeps them out.
  EXPECT_EQ(bytes_at(image, 58, 456 - 58), bytes_at(before, 58, 456 - 58));
}

}  // namespace
