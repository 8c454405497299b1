// UDP sockets: receive with sender and length, time-outs, size limits, the
// broadcast set-up.
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/platform/udp_socket.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;

class LoopbackPair : public ::testing::Test {
 protected:
  void SetUp() override {
    rx_ = udp_open(AF_INET);
    tx_ = udp_open(AF_INET);
    ASSERT_TRUE(rx_ && tx_);
    sockaddr_in lo{};
    lo.sin_family = AF_INET;
    lo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(rx_.get(), reinterpret_cast<sockaddr*>(&lo), sizeof lo), 0);
    socklen_t len = sizeof addr_;
    ASSERT_EQ(::getsockname(rx_.get(), reinterpret_cast<sockaddr*>(&addr_), &len), 0);
  }
  void send_bytes(std::size_t n) {
    std::vector<std::uint8_t> payload(n, 0x5A);
    ASSERT_EQ(::sendto(tx_.get(), payload.data(), n, 0, reinterpret_cast<sockaddr*>(&addr_), sizeof addr_),
              static_cast<ssize_t>(n));
  }
  UniqueFd rx_, tx_;
  sockaddr_in addr_{};
};

TEST_F(LoopbackPair, ReceiveReportsSenderAndLength) {
  send_bytes(58);
  std::array<std::uint8_t, 512> buf{};
  std::uint32_t from = 0;
  std::size_t got = 0;
  ASSERT_EQ(udp_receive(rx_.get(), 1, buf.data(), buf.size(), &from, &got), rc::kSuccess);
  EXPECT_EQ(got, 58u);
  EXPECT_EQ(from, htonl(INADDR_LOOPBACK));
  EXPECT_EQ(buf[57], 0x5A);
  EXPECT_EQ(buf[58], 0);
}

TEST_F(LoopbackPair, ZeroWaitWithNothingQueuedIsNoReply) {
  std::array<std::uint8_t, 16> buf{};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(udp_receive(rx_.get(), 0, buf.data(), buf.size()), rc::kNoReply);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

// A receive whose deadline has passed ends although datagrams are still
// there to read: with a queue longer than the last looks it is given, and
// with a sender that never stops.
TEST_F(LoopbackPair, APassedDeadlineEndsTheReceiveWhileDatagramsKeepComing) {
  const int big = 4 << 20;
  ASSERT_EQ(::setsockopt(rx_.get(), SOL_SOCKET, SO_RCVBUFFORCE, &big, sizeof big), 0);
  for (int i = 0; i < 4 * ReceiveDeadline::kLastLooks; ++i) send_bytes(8);
  std::array<std::uint8_t, 64> buf{};
  std::size_t got = 0;
  const ReceiveDeadline over{0ms};
  int read = 0;
  while (udp_receive_next(rx_.get(), over, buf.data(), buf.size(), &got) == rc::kSuccess) ++read;
  EXPECT_EQ(read, ReceiveDeadline::kLastLooks);

  std::atomic<bool> stop{false};
  std::thread flood([&] {
    const std::vector<std::uint8_t> junk(8, 0x11);
    while (!stop) {
      (void)::sendto(tx_.get(), junk.data(), junk.size(), 0, reinterpret_cast<sockaddr*>(&addr_), sizeof addr_);
    }
  });
  // A caller that drops every datagram and waits on, as the requests do.
  const auto start = std::chrono::steady_clock::now();
  const ReceiveDeadline deadline{300ms};
  ResultCode r = rc::kSuccess;
  while ((r = udp_receive_next(rx_.get(), deadline, buf.data(), buf.size(), &got)) == rc::kSuccess) {
    if (std::chrono::steady_clock::now() - start > 5s) break;
  }
  const auto took = std::chrono::steady_clock::now() - start;
  stop = true;
  flood.join();
  EXPECT_EQ(r, rc::kNoReply);
  EXPECT_LT(took, 1500ms);
}

TEST_F(LoopbackPair, OversizedAndEmptyDatagramsAreReceiveFailures) {
  send_bytes(600);
  std::array<std::uint8_t, 512> buf{};
  EXPECT_EQ(udp_receive(rx_.get(), 1, buf.data(), buf.size()), rc::kReceiveFailed);
  send_bytes(0);
  EXPECT_EQ(udp_receive(rx_.get(), 1, buf.data(), buf.size()), rc::kReceiveFailed);
}

TEST(UdpSocket, SetupBroadcastBindsAnyPort) {
  UniqueFd fd = udp_open(AF_INET);
  ASSERT_TRUE(fd);
  ASSERT_EQ(udp_setup_broadcast(fd.get()), rc::kSuccess);
  int on = 0;
  socklen_t len = sizeof on;
  ASSERT_EQ(::getsockopt(fd.get(), SOL_SOCKET, SO_BROADCAST, &on, &len), 0);
  EXPECT_EQ(on, 1);
  sockaddr_in bound{};
  len = sizeof bound;
  ASSERT_EQ(::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&bound), &len), 0);
  EXPECT_NE(bound.sin_port, 0);
  // Room for a burst of replies from hundreds of printers (the kernel's
  // default of about 200 KiB holds well under a hundred).
  int rcvbuf = 0;
  len = sizeof rcvbuf;
  ASSERT_EQ(::getsockopt(fd.get(), SOL_SOCKET, SO_RCVBUF, &rcvbuf, &len), 0);
  if (geteuid() == 0) {
    EXPECT_GE(rcvbuf, 4 * 1024 * 1024);
  }
  // A second bind of the same socket must fail with the bind code.
  EXPECT_EQ(udp_setup_broadcast(fd.get()), rc::kBindFailed);
}

TEST(UdpReceive, ReportsTheSenderTextAndLengthOverIpv6) {
  UniqueFd rx = udp_open(AF_INET6);
  UniqueFd tx = udp_open(AF_INET6);
  ASSERT_TRUE(rx && tx);
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_loopback;
  ASSERT_EQ(::bind(rx.get(), reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t len = sizeof a;
  ASSERT_EQ(::getsockname(rx.get(), reinterpret_cast<sockaddr*>(&a), &len), 0);

  std::array<std::uint8_t, 8> area{};
  std::size_t received = 0;
  Ipv6Text sender{};
  EXPECT_EQ(udp_receive(rx.get(), 0, area.data(), area.size(), nullptr, &received, &sender), rc::kNoReply);

  const std::uint8_t five[] = {1, 2, 3, 4, 5};
  ASSERT_EQ(::sendto(tx.get(), five, sizeof five, 0, reinterpret_cast<sockaddr*>(&a), sizeof a), 5);
  EXPECT_EQ(udp_receive(rx.get(), 1, area.data(), area.size(), nullptr, &received, &sender), rc::kSuccess);
  EXPECT_EQ(received, 5u);
  EXPECT_EQ(field_text(sender), "::1");
  EXPECT_EQ(area, (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 0, 0, 0}));

  const std::array<std::uint8_t, 9> nine{};
  ASSERT_EQ(::sendto(tx.get(), nine.data(), nine.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a), 9);
  EXPECT_EQ(udp_receive(rx.get(), 1, area.data(), area.size(), nullptr, &received), rc::kReceiveFailed);
}

}  // namespace
}  // namespace devlib
