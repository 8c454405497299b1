// Socket waits on a thread marked CancelEndsWaits end as soon as a cancel is
// requested; every other thread waits out its time-out as before.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "devlib/core/cancel_ends_waits.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/platform/udp_socket.h"
#include "platform/silent_peer.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Outcome {
  ResultCode code = 0;
  Clock::duration took{};
};

class CancelWait : public ::testing::Test {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }

  // A receive from the silent peer's socket on a thread of its own.
  std::thread receive_on_thread(bool marked, std::uint16_t seconds, Outcome& out) {
    return std::thread([this, marked, seconds, &out] {
      const CancelEndsWaits mark(marked);
      std::array<std::uint8_t, 64> buffer{};
      const auto start = Clock::now();
      out.code = udp_receive(peer.fd(), seconds, buffer.data(), buffer.size());
      out.took = Clock::now() - start;
    });
  }

  test::SilentPeer peer;
};

TEST_F(CancelWait, OnlyTheMarkedThreadsWaitEndsOnACancel) {
  Outcome marked, unmarked;
  std::thread a = receive_on_thread(true, 3, marked);
  std::thread b = receive_on_thread(false, 1, unmarked);
  std::this_thread::sleep_for(100ms);
  request_cancel();
  a.join();
  b.join();
  EXPECT_EQ(marked.code, rc::kSearchCancelled);
  EXPECT_LT(marked.took, 2s) << "a marked receive must not wait out its 3 s";
  EXPECT_EQ(unmarked.code, rc::kNoReply);
  EXPECT_GE(unmarked.took, 950ms) << "an unmarked receive keeps its time-out";
}

TEST_F(CancelWait, MarkedWaitEndsAtOnceWhenTheCancelCameFirst) {
  request_cancel();
  Outcome out;
  receive_on_thread(true, 3, out).join();
  EXPECT_EQ(out.code, rc::kSearchCancelled);
  EXPECT_LT(out.took, 2s);
}

TEST_F(CancelWait, MarkedWaitWithoutCancelReceivesAndTimesOutAsBefore) {
  const CancelEndsWaits mark;
  // A cancel that was taken back leaves nothing behind.
  request_cancel();
  clear_cancel();
  std::array<std::uint8_t, 64> buffer{};
  EXPECT_EQ(udp_receive(peer.fd(), 0, buffer.data(), buffer.size()), rc::kNoReply);

  const UniqueFd sender = udp_open(AF_INET);
  ASSERT_TRUE(sender);
  const std::array<std::uint8_t, 3> datagram{1, 2, 3};
  ASSERT_EQ(::sendto(sender.get(), datagram.data(), datagram.size(), 0,
                     reinterpret_cast<const sockaddr*>(&peer.address()), sizeof(sockaddr_in)),
            3);
  std::size_t received = 0;
  EXPECT_EQ(udp_receive(peer.fd(), 1, buffer.data(), buffer.size(), nullptr, &received), rc::kSuccess);
  EXPECT_EQ(received, 3u);
}

TEST(CancelMark, ScopesNestAndPutBackTheEarlierMark) {
  EXPECT_FALSE(cancel_ends_waits());
  {
    const CancelEndsWaits outer;
    EXPECT_TRUE(cancel_ends_waits());
    {
      const CancelEndsWaits inner(false);
      EXPECT_FALSE(cancel_ends_waits());
    }
    EXPECT_TRUE(cancel_ends_waits());
  }
  EXPECT_FALSE(cancel_ends_waits());
}

TEST(CancelMark, StartedThreadsCarryTheMarkOnlyWhenAskedTo) {
  const auto seen_on_new_thread = [](auto task_wrapper) {
    bool seen = false;
    std::thread(task_wrapper([&] { seen = cancel_ends_waits(); })).join();
    return seen;
  };
  const auto plain = [](auto task) { return task; };
  const auto carried = [](auto task) { return carry_cancel_mark(task); };

  EXPECT_FALSE(seen_on_new_thread(carried)) << "an unmarked thread passes on no mark";
  const CancelEndsWaits mark;
  EXPECT_TRUE(seen_on_new_thread(carried));
  EXPECT_FALSE(seen_on_new_thread(plain)) << "a thread-local mark is not inherited by itself";
}

}  // namespace
}  // namespace devlib
