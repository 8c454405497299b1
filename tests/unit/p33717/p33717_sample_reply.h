/*
 * Supplies the tests with a matching pair: the bytes of a reply and the record that reading them
 * must produce. SampleReply is a zeroed buffer with chained setters, and full_v11_reply uses it to
 * fill a version 1.1 reply that tests then alter or shorten. full_v11_record states the expected
 * values separately, and common_part_of reduces them to what a version 1.0 read gives. A value
 * changed in the reply has to be changed in the record too.
 */
#pragma once
// A printer's port-33717 reply built byte by byte from the published layout,
// independent of the library's own offset table, and the record it must give.

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "devlib/core/device_record.h"
#include "devlib/platform/address_text.h"

namespace devlib::test {

class SampleReply {
 public:
  // Starts zeroed, so a test sets only the bytes it cares about.
  explicit SampleReply(std::size_t length = 456) : bytes_(length, 0) {}

  // at() throws on an offset outside the reply, so a wrong offset in a test fails loudly.
  SampleReply& u8(std::size_t at, std::uint8_t v) {
    bytes_.at(at) = v;
    return *this;
  }
  // High byte first: 0x1234 is stored as 0x12 at the offset and 0x34 behind it.
  SampleReply& be16(std::size_t at, std::uint16_t v) {
    bytes_.at(at) = static_cast<std::uint8_t>(v >> 8);
    bytes_.at(at + 1) = static_cast<std::uint8_t>(v & 0xFF);
    return *this;
  }
  SampleReply& raw(std::size_t at, std::initializer_list<std::uint8_t> v) {
    std::copy(v.begin(), v.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    bytes_.at(at + v.size() - 1);  // bounds check of the last byte written
    return *this;
  }
  // Writes no terminator. Shorter texts end at the zeros already in the buffer.
  SampleReply& text(std::size_t at, std::string_view t) {
    for (std::size_t i = 0; i < t.size(); ++i) bytes_.at(at + i) = static_cast<std::uint8_t>(t[i]);
    return *this;
  }
  // inet_pton yields network byte order, which is the order in the reply, so the bytes are copied
  // unchanged.
  SampleReply& ipv4(std::size_t at, const char* address) {
    std::array<std::uint8_t, 4> b{};
    ::inet_pton(AF_INET, address, b.data());
    std::copy(b.begin(), b.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    return *this;
  }
  SampleReply& ipv6(std::size_t at, const char* address) {
    std::array<std::uint8_t, 16> b{};
    ::inet_pton(AF_INET6, address, b.data());
    for (std::size_t i = 0; i < b.size(); ++i) bytes_.at(at + i) = b[i];
    return *this;
  }
  // Fills bytes 52 to 57, so the reply must be at least 58 bytes long.
  SampleReply& mac(const MacAddress& m) {
    std::copy(m.begin(), m.end(), bytes_.begin() + 52);
    return *this;
  }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

inline constexpr MacAddress kSampleMac{0x02, 0x80, 0x92, 0x00, 0x00, 0x01};
inline constexpr std::string_view kFullName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";  // 32: no terminator

inline const char* sample_stateless(std::size_t i) {
  // Six different addresses, so that a swapped or repeated slot is noticed.
  static constexpr std::array<const char*, 6> kAddr{"2001:db8::1:0:0:1", "2001:db8::1:0:0:2", "2001:db8::1:0:0:3",
                                                    "2001:db8::1:0:0:4", "2001:db8::1:0:0:5", "2001:db8::1:0:0:6"};
  return kAddr.at(i);
}

// A complete version 1.1 reply with every field set to a distinct value and
// the bytes after each IPv6 address set to 0xEE (carried, never read).
inline SampleReply full_v11_reply(const MacAddress& mac = kSampleMac) {
  SampleReply r(456);
  r.raw(0, {0x11, 0x00, 0x00, 0x04}).u8(4, 0).u8(5, 0);
  // 0x05 sets bits 0 and 2, which the record shows as bootp and dhcp on and rarp off.
  r.be16(24, 0x1234).u8(27, 4).u8(31, 0x7F).u8(33, 0x05);
  r.ipv4(34, "198.18.1.1").ipv4(38, "198.18.0.1").ipv4(42, "255.254.0.0");
  r.u8(51, 2).mac(mac);
  // 0x17 turns on the four IPv6 switches and leaves bit 3 clear.
  r.u8(62, 0x17).u8(65, 64).ipv6(66, "2001:db8::101").ipv6(84, "2001:db8::d1");
  for (std::size_t i = 0; i < 6; ++i) r.ipv6(102 + 18 * i, sample_stateless(i));
  r.ipv6(210, "fe80::80:92ff:fe00:1").u8(227, 48).ipv6(228, "2001:db8::1");
  // These are the two bytes behind each 16-byte address, such as 66 + 16 = 82. A reader that takes
  // 18 bytes or starts too late picks up 0xEE and gives a wrong address.
  for (std::size_t at : {82, 100, 118, 136, 154, 172, 190, 208}) r.u8(at, 0xEE).u8(at + 1, 0xEE);
  r.u8(226, 0xEE);  // 227 right behind it is the gateway prefix
  // The name fills bytes 324 to 355, directly followed by its charset at 356, so reading on for a
  // terminator would run into the charset.
  r.text(260, "Varda LP-3200").text(324, kFullName).be16(356, 0x0003);
  r.text(358, "Lab 1").u8(358 + 10, 'x').be16(390, 0x03E8);
  // Covers bytes 424 to 455, the very end of the reply.
  for (std::size_t i = 0; i < 32; ++i) r.u8(424 + i, static_cast<std::uint8_t>(0xA0 + i));
  return r;
}

// The record full_v11_reply must give, written out field by field.
inline DeviceRecord full_v11_record(const MacAddress& mac = kSampleMac) {
  // Fields the reply does not carry stay zero, so comparing whole records also shows that the
  // reader left them alone.
  DeviceRecord d{};
  d.mac_address = mac;
  d.aux_word = 0x1234;
  d.netware_frame_type = 4;
  d.aux_byte = 0x7F;
  d.ipv4_method_flags = 5;
  d.ipv4_bootp = 1;
  d.ipv4_rarp = 2;
  d.ipv4_dhcp = 1;
  set_field_text(d.ipv4_address, "198.18.1.1");
  set_field_text(d.default_gateway, "198.18.0.1");
  set_field_text(d.subnet_mask, "255.254.0.0");
  d.appletalk_state = 2;
  d.ipv6_enabled = 1;
  d.ipv6_manual_enabled = 1;
  d.dhcpv6_enabled = 1;
  d.ipv6_stateless_enabled = 1;
  d.ipv6_manual_prefix_length = 64;
  set_field_text(d.ipv6_manual_address, "2001:db8::101");
  set_field_text(d.dhcpv6_address, "2001:db8::d1");
  for (std::size_t i = 0; i < 6; ++i) set_field_text(d.ipv6_stateless_addresses[i], sample_stateless(i));
  set_field_text(d.ipv6_link_local_address, "fe80::80:92ff:fe00:1");
  d.ipv6_gateway_prefix_length = 48;
  set_field_text(d.ipv6_gateway, "2001:db8::1");
  set_field_text(d.product_name, "Varda LP-3200");
  // The padded form is used because the name takes all 32 characters and leaves no room for a NUL.
  set_padded_text(d.machine_name, kFullName);
  d.machine_name_charset = 3;
  set_padded_text(d.location, "Lab 1");
  // Matches the stray byte at 358 + 10 in the reply; without it the whole-record comparison would
  // fail.
  d.location[10] = 'x';
  d.location_charset = 1000;
  for (std::size_t i = 0; i < 32; ++i) d.interface_info[i] = static_cast<std::uint8_t>(0xA0 + i);
  return d;
}

// Only the common part of full_v11_record: what a version 1.0 read gives.
inline DeviceRecord common_part_of(const DeviceRecord& full) {
  // Whatever is not copied below stays zero. A field added to the common part must be copied here
  // too, or the tests would expect zero for it.
  DeviceRecord d{};
  d.mac_address = full.mac_address;
  d.aux_word = full.aux_word;
  d.netware_frame_type = full.netware_frame_type;
  d.aux_byte = full.aux_byte;
  d.ipv4_method_flags = full.ipv4_method_flags;
  d.ipv4_bootp = full.ipv4_bootp;
  d.ipv4_rarp = full.ipv4_rarp;
  d.ipv4_dhcp = full.ipv4_dhcp;
  d.ipv4_address = full.ipv4_address;
  d.default_gateway = full.default_gateway;
  d.subnet_mask = full.subnet_mask;
  d.appletalk_state = full.appletalk_state;
  return d;
}

}  // namespace devlib::test
