// Listening with an end of its own: socket waits on a thread that carries a
// ListenEnd end, as a time-out would, once the end has come, also while
// datagrams keep arriving; threads without it, or with another end, wait as
// before.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "devlib/core/cancel_flag.h"
#include "devlib/platform/listen_end.h"
#include "devlib/platform/udp_socket.h"
#include "platform/silent_peer.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What one wait returned and how long it took. The waiting thread writes it, so it may be read
// only after that thread has been joined.
struct Outcome {
  ResultCode code = 0;
  Clock::duration took{};
};

// The cancel flag is shared by the tests, so it is cleared on both sides: an earlier cancel must
// not cut a wait short here, nor one from here reach a later test.
class ListenEndWait : public ::testing::Test {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }

  // The mark is set inside the new thread, because it applies to the thread that creates it. A
  // null end leaves the wait unmarked. Both end and out are used from that thread and must outlive
  // its join.
  std::thread wait_on_thread(const ListenEnd* end, int timeout_ms, Outcome& out) {
    return std::thread([this, end, timeout_ms, &out] {
      const EndsListening mark(end);
      const auto start = Clock::now();
      out.code = udp_wait_readable(peer.fd(), timeout_ms);
      out.took = Clock::now() - start;
    });
  }
  void send_to_peer() {
    const UniqueFd sender = udp_open(AF_INET);
    ASSERT_TRUE(sender);
    const std::array<std::uint8_t, 3> datagram{1, 2, 3};
    ASSERT_EQ(::sendto(sender.get(), datagram.data(), datagram.size(), 0,
                       reinterpret_cast<const sockaddr*>(&peer.address()), sizeof(sockaddr_in)),
              3);
  }

  test::SilentPeer peer;
};

// Three threads wait on the same socket, and nothing is sent to it. Only the one that carries the
// ended end may return early; the other two must sit out their full second.
TEST_F(ListenEndWait, OnlyTheThreadsOfTheEndedEndStopWaiting) {
  ListenEnd ended, other;
  Outcome with_end, with_other, without;
  std::thread a = wait_on_thread(&ended, 5000, with_end);
  std::thread b = wait_on_thread(&other, 1000, with_other);
  std::thread c = wait_on_thread(nullptr, 1000, without);
  // Gives the threads time to enter their waits, so that the end comes in the middle of a wait and
  // not before it.
  std::this_thread::sleep_for(100ms);
  ended.end();
  a.join();
  b.join();
  c.join();
  EXPECT_EQ(with_end.code, rc::kNoReply);
  EXPECT_LT(with_end.took, 3s) << "an ended wait must not sit out its 5 s";
  for (const Outcome* kept : {&with_other, &without}) {
    EXPECT_EQ(kept->code, rc::kNoReply);
    EXPECT_GE(kept->took, 950ms) << "a wait without that end keeps its time-out";
  }
  EXPECT_FALSE(other.ended());
}

TEST_F(ListenEndWait, AnEndedWaitEndsAtOnceEvenWithADatagramWaiting) {
  send_to_peer();
  // Confirms that the datagram has arrived, so the kNoReply further down comes from the end and
  // not from an empty socket.
  ASSERT_EQ(udp_wait_readable(peer.fd(), 1000), rc::kSuccess);
  ListenEnd end;
  end.end();
  end.end();  // a second end changes nothing
  Outcome out;
  wait_on_thread(&end, 5000, out).join();
  EXPECT_EQ(out.code, rc::kNoReply) << "a fleet that keeps answering must not hold ended listening open";
  EXPECT_LT(out.took, 1s);
}

TEST_F(ListenEndWait, MarkedWaitBeforeTheEndReceivesAsBefore) {
  ListenEnd end;
  Outcome out;
  std::thread t = wait_on_thread(&end, 3000, out);
  std::this_thread::sleep_for(50ms);
  send_to_peer();
  t.join();
  EXPECT_EQ(out.code, rc::kSuccess);
}

// One pause of 3 seconds is tried with each of the ways it can finish. The limits leave slack for
// scheduling: under 2 s when it is cut short, at least 2.9 s when it runs out.
TEST_F(ListenEndWait, ThePauseEndsOnTheEndOrACancelOrItsDeadline) {
  struct Case {
    const char* what;
    bool end;
    bool cancel;
  };
  for (const Case c : {Case{"end", true, false}, Case{"cancel", false, true}, Case{"deadline", false, false}}) {
    SCOPED_TRACE(c.what);
    // The cancel row leaves the flag set; without this, the deadline row after it would return at
    // once.
    clear_cancel();
    ListenEnd end;
    const auto start = Clock::now();
    std::thread t([&end] { end.wait_until(Clock::now() + 3s); });
    std::this_thread::sleep_for(50ms);
    if (c.end) end.end();
    if (c.cancel) request_cancel();
    t.join();
    if (c.end || c.cancel) {
      EXPECT_LT(Clock::now() - start, 2s);
    } else {
      EXPECT_GE(Clock::now() - start, 2900ms);
    }
  }
}

// A plain thread starts with no end, even when a marked thread creates it. carry_listen_end is
// called on the marked thread and hands that thread's end to the task, wherever the task then
// runs.
TEST_F(ListenEndWait, TasksCarryTheEndOfTheThreadThatWrappedThem) {
  ListenEnd end;
  const ListenEnd* seen_inside = &end;
  // Starts as non-null, so the null expected below must have been written by the thread.
  const ListenEnd* seen_unwrapped = &end;
  {
    const EndsListening mark(&end);
    std::thread([&] { seen_unwrapped = thread_listen_end(); }).join();
    std::thread(carry_listen_end([&] { seen_inside = thread_listen_end(); })).join();
    EXPECT_EQ(thread_listen_end(), &end);
  }
  // The mark has gone out of scope, so this thread is back to having no end.
  EXPECT_EQ(thread_listen_end(), nullptr);
  EXPECT_EQ(seen_inside, &end);
  EXPECT_EQ(seen_unwrapped, nullptr);
  EXPECT_FALSE(listening_ended());
}

}  // namespace
}  // namespace devlib
