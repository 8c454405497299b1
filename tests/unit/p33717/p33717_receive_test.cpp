// The targeted receive and the discovery listener over loopback: a fake
// printer on 127.0.0.1 answers in place of the broadcast peers.

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <ostream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/p33717/p33717_listen.h"
#include "devlib/p33717/p33717_reply.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/platform/udp_socket.h"
#include "p33717/p33717_sample_reply.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// The three addresses differ only in the last byte, so a match that compares fewer than six bytes
// would confuse A, B and C. The leading 0x02 marks them as locally administered.
constexpr MacAddress kMacA{0x02, 0x80, 0x92, 0x00, 0x00, 0x0A};
constexpr MacAddress kMacB{0x02, 0x80, 0x92, 0x00, 0x00, 0x0B};
constexpr MacAddress kMacC{0x02, 0x80, 0x92, 0x00, 0x00, 0x0C};
constexpr MacAddress kMacZero{};

// Port 0 is left in the address, so the kernel picks a free port and tests running at the same
// time do not collide. Callers learn the port through address_of.
UniqueFd loopback_socket() {
  UniqueFd fd = udp_open(AF_INET);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A failed bind gives back an empty descriptor instead of an unbound socket, so the caller's
  // ASSERT_TRUE covers open and bind together.
  if (fd && ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) fd.reset();
  return fd;
}

sockaddr_in address_of(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return a;
}

// The result of sendto is ignored: a datagram that was not sent shows up as a failed expectation
// on the receiving side. An empty vector goes out as a real UDP datagram of length zero, which
// some cases rely on.
void send_bytes(int from, const sockaddr_in& to, const Bytes& bytes) {
  ::sendto(from, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

// Cuts or zero-pads the sample reply. Length 58 still holds the whole MAC at bytes 52 to 57, 57
// loses its last byte, and 457 gains a zero at the end. Bytes 0 and 3 stay 0x11 and 4 whatever
// length from 4 up is chosen, so callers patch them when another version or command is needed.
Bytes reply_from(const MacAddress& mac, std::size_t length = 456) {
  Bytes b = test::full_v11_reply(mac).bytes();
  b.resize(length);
  return b;
}

class P33717ReceiveFor : public ::testing::Test {
 protected:
  // The client's address is read only after both sockets are known to be bound, because the port
  // does not exist before the bind.
  void SetUp() override {
    printer_ = loopback_socket();
    client_ = loopback_socket();
    ASSERT_TRUE(printer_ && client_);
    client_address_ = address_of(client_.get());
  }
  // Over loopback the datagram waits in the client's queue once sent, which is why the tests can
  // send first and then receive with a wait of 0.
  void printer_sends(const Bytes& bytes) { send_bytes(printer_.get(), client_address_, bytes); }

  UniqueFd printer_;
  UniqueFd client_;
  sockaddr_in client_address_{};
};

struct TargetCase {
  const char* what;
  std::vector<Bytes> datagrams;
  // With nullopt the test passes a null target, which accepts a reply from whichever printer comes
  // first.
  std::optional<MacAddress> expected;  // the printer asked for, if any
  ResultCode result;
  MacAddress returned_mac;  // bytes 52..57 of the reply handed back
  // 0 goes with kNoReply: a failed receive must not leave a length that makes old bytes look like
  // a reply.
  std::size_t returned_length;
};

// All datagrams of a case are queued before the single receive call, so the order in the list is
// the order in which the receiver meets them. Success is the value 1, not rc::kSuccess.
TEST_F(P33717ReceiveFor, PicksTheExpectedPrinter) {
  const std::vector<TargetCase> cases{
      {"first reply from another printer is skipped", {reply_from(kMacB), reply_from(kMacA)}, kMacA, 1, kMacA, 456},
      {"without a target the first reply is taken", {reply_from(kMacB), reply_from(kMacA)}, std::nullopt, 1, kMacB,
       456},
      {"version 1.0 reply", {reply_from(kMacA, 58)}, kMacA, 1, kMacA, 58},
      {"reply cut before the MAC never matches", {reply_from(kMacA, 57), reply_from(kMacA, 58)}, kMacA, 1, kMacA, 58},
      // The zeros behind a short datagram are not the peer's bytes.
      {"short datagram is not an all-zero MAC", {Bytes(20, 0)}, kMacZero, rc::kNoReply, kMacZero, 0},
      {"only other printers answer", {reply_from(kMacB)}, kMacA, rc::kNoReply, kMacZero, 0},
      // Neither is any printer's reply: dropped, and the wait goes on.
      {"empty datagram", {Bytes{}}, kMacA, rc::kNoReply, kMacZero, 0},
      {"longer than the receive area", {Bytes(1025, 0)}, std::nullopt, rc::kNoReply, kMacZero, 0},
      {"empty and oversized datagrams before the reply", {Bytes{}, Bytes(1025, 0), reply_from(kMacA)}, kMacA, 1,
       kMacA, 456},
  };
  for (const TargetCase& c : cases) {
    for (const Bytes& d : c.datagrams) printer_sends(d);
    DeviceRecord target{};
    if (c.expected) target.mac_address = *c.expected;
    P33717Datagram reply;
    // Filled with a nonzero pattern so that leftover buffer contents cannot pass for received
    // bytes or for the zero MAC that the kNoReply cases expect.
    reply.bytes.fill(0x77);
    const ResultCode got = p33717_receive_for(client_.get(), 0, reply, c.expected ? &target : nullptr);
    EXPECT_EQ(got, c.result) << c.what;
    EXPECT_EQ(reply.length, c.returned_length) << c.what;
    DeviceRecord seen{};
    p33717_read_reply(reply, seen, false);
    EXPECT_EQ(seen.mac_address, c.returned_mac) << c.what;
    // Drain whatever a failing case left queued.
    P33717Datagram rest;
    // Needed after passing cases too: without a target, B's reply is taken and A's is still
    // queued, and it would otherwise be the first datagram of the next case.
    while (p33717_receive_for(client_.get(), 0, rest, nullptr) != rc::kNoReply) {
    }
  }
}

// Anyone can send to the port: others' replies are dropped without
// lengthening the wait, which has one deadline.
TEST_F(P33717ReceiveFor, SkippedRepliesDoNotLengthenTheWait) {
  // A's reply leaves about 1200 ms after the start, past the one-second deadline. If B's second
  // reply at 600 ms restarted the wait, the deadline would move to 1600 ms and A would be
  // accepted, turning the result into 1.
  std::thread peers([this] {
    printer_sends(reply_from(kMacB));
    std::this_thread::sleep_for(600ms);
    printer_sends(reply_from(kMacB));
    std::this_thread::sleep_for(600ms);
    printer_sends(reply_from(kMacA));
  });
  DeviceRecord target{};
  target.mac_address = kMacA;
  P33717Datagram reply;
  const auto start = Clock::now();
  const ResultCode got = p33717_receive_for(client_.get(), 1, reply, &target);
  const auto elapsed = Clock::now() - start;
  // Joined after the time is taken, since the thread runs for about 1200 ms and would spoil the
  // measurement, and before the expectations, so that the thread is finished with the fixture's
  // sockets.
  peers.join();
  EXPECT_EQ(got, rc::kNoReply);
  // The upper bound lies below the 1200 ms at which A answers; the lower bound shows that skipping
  // B's replies does not end the wait early either.
  EXPECT_LT(elapsed, 1150ms);
  EXPECT_GE(elapsed, 950ms);
}

TEST_F(P33717ReceiveFor, CancelEndsTheWaitAtTheNextDatagram) {
  // The cancel flag is shared by the whole process, so it has to be cleared at the end. The checks
  // in between are EXPECT, not ASSERT, so that a failure still reaches clear_cancel.
  request_cancel();
  // B does not match the target, so the receiver would normally go back to waiting for the rest of
  // its 3 seconds. This datagram is what wakes it to notice the cancel.
  printer_sends(reply_from(kMacB));
  DeviceRecord target{};
  target.mac_address = kMacA;
  P33717Datagram reply;
  const auto start = Clock::now();
  EXPECT_EQ(p33717_receive_for(client_.get(), 3, reply, &target), rc::kNoReply);
  EXPECT_LT(Clock::now() - start, 1s);
  clear_cancel();
}

// With the request given, only a datagram of its version, its command and
// the version's length is its reply.
TEST_F(P33717ReceiveFor, OnlyRepliesThatFitTheRequestCount) {
  const P33717Message request = p33717_build_request(P33717Version::v11, P33717Command::read, kMacA);
  // Overwrites the version in byte 0 and the command in byte 3 of a reply that always comes from
  // kMacA, so that a refusal is due to the shape and not to the MAC.
  const auto shaped = [](std::uint8_t version, std::uint8_t command, std::size_t length) {
    Bytes b = reply_from(kMacA, length);
    b[0] = version;
    b[3] = command;
    return b;
  };
  const struct {
    const char* what;
    Bytes datagram;
    bool taken;
  } cases[] = {
      {"the read's reply", shaped(0x11, 1, 456), true},
      {"a discover reply", shaped(0x11, 4, 456), false},
      {"another version", shaped(0x10, 1, 456), false},
      {"version 1.0 length", shaped(0x11, 1, 58), false},
      {"one byte more", shaped(0x11, 1, 457), false},
      {"one byte", Bytes{0x11}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The predicate is checked on its own and then through the socket, so that the receiver is
    // shown to apply the same rule.
    EXPECT_EQ(p33717_reply_fits(c.datagram, request), c.taken);
    printer_sends(c.datagram);
    DeviceRecord target{};
    target.mac_address = kMacA;
    P33717Datagram reply;
    // No drain is needed here: a refused datagram has already been taken off the queue when the
    // call reports kNoReply, and an accepted one was the only one sent.
    EXPECT_EQ(p33717_receive_for(client_.get(), 0, reply, &target, &request), c.taken ? 1 : rc::kNoReply);
  }
}

// The settings read hears the whole wait: a second sender answering for the
// printer's MAC makes it a claim, whoever came first. The write then takes
// its status from the read's sender alone.
UniqueFd socket_at(const char* address) {
  UniqueFd fd = udp_open(AF_INET);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  inet_pton(AF_INET, address, &a.sin_addr);
  if (fd && ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) fd.reset();
  return fd;
}

TEST_F(P33717ReceiveFor, TheReadListensForEverySenderOfTheMac) {
  UniqueFd other = socket_at("127.0.0.2");
  ASSERT_TRUE(other);
  const P33717Message read = p33717_build_request(P33717Version::v11, P33717Command::read, kMacA);
  // The sample reply carries command 4, so byte 3 is changed to 1 to make it an answer to the
  // read. The discover reply below keeps 4 and must therefore not count as a second sender.
  const auto read_reply = [](const MacAddress& mac) {
    Bytes b = reply_from(mac);
    b[3] = 1;
    return b;
  };
  Bytes discover_reply = reply_from(kMacA);
  discover_reply[3] = 4;
  const struct {
    const char* what;
    std::vector<std::pair<int, Bytes>> datagrams;  // sender (0 the printer, 1 the other host), bytes
    ResultCode result;
  } cases[] = {
      {"the printer alone", {{0, read_reply(kMacA)}}, 1},
      {"the printer twice", {{0, read_reply(kMacA)}, {0, read_reply(kMacA)}}, 1},
      {"a second sender after the printer", {{0, read_reply(kMacA)}, {1, read_reply(kMacA)}}, rc::kP33717Claimed},
      {"a second sender first", {{1, read_reply(kMacA)}, {0, read_reply(kMacA)}}, rc::kP33717Claimed},
      {"the other host answers for another MAC", {{0, read_reply(kMacA)}, {1, read_reply(kMacB)}}, 1},
      {"the other host sends what is no reply to the read", {{0, read_reply(kMacA)}, {1, discover_reply}}, 1},
      {"nobody", {}, rc::kNoReply},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [sender, bytes] : c.datagrams) send_bytes(sender == 0 ? printer_.get() : other.get(), client_address_, bytes);
    DeviceRecord target{};
    target.mac_address = kMacA;
    P33717Datagram reply;
    // Unlike p33717_receive_for, this call goes on listening after a match. It returns 1 only if
    // the fitting replies for the MAC share one sender; the same printer answering twice is no
    // conflict.
    EXPECT_EQ(p33717_receive_sole(client_.get(), 0, reply, target, read), c.result);
    if (c.result == 1) {
      EXPECT_EQ(reply.sender, sender_from_text("127.0.0.1"));
      // The write message takes its reader from the sender of the read reply. That address is what
      // p33717_receive_from is later given as the only accepted source.
      EXPECT_EQ(p33717_build_write(P33717Version::v11, reply).reader, sender_from_text("127.0.0.1"));
    } else {
      // A claimed read hands back no bytes, so a caller that ignores the result has no reply to
      // build a write from.
      EXPECT_EQ(reply.length, 0u);
    }
    P33717Datagram rest;
    while (p33717_receive_for(client_.get(), 0, rest, nullptr) != rc::kNoReply) {
    }
  }
}

TEST_F(P33717ReceiveFor, TheWriteTakesItsStatusFromTheReadsSenderOnly) {
  UniqueFd other = socket_at("127.0.0.2");
  ASSERT_TRUE(other);
  P33717Datagram read_reply;
  read_reply.length = 456;
  read_reply.bytes[0] = 0x11;
  const P33717Message write = p33717_build_write(P33717Version::v11, read_reply);
  // A reply to the write: command 0 in byte 3, and status bytes 4 and 5 both zero, as the sample
  // sets them.
  Bytes status_from = [] {
    Bytes b = reply_from(kMacA);
    b[3] = 0;
    return b;
  }();
  Bytes forged = status_from;
  // Status 40 * 100 + 97 = 4097, so a wrongly accepted datagram is told apart from the printer's
  // 0. It has the same MAC, version, command and length; only the sender differs.
  forged[4] = 40;
  forged[5] = 97;
  // The forged status is sent first on purpose: a receiver that took the first fitting datagram
  // would report 4097.
  send_bytes(other.get(), client_address_, forged);
  send_bytes(printer_.get(), client_address_, status_from);
  DeviceRecord target{};
  target.mac_address = kMacA;
  P33717Datagram reply;
  ASSERT_EQ(p33717_receive_from(client_.get(), 0, reply, target, write, sender_from_text("127.0.0.1")), 1);
  EXPECT_EQ(p33717_status(reply), 0);
  // Only the other host answers: nothing from the reader.
  send_bytes(other.get(), client_address_, forged);
  // The first call consumed both earlier datagrams, so only the newly sent forged one is queued,
  // and it must not serve as a fallback when the reader stays silent.
  EXPECT_EQ(p33717_receive_from(client_.get(), 0, reply, target, write, sender_from_text("127.0.0.1")),
            rc::kNoReply);
}

TEST(P33717Send, OnlyTheTwoMessageLengthsAreSent) {
  UniqueFd printer = loopback_socket();
  UniqueFd client = loopback_socket();
  ASSERT_TRUE(printer && client);
  const sockaddr_in to = address_of(printer.get());
  // The lengths sit next to the two valid ones: 57 and 59 around 58, and 455 just below 456.
  // Nothing may reach the socket, or the later receive would pick up a wrong datagram first.
  for (const std::size_t length : {std::size_t{0}, std::size_t{57}, std::size_t{59}, std::size_t{455}}) {
    const Bytes bad(length, 0x11);
    EXPECT_EQ(p33717_send_to(client.get(), bad, to), rc::kInvalidArgument) << length;
  }
  const P33717Message read = p33717_build_request(P33717Version::v10, P33717Command::read, kMacA);
  EXPECT_EQ(p33717_send_to(client.get(), read.wire(), to), rc::kSuccess);
  std::array<std::uint8_t, 1024> got{};
  std::size_t n = 0;
  // The buffer is larger than either message, so n shows the true datagram length instead of a
  // truncated one.
  ASSERT_EQ(udp_receive(printer.get(), 1, got.data(), got.size(), nullptr, &n), rc::kSuccess);
  EXPECT_EQ(n, 58u);
  EXPECT_TRUE(std::equal(read.wire().begin(), read.wire().end(), got.begin()));
  // A closed socket cannot send.
  const int fd = client.release();
  ::close(fd);
  // The descriptor was released from its owner before being closed, so the owner's destructor does
  // not close the same number again.
  EXPECT_EQ(p33717_send_to(fd, read.wire(), to), rc::kSendFailed);
}

// A fake printer fleet on loopback: waits for one request, remembers it and
// answers each planned reply to its sender.
class FakeFleet {
 public:
  // The thread starts in the constructor body, when socket, replies and patience are ready. The
  // socket is already bound by then, so a request sent before the thread reaches poll waits in the
  // queue.
  FakeFleet(std::vector<Bytes> replies, std::chrono::milliseconds patience)
      : socket_(loopback_socket()), replies_(std::move(replies)), patience_(patience) {
    thread_ = std::thread([this] { serve(); });
  }
  // Destroying a joinable std::thread ends the program, and serve() uses the members, so the
  // destructor waits for it.
  ~FakeFleet() { join(); }
  // The thread holds this, so a copy or a move would leave it working on the wrong object.
  FakeFleet(const FakeFleet&) = delete;
  FakeFleet& operator=(const FakeFleet&) = delete;

  sockaddr_in address() const { return address_of(socket_.get()); }
  void join() {
    // The check lets a test join early to read the request and the destructor join again without
    // error.
    if (thread_.joinable()) thread_.join();
  }
  // The request it got, if any; read after join().
  const std::optional<Bytes>& request() const { return request_; }

 private:
  void serve() {
    pollfd p{socket_.get(), POLLIN, 0};
    // Patience bounds the wait: if no request comes, the thread ends, join() returns and request_
    // stays empty.
    if (::poll(&p, 1, static_cast<int>(patience_.count())) != 1) return;
    // Larger than the longest request of 456 bytes, so an overlong request would be recorded as
    // such and fail the comparison.
    Bytes buf(2048);
    sockaddr_in from{};
    socklen_t len = sizeof from;
    const ssize_t n = ::recvfrom(socket_.get(), buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
    if (n < 0) return;
    buf.resize(static_cast<std::size_t>(n));
    request_ = buf;
    for (const Bytes& r : replies_) send_bytes(socket_.get(), from, r);
  }

  UniqueFd socket_;
  std::vector<Bytes> replies_;
  std::chrono::milliseconds patience_;
  // Written by the thread without a lock; join() is what makes it visible to the test.
  std::optional<Bytes> request_;
  std::thread thread_;
};

struct ListenCase {
  P33717Version version;
  std::size_t request_length;
  std::uint8_t request_version;
  // Whether the record is expected to hold the version 1.1 fields as well, or only the common
  // part.
  bool whole;
};

// Lets GoogleTest print a readable parameter. The braces turn the byte into an int, as a uint8_t
// would be streamed as a character: 0x10 prints as version_16.
void PrintTo(const ListenCase& c, std::ostream* os) { *os << "version_" << int{c.request_version}; }

class P33717Listen : public ::testing::TestWithParam<ListenCase> {
 protected:
  // Cleared on both sides because the cancel test leaves the flag set, and a flag left over from
  // elsewhere would stop the listener at once.
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }
};

// A reply to the listener's discover request: its version, command 4, its length.
Bytes discover_reply(const MacAddress& mac, const ListenCase& c) {
  Bytes b = reply_from(mac, c.request_length);
  b[0] = c.request_version;
  return b;
}

TEST_P(P33717Listen, CollectsOneRecordPerPrinterAndSendsTheDiscoverRequest) {
  const ListenCase c = GetParam();
  FoundList found;
  // C's reply is right in length and command and wrong only in the version byte, so a record for C
  // would mean that the version is not compared.
  const std::uint8_t other_version = c.request_version == 0x10 ? 0x11 : 0x10;
  Bytes other = discover_reply(kMacC, c);
  other[0] = other_version;
  // Printer A answers twice and B once; in between, datagrams that are no
  // reply to the request are dropped and listening goes on.
  FakeFleet fleet({Bytes{}, discover_reply(kMacA, c), Bytes{c.request_version}, Bytes(1025, 0),
                   discover_reply(kMacB, c), other, discover_reply(kMacA, c)},
                  2000ms);
  const ResultCode result = p33717_listen(c.version, found.head_address(), 1, fleet.address());
  // The request may only be read once the thread has finished.
  fleet.join();

  EXPECT_EQ(result, rc::kSuccess);
  ASSERT_TRUE(fleet.request().has_value());
  // Apart from version and command the request is all zeros: for version 1.0, 58 bytes with 0x10
  // at offset 0 and 4 at offset 3.
  Bytes expected_request(c.request_length, 0);
  expected_request[0] = c.request_version;
  expected_request[3] = 4;
  EXPECT_EQ(*fleet.request(), expected_request);

  // A answered twice but counts once. This is an ASSERT because the next lines follow head() and
  // its next pointer.
  ASSERT_EQ(found.count(), 2);
  // Records stand in the order in which the printers were first heard: A, then B.
  const DeviceRecord& a = found.head()->record;
  const DeviceRecord& b = found.head()->next->record;
  DeviceRecord full_a = test::full_v11_record(kMacA);
  DeviceRecord expected_a = c.whole ? full_a : test::common_part_of(full_a);
  // The replies came in over loopback, from the fake fleet's address.
  set_field_text(expected_a.heard_on, "lo");
  set_field_text(expected_a.heard_from, "127.0.0.1");
  EXPECT_EQ(a, expected_a);
  EXPECT_EQ(b.mac_address, kMacB);
  EXPECT_EQ(field_text(b.heard_on), "lo");
  EXPECT_EQ(field_text(b.ipv4_address), "198.18.1.1");
  // The listener leaves this field zero.
  EXPECT_EQ(a.found_by, 0u);
}

TEST_P(P33717Listen, CancelBeforeTheRequestSendsNothing) {
  const ListenCase c = GetParam();
  FoundList found;
  FakeFleet fleet({reply_from(kMacA)}, 300ms);
  request_cancel();
  EXPECT_EQ(p33717_listen(c.version, found.head_address(), 1, fleet.address()), rc::kSearchCancelled);
  // Waits until the fleet's 300 ms are over, so that a request sent by mistake would have been
  // recorded before the check.
  fleet.join();
  EXPECT_FALSE(fleet.request().has_value());
  EXPECT_EQ(found.count(), 0);
}

// The fleet only supplies a valid address; its patience of 1 ms keeps the destructor's join short.
TEST_P(P33717Listen, MissingListHeadIsRejected) {
  FakeFleet fleet({}, 1ms);
  EXPECT_EQ(p33717_listen(GetParam().version, nullptr, 1, fleet.address()), rc::kInvalidArgument);
}

INSTANTIATE_TEST_SUITE_P(Versions, P33717Listen,
                         ::testing::Values(ListenCase{P33717Version::v10, 58, 0x10, false},
                                           ListenCase{P33717Version::v11, 456, 0x11, true}));

}  // namespace
}  // namespace devlib
