// The bounded reader every decoder reads received bytes with.
#include <cstdint>

#include <gtest/gtest.h>

#include "devlib/core/byte_reader.h"

namespace devlib {
namespace {

TEST(ByteReader, NeverReadsPastTheEnd) {
  const std::uint8_t data[] = {0x30, 0x82, 0x01, 0x00, 0xAA};
  ByteReader r(data, sizeof data);
  std::uint8_t b = 0;
  std::uint16_t w = 0;
  ASSERT_TRUE(r.fetch_u8(b));
  EXPECT_EQ(b, 0x30);
  ASSERT_TRUE(r.fetch_be16(w));
  EXPECT_EQ(w, 0x8201);
  std::uint32_t d = 0;
  EXPECT_FALSE(r.fetch_be32(d));  // only 2 left
  EXPECT_EQ(r.position(), 3u);    // a failed fetch does not move
  EXPECT_FALSE(r.fetch_view(3).has_value());
  EXPECT_FALSE(r.skip(3));
  EXPECT_TRUE(r.skip(2));
  EXPECT_TRUE(r.at_end());
  EXPECT_FALSE(r.fetch_u8(b));
  EXPECT_FALSE(r.u8_at(5).has_value());
  EXPECT_FALSE(r.be16_at(4).has_value());
  EXPECT_FALSE(r.view_at(3, 3).has_value());
  EXPECT_FALSE(r.view_at(SIZE_MAX, 2).has_value());
  EXPECT_TRUE(r.view_at(5, 0).has_value());
}

}  // namespace
}  // namespace devlib
