// The responsive wait: ends on cancel, hands events to the pump hook.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/library.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;

class WaitPumping : public ::testing::Test {
 protected:
  void SetUp() override { kvt_lib_startup(); }
  void TearDown() override {
    set_pump_hook(nullptr);
    clear_cancel();
  }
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
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_TRUE(cancel_requested());
}

int g_pump_calls = 0;
void counting_hook(std::chrono::milliseconds max_wait) {
  ++g_pump_calls;
  std::this_thread::sleep_for(max_wait);
  // A handler that cancels, as a window's Cancel button does.
  if (g_pump_calls == 3) kvt_lib_cancel();
}

TEST_F(WaitPumping, HookRunsUntilAHandlerCancels) {
  g_pump_calls = 0;
  set_pump_hook(&counting_hook);
  kvt_lib_wait_pumping(30);
  EXPECT_EQ(g_pump_calls, 3);
}

TEST_F(WaitPumping, ZeroSecondsStillPumpsOnce) {
  g_pump_calls = 0;
  set_pump_hook(&counting_hook);
  kvt_lib_wait_pumping(0);
  EXPECT_EQ(g_pump_calls, 1);
}

}  // namespace
}  // namespace devlib
