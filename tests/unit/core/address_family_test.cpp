// The platform's family codes meet the typed family in one place: every
// valid code maps there and back, anything else is no family (the socket
// API's AF_INET6, 10, and the old list numbers 4 and 6 included).

#include <gtest/gtest.h>

#include "devlib/core/address_family.h"

namespace devlib {
namespace {

TEST(AddressFamily, FamilyCodesOfTheDeviceOperations) {
  EXPECT_EQ(family_from_code(2), AddressFamily::kIpv4);
  EXPECT_EQ(family_from_code(23), AddressFamily::kIpv6);
  for (const AddressFamily f : {AddressFamily::kIpv4, AddressFamily::kIpv6}) {
    EXPECT_EQ(family_from_code(family_code(f)), f);
  }
  for (const int other : {0, 4, 6, 10, -2, 24}) {
    EXPECT_FALSE(family_from_code(other).has_value()) << other;
  }
}

}  // namespace
}  // namespace devlib
