// Building port-33717 requests and the write image taken from a reply.

#include <cstdint>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/p33717/p33717_message.h"
#include "p33717/p33717_sample_reply.h"

namespace devlib {
namespace {

// Checks the bytes of the messages built for port 33717, for both protocol versions. Requests are
// compared with a message that is zero except for a few known bytes. Write messages are compared
// with the reply they are made from, since they send its bytes back with the command changed.
// Lengths are tested first, because the comparisons that follow rely on them.
struct RequestCase {
  P33717Version version;
  P33717Command command;
  bool names_target;
  std::size_t length;
  std::uint8_t byte0;
  std::uint8_t byte3;
};

// gtest finds this through the namespace of RequestCase, so it must stay beside that type. The
// casts to int matter: a uint8_t would be printed as a character.
void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << "version_" << int{static_cast<std::uint8_t>(c.version)} << "_command_"
      << int{static_cast<std::uint8_t>(c.command)};
}

class P33717Request : public ::testing::TestWithParam<RequestCase> {};

// The whole message is compared, so a stray byte anywhere fails the test. The target takes bytes
// 52 to 57, which are the last six of the 58-byte v10 message. Discover names no target and leaves
// them zero.
TEST_P(P33717Request, HeaderTargetAndZeroElsewhere) {
  const RequestCase c = GetParam();
  const MacAddress target{0x02, 0x80, 0x92, 0xAB, 0xCD, 0xEF};
  const P33717Message m =
      c.names_target ? p33717_build_request(c.version, c.command, target) : p33717_build_discover(c.version);
  const auto wire = m.wire();
  ASSERT_EQ(wire.size(), c.length);
  std::vector<std::uint8_t> expected(c.length, 0);
  expected[0] = c.byte0;
  expected[3] = c.byte3;
  if (c.names_target) std::copy(target.begin(), target.end(), expected.begin() + 52);
  EXPECT_EQ(std::vector<std::uint8_t>(wire.begin(), wire.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, P33717Request,
    ::testing::Values(RequestCase{P33717Version::v10, P33717Command::discover, false, 58, 0x10, 4},
                      RequestCase{P33717Version::v11, P33717Command::discover, false, 456, 0x11, 4},
                      RequestCase{P33717Version::v10, P33717Command::read, true, 58, 0x10, 1},
                      RequestCase{P33717Version::v11, P33717Command::read, true, 456, 0x11, 1},
                      RequestCase{P33717Version::v10, P33717Command::after_write, true, 58, 0x10, 2},
                      RequestCase{P33717Version::v11, P33717Command::after_write, true, 456, 0x11, 2}));

// The copy has no bounds check, so the vector must fit into the datagram's buffer. The length
// marks how many bytes count as received.
P33717Datagram datagram_of(const std::vector<std::uint8_t>& bytes) {
  P33717Datagram d;
  std::copy(bytes.begin(), bytes.end(), d.bytes.begin());
  d.length = bytes.size();
  return d;
}

TEST(P33717WriteImage, KeepsEveryReceivedByteAndSetsWriteCommand) {
  auto reply = test::full_v11_reply();
  // Bytes this program does not understand must go back as they came.
  for (std::size_t at : {1, 2, 6, 7, 11, 23, 60, 244, 259, 392, 423}) reply.u8(at, static_cast<std::uint8_t>(at));
  // Must differ from the 0 expected in the write message, or the test could not show that the
  // command byte was set.
  reply.u8(3, 1);
  const P33717Datagram received = datagram_of(reply.bytes());

  struct Case {
    P33717Version version;
    std::size_t length;
  };
  // Both versions are built from the same long reply: v11 sends back 456 bytes, v10 just the first
  // 58.
  for (const Case c : {Case{P33717Version::v11, 456}, Case{P33717Version::v10, 58}}) {
    const P33717Message write = p33717_build_write(c.version, received);
    const auto wire = write.wire();
    ASSERT_EQ(wire.size(), c.length);
    std::vector<std::uint8_t> expected(reply.bytes().begin(),
                                       reply.bytes().begin() + static_cast<std::ptrdiff_t>(c.length));
    expected[3] = 0;
    EXPECT_EQ(std::vector<std::uint8_t>(wire.begin(), wire.end()), expected) << c.length;
  }
}

TEST(P33717WriteImage, ShortReplyLeavesMissingBytesZero) {
  P33717Datagram received;
  received.bytes.fill(0x5A);  // stale bytes behind the datagram must not leak in
  // Gives byte i the value i + 1, so that none of the 30 received bytes is zero and a lost one
  // shows.
  for (std::size_t i = 0; i < 30; ++i) received.bytes[i] = static_cast<std::uint8_t>(i + 1);
  received.length = 30;
  const P33717Message write = p33717_build_write(P33717Version::v11, received);
  for (std::size_t i = 0; i < write.length(); ++i) {
    // Byte 3 came in as 4 but must be 0, the write command. From byte 30 on the message holds
    // zeros, not the 0x5A left in the buffer.
    const std::uint8_t expected = i == 3 ? 0 : (i < 30 ? static_cast<std::uint8_t>(i + 1) : 0);
    ASSERT_EQ(write.bytes[i], expected) << "byte " << i;
  }
}

}  // namespace
}  // namespace devlib
