// The discovery listener aimed at the fake agent on loopback: replies become
// records, one per MAC, refused replies add nothing, and a cancel ends it.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "devlib/core/cancel_flag.h"
#include "devlib/snmp/snmp_broadcast.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::oid;

// Builds a reply with the six identity values. Only MAC, name and error status vary, so tests
// recognise a record by its name.
Bytes identity_reply(const Bytes& mac, std::string_view name, int error_status = 0) {
  using namespace snmp_test;
  return response("opnrdz", {0x01}, error_status,
                  {{oid("1.3.6.1.2.1.2.2.1.6.1"), raw_octets(mac)},
                   {oid("1.3.6.1.2.1.1.2.0"), oid_value("1.3.6.1.4.1.1602.4.3")},
                   {oid("1.3.6.1.4.1.1602.1.1.1.1.0"), octets("Varda LP-3200")},
                   {oid("1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1"), ip("198.18.1.1")},
                   {oid("1.3.6.1.4.1.1602.1.1.1.2.0"), octets(name)},
                   {oid("1.3.6.1.2.1.1.6.0"), octets("Lab 1")}},
                  0, true);
}

// Drops the last n bytes; n must not exceed the size, or the subtraction wraps round.
Bytes cut(Bytes b, std::size_t n) {
  b.resize(b.size() - n);
  return b;
}

const Bytes kMacA{0x02, 0x80, 0x92, 0, 0, 1};
const Bytes kMacB{0x02, 0x80, 0x92, 0, 0, 2};

// Machine names in list order, so one comparison checks number, order and content of the records.
std::vector<std::string> names(const FoundList& list) {
  std::vector<std::string> out;
  for (const FoundDevice* d = list.head(); d != nullptr; d = d->next) out.emplace_back(field_text(d->record.machine_name));
  return out;
}

// The cancel flag is shared state outside the fixture. It is cleared on both sides of each test,
// so a cancel can neither leak in from an earlier test nor out to a later one. GoogleTest builds a
// new fixture, and with it a new agent, for each test.
class SnmpBroadcastListen : public ::testing::Test {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }
  ResultCode listen(FoundList& list) { return snmp_broadcast_listen_to(list.head_address(), 1, "127.0.0.1", agent.port()); }
  snmp_test::FakeAgent agent;
};

TEST_F(SnmpBroadcastListen, RepliesBecomeOneRecordPerMacLastWins) {
  struct Case {
    const char* name;
    std::vector<Bytes> replies;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one printer", {identity_reply(kMacA, "one")}, {"one"}},
      {"same printer twice", {identity_reply(kMacA, "first"), identity_reply(kMacA, "second")}, {"second"}},
      {"two printers", {identity_reply(kMacA, "a"), identity_reply(kMacB, "b")}, {"a", "b"}},
      {"error-status 2 adds nothing", {identity_reply(kMacA, "x", 2), identity_reply(kMacB, "b")}, {"b"}},
      {"a cut reply adds nothing", {cut(identity_reply(kMacA, "x"), 3)}, {}},
      {"name of 40 characters keeps 31", {identity_reply(kMacA, std::string(40, 'n'))}, {std::string(31, 'n')}},
      // Anyone can answer a broadcast: what is no reply is dropped and
      // listening goes on.
      {"empty, oversized and cut datagrams before a reply",
       {Bytes{}, Bytes(1025, 0x30), cut(identity_reply(kMacA, "x"), 40), identity_reply(kMacB, "b")},
       {"b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one agent, so its replies are replaced before each listen; the list is new
    // each time.
    agent.configure([&c](snmp_test::FakeAgent& a) { a.raw_sequence = c.replies; });
    FoundList list;
    EXPECT_EQ(listen(list), 1000);  // ends one reply wait after the last datagram
    EXPECT_EQ(names(list), c.expected);
  }
}

// A host that repeats the same reply (or anything else) every 0.4 s keeps
// no listener open: only news restarts the reply wait of 1 s.
TEST_F(SnmpBroadcastListen, ADripDoesNotKeepTheListenerOpen) {
  agent.configure([](snmp_test::FakeAgent& a) { a.raw_sequence = {identity_reply(kMacA, "same")}; });
  std::atomic<bool> stop{false};
  // Plays the repeating host. It waits up to 100 * 10 ms for the agent to see the request, because
  // only then is the listener's port known, and then sends a repeat and a junk byte every 400 ms.
  std::thread drip([&] {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const Bytes repeat = identity_reply(kMacA, "same");
    for (int i = 0; i < 100 && agent.sender_ports().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto ports = agent.sender_ports();
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Guards front() against an empty list if no request was seen in time.
    to.sin_port = ports.empty() ? 0 : htons(ports.front());
    for (int i = 0; i < 10 && !stop; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
      ::sendto(fd, repeat.data(), repeat.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
      ::sendto(fd, "x", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    ::close(fd);
  });
  FoundList list;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(listen(list), 1000);
  // Taken before the join, which can last another 400 ms while the drip thread sleeps.
  const auto took = std::chrono::steady_clock::now() - start;
  stop = true;
  drip.join();
  // If repeats restarted the 1 s wait, the ten rounds would hold the listener open for about 5 s;
  // 1.8 s leaves room for a slow machine but not for that.
  EXPECT_LT(took, std::chrono::milliseconds(1800));
  EXPECT_EQ(names(list), std::vector<std::string>{"same"});
}

TEST_F(SnmpBroadcastListen, RecordHoldsTheReportedIdentity) {
  agent.raw_sequence = {identity_reply(kMacA, "Printer-01")};
  FoundList list;
  listen(list);
  // Must hold before head() is dereferenced on the next line.
  ASSERT_EQ(list.count(), 1);
  const DeviceRecord& r = list.head()->record;
  EXPECT_EQ(Bytes(r.mac_address.begin(), r.mac_address.end()), kMacA);
  EXPECT_EQ(field_text(r.product_name), "Varda LP-3200");
  EXPECT_EQ(field_text(r.ipv4_address), "198.18.1.1");
  EXPECT_EQ(field_text(r.location), "Lab 1");
  EXPECT_EQ(r.found_by, 0u);
  // The request is the identification request, read by a general BER reader.
  const auto received = agent.received();
  ASSERT_EQ(received.size(), 1u);
  const auto req = snmp_test::parse_request(received[0]);
  ASSERT_TRUE(req.has_value());
  EXPECT_EQ(req->binds.size(), 6u);
}

TEST_F(SnmpBroadcastListen, SilenceLeavesTheListEmpty) {
  agent.silent = true;
  FoundList list;
  const auto start = std::chrono::steady_clock::now();
  // Silence ends with the same code 1000 as a run that found printers; only the list tells them
  // apart.
  EXPECT_EQ(listen(list), 1000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(list.count(), 0);
}

TEST_F(SnmpBroadcastListen, CancelBeforeSendingSendsNothing) {
  request_cancel();
  FoundList list;
  // A cancel seen before sending returns 1, not the 1000 of a finished run.
  EXPECT_EQ(listen(list), 1);
  // Gives a request sent by mistake time to reach the agent; without the pause the check could
  // pass too early.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(agent.received().empty());
}

TEST_F(SnmpBroadcastListen, CancelWhileWaitingEndsAfterTheCurrentWait) {
  agent.raw_sequence = {identity_reply(kMacA, "a")};
  FoundList list;
  // Raises the flag 200 ms into the 1 s wait. It is joined before the test ends, so it cannot set
  // the flag again after TearDown has cleared it.
  std::thread canceller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    request_cancel();
  });
  // The reply arrives before the cancel; the next datagram (none) would be
  // waited for, the cancel is seen after the wait.
  const ResultCode r = snmp_broadcast_listen_to(list.head_address(), 1, "127.0.0.1", agent.port());
  canceller.join();
  // The late cancel does not change the result code, and the record already added is kept.
  EXPECT_EQ(r, 1000);
  EXPECT_EQ(list.count(), 1);
}

// A null list head is refused with 200.
TEST_F(SnmpBroadcastListen, NoListIsAnInvalidArgument) { EXPECT_EQ(snmp_broadcast_listen(nullptr, 0), 200); }

}  // namespace
}  // namespace devlib
