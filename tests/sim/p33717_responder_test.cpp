// Who answers a port-33717 request, how often, from where, and what a write
// leaves behind.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "sim/p33717_image.h"
#include "sim/p33717_responder.h"
#include "sim_test_support.h"

namespace sim {
namespace {

using test::make_printer;
using test::v4;

// Sends datagrams to the port-33717 handler and judges it by the replies that a recording sender
// collects and by the state of the fleet afterwards. The fixture holds five printers that differ
// in version, power state and duplicated replies, so the list of answering printers shows which
// rule was applied. Requests are either zeroed images made by this helper or, for writes, real
// images of the target printer. Sent replies pile up, so a test that loops clears them first.
std::vector<std::uint8_t> request(P33717Version v, std::uint8_t command, std::uint8_t mac_last = 0) {
  std::vector<std::uint8_t> m(image_size(v), 0);
  m[0] = v == P33717Version::v1_1 ? 0x11 : 0x10;
  m[3] = command;
  if (mac_last != 0) {
    const MacAddress mac{0x02, 0x80, 0x92, 0x00, 0x00, mac_last};
    std::copy(mac.begin(), mac.end(), m.begin() + 52);
  }
  return m;
}

// The fleet, the sender and the clock are shared by all sends of a test, and the clock stands
// still unless a test passes another time itself.
class P33717Responder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<Printer> ps;
    // Printer n sits at index n - 1, has n as the last byte of its hardware address and answers
    // from 198.18.1.n.
    for (std::uint8_t n = 1; n <= 5; ++n) ps.push_back(make_printer(n));
    ps[1].protocols.p33717 = P33717Version::v1_0;  // printer 2
    ps[2].protocols.p33717.reset();                // printer 3: SLP/SNMP only
    ps[3].faults.asleep = true;                    // printer 4
    ps[4].faults.duplicate_replies = 2;            // printer 5
    fleet = Fleet(std::move(ps));
  }

  // Goes to the limited broadcast address unless told otherwise. The result describes the request;
  // replies have to be read from the sender.
  HandleResult send(const std::vector<std::uint8_t>& m, IpAddress to = v4(255, 255, 255, 255)) {
    SimContext ctx{fleet, sender, now};
    return handle_p33717_datagram(test::datagram_to(to, kP33717Port, m), ctx);
  }

  // MAC last bytes of the answers, in order.
  std::vector<int> answered_by() const {
    std::vector<int> out;
    // Byte 57 ends the hardware address in both image versions; at() throws if a reply is too
    // short to hold it.
    for (const auto& s : sender.sent) out.push_back(s.payload.at(57));
    return out;
  }

  Fleet fleet;
  test::RecordingSender sender;
  SimTime now = SimClock::now();
};

// A v1.1 printer answers both versions, each in the form it was asked in, while printer 2 answers
// v1.0 alone. Printer 5 appears twice because of its duplicated replies.
TEST_F(P33717Responder, DiscoverIsAnsweredPerVersion) {
  struct Case {
    P33717Version version;
    std::vector<int> answers;
  };
  const Case cases[] = {
      {P33717Version::v1_0, {1, 2, 5, 5}},
      {P33717Version::v1_1, {1, 5, 5}},
  };
  for (const auto& c : cases) {
    sender.sent.clear();
    const HandleResult r = send(request(c.version, 4));
    EXPECT_EQ(answered_by(), c.answers) << version_text(c.version);
    for (const auto& s : sender.sent) {
      EXPECT_EQ(s.payload.size(), image_size(c.version));
      EXPECT_EQ(s.payload[0], c.version == P33717Version::v1_1 ? 0x11 : 0x10);
      EXPECT_EQ(s.payload[3], 4);
      EXPECT_EQ(s.source, v4(198, 18, 1, s.payload[57])) << "answer from the printer's own address";
      EXPECT_EQ(s.to.address, v4(198, 18, 0, 1));
      EXPECT_EQ(s.to.port, 40000);
      EXPECT_EQ(s.local_port, kP33717Port);
    }
    // A discover is meant for the whole fleet, so the result names no single printer.
    EXPECT_FALSE(r.printer.has_value());
  }
}

TEST_F(P33717Responder, AsleepPrinterAnswersOnlyWhileWoken) {
  send(request(P33717Version::v1_1, 1, 4));
  EXPECT_TRUE(sender.sent.empty());
  // Index 3 is printer 4. It is woken directly here, since its first read was dropped and is not
  // expected to wake it.
  fleet.at(3).wake(now);
  send(request(P33717Version::v1_1, 1, 4));
  EXPECT_EQ(answered_by(), std::vector<int>{4});
}

// The hardware address in the request picks the printer, and the destination must fit it too.
TEST_F(P33717Responder, ReadIsAnsweredByTheNamedPrinterOnly) {
  struct Case {
    const char* label;
    P33717Version version;
    std::uint8_t mac;
    IpAddress to;
    std::vector<int> answers;
  };
  const Case cases[] = {
      {"broadcast read", P33717Version::v1_1, 1, v4(255, 255, 255, 255), {1}},
      {"directed broadcast", P33717Version::v1_1, 1, v4(198, 19, 255, 255), {1}},
      {"unicast to the printer", P33717Version::v1_0, 1, v4(198, 18, 1, 1), {1}},
      {"unicast to another printer", P33717Version::v1_1, 1, v4(198, 18, 1, 2), {}},
      {"v1.1 read of a v1.0 printer", P33717Version::v1_1, 2, v4(255, 255, 255, 255), {}},
      {"v1.0 read of a v1.0 printer", P33717Version::v1_0, 2, v4(255, 255, 255, 255), {2}},
      {"printer without the protocol", P33717Version::v1_0, 3, v4(255, 255, 255, 255), {}},
      {"unknown MAC", P33717Version::v1_0, 9, v4(255, 255, 255, 255), {}},
      {"duplicating printer reads once", P33717Version::v1_0, 5, v4(255, 255, 255, 255), {5}},
  };
  for (const auto& c : cases) {
    sender.sent.clear();
    send(request(c.version, 1, c.mac), c.to);
    EXPECT_EQ(answered_by(), c.answers) << c.label;
    for (const auto& s : sender.sent) {
      EXPECT_EQ(s.payload[3], 1) << c.label;
      EXPECT_EQ(s.payload[4], 0) << c.label;
      EXPECT_EQ(s.payload[5], 0) << c.label;
    }
  }
}

// Follows one address change through its whole course: the reply, the printer, the address hook,
// the fleet's lookup and the silence after the restart.
TEST_F(P33717Responder, WriteAppliesAnswersFromTheOldAddressAndRestarts) {
  fleet.at(0).faults.silent_after_restart_s = 5;
  std::vector<IpAddress> added;
  std::vector<IpAddress> removed;
  // The hook receives the added addresses first and the removed ones second. It writes to locals
  // by reference, so it must not be called after this test has ended.
  fleet.set_address_hook([&added, &removed](const std::vector<IpAddress>& a, const std::vector<IpAddress>& r) {
    added = a;
    removed = r;
  });
  // Command 0 makes the printer's own image a write; starting from it keeps all other settings
  // unchanged.
  auto image = build_p33717_image(fleet.at(0), P33717Version::v1_1, 0);
  image[9] = 1;
  image[37] = 77;  // 198.18.1.77
  const HandleResult r = send(image);
  ASSERT_EQ(sender.sent.size(), 1u);
  // The writer still knows the old address, so the answer leaves from there although its content,
  // byte 37, already shows the new one.
  EXPECT_EQ(sender.sent[0].source, v4(198, 18, 1, 1));
  EXPECT_EQ(sender.sent[0].payload[4], 0);
  EXPECT_EQ(sender.sent[0].payload[37], 77);
  EXPECT_EQ(fleet.at(0).ipv4.address, (Ipv4Bytes{198, 18, 1, 77}));
  EXPECT_EQ(added, std::vector<IpAddress>{v4(198, 18, 1, 77)});
  EXPECT_EQ(removed, std::vector<IpAddress>{v4(198, 18, 1, 1)});
  EXPECT_EQ(fleet.find_by_address(v4(198, 18, 1, 77)), std::vector<std::size_t>{0});
  EXPECT_TRUE(fleet.find_by_address(v4(198, 18, 1, 1)).empty());
  EXPECT_EQ(r.decoded["status"], 0);
  // Silence is counted from the moment of the write: with 5 seconds set, 4 is still silent and 6
  // is awake.
  EXPECT_FALSE(fleet.at(0).is_awake(now + std::chrono::seconds(4)));
  EXPECT_TRUE(fleet.at(0).is_awake(now + std::chrono::seconds(6)));
  ASSERT_TRUE(r.printer.has_value());
  EXPECT_EQ((*r.printer)[5], 1);
}

// A configured status is answered in place of success, and neither the address nor the restart
// counter moves.
TEST_F(P33717Responder, RefusedWriteAnswersItsStatusAndChangesNothing) {
  const std::uint16_t statuses[] = {4097, 4098, 4100};
  for (auto status : statuses) {
    sender.sent.clear();
    fleet.at(0).faults.write_status = status;
    // Built anew each time round from the printer, which must still have its first address.
    auto image = build_p33717_image(fleet.at(0), P33717Version::v1_0, 0);
    image[9] = 1;
    image[37] = 50;
    send(image);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].payload[4] * 100 + sender.sent[0].payload[5], status);
    EXPECT_EQ(fleet.at(0).ipv4.address, (Ipv4Bytes{198, 18, 1, 1}));
    EXPECT_EQ(fleet.at(0).counters.restarts, 0u);
  }
}

// Covers messages that get no reply: the after-write command 2, an unknown command, and messages
// that are too short or empty.
TEST_F(P33717Responder, AfterWriteAndGarbageAreNotAnswered) {
  const std::vector<std::vector<std::uint8_t>> quiet = {
      request(P33717Version::v1_0, 2, 1),
      request(P33717Version::v1_1, 2, 1),
      request(P33717Version::v1_1, 7, 1),
      {0x10, 0, 0, 4},
      {0x20, 0, 0, 4, 0, 0},
      {},
  };
  for (const auto& m : quiet) send(m);
  EXPECT_TRUE(sender.sent.empty());
  // Command 2 is still counted, once per version here; the unanswered command 7 does not add to
  // it.
  EXPECT_EQ(fleet.at(0).counters.p33717_after_write, 2u);
}

}  // namespace
}  // namespace sim
