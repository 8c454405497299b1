// The library's wait: ends at its deadline, or at once on a cancel.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/library.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;

// The cancel flag outlives a test, so teardown clears it; left raised, it could end the next
// test's wait at once.
class WaitPumping : public ::testing::Test {
 protected:
  void SetUp() override { kvt_lib_startup(); }
  void TearDown() override { clear_cancel(); }
};

TEST_F(WaitPumping, ReturnsAtOnceWhenAlreadyCancelled) {
  kvt_lib_cancel();
  const auto start = std::chrono::steady_clock::now();
  kvt_lib_wait_pumping(30);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(WaitPumping, CancelFromAnotherThreadEndsTheWait) {
  std::thread canceller([] {
    std::this_thread::sleep_for(100ms);
    kvt_lib_cancel();
  });
  const auto start = std::chrono::steady_clock::now();
  kvt_lib_wait_pumping(30);
  canceller.join();
  // 10 s lies far from both the cancel at about 0.1 s and the deadline at 30 s, so a slow machine
  // does not blur the result.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_TRUE(cancel_requested());
}

TEST_F(WaitPumping, EndsAtItsDeadline) {
  const auto start = std::chrono::steady_clock::now();
  kvt_lib_wait_pumping(1);
  const auto took = std::chrono::steady_clock::now() - start;
  // The lower bound is exact because the wait may not end early, while the upper one leaves room
  // for scheduling delays.
  EXPECT_GE(took, 1s);
  EXPECT_LT(took, 10s);
  EXPECT_FALSE(cancel_requested());
}

TEST_F(WaitPumping, ZeroSecondsReturnsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  kvt_lib_wait_pumping(0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

}  // namespace
}  // namespace devlib
