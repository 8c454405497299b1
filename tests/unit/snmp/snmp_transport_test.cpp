// One request, one reply, against the test's fake agent on 127.0.0.1 / ::1:
// results for answers, silence, errors and bad targets over both families.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "devlib/config/library_config.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/snmp/snmp_transport.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::oid;
using V = SnmpVarCode;

// Completes an OID below the enterprise prefix: e("1.5.1") gives "1.3.6.1.4.1.1602.1.5.1". The
// tail must not begin with a dot, since the prefix already ends in one.
std::string e(std::string_view tail) { return "1.3.6.1.4.1.1602." + std::string(tail); }

// Each test starts from the default library configuration and an agent that knows one device plus
// three extra variables. The tests then change the agent or the configuration and judge the
// library by its result code, by the decoded block or entry, and by what the agent received.
class SnmpTransport : public ::testing::Test {
 protected:
  void SetUp() override {
    // The configuration is set through a free function and outlives a test, so it is put back both
    // here and in TearDown. Otherwise the communities one test sets would still be in force in the
    // next.
    set_library_config(LibraryConfig{});
    agent.add_identity({0x02, 0x80, 0x92, 0x00, 0x00, 0x01}, "Varda LP-3200", "198.18.1.1", "Printer-01", "Lab 1");
    agent.table[oid(e("1.3.3.1.10.1.1.1.1"))] = snmp_test::integer(1);   // DHCP
    agent.table[oid(e("1.3.3.1.2.1.1.3.1"))] = snmp_test::ip("255.254.0.0");
    agent.table[oid(e("1.5.1.5.2.2.1.2.1"))] = snmp_test::integer(5);
  }
  void TearDown() override { set_library_config(LibraryConfig{}); }

  // The agent's view of what arrived, once `count` datagrams are there (or
  // after a second).
  std::vector<Bytes> received(std::size_t count) {
    // The loop ends early once enough datagrams are there. On a timeout the list may hold fewer
    // than `count`, so the caller has to check its size.
    for (int i = 0; i < 100 && agent.received().size() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return agent.received();
  }

  // GoogleTest builds a new fixture for each test, so the agent's table, silent flag and list of
  // received datagrams start afresh every time.
  snmp_test::FakeAgent agent;
};

struct Target {
  const char* name;
  const char* address;
  bool v6;
};
constexpr Target kTargets[] = {{"v4", "127.0.0.1", false}, {"v6", "::1", true}};

// The span only views the caller's braced list. That list lives until the end of the full
// expression holding the call, which is long enough because the request is finished when this
// returns.
ResultCode get(const Target& t, std::initializer_list<V> codes, std::uint16_t timeout, SnmpValueBlock& block,
               std::uint16_t port) {
  const std::span<const V> span(codes.begin(), codes.size());
  return t.v6 ? snmp_get_v6(t.address, span, timeout, block, port) : snmp_get_v4(t.address, span, timeout, block, port);
}
// The timeout is fixed at 3 here, while get and identify take theirs from the caller. `record` may
// be null for codes that carry no value from it, such as kRestart.
ResultCode set(const Target& t, std::initializer_list<V> codes, const DeviceRecord* record, std::uint16_t port) {
  const std::span<const V> span(codes.begin(), codes.size());
  return t.v6 ? snmp_set_v6(t.address, span, 3, record, port) : snmp_set_v4(t.address, span, 3, record, port);
}
ResultCode identify(const Target& t, std::uint16_t timeout, IdentityEntry& entry, std::uint16_t port) {
  return t.v6 ? snmp_identify_v6(t.address, timeout, entry, port) : snmp_identify_v4(t.address, timeout, entry, port);
}

TEST_F(SnmpTransport, GetDecodesEveryRequestedCode) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    SnmpValueBlock block{};
    EXPECT_EQ(get(t, {V::kKindCheck, V::kMachineName}, 3, block, agent.port()), 1);
    EXPECT_EQ(block.kind_check, 3);
    EXPECT_EQ(field_text(block.machine_name), "Printer-01");
    EXPECT_EQ(get(t, {V::kProductName, V::kExtValue}, 3, block, agent.port()), 1);
    EXPECT_EQ(field_text(block.product_name), "Varda LP-3200");
    EXPECT_EQ(block.ext_value, 5);
  }
}

TEST_F(SnmpTransport, AnotherDeviceKindStopsDecodingWith719) {
  // The last argument gives this device another kind OID than the one the library accepts.
  agent.add_identity({0x00, 0x11, 0x22, 0x33, 0x44, 0x55}, "Other", "198.18.1.9", "x", "y", "1.3.6.1.4.1.1602.4.9");
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    SnmpValueBlock block{};
    // The order of the codes matters: kKindCheck comes first, so its mismatch ends the decoding
    // before kMachineName is reached.
    EXPECT_EQ(get(t, {V::kKindCheck, V::kMachineName}, 3, block, agent.port()), 719);
    EXPECT_EQ(field_text(block.machine_name), "");  // in the reply, but not decoded
  }
}

TEST_F(SnmpTransport, LastCodeAbsentGives722WithEarlierCodesDecoded) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    SnmpValueBlock block{};
    // The fixture's table has an entry for DHCP but none for kIpv4Rarp. Asking for the absent one
    // last shows that a failure there does not undo what was decoded before it.
    EXPECT_EQ(get(t, {V::kIpv4Dhcp, V::kIpv4Rarp}, 3, block, agent.port()), 722);
    EXPECT_EQ(block.ipv4_dhcp, 1);
  }
}

TEST_F(SnmpTransport, SilenceGives1000AndLeavesTheBlock) {
  agent.silent = true;
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    SnmpValueBlock block{};
    EXPECT_EQ(get(t, {V::kKindCheck}, 0, block, agent.port()), 1000);
    // Comparing with a fresh value catches a write to any compared field, not just to the one that
    // was asked for.
    EXPECT_EQ(block, SnmpValueBlock{});
    IdentityEntry entry{};
    EXPECT_EQ(identify(t, 0, entry, agent.port()), 1000);
    EXPECT_EQ(entry, IdentityEntry{});
    EXPECT_EQ(set(t, {V::kRestart}, nullptr, agent.port()) , 1000);
  }
}

TEST_F(SnmpTransport, SetReportsTheErrorStatus) {
  DeviceRecord record{};
  set_padded_text(record.location, "Lab 2");
  struct Case {
    int error_status;
    std::optional<Bytes> raw;
    ResultCode result;
  };
  const Case cases[] = {
      {0, std::nullopt, 1},
      {2, std::nullopt, 758},  // noSuchName
      {5, std::nullopt, 758},
  };
  for (const Target& t : kTargets) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << t.name << " status " << c.error_status);
      // Both fields are set on every pass because the agent keeps its settings from one case, and
      // one address family, to the next.
      agent.configure([&c](snmp_test::FakeAgent& a) {
        a.error_status = c.error_status;
        a.raw_reply = c.raw;
      });
      EXPECT_EQ(set(t, {V::kLocation}, &record, agent.port()), c.result);
    }
  }
  // The last case left status 5 behind, so it is cleared before a SET that has to succeed. "Lab 3"
  // differs from the "Lab 2" sent in the loop, so finding it in the table proves that this SET
  // stored it.
  agent.configure([](snmp_test::FakeAgent& a) {
    a.error_status = 0;
    a.raw_reply.reset();
  });
  set_padded_text(record.location, "Lab 3");
  ASSERT_EQ(set(kTargets[0], {V::kLocation}, &record, agent.port()), 1);
  agent.configure([](snmp_test::FakeAgent& a) {
    EXPECT_EQ(a.table[oid("1.3.6.1.2.1.1.6.0")], snmp_test::octets("Lab 3"));
  });
}

TEST_F(SnmpTransport, IdentifyFillsTheEntryAndV6KeepsTheSender) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    IdentityEntry entry{};
    ASSERT_EQ(identify(t, 3, entry, agent.port()), 1);
    EXPECT_EQ(entry.mac_address, (MacAddress{0x02, 0x80, 0x92, 0x00, 0x00, 0x01}));
    EXPECT_EQ(field_text(entry.product_name), "Varda LP-3200");
    EXPECT_EQ(field_text(entry.ipv4_address), "198.18.1.1");
    // Over IPv4 there is no IPv6 sender to record, so the field has to stay empty.
    EXPECT_EQ(field_text(entry.ipv6_access_address), t.v6 ? "::1" : "");
  }
  // The sender's form is stored, not the text that was asked.
  IdentityEntry entry{};
  ASSERT_EQ(snmp_identify_v6("0:0:0:0:0:0:0:1", 3, entry, agent.port()), 1);
  EXPECT_EQ(field_text(entry.ipv6_access_address), "::1");
}

TEST_F(SnmpTransport, IdentifyErrorStatusGives310AndLeavesTheEntry) {
  agent.error_status = 2;
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    IdentityEntry entry{};
    // The same error status that makes a SET return 758 makes an identify return 310.
    EXPECT_EQ(identify(t, 3, entry, agent.port()), 310);
    EXPECT_EQ(entry, IdentityEntry{});
  }
}

// Whatever else arrives on a request's socket - too long, empty, unreadable,
// another request's id, no GetResponse - is dropped, and the wait for the
// reply goes on to its one deadline.
TEST_F(SnmpTransport, OnlyTheRequestsOwnReplyCounts) {
  // The {0x01} is the request-id, so this reply fits a request whose id is 1.
  const Bytes answer = snmp_test::response("opnrdz", {0x01}, 0,
                                           {{oid("1.3.6.1.4.1.1602.1.1.1.1.0"), snmp_test::octets("Varda LP-3200")}});
  Bytes wrong_id = answer;
  Bytes not_a_response = answer;
  for (std::size_t i = 0; i + 2 < answer.size(); ++i) {
    // 0xA2 is the GetResponse tag. After it come a one-byte length, the integer tag 0x02, the
    // length 1 and then the id, so the id sits at i + 4.
    if (answer[i] == 0xA2) {
      // 0xA0 is the GetRequest tag: the datagram still parses as SNMP but is no answer.
      not_a_response[i] = 0xA0;
      wrong_id[i + 4] = 0x02;  // the request-id's one value byte
      break;
    }
  }
  // If the loop had found no tag, both altered copies would still be the valid answer and the junk
  // list would prove nothing.
  ASSERT_NE(wrong_id, answer);
  // The third datagram announces three content bytes but holds only two, so it cannot be read as a
  // whole message.
  const std::vector<Bytes> junk{Bytes(600, 0x30), Bytes{}, Bytes{0x30, 0x03, 0x02, 0x01}, wrong_id, not_a_response};
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    agent.configure([&](snmp_test::FakeAgent& a) {
      // The real answer comes sixth, so the request has to get past all five junk datagrams on the
      // same socket.
      a.raw_sequence = junk;
      a.raw_sequence.push_back(answer);
    });
    SnmpValueBlock block{};
    EXPECT_EQ(get(t, {V::kProductName}, 2, block, agent.port()), 1);
    EXPECT_EQ(field_text(block.product_name), "Varda LP-3200");

    agent.configure([&](snmp_test::FakeAgent& a) { a.raw_sequence = junk; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(get(t, {V::kProductName}, 1, block, agent.port()), 1000);
    // With a timeout of 1 the bound lies below two full waits, so starting the wait over once
    // would show.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
  }
}

// A unicast request never broadcasts: targets that are no single host are
// refused before anything is sent.
TEST_F(SnmpTransport, BroadcastMulticastAndUnspecifiedTargetsAreRefused) {
  SnmpValueBlock block{};
  IdentityEntry entry{};
  const V codes[] = {V::kKindCheck};
  for (const char* v4 : {"255.255.255.255", "0.0.0.0", "0.1.2.3", "224.0.0.1", "239.255.255.253"}) {
    SCOPED_TRACE(v4);
    EXPECT_EQ(snmp_get_v4(v4, codes, 0, block, agent.port()), 224);
    EXPECT_EQ(snmp_set_v4(v4, codes, 0, nullptr, agent.port()), 224);
    EXPECT_EQ(snmp_identify_v4(v4, 0, entry, agent.port()), 224);
  }
  // The last address is the IPv4 broadcast address in IPv6-mapped form, so the check has to look
  // inside mapped addresses too.
  for (const char* v6 : {"::", "ff02::1", "ff05::1:3", "::ffff:255.255.255.255"}) {
    SCOPED_TRACE(v6);
    EXPECT_EQ(snmp_get_v6(v6, codes, 0, block, agent.port()), 224);
    EXPECT_EQ(snmp_set_v6(v6, codes, 0, nullptr, agent.port()), 224);
  }
}

// Replies from anyone but the target (here: another socket on the same
// host) never reach the request.
TEST_F(SnmpTransport, RepliesFromOtherSendersAreNotSeen) {
  agent.silent = true;
  UniqueFd other = udp_open(AF_INET);
  ASSERT_TRUE(other);
  // The id and the variable are the ones the request expects, so only the sender sets this
  // datagram apart from a true reply.
  const Bytes forged = snmp_test::response("opnrdz", {0x01}, 0,
                                           {{oid("1.3.6.1.4.1.1602.1.1.1.1.0"), snmp_test::octets("Forged")}});
  SnmpValueBlock block{};
  const V codes[] = {V::kProductName};
  // The request blocks until its timeout, so it runs in a thread while this one sends the forged
  // reply. The lambda uses `block` and `codes` by reference, so both must live until the join.
  std::thread request([&] { EXPECT_EQ(snmp_get_v4("127.0.0.1", codes, 1, block, agent.port()), 1000); });
  // The forger learns the request's port from what the agent saw and
  // answers from its own socket.
  for (int i = 0; i < 50 && agent.received().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const auto ports = agent.sender_ports();
  for (std::uint16_t port : ports) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    ::sendto(other.get(), forged.data(), forged.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
  // Joining first makes it sound to read `block`. A fatal assertion between the thread's start and
  // this join would leave the function with a joinable thread, and its destructor would end the
  // program.
  request.join();
  // With no ports nothing would have been forged, and the empty product name would prove nothing.
  EXPECT_FALSE(ports.empty());
  EXPECT_EQ(field_text(block.product_name), "");
}

TEST_F(SnmpTransport, BadTargetsSendNothing) {
  SnmpValueBlock block{};
  IdentityEntry entry{};
  const V codes[] = {V::kKindCheck};
  EXPECT_EQ(snmp_get_v6("printer.example", codes, 0, block, agent.port()), 214);
  EXPECT_EQ(snmp_identify_v6("198.18.1.1", 0, entry, agent.port()), 214);
  // The temporary string lives until the end of the full expression, so its pointer stays valid
  // for the call. Its 80 characters are more than any IPv6 address text needs.
  EXPECT_EQ(snmp_set_v6(std::string(80, '1').c_str(), codes, 0, nullptr, agent.port()), 214);
  EXPECT_EQ(snmp_get_v4("printer.example", codes, 0, block, agent.port()), 208);
  EXPECT_EQ(snmp_get_v4("127.0.0.300", codes, 0, block, agent.port()), 208);
  EXPECT_EQ(snmp_get_v4(nullptr, codes, 0, block, agent.port()), 200);
  // Gives a datagram sent by mistake time to arrive. Without the pause an empty list could just
  // mean that the test looked too early.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(agent.received().empty());
}

TEST_F(SnmpTransport, CommunitiesComeFromTheConfiguration) {
  LibraryConfig config;
  config.read_community = "lab-read";
  config.write_community = "lab-write-x";
  set_library_config(config);
  SnmpValueBlock block{};
  const V kind[] = {V::kKindCheck};
  // The library now asks with "lab-read", which the agent does not accept and leaves unanswered,
  // so the caller sees silence rather than an error status.
  EXPECT_EQ(snmp_get_v4("127.0.0.1", kind, 0, block, agent.port()), 1000);  // agent still on the defaults

  agent.configure([](snmp_test::FakeAgent& a) {
    a.read_community = "lab-read";
    a.write_community = "lab-write-x";
  });
  EXPECT_EQ(snmp_get_v4("127.0.0.1", kind, 3, block, agent.port()), 1);
  const V restart[] = {V::kFactoryReset};
  // Adds the table entry for the SET that follows, which goes out with the write community, where
  // the GET above used the read community.
  agent.configure([](snmp_test::FakeAgent& a) { a.table[oid(e("1.3.1.1.1.6.1"))] = snmp_test::integer(0); });
  EXPECT_EQ(snmp_set_v4("127.0.0.1", restart, 3, nullptr, agent.port()), 1);
}

TEST_F(SnmpTransport, OneDatagramPerRequest) {
  SnmpValueBlock block{};
  agent.silent = true;
  const V codes[] = {V::kProductName};
  EXPECT_EQ(snmp_get_v4("127.0.0.1", codes, 1, block, agent.port()), 1000);
  // Asks for two datagrams although one is expected: the helper then waits out its full second,
  // which gives a repeated send time to show up.
  EXPECT_EQ(received(2).size(), 1u);
}

}  // namespace
}  // namespace devlib
