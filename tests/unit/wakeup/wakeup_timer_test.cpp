/*
 * Checks the wakeup timer and the request bytes it is meant to send, without using a network. Each
 * timer gets callbacks that write to a SendLog, and the test waits on that log until enough sends
 * are there or a deadline passes. Timer names carry the process id and act as a lock between
 * timers, within one process and across processes; two tests fork a child to show the latter. The
 * last tests compare the built request with a documented one and vary the community length.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/result_code.h"
#include "devlib/slp/slp_search_options.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/wakeup/wakeup_timer.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Records the sends of a timer instead of putting them on a network.
class SendLog {
 public:
  void snmp() { add("snmp"); }
  // The ttl becomes part of the entry, so one string comparison checks the order of the sends and
  // the value passed on.
  void slp(std::int32_t ttl) { add("slp ttl=" + std::to_string(ttl)); }

  // Waits until at least n sends are logged (false after the deadline).
  bool wait_for(std::size_t n, std::chrono::milliseconds deadline) {
    // The wait releases the mutex while it sleeps, which needs a unique_lock. The condition is
    // tested before sleeping, so sends logged earlier count as well.
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, deadline, [&] { return sends_.size() >= n; });
  }
  // Returns a copy made under the lock, so a test can go through it while a timer is still adding
  // entries.
  std::vector<std::string> sends() {
    std::lock_guard lock(mutex_);
    return sends_;
  }

 private:
  void add(std::string what) {
    {
      // The inner block drops the lock before the notify, so a woken waiter need not block on the
      // mutex again.
      std::lock_guard lock(mutex_);
      sends_.push_back(std::move(what));
    }
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> sends_;
};

// A name of this test process, so that parallel test runs do not meet.
std::string test_name(const char* what) {
  return std::string(kWakeupTimerName) + ".test." + what + "." + std::to_string(::getpid());
}

class WakeupTimerTest : public ::testing::Test {
 protected:
  // The timers are locals of the test bodies and are destroyed before this member, so their
  // callbacks do not outlive the log.
  SendLog log_;
};

TEST_F(WakeupTimerTest, BurstAtOnceThenEveryPeriod) {
  WakeupTimer timer(test_name("period"), [this] { log_.snmp(); }, [this](std::int32_t ttl) { log_.slp(ttl); });
  const SlpSearchOptions slp{6, 3};
  const auto started = Clock::now();
  ASSERT_EQ(timer.start(1, &slp), rc::kSuccess);
  ASSERT_TRUE(log_.wait_for(2, 5s));
  EXPECT_LT(Clock::now() - started, 900ms) << "the first burst does not wait for a period";
  // Each burst logs two entries, so the fourth one means that the second burst is complete.
  ASSERT_TRUE(log_.wait_for(4, 10s));
  EXPECT_GE(Clock::now() - started, 900ms) << "the second burst waits for the period";
  timer.stop();
  const auto sends = log_.sends();
  ASSERT_GE(sends.size(), 4u);
  // Counted after the stop, so this also shows that stopping did not cut a burst in half.
  EXPECT_EQ(sends.size() % 2, 0u) << "a burst is SNMP and SLP together";
  for (std::size_t i = 0; i < sends.size(); ++i) EXPECT_EQ(sends[i], i % 2 == 0 ? "snmp" : "slp ttl=6") << i;
}

TEST_F(WakeupTimerTest, WithoutSlpOptionsOnlySnmp) {
  WakeupTimer timer(test_name("snmp"), [this] { log_.snmp(); }, [this](std::int32_t ttl) { log_.slp(ttl); });
  ASSERT_EQ(timer.start(1, nullptr), rc::kSuccess);
  ASSERT_TRUE(log_.wait_for(2, 10s));
  timer.stop();
  for (const auto& s : log_.sends()) EXPECT_EQ(s, "snmp");
}

TEST_F(WakeupTimerTest, StopReturnsPromptlyInsideALongPeriod) {
  WakeupTimer timer(test_name("stop"), [this] { log_.snmp(); }, [this](std::int32_t ttl) { log_.slp(ttl); });
  // The same timer is started again after its stop. The second pass uses period 0, where the exact
  // count of one new send also shows that the timer does not send without pause.
  for (const std::uint32_t period : {3600u, 0u}) {
    SCOPED_TRACE(period);
    const std::size_t before = log_.sends().size();
    ASSERT_EQ(timer.start(period, nullptr), rc::kSuccess);
    ASSERT_TRUE(log_.wait_for(before + 1, 5s));
    const auto stopping = Clock::now();
    timer.stop();
    // Far below any period; the bound only absorbs a loaded machine.
    EXPECT_LT(Clock::now() - stopping, 2s);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(log_.sends().size(), before + 1) << "nothing is sent after the stop";
  }
}

TEST_F(WakeupTimerTest, SecondStartInTheSameProcessIsRefused) {
  const std::string name = test_name("same");
  WakeupTimer first(name, [this] { log_.snmp(); }, [this](std::int32_t ttl) { log_.slp(ttl); });
  // The SNMP callback logs "slp ttl=-1" here, so a send from this timer would stand out from the
  // "snmp" entries of the first one.
  WakeupTimer second(name, [this] { log_.slp(-1); }, [this](std::int32_t ttl) { log_.slp(ttl); });
  ASSERT_EQ(first.start(3600, nullptr), rc::kSuccess);
  // The refusal also holds for the object that is already running, not just for a second one.
  EXPECT_EQ(first.start(3600, nullptr), rc::kWakeupTimerExists);
  EXPECT_EQ(second.start(3600, nullptr), rc::kWakeupTimerExists);
  ASSERT_TRUE(log_.wait_for(1, 5s));
  first.stop();
  second.stop();  // harmless: it never ran
  for (const auto& s : log_.sends()) EXPECT_EQ(s, "snmp") << "the refused timer sent nothing";
  // Released by the stop: the name can be taken again.
  EXPECT_EQ(second.start(3600, nullptr), rc::kSuccess);
  second.stop();
  second.stop();
}

TEST_F(WakeupTimerTest, AnotherProcessHoldingTheNameGives752AndNoSend) {
  // The name is built before the fork, so parent and child share it. Built in the child, it would
  // contain another process id and the two would not collide.
  const std::string name = test_name("fork");
  // `ready` carries the child's start result to the parent, and `go` carries the byte that lets
  // the child finish.
  std::array<int, 2> ready{};
  std::array<int, 2> go{};
  ASSERT_EQ(::pipe(ready.data()), 0);
  ASSERT_EQ(::pipe(go.data()), 0);
  // A fork copies only the calling thread, so it comes before this test creates a timer of its
  // own.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The other process: holds a running timer until told to end.
    WakeupTimer other(name, [] {}, [](std::int32_t) {});
    const int result = other.start(3600, nullptr);
    (void)::write(ready[1], &result, sizeof result);
    char c = 0;
    (void)::read(go[0], &c, 1);
    other.stop();
    ::_exit(0);
  }
  int child_result = 0;
  // Blocks until the child has tried to start its timer, so the parent's attempt below surely
  // comes second.
  ASSERT_EQ(::read(ready[0], &child_result, sizeof child_result), static_cast<ssize_t>(sizeof child_result));
  EXPECT_EQ(child_result, rc::kSuccess);

  WakeupTimer mine(name, [this] { log_.snmp(); }, [this](std::int32_t ttl) { log_.slp(ttl); });
  const SlpSearchOptions slp{6, 3};
  EXPECT_EQ(mine.start(1, &slp), rc::kWakeupTimerExists);
  // A timer that runs sends its first burst at once, so a short pause is enough to expose a wrong
  // send.
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(log_.sends().empty());

  const char c = 'x';
  ASSERT_EQ(::write(go[1], &c, 1), 1);
  int status = 0;
  // Waiting for the child's exit ensures that the name has been given up before it is tried again
  // below.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);

  EXPECT_EQ(mine.start(3600, nullptr), rc::kSuccess) << "the name is free once the other process is done";
  mine.stop();
}

TEST_F(WakeupTimerTest, NameOfACrashedHolderIsFreed) {
  const std::string name = test_name("crash");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // _exit runs no destructors, so the end of the process alone has to free the name.
    WakeupTimer other(name, [] {}, [](std::int32_t) {});
    (void)other.start(3600, nullptr);
    ::_exit(0);  // ends without a stop, as a crash would
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  WakeupTimer mine(name, [this] { log_.snmp(); }, [this](std::int32_t ttl) { log_.slp(ttl); });
  EXPECT_EQ(mine.start(3600, nullptr), rc::kSuccess);
  mine.stop();
}

// The documented request for the default community "opnrdz".
const std::vector<std::uint8_t> kDocumentedRequest = {
    0x30, 0x82, 0x00, 0x6A, 0x02, 0x01, 0x00, 0x04, 0x06, 'o',  'p',  'n',  'r',  'd',  'z',  0xA0,
    0x82, 0x00, 0x5B, 0x02, 0x01, 0x01, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00, 0x30, 0x82, 0x00, 0x4E,
    0x30, 0x82, 0x00, 0x0E, 0x06, 0x0A, 0x2B, 0x06, 0x01, 0x02, 0x01, 0x02, 0x02, 0x01, 0x06, 0x01,
    0x05, 0x00, 0x30, 0x82, 0x00, 0x0C, 0x06, 0x08, 0x2B, 0x06, 0x01, 0x02, 0x01, 0x01, 0x02, 0x00,
    0x05, 0x00, 0x30, 0x82, 0x00, 0x10, 0x06, 0x0C, 0x2B, 0x06, 0x01, 0x04, 0x01, 0x8C, 0x42, 0x01,
    0x01, 0x01, 0x01, 0x00, 0x05, 0x00, 0x30, 0x82, 0x00, 0x14, 0x06, 0x10, 0x2B, 0x06, 0x01, 0x04,
    0x01, 0x8C, 0x42, 0x01, 0x03, 0x03, 0x01, 0x02, 0x01, 0x01, 0x02, 0x01, 0x05, 0x00};

TEST(WakeupRequest, DefaultCommunityGivesTheDocumentedBytes) {
  ASSERT_EQ(kDocumentedRequest.size(), 110u);
  EXPECT_EQ(snmp_build_wakeup_request("opnrdz"), kDocumentedRequest);
}

TEST(WakeupRequest, OtherCommunityLengthsAdjustTheOuterLength) {
  const std::size_t tail_from = 15;  // after the 6-character community
  const std::vector<std::uint8_t> tail(kDocumentedRequest.begin() + tail_from, kDocumentedRequest.end());
  for (const std::string& community : {std::string(), std::string("pub"), std::string(64, 'c'), std::string(127, 'k')}) {
    SCOPED_TRACE(community.size());
    const auto req = snmp_build_wakeup_request(community);
    // The fixed part is 104 bytes, so the 6-character default community gives the documented 110.
    ASSERT_EQ(req.size(), 104 + community.size());
    EXPECT_EQ((req[2] << 8 | req[3]), static_cast<int>(req.size() - 4)) << "outer length covers the rest";
    EXPECT_EQ(req[8], community.size());
    EXPECT_EQ(std::string(req.begin() + 9, req.begin() + 9 + static_cast<long>(community.size())), community);
    // The bytes after the community must stay the same for each length: only the community's own
    // length and the outer length depend on it.
    EXPECT_EQ(std::vector<std::uint8_t>(req.begin() + 9 + static_cast<long>(community.size()), req.end()), tail);
  }
  // 127 is the largest length that fits BER's one-byte short form, so 128 is refused with an empty
  // request.
  EXPECT_TRUE(snmp_build_wakeup_request(std::string(128, 'x')).empty()) << "no long-form length for a community";
}

}  // namespace
}  // namespace devlib
