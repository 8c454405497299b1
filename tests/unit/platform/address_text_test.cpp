// Numeric address text to bytes and back, for both families.
#include <sys/socket.h>

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "devlib/core/device_record.h"
#include "devlib/platform/address_text.h"

namespace devlib {
namespace {

// The buffer of 16 bytes serves both families: IPv4 fills the first 4, in the order they are
// written, and IPv6 fills them all.
TEST(AddressText, Ipv4AndIpv6RoundTrip) {
  std::array<std::uint8_t, 16> bytes{};
  ASSERT_EQ(addr_text_to_bytes(AF_INET, "198.18.3.4", bytes.data()), rc::kAddressConverted);
  EXPECT_EQ((std::array<std::uint8_t, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}),
            (std::array<std::uint8_t, 4>{198, 18, 3, 4}));
  Ipv4Text v4{};
  ASSERT_NE(addr_bytes_to_text(AF_INET, bytes.data(), v4.data(), v4.size()), nullptr);
  EXPECT_EQ(field_text(v4), "198.18.3.4");

  // This address has two zero runs of equal length, 2001:db8:0:0:1:0:0:1. The text must shorten
  // the first one only, so the round trip also pins which run becomes "::".
  ASSERT_EQ(addr_text_to_bytes(AF_INET6, "2001:db8::1:0:0:1", bytes.data()), rc::kAddressConverted);
  Ipv6Text v6{};
  ASSERT_NE(addr_bytes_to_text(AF_INET6, bytes.data(), v6.data(), v6.size()), nullptr);
  EXPECT_EQ(field_text(v6), "2001:db8::1:0:0:1");
}

// Valid text of the other family is refused just like malformed text, in both directions, and a
// null text gives the same result code instead of being read.
TEST(AddressText, RejectsNonNumericOrWrongFamily) {
  std::array<std::uint8_t, 16> bytes{};
  for (const char* bad : {"192.168.0.300", "printer.example", "", "2001:db8::1", "198.18.257", "0xc6.18.0.1"}) {
    EXPECT_EQ(addr_text_to_bytes(AF_INET, bad, bytes.data()), rc::kAddressNotConvertible) << bad;
  }
  EXPECT_EQ(addr_text_to_bytes(AF_INET6, "198.18.0.1", bytes.data()), rc::kAddressNotConvertible);
  EXPECT_EQ(addr_text_to_bytes(AF_INET, nullptr, bytes.data()), rc::kAddressNotConvertible);
}

// As octal, 010 would be 8 and 018 would be invalid; both must be read as decimal, giving 10 and
// 18.
TEST(AddressText, LeadingZerosAreDecimal) {
  std::array<std::uint8_t, 16> bytes{};
  ASSERT_EQ(addr_text_to_bytes(AF_INET, "010.018.001.001", bytes.data()), rc::kAddressConverted);
  EXPECT_EQ((std::array<std::uint8_t, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}),
            (std::array<std::uint8_t, 4>{10, 18, 1, 1}));
}

TEST(AddressText, FailedConversionLeavesFieldUnchanged) {
  Ipv4Text field{};
  // Known text goes in first, so a write made before the unsupported family 12345 is refused would
  // show.
  set_field_text(field, "keep");
  const std::uint8_t bytes[4] = {1, 2, 3, 4};
  EXPECT_EQ(addr_bytes_to_text(12345, bytes, field.data(), field.size()), nullptr);
  EXPECT_EQ(field_text(field), "keep");
}

}  // namespace
}  // namespace devlib
