// The cancel descriptor follows the flag, so socket waits can end on it.
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <thread>

#include "devlib/core/cancel_flag.h"

namespace devlib {
namespace {

bool readable_within(int timeout_ms) {
  pollfd p{cancel_event_fd(), POLLIN, 0};
  return ::poll(&p, 1, timeout_ms) == 1 && (p.revents & POLLIN) != 0;
}

class CancelEvent : public ::testing::Test {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }
};

TEST_F(CancelEvent, FollowsTheFlagThroughRepeatedRequestsAndClears) {
  ASSERT_GE(cancel_event_fd(), 0);
  EXPECT_FALSE(readable_within(0));
  request_cancel();
  request_cancel();  // a second request must not leave it readable after one clear
  EXPECT_TRUE(readable_within(0));
  EXPECT_TRUE(readable_within(0)) << "a wait must not consume the request";
  clear_cancel();
  EXPECT_FALSE(readable_within(0));
  request_cancel();
  EXPECT_TRUE(readable_within(0));
}

TEST_F(CancelEvent, WakesAWaitOnAnotherThread) {
  std::thread canceller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    request_cancel();
  });
  // Far longer than the test may take: only the cancel can end it in time.
  EXPECT_TRUE(readable_within(60000));
  canceller.join();
}

}  // namespace
}  // namespace devlib
