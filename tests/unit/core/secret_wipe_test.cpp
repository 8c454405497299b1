// Secrets are overwritten in place; empty buffers (whose data() may be null)
// are left alone rather than handed to the wiping call.

#include "devlib/core/secret_wipe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(SecretWipe, OverwritesTextsBuffersAndPlainObjects) {
  std::string text = "s3cret-pass";
  const char* storage = text.data();
  devlib::wipe_secret(text);
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(std::string(storage, 11), std::string(11, '\0'));

  std::vector<std::uint8_t> bytes{1, 2, 3, 4};
  devlib::wipe_secret(bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 0, 0, 0}));

  std::array<char, 17> field{'a', 'b', 'c'};
  { devlib::WipeOnExit<std::array<char, 17>> guard(field); }
  EXPECT_EQ(field, (std::array<char, 17>{}));
}

TEST(SecretWipe, EmptyBuffersAreAccepted) {
  std::vector<std::uint8_t> none;
  ASSERT_EQ(none.data(), nullptr);
  devlib::wipe_secret(none);  // undefined behaviour if passed on as a null pointer
  devlib::wipe_secret(nullptr, 0);
  std::string empty;
  devlib::wipe_secret(empty);
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(empty.empty());
}

}  // namespace

namespace devlib {
namespace {

// A request carrying a community keeps its size but none of its bytes once
// the scope that sent it ends.
TEST(WipeBytesOnExit, TheBufferIsZeroWhenItsScopeEnds) {
  std::vector<std::uint8_t> request{0x30, 0x04, 'o', 'p', 'n'};
  { const WipeBytesOnExit wipe(request); }
  EXPECT_EQ(request, std::vector<std::uint8_t>(5, 0));
}

}  // namespace
}  // namespace devlib
