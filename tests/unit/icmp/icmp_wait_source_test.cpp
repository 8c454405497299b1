// An echo wait takes only the target's reply: a reply or an error report
// from another source that carries our identifier and sequence number is
// skipped and the wait goes on, so a stray or forged one can neither end it
// early nor stand for the target's. Forged replies are sent over loopback from a raw
// socket; without the right to open one the test is skipped.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/icmp/icmp_echo_packet.h"
#include "devlib/icmp/icmp_socket.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;

sockaddr_storage v4(const char* text) {
  sockaddr_storage s{};
  auto* sin = reinterpret_cast<sockaddr_in*>(&s);
  sin->sin_family = AF_INET;
  inet_pton(AF_INET, text, &sin->sin_addr);
  return s;
}

// An echo reply with our identifier and sequence number, sent to this host
// from `source` (a loopback address).
void send_reply(const char* source, std::uint16_t id, std::uint16_t seq) {
  std::vector<std::uint8_t> packet = build_echo4_request(id, seq);
  packet[0] = kIcmpEchoReply;
  packet[2] = packet[3] = 0;
  const std::uint16_t sum = icmp_checksum(packet);
  packet[2] = static_cast<std::uint8_t>(sum >> 8);
  packet[3] = static_cast<std::uint8_t>(sum);
  const UniqueFd raw(::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP));
  ASSERT_TRUE(raw);
  const sockaddr_storage from = v4(source);
  ASSERT_EQ(::bind(raw.get(), reinterpret_cast<const sockaddr*>(&from), sizeof(sockaddr_in)), 0);
  const sockaddr_storage to = v4("127.0.0.1");
  ASSERT_EQ(::sendto(raw.get(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                     sizeof(sockaddr_in)),
            static_cast<ssize_t>(packet.size()));
}

std::uint16_t checksum_of(const std::vector<std::uint8_t>& packet) { return icmp_checksum(packet); }

// A destination-unreachable report sent from `source`, quoting our echo
// request from 127.0.0.1 to `quoted_target`.
void send_unreachable(const char* source, const char* quoted_target, std::uint16_t id, std::uint16_t seq) {
  const std::vector<std::uint8_t> echo = build_echo4_request(id, seq);
  std::vector<std::uint8_t> ip(20, 0);
  ip[0] = 0x45;
  const std::size_t total = ip.size() + echo.size();
  ip[2] = static_cast<std::uint8_t>(total >> 8);
  ip[3] = static_cast<std::uint8_t>(total);
  ip[8] = 64;
  ip[9] = IPPROTO_ICMP;
  inet_pton(AF_INET, "127.0.0.1", &ip[12]);
  inet_pton(AF_INET, quoted_target, &ip[16]);
  std::vector<std::uint8_t> packet{3, 1, 0, 0, 0, 0, 0, 0};  // host unreachable
  packet.insert(packet.end(), ip.begin(), ip.end());
  packet.insert(packet.end(), echo.begin(), echo.end());
  const std::uint16_t sum = checksum_of(packet);
  packet[2] = static_cast<std::uint8_t>(sum >> 8);
  packet[3] = static_cast<std::uint8_t>(sum);
  const UniqueFd raw(::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP));
  ASSERT_TRUE(raw);
  const sockaddr_storage from = v4(source);
  ASSERT_EQ(::bind(raw.get(), reinterpret_cast<const sockaddr*>(&from), sizeof(sockaddr_in)), 0);
  const sockaddr_storage to = v4("127.0.0.1");
  ASSERT_EQ(::sendto(raw.get(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                     sizeof(sockaddr_in)),
            static_cast<ssize_t>(packet.size()));
}

class IcmpWaitSource : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_cancel();
    const UniqueFd probe(::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP));
    if (!probe) GTEST_SKIP() << "no raw ICMP socket here";
    EchoSocketOpen opened = open_echo_socket(AF_INET);
    ASSERT_TRUE(opened.socket.has_value());
    socket_ = std::move(opened.socket);
  }
  std::optional<EchoSocket> socket_;
};

TEST_F(IcmpWaitSource, RepliesFromOtherSourcesAreSkippedAndTheWaitGoesOn) {
  const sockaddr_storage target = v4("127.0.0.2");
  // Before the target answers, two others do.
  std::thread others([id = socket_->id] {
    send_reply("127.0.0.3", id, 1);
    std::this_thread::sleep_for(100ms);
    send_reply("127.0.0.4", id, 1);
    std::this_thread::sleep_for(100ms);
    send_reply("127.0.0.2", id, 1);
  });
  EchoAnswer answer;
  const auto start = std::chrono::steady_clock::now();
  const EchoWaitResult got = wait_echo_answer(*socket_, 2000, 1, 1, answer, &target);
  const auto took = std::chrono::steady_clock::now() - start;
  others.join();
  ASSERT_EQ(got, EchoWaitResult::kAnswer);
  EXPECT_TRUE(same_host(answer.from, target));
  EXPECT_GE(took, 150ms) << "the first replies did not end the wait";
}

TEST_F(IcmpWaitSource, OnlyOtherSourcesMeansTheWaitRunsOut) {
  const sockaddr_storage target = v4("127.0.0.2");
  send_reply("127.0.0.3", socket_->id, 1);
  EchoAnswer answer;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(wait_echo_answer(*socket_, 500, 1, 1, answer, &target), EchoWaitResult::kTimeout);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 450ms);
  // Without a target every reply of ours counts, as before.
  send_reply("127.0.0.3", socket_->id, 1);
  EXPECT_EQ(wait_echo_answer(*socket_, 500, 1, 1, answer), EchoWaitResult::kAnswer);
}

TEST_F(IcmpWaitSource, ForgedErrorReportsFromOtherSourcesAreSkipped) {
  const sockaddr_storage target = v4("127.0.0.2");
  send_unreachable("127.0.0.3", "127.0.0.2", socket_->id, 1);
  EchoAnswer answer;
  EXPECT_EQ(wait_echo_answer(*socket_, 500, 1, 1, answer, &target), EchoWaitResult::kTimeout);
  // The target's own report still counts, and so does one this computer
  // made itself (127.0.0.1 is an address of its loopback interface).
  send_unreachable("127.0.0.1", "127.0.0.2", socket_->id, 1);
  ASSERT_EQ(wait_echo_answer(*socket_, 500, 1, 1, answer, &target), EchoWaitResult::kAnswer);
  EXPECT_EQ(answer.match.kind, EchoKind::kErrorReport);
  send_unreachable("127.0.0.2", "127.0.0.2", socket_->id, 1);
  ASSERT_EQ(wait_echo_answer(*socket_, 500, 1, 1, answer, &target), EchoWaitResult::kAnswer);
  EXPECT_EQ(answer.match.kind, EchoKind::kErrorReport);
  EXPECT_TRUE(same_host(answer.from, target));
}

}  // namespace
}  // namespace devlib
