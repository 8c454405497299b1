/*
 * Exercises the SLP attribute listener, the wakeup request and the socket setup with real UDP
 * datagrams on the loopback address. A peer socket takes the place of the multicast group: the
 * library sends to the peer's address, the peer notes who sent, and the test's answers go back to
 * that sender. The listener blocks, so it runs on a second thread while the test thread plays the
 * printers. A request therefore has to be received before anything can be answered. The remaining
 * tests check argument refusal, the conversion of the reply wait and the socket options without a
 * peer.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/found_list.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/slp/slp_attribute_listener.h"
#include "devlib/slp/slp_attribute_reply.h"
#include "devlib/slp/slp_messages.h"
#include "devlib/slp/slp_search_options.h"
#include "devlib/slp/slp_socket.h"
#include "devlib/slp/slp_wakeup.h"
#include "slp/slp_test_support.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;
using slp_test::attr_reply;
using slp_test::printer_list;

// A printer stand-in on the loopback address: receives what the library
// sends and answers the sender with whatever datagrams a test gives it.
class SlpLoopbackPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_cancel();
    peer_ = udp_open(AF_INET);
    ASSERT_TRUE(peer_);
    // The port is left at 0, so the system picks a free one. getsockname then stores the real
    // address in addr_, which the tests give to the library as its destination.
    sockaddr_in lo{};
    lo.sin_family = AF_INET;
    lo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(peer_.get(), reinterpret_cast<sockaddr*>(&lo), sizeof lo), 0);
    socklen_t len = sizeof addr_;
    ASSERT_EQ(::getsockname(peer_.get(), reinterpret_cast<sockaddr*>(&addr_), &len), 0);
  }
  // The cancel test leaves the flag set, which would end the listening in whatever runs next.
  void TearDown() override { clear_cancel(); }

  // The next datagram the peer receives; empty after 5 s of silence.
  std::vector<std::uint8_t> receive_request() {
    std::array<std::uint8_t, 2048> buf{};
    if (udp_wait_readable(peer_.get(), 5000) != rc::kSuccess) return {};
    // recvfrom fills requester_ with the sender's address, and answer() sends there. Calling
    // answer() before a request has arrived would have no valid destination.
    socklen_t len = sizeof requester_;
    const ssize_t n =
        ::recvfrom(peer_.get(), buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&requester_), &len);
    if (n <= 0) return {};
    return {buf.begin(), buf.begin() + n};
  }

  // The ASSERT leaves just this function when sending fails. The test itself goes on and then
  // reports the missing replies as well.
  void answer(const std::vector<std::uint8_t>& datagram) {
    ASSERT_EQ(::sendto(peer_.get(), datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&requester_),
                       sizeof requester_),
              static_cast<ssize_t>(datagram.size()));
  }

  struct Outcome {
    ResultCode result;
    FoundList found;
  };

  // Runs the listener against the peer; `peer_side` plays the printer(s).
  template <typename PeerSide>
  Outcome listen(std::uint16_t wait, PeerSide peer_side) {
    // The listener returns only once replies stop or it is cancelled, so it needs its own thread.
    auto run = std::async(std::launch::async, [this, wait] {
      Outcome out{0, FoundList{}};
      out.result = slp_attribute_listen_to(addr_, out.found.head_address(), 5, wait);
      return out;
    });
    // Comes before peer_side() because it learns where to send the answers. It also keeps the
    // request bytes for the test to compare.
    request_ = receive_request();
    peer_side();
    // Waits for the listener to finish, so the list is read only after the other thread is done
    // with it.
    return run.get();
  }

  UniqueFd peer_;
  sockaddr_in addr_{};
  sockaddr_in requester_{};
  std::vector<std::uint8_t> request_;
};

// Copies the span into a vector, so that it can be compared with a received datagram by ==.
std::vector<std::uint8_t> template_bytes(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

TEST_F(SlpLoopbackPeer, SendsTheAttributeRequestAndCollectsReplies) {
  Outcome out = listen(1, [&] {
    answer(attr_reply(printer_list("M1", "", "Room 2", "00A0B1C2D3E4")));
    answer(attr_reply(printer_list("M2", "two", "Lab", "0280920000FF")));
  });
  EXPECT_EQ(request_, template_bytes(slp_attribute_request()));
  EXPECT_EQ(out.result, rc::kNoReply);  // replies stopped: the normal end
  ASSERT_EQ(out.found.count(), 2);
  const DeviceRecord& first = out.found.head()->record;
  const DeviceRecord& second = out.found.head()->next->record;
  EXPECT_EQ(field_text(first.product_name), "M1");
  EXPECT_EQ(field_text(first.location), "Room 2");
  // No address is passed to printer_list here; the expected one is the loopback address the peer
  // sends from.
  EXPECT_EQ(field_text(first.ipv4_address), "127.0.0.1");
  EXPECT_EQ(field_text(second.machine_name), "two");
  EXPECT_EQ(second.mac_address, (MacAddress{0x02, 0x80, 0x92, 0x00, 0x00, 0xFF}));
}

// The two answers spell the hardware address in upper and lower case. They must still count as one
// printer, so the match cannot be on the raw text. Name and location come from the later answer.
TEST_F(SlpLoopbackPeer, PrinterAnsweringTwiceIsListedOnceWithTheSecondAnswer) {
  Outcome out = listen(1, [&] {
    answer(attr_reply(printer_list("M1", "old", "Room 2", "00A0B1C2D3E4")));
    answer(attr_reply(printer_list("M1", "new", "Room 3", "00a0b1c2d3e4")));
  });
  ASSERT_EQ(out.found.count(), 1);
  EXPECT_EQ(field_text(out.found.head()->record.machine_name), "new");
  EXPECT_EQ(field_text(out.found.head()->record.location), "Room 3");
}

TEST_F(SlpLoopbackPeer, UnusableRepliesAreDroppedAndListeningGoesOn) {
  Outcome out = listen(1, [&] {
    answer(attr_reply("(x-vrd-PdInfoProductName=M1)"));  // three attributes missing
    answer({0x02, 0x07, 0x00});                          // shorter than the fixed start
    // This usable reply comes last on purpose: finding M3 proves that the two before it did not
    // stop the listener.
    answer(attr_reply(printer_list("M3", "n", "R", "00A0B1C2D3E5")));
  });
  EXPECT_EQ(out.result, rc::kNoReply);
  ASSERT_EQ(out.found.count(), 1);
  EXPECT_EQ(field_text(out.found.head()->record.product_name), "M3");
}

// A reply that fills the buffer exactly is read; one byte more is a receive
// failure that ends the listener, keeping what was heard before it.
// A datagram longer than a reply may be is dropped; it does not end the
// listener, which goes on to the replies behind it.
TEST_F(SlpLoopbackPeer, ReplyOfBufferSizeIsReadLongerOneIsDropped) {
  const std::string list = printer_list("M1", "n", "R", "00A0B1C2D3E4");
  // Pads the list with spaces up to the limit. 21 is what attr_reply adds around the list, so a
  // list of 100 characters gets kSlpReplyBufferSize - 121 spaces. The next line checks that sum.
  std::vector<std::uint8_t> exact = attr_reply(list + std::string(kSlpReplyBufferSize - 21 - list.size(), ' '));
  ASSERT_EQ(exact.size(), kSlpReplyBufferSize);
  std::vector<std::uint8_t> longer = attr_reply(printer_list("M2", "n", "R", "0280920000FF") + std::string(600, ' '));
  ASSERT_GT(longer.size(), kSlpReplyBufferSize);
  Outcome out = listen(1, [&] {
    answer(exact);
    answer(longer);
    // An empty datagram is valid in UDP and reads as length 0. It must not be taken for the end of
    // the replies, which M3 behind it shows.
    answer({});
    answer(attr_reply(printer_list("M3", "n", "R", "00A0B1C2D3E5")));
  });
  EXPECT_EQ(out.result, rc::kNoReply);
  ASSERT_EQ(out.found.count(), 2);
  EXPECT_EQ(field_text(out.found.head()->record.product_name), "M1");
  EXPECT_EQ(field_text(out.found.head()->next->record.product_name), "M3");
}

TEST_F(SlpLoopbackPeer, CancelEndsListeningAtTheNextDatagram) {
  const auto start = std::chrono::steady_clock::now();
  Outcome out = listen(5, [&] {
    // The flag is set before the datagram goes out, so it is already up when the datagram wakes
    // the listener.
    request_cancel();
    answer(attr_reply(printer_list("M1", "n", "R", "00A0B1C2D3E4")));
  });
  // The wait is 5 s, so ending within 4 s shows that the datagram woke the listener and not the
  // timeout. A cancelled run ends with kSuccess, while replies running out gives kNoReply.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
  EXPECT_EQ(out.result, rc::kSuccess);
  EXPECT_EQ(out.found.count(), 0);  // the datagram that met the cancel is not read
}

TEST_F(SlpLoopbackPeer, SilenceEndsWithNoReply) {
  // Even with a wait of 0 the request goes out first, then the listener finds nothing to read and
  // ends.
  Outcome out = listen(0, [] {});
  EXPECT_EQ(out.result, rc::kNoReply);
  EXPECT_EQ(out.found.count(), 0);
}

TEST_F(SlpLoopbackPeer, WakeupSendsTheServiceRequestOnce) {
  ASSERT_EQ(slp_wakeup_to(addr_, 5), rc::kSuccess);
  EXPECT_EQ(receive_request(), template_bytes(slp_wakeup_request()));
  EXPECT_EQ(udp_wait_readable(peer_.get(), 200), rc::kNoReply);  // nothing more
}

TEST_F(SlpLoopbackPeer, RefusedTtlSendsNothing) {
  FoundList found;
  // 256 is one above the highest TTL and -2 is below the range. Both calls must fail before
  // sending, which the silent peer confirms.
  EXPECT_EQ(slp_wakeup_to(addr_, 256), rc::kBindFailed);
  EXPECT_EQ(slp_attribute_listen_to(addr_, found.head_address(), -2, 1), rc::kBindFailed);
  EXPECT_EQ(udp_wait_readable(peer_.get(), 200), rc::kNoReply);
  EXPECT_EQ(found.count(), 0);
}

// Neither call may get as far as sending: both return before a socket exists.
TEST(SlpListener, NullListOrOptionsIsAnInvalidArgument) {
  EXPECT_EQ(slp_attribute_listen_to(slp_group_address(), nullptr, 5, 1), rc::kInvalidArgument);
  EXPECT_EQ(slp_attribute_listen(nullptr, 5, 1), rc::kInvalidArgument);
  FoundList found;
  EXPECT_EQ(slp_search_listener(found.head_address(), nullptr), rc::kInvalidArgument);
  EXPECT_EQ(found.count(), 0);
}

TEST(SlpSearchOptions, ReplyWaitUsesTheLow16Bits) {
  const struct {
    std::int32_t reply_wait;
    std::uint16_t seconds;
  } cases[] = {{3, 3}, {0, 0}, {65535, 65535}, {65536 + 7, 7}, {-1, 65535}};
  // The upper half of the 32-bit value is dropped: 65536 + 7 is 0x10007 and leaves 7, and -1 has
  // all bits set and leaves 65535.
  for (const auto& c : cases) {
    EXPECT_EQ(slp_reply_wait_seconds(SlpSearchOptions{5, c.reply_wait}), c.seconds) << c.reply_wait;
  }
}

TEST(SlpSocket, CarriesTheTtlBroadcastAndABoundPort) {
  for (const int ttl : {0, 1, 5, 16, 255}) {
    UniqueFd fd;
    ASSERT_EQ(slp_open_socket(ttl, fd), rc::kSuccess) << ttl;
    // Starts at a value that matches none of the TTLs, so a call that wrote nothing would be
    // noticed.
    int value = -1;
    socklen_t len = sizeof value;
    ASSERT_EQ(::getsockopt(fd.get(), IPPROTO_IP, IP_MULTICAST_TTL, &value, &len), 0);
    EXPECT_EQ(value, ttl);
    // getsockopt overwrites the length with the size it used, so it is set again before each call.
    len = sizeof value;
    ASSERT_EQ(::getsockopt(fd.get(), SOL_SOCKET, SO_BROADCAST, &value, &len), 0);
    EXPECT_EQ(value, 1);
    sockaddr_in bound{};
    len = sizeof bound;
    ASSERT_EQ(::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&bound), &len), 0);
    // A port other than 0 shows that the socket is bound before anything is sent, so replies have
    // somewhere to arrive.
    EXPECT_NE(bound.sin_port, 0) << ttl;
  }
}

TEST(SlpSocket, TtlOutsideTheByteRangeIsRefused) {
  // Cut down to one byte these would pass as valid: -2 as 254, 256 as 0 and 100000 as 160. They
  // have to be refused before any such narrowing, and fd stays empty.
  for (const int ttl : {-2, 256, 100000}) {
    UniqueFd fd;
    EXPECT_EQ(slp_open_socket(ttl, fd), rc::kBindFailed) << ttl;
    EXPECT_FALSE(fd) << ttl;
  }
}

}  // namespace
}  // namespace devlib
