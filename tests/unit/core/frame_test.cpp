/*
 * Tests the layers under discovery: address text conversion, bounds-checked byte reading, UDP
 * sockets, and the wait that runs a pump hook until its deadline or a cancel. The datagram tests
 * share LoopbackPair, which sends from one socket to another on the loopback address. The wait
 * tests share WaitPumping, whose teardown removes the hook and clears the cancel flag, because
 * both outlive the test that set them.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "devlib/core/byte_reader.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/core/device_record.h"
#include "devlib/core/library.h"
#include "devlib/platform/address_text.h"
#include "devlib/platform/udp_socket.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;

TEST(AddressText, Ipv4AndIpv6RoundTrip) {
  std::array<std::uint8_t, 16> bytes{};
  ASSERT_EQ(addr_text_to_bytes(AF_INET, "198.18.3.4", bytes.data()), 0);
  EXPECT_EQ((std::array<std::uint8_t, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}),
            (std::array<std::uint8_t, 4>{198, 18, 3, 4}));
  Ipv4Text v4{};
  ASSERT_NE(addr_bytes_to_text(AF_INET, bytes.data(), v4.data(), v4.size()), nullptr);
  EXPECT_EQ(field_text(v4), "198.18.3.4");

  // The address has two equal runs of zero groups, 2001:db8:0:0:1:0:0:1, and only one may be
  // shortened. The text must come back with the first run shortened.
  ASSERT_EQ(addr_text_to_bytes(AF_INET6, "2001:db8::1:0:0:1", bytes.data()), 0);
  Ipv6Text v6{};
  ASSERT_NE(addr_bytes_to_text(AF_INET6, bytes.data(), v6.data(), v6.size()), nullptr);
  EXPECT_EQ(field_text(v6), "2001:db8::1:0:0:1");
}

TEST(AddressText, RejectsNonNumericOrWrongFamily) {
  std::array<std::uint8_t, 16> bytes{};
  // The last entry is a valid address, but of the other family.
  for (const char* bad : {"192.168.0.300", "printer.example", "", "2001:db8::1"}) {
    EXPECT_EQ(addr_text_to_bytes(AF_INET, bad, bytes.data()), rc::kAddressNotConvertible) << bad;
  }
  EXPECT_EQ(addr_text_to_bytes(AF_INET6, "198.18.0.1", bytes.data()), rc::kAddressNotConvertible);
  EXPECT_EQ(addr_text_to_bytes(AF_INET, nullptr, bytes.data()), rc::kAddressNotConvertible);
}

TEST(AddressText, FailedConversionLeavesFieldUnchanged) {
  Ipv4Text field{};
  set_field_text(field, "keep");
  const std::uint8_t bytes[4] = {1, 2, 3, 4};
  // 12345 is no address family, so the conversion fails, and the text already in the field must
  // survive.
  EXPECT_EQ(addr_bytes_to_text(12345, bytes, field.data(), field.size()), nullptr);
  EXPECT_EQ(field_text(field), "keep");
}

TEST(ByteReader, NeverReadsPastTheEnd) {
  const std::uint8_t data[] = {0x30, 0x82, 0x01, 0x00, 0xAA};
  ByteReader r(data, sizeof data);
  std::uint8_t b = 0;
  std::uint16_t w = 0;
  ASSERT_TRUE(r.fetch_u8(b));
  EXPECT_EQ(b, 0x30);
  ASSERT_TRUE(r.fetch_be16(w));
  // Big-endian: 0x82 is the high byte and 0x01 the low one.
  EXPECT_EQ(w, 0x8201);
  std::uint32_t d = 0;
  EXPECT_FALSE(r.fetch_be32(d));  // only 2 left
  EXPECT_EQ(r.position(), 3u);    // a failed fetch does not move
  EXPECT_FALSE(r.fetch_view(3).has_value());
  EXPECT_FALSE(r.skip(3));
  EXPECT_TRUE(r.skip(2));
  EXPECT_TRUE(r.at_end());
  EXPECT_FALSE(r.fetch_u8(b));
  EXPECT_FALSE(r.u8_at(5).has_value());
  // The offset 4 is inside the five bytes, but a 16-bit read would also need byte 5.
  EXPECT_FALSE(r.be16_at(4).has_value());
  EXPECT_FALSE(r.view_at(3, 3).has_value());
  // SIZE_MAX + 2 wraps round to 1, so a check that simply added offset and length would let this
  // through.
  EXPECT_FALSE(r.view_at(SIZE_MAX, 2).has_value());
  // An empty view that starts exactly at the end is still in range.
  EXPECT_TRUE(r.view_at(5, 0).has_value());
}

class LoopbackPair : public ::testing::Test {
 protected:
  void SetUp() override {
    rx_ = udp_open(AF_INET);
    tx_ = udp_open(AF_INET);
    ASSERT_TRUE(rx_ && tx_);
    sockaddr_in lo{};
    lo.sin_family = AF_INET;
    lo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, so the kernel picks a free one and test runs do not collide.
    // getsockname then stores the chosen port in addr_, where send_bytes finds it.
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
  // The sender's address stays in network byte order, hence htonl on the expected value.
  EXPECT_EQ(from, htonl(INADDR_LOOPBACK));
  EXPECT_EQ(buf[57], 0x5A);
  // The buffer began as zeros, so this shows that nothing was written after the 58 bytes received.
  EXPECT_EQ(buf[58], 0);
}

TEST_F(LoopbackPair, ZeroWaitWithNothingQueuedIsNoReply) {
  std::array<std::uint8_t, 16> buf{};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(udp_receive(rx_.get(), 0, buf.data(), buf.size()), rc::kNoReply);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(LoopbackPair, OversizedAndEmptyDatagramsAreReceiveFailures) {
  // 600 bytes do not fit the 512-byte buffer, and a datagram cut short must not pass for a whole
  // one.
  send_bytes(600);
  std::array<std::uint8_t, 512> buf{};
  EXPECT_EQ(udp_receive(rx_.get(), 1, buf.data(), buf.size()), rc::kReceiveFailed);
  // UDP does deliver an empty datagram, so this has to be told apart from the no-reply result of a
  // quiet socket.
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
  // The system's limit may hold the buffer lower for ordinary users, so the 4 MiB floor is
  // asserted only for root.
  if (geteuid() == 0) {
    EXPECT_GE(rcvbuf, 4 * 1024 * 1024);
  }
  // A second bind of the same socket must fail with the bind code.
  EXPECT_EQ(udp_setup_broadcast(fd.get()), rc::kBindFailed);
}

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
  // The cancel comes after about 0.1 s of a 30 s wait, so the 10 s bound below clearly separates a
  // cancelled wait from one that ran to its deadline.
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

// Shared by the hook tests, so each of them sets it back to zero before installing the hook.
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
  // The hook cancels during its third call, so a fourth call would mean that the wait did not look
  // at the flag after pumping.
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
