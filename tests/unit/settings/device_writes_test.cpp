// The name, location and reset writes and the identity read-back against a
// fake SNMP agent and a fake port-33717 peer on 127.0.0.1 / ::1: what goes on
// the wire, how a reply or a silence is judged, and how the read-back's two
// replies fill the entry.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "devlib/core/cancel_flag.h"
#include "devlib/settings/device_password.h"
#include "devlib/settings/device_writes.h"
#include "devlib/config/library_config.h"
#include "p33717/p33717_sample_reply.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::oid;

const snmp_test::Oid kNameOid = oid("1.3.6.1.4.1.1602.1.1.1.2.0");
// This is sysLocation.0 from the standard system group, while the name and the reset entry lie in
// a vendor's enterprise subtree.
const snmp_test::Oid kLocationOid = oid("1.3.6.1.2.1.1.6.0");
const snmp_test::Oid kResetOid = oid("1.3.6.1.4.1.1602.1.3.1.1.1.6.1");
constexpr Ipv4Bytes kLoopback{127, 0, 0, 1};
constexpr MacAddress kPrinterMac{0x02, 0x80, 0x92, 0x00, 0x00, 0x21};
// Differs from kPrinterMac in the last byte alone, so telling the two apart takes a comparison of
// the full address.
constexpr MacAddress kOtherMac{0x02, 0x80, 0x92, 0x00, 0x00, 0x22};

// A port-33717 peer on 127.0.0.1 that keeps what it receives and answers each
// datagram with the configured reply (or stays silent without one).
class FakeP33717Peer {
 public:
  // Binds with port 0, which lets the system pick a free port, and then asks getsockname which one
  // it was. The thread is started as the last step: by then the socket, the pipe and the members
  // declared after thread_ are all ready for serve(). If the setup fails, the constructor throws
  // before a thread exists.
  FakeP33717Peer() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::pipe(stop_) != 0) {
      throw std::runtime_error("fake port-33717 peer: no loopback socket");
    }
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    // The port comes back in network byte order and is converted once here, so port() hands out a
    // host-order number.
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  // The serving thread waits in poll without a timeout, so one byte in the pipe is what wakes it
  // to stop. The descriptors are closed after the join, because until then the thread may still be
  // using them.
  ~FakeP33717Peer() {
    const char c = 0;
    (void)!::write(stop_[1], &c, 1);
    thread_.join();
    ::close(fd_);
    ::close(stop_[0]);
    ::close(stop_[1]);
  }
  FakeP33717Peer(const FakeP33717Peer&) = delete;
  FakeP33717Peer& operator=(const FakeP33717Peer&) = delete;

  std::uint16_t port() const { return port_; }
  // The reply is shared with the serving thread and is swapped under the mutex. A change applies
  // to datagrams handled after it, and nullopt turns the peer silent while it goes on recording.
  void answer_with(std::optional<Bytes> reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }
  // Returns a copy made under the lock, so a test can look through it while the thread keeps
  // appending.
  std::vector<Bytes> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void serve() {
    for (;;) {
      pollfd p[2] = {{fd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      // A negative result, such as an interrupted wait, simply starts the wait again.
      if (::poll(p, 2, -1) < 0) continue;
      // The stop pipe is looked at before the socket, so datagrams still queued cannot hold up the
      // destructor.
      if (p[1].revents != 0) return;
      if ((p[0].revents & POLLIN) == 0) continue;
      // Much larger than the 58-byte queries the tests expect; the vector is then shrunk to the
      // received size, so recorded queries can be compared as a whole.
      Bytes in(2048);
      sockaddr_storage from{};
      socklen_t from_len = sizeof from;
      const ssize_t n = ::recvfrom(fd_, in.data(), in.size(), 0, reinterpret_cast<sockaddr*>(&from), &from_len);
      if (n <= 0) continue;
      in.resize(static_cast<std::size_t>(n));
      // One lock covers both the recording and the reply. A query is therefore in received_ before
      // its answer leaves, and a test whose call has been answered finds it there without polling.
      // Holding the lock also keeps answer_with from replacing reply_ while it is being sent.
      std::lock_guard lock(mutex_);
      received_.push_back(in);
      if (reply_) ::sendto(fd_, reply_->data(), reply_->size(), 0, reinterpret_cast<sockaddr*>(&from), from_len);
    }
  }

  int fd_ = -1;
  int stop_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::optional<Bytes> reply_;
  std::vector<Bytes> received_;
};

// The printers count a terminating zero in the name and location values.
snmp_test::Value counted_text(std::string_view text) {
  // "old-name" has 8 characters and becomes 9 octets, the last one zero.
  Bytes b(text.begin(), text.end());
  b.push_back(0);
  return snmp_test::raw_octets(b);
}

// A version 1.0 status reply of the printer with distinct values in every
// field the read-back takes.
test::SampleReply status_reply(const MacAddress& mac, const char* ipv4 = "198.18.2.9") {
  // The 58 bytes are the full length of this reply; the tests below treat 57 as too short.
  test::SampleReply r(58);
  r.raw(0, {0x10, 0x00, 0x00, 0x04});
  // The field values differ from one another, so a field taken from the wrong offset does not pass
  // by chance. be16 puts the high byte first: 0xBE at offset 24 and 0xEF at 25.
  r.be16(24, 0xBEEF).u8(27, 5).u8(31, 0x42).u8(33, 0x04).u8(51, 1).mac(mac);
  r.ipv4(34, ipv4).ipv4(38, "198.18.0.254").ipv4(42, "255.255.254.0");
  return r;
}

class DeviceWrites : public ::testing::Test {
 protected:
  // Starts from a printer that answers on both channels with the same MAC. The name and the
  // location are stored again after add_identity, so the counted forms are the ones that remain.
  // The ports in WritePorts steer the code under test to the two fakes.
  void SetUp() override {
    set_library_config(LibraryConfig{});
    agent.add_identity(Bytes(kPrinterMac.begin(), kPrinterMac.end()), "Varda LP-3200", "198.18.2.1", "old-name",
                       "old-place");
    agent.table[kNameOid] = counted_text("old-name");
    agent.table[kLocationOid] = counted_text("old-place");
    agent.table[kResetOid] = snmp_test::integer(0);
    ports.snmp = agent.port();
    ports.p33717 = peer.port();
    peer.answer_with(status_reply(kPrinterMac).bytes());
  }
  // The cancel request is process-wide and the reset test raises it on purpose, so it is cleared
  // after each test.
  void TearDown() override { clear_cancel(); }

  // A printer that applies the SET and restarts its network side before it
  // answers: the SET is lost (its community is not the agent's any more),
  // what the agent reports afterwards is up to the test.
  void printer_drops_sets() {
    agent.configure([](snmp_test::FakeAgent& a) { a.write_community = "not-the-one-we-send"; });
  }

  // Waits at most about a second for the agent's list to reach count, and returns it in either
  // case. The peer needs no such helper, because it records a query before answering it.
  std::vector<Bytes> agent_received(std::size_t count) {
    for (int i = 0; i < 100 && agent.received().size() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return agent.received();
  }

  // GoogleTest builds a new fixture for each test, so both fakes begin with empty lists and their
  // default answers.
  snmp_test::FakeAgent agent;
  FakeP33717Peer peer;
  WritePorts ports;
};

enum class Which { kName, kLocation };

// Lets one table drive both setters, which take the same arguments. answered_no may be null and is
// passed on as it is.
ResultCode write_text(Which which, const char* text, std::size_t length, WritePorts ports, bool* answered_no) {
  return which == Which::kName ? device_set_name_v4(&kLoopback, text, length, ports, answered_no)
                               : device_set_location_v4(&kLoopback, text, length, ports, answered_no);
}

// An answer settles the matter by itself. Status 0 is success; any other status gives the result
// code of the field concerned, whether it is 5 or 2, and sets answered_no. Neither outcome may
// cause a read-back, so the agent sees one request per row and the peer none at all.
TEST_F(DeviceWrites, AnsweredTextSetIsJudgedByItsStatusWithoutReadBack) {
  struct Case {
    const char* name;
    Which which;
    int error_status;
    ResultCode result;
  };
  const Case cases[] = {
      {"name accepted", Which::kName, 0, rc::kSuccess},
      {"name refused", Which::kName, 5, rc::kNameNotConfirmed},
      {"location accepted", Which::kLocation, 0, rc::kSuccess},
      {"location refused (noSuchName)", Which::kLocation, 2, rc::kLocationNotConfirmed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigned in each row, as the agent keeps the status of the row before.
    agent.error_status = c.error_status;
    const std::size_t before = agent.received().size();
    bool answered_no = c.error_status == 0;  // the opposite of what must come out
    EXPECT_EQ(write_text(c.which, "Office 3", 8, ports, &answered_no), c.result);
    EXPECT_EQ(answered_no, c.error_status != 0);
    const auto received = agent_received(before + 1);
    ASSERT_EQ(received.size(), before + 1) << "no identification after an answer";
    const auto request = snmp_test::parse_request(received.back());
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->pdu, 0xA3);
    EXPECT_EQ(request->community, LibraryConfig{}.write_community);
    ASSERT_EQ(request->binds.size(), 1u);
    EXPECT_EQ(request->binds[0].first, c.which == Which::kName ? kNameOid : kLocationOid);
    // The SET carries the 8 characters of "Office 3" and no terminating zero, unlike the counted
    // values the printer itself reports.
    EXPECT_EQ(request->binds[0].second, snmp_test::octets("Office 3"));
  }
  EXPECT_TRUE(peer.received().empty());
}

TEST_F(DeviceWrites, TextIsCutToItsLengthAndToThirtyTwoCharacters) {
  const std::string forty(40, 'x');
  const std::string forty_mixed = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
  struct Case {
    const char* name;
    std::string text;
    std::size_t length;
    std::string sent;
  };
  // Two limits apply, the given length and 32 characters, and the end of the text stops the copy
  // as well. "Room 12" with length 4 sends "Room"; "Hall" with length 20 still sends 4 characters.
  // The mixed text ends at 'v' after the cut, which shows that the first 32 characters are kept,
  // while the row of x's can show no more than the count.
  const Case cases[] = {
      {"40 characters", forty_mixed, 40, forty_mixed.substr(0, 32)},
      {"40 characters, length 40", forty, 40, forty.substr(0, 32)},
      {"length shorter than the text", "Room 12", 4, "Room"},
      {"length past the text's end", "Hall", 20, "Hall"},
      {"empty", "", 0, ""},
  };
  for (Which which : {Which::kName, Which::kLocation}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const std::size_t before = agent.received().size();
      // Passing null here also shows that a caller need not ask for the refusal flag.
      EXPECT_EQ(write_text(which, c.text.c_str(), c.length, ports, nullptr), rc::kSuccess);
      const auto received = agent_received(before + 1);
      ASSERT_EQ(received.size(), before + 1);
      const auto request = snmp_test::parse_request(received.back());
      ASSERT_TRUE(request.has_value());
      ASSERT_EQ(request->binds.size(), 1u);
      EXPECT_EQ(request->binds[0].second, snmp_test::octets(c.sent));
    }
  }
}

// Without an answer to the SET, the result rests on a read-back: success requires the field to
// show exactly the text that was sent. An old text, a shortened one or an incomplete read-back all
// end in the field's "not confirmed" code.
TEST_F(DeviceWrites, SilentTextSetIsConfirmedByWhatThePrinterNowReports) {
  printer_drops_sets();
  struct Case {
    const char* name;
    Which which;
    std::optional<snmp_test::Value> now_reported;  // nullopt: the old text stays
    bool p33717_answers;
    ResultCode result;
  };
  // In the row without the counted zero, the 11 characters of "Printer-New" come back as
  // "Printer-Ne", which no longer matches.
  const Case cases[] = {
      {"name shows the new text", Which::kName, counted_text("Printer-New"), true, rc::kSuccess},
      {"name still the old one", Which::kName, std::nullopt, true, rc::kNameNotConfirmed},
      {"location shows the new text", Which::kLocation, counted_text("Printer-New"), true, rc::kSuccess},
      // Without a counted terminating zero the read-back loses the last character.
      {"location without counted zero", Which::kLocation, snmp_test::octets("Printer-New"), true,
       rc::kLocationNotConfirmed},
      {"read-back incomplete", Which::kName, counted_text("Printer-New"), false, rc::kNameNotConfirmed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const snmp_test::Oid& field = c.which == Which::kName ? kNameOid : kLocationOid;
    // Sets the field in each row, with "old" standing in for nullopt, so that a new text reported
    // in an earlier row cannot confirm a later one.
    agent.configure([&](snmp_test::FakeAgent& a) { a.table[field] = c.now_reported.value_or(counted_text("old")); });
    peer.answer_with(c.p33717_answers ? std::optional<Bytes>(status_reply(kPrinterMac).bytes()) : std::nullopt);
    const std::size_t queries_before = peer.received().size();
    bool answered_no = true;
    EXPECT_EQ(write_text(c.which, "Printer-New", 11, ports, &answered_no), c.result);
    // The flag starts out true and has to be cleared: a SET that got no answer was not refused,
    // even when the result is "not confirmed".
    EXPECT_FALSE(answered_no);
    // The peer records a query even while silent, so this count also covers the incomplete
    // read-back and shows that the query is not repeated.
    EXPECT_EQ(peer.received().size(), queries_before + 1) << "one read-back query";
  }
}

// Covers a missing address for both setters and a missing text with a length above zero. The
// refusal has to come before anything is sent, hence the pause before the agent's list is checked.
TEST_F(DeviceWrites, BadTextWriteArgumentsSendNothing) {
  EXPECT_EQ(device_set_name_v4(nullptr, "x", 1, ports), rc::kInvalidArgument);
  EXPECT_EQ(device_set_location_v4(nullptr, "x", 1, ports), rc::kInvalidArgument);
  EXPECT_EQ(device_set_name_v4(&kLoopback, nullptr, 3, ports), rc::kInvalidArgument);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(agent.received().empty());
}

TEST_F(DeviceWrites, ReadBackFillsTheEntryFromBothReplies) {
  agent.configure([](snmp_test::FakeAgent& a) {
    a.table[kNameOid] = counted_text("Printer-21");
    a.table[kLocationOid] = counted_text("Lab 21");
  });
  const test::SampleReply reply = status_reply(kPrinterMac);
  const Bytes& b = reply.bytes();
  ReadbackEntry entry{};
  ASSERT_EQ(device_readback_v4(&entry, &kLoopback, 2, ports), rc::kSuccess);
  EXPECT_EQ(entry.state, 2);
  EXPECT_EQ(entry.mac_address, kPrinterMac);
  EXPECT_EQ(field_text(entry.product_name), "Varda LP-3200");
  EXPECT_EQ(field_text(entry.machine_name), "Printer-21");
  EXPECT_EQ(field_text(entry.location), "Lab 21");
  EXPECT_EQ(entry.ipv4_address, (Ipv4Bytes{198, 18, 2, 1})) << "the SNMP address wins over the port-33717 one";
  // Big-endian: 0xBE shifted up by eight bits plus 0xEF gives 0xBEEF.
  EXPECT_EQ(entry.aux_word, (b[24] << 8) | b[25]);
  EXPECT_EQ(entry.netware_frame_type, b[27]);
  EXPECT_EQ(entry.aux_byte, b[31]);
  EXPECT_EQ(entry.ipv4_method_flags, b[33]);
  EXPECT_EQ(entry.appletalk_state, b[51]);
  // The block is copied in the order of the reply, gateway from offset 38 and mask from 42. The
  // entry's own size sets how many bytes are compared.
  EXPECT_TRUE(std::equal(entry.mask_and_gateway.begin(), entry.mask_and_gateway.end(), b.begin() + 38));

  // The status query: version 1.0, command 4, everything else zero.
  const auto queries = peer.received();
  // Exactly one query, with the same 58 bytes as the reply: 0x10 in byte 0 and 0x04 in byte 3.
  ASSERT_EQ(queries.size(), 1u);
  Bytes expected(58, 0);
  expected[0] = 0x10;
  expected[3] = 0x04;
  EXPECT_EQ(queries[0], expected);
}

TEST_F(DeviceWrites, ReadBackOutcomes) {
  struct Case {
    const char* name;
    bool snmp_silent;
    int snmp_error_status;
    std::string snmp_ipv4;
    std::optional<Bytes> p33717_reply;
    ResultCode result;
    MacAddress mac;       // expected on success
    Ipv4Bytes ipv4;       // expected on success
  };
  const Bytes mine = status_reply(kPrinterMac, "198.18.2.9").bytes();
  const Case cases[] = {
      {"another printer on port 33717", false, 0, "198.18.2.1", status_reply(kOtherMac).bytes(), rc::kWrongDevice,
       {}, {}},
      {"SNMP address all zero: port-33717 address", false, 0, "0.0.0.0", mine, rc::kSuccess, kPrinterMac,
       {198, 18, 2, 9}},
      {"SNMP error-status: port-33717 part alone", false, 5, "198.18.2.1", status_reply(kOtherMac).bytes(),
       rc::kSuccess, kOtherMac, {198, 18, 2, 9}},
      {"SNMP silent", true, 0, "198.18.2.1", mine, rc::kNoReply, {}, {}},
      {"port 33717 silent", false, 0, "198.18.2.1", std::nullopt, rc::kNoReply, {}, {}},
      {"port-33717 datagram too short to be the reply", false, 0, "198.18.2.1", Bytes(mine.begin(), mine.begin() + 57),
       rc::kNoReply, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three settings are written in each row, so silence or an error-status from one row does
    // not reach the next.
    agent.configure([&c](snmp_test::FakeAgent& a) {
      a.silent = c.snmp_silent;
      a.error_status = c.snmp_error_status;
      a.table[oid("1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1")] = snmp_test::ip(c.snmp_ipv4);
    });
    peer.answer_with(c.p33717_reply);
    ReadbackEntry entry{};
    // A leftover value makes two things visible: success has to overwrite it and failure has to
    // clear it along with the rest of the entry.
    entry.state = 9;
    EXPECT_EQ(device_readback_v4(&entry, &kLoopback, 1, ports), c.result);
    if (c.result == rc::kSuccess) {
      // The call passes 1 and the entry held 9, so the 2 is set by the read-back itself and not
      // taken from either.
      EXPECT_EQ(entry.state, 2);
      EXPECT_EQ(entry.mac_address, c.mac);
      EXPECT_EQ(entry.ipv4_address, c.ipv4);
      if (c.snmp_error_status != 0) {
        // The product name is supplied by the SNMP reply alone, so it stays empty when that reply
        // brings an error.
        EXPECT_EQ(field_text(entry.product_name), "");
      }
    } else {
      EXPECT_EQ(entry, ReadbackEntry{}) << "a failed read-back leaves an empty entry";
    }
  }
}

TEST(ReadbackCompletion, ShortRepliesAreRefusedWithoutReadingPastThem) {
  const Bytes full = status_reply(kPrinterMac).bytes();
  // Tries each length from 0 to 57, and the full 58 bytes follow after the loop.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    // The prefix is a vector of its own holding exactly cut bytes. A pointer into full would hide
    // an access past the end, because the missing bytes would still be there to read.
    const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
    ReadbackEntry entry{};
    EXPECT_EQ(readback_complete_from_p33717(prefix, entry), rc::kReceiveFailed);
  }
  ReadbackEntry entry{};
  EXPECT_EQ(readback_complete_from_p33717(full, entry), rc::kSuccess);
  EXPECT_EQ(entry.mac_address, kPrinterMac);
}

struct Target {
  const char* name;
  const char* address;
  int family;
};
constexpr Target kTargets[] = {{"v4", "127.0.0.1", kFamilyCodeIpv4}, {"v6", "::1", kFamilyCodeIpv6}};

TEST_F(DeviceWrites, ResetSendsCode51OverEitherFamily) {
  std::vector<Bytes> per_family;
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    // Raised before the call, so a reset that left an old cancel request standing would be caught
    // below.
    request_cancel();
    const std::size_t before = agent.received().size();
    EXPECT_EQ(device_reset_to_defaults(t.family, t.address, 3, ports.snmp), rc::kSuccess);
    EXPECT_FALSE(cancel_requested()) << "the reset starts with a cleared cancel request";
    const auto received = agent_received(before + 1);
    ASSERT_EQ(received.size(), before + 1);
    const auto request = snmp_test::parse_request(received.back());
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->pdu, 0xA3);
    EXPECT_EQ(request->community, LibraryConfig{}.write_community);
    ASSERT_EQ(request->binds.size(), 1u);
    EXPECT_EQ(request->binds[0].first, kResetOid);
    // The request holds a single variable, and its value is the integer 6; SetUp had stored 0
    // there.
    EXPECT_EQ(request->binds[0].second, snmp_test::integer(6));
    per_family.push_back(received.back());
  }
  // Each request has a fresh request-id of its own; the rest is the same.
  EXPECT_NE(snmp_test::request_id_of(per_family[0]), snmp_test::request_id_of(per_family[1]));
  EXPECT_EQ(snmp_test::replace_request_id(per_family[0], {0x01}), snmp_test::replace_request_id(per_family[1], {0x01}))
      << "IPv6 carries the same message as IPv4";
}

// Both switches go back before the next family. Silence is lifted before the error-status is set,
// because the status can be seen only in a reply.
TEST_F(DeviceWrites, ResetFailuresArePassedUp) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    agent.silent = true;
    EXPECT_EQ(device_reset_to_defaults(t.family, t.address, 0, ports.snmp), rc::kNoReply);
    agent.silent = false;
    agent.error_status = 5;
    EXPECT_EQ(device_reset_to_defaults(t.family, t.address, 3, ports.snmp), rc::kSnmpErrorStatus);
    agent.error_status = 0;
  }
  const std::size_t before = agent.received().size();
  // None of these is a family code of the library: 4 and 6 are the IP version numbers, and 10 is
  // AF_INET6 on Linux. The address is valid for IPv4, so the family alone causes the refusal.
  for (int family : {0, 4, 6, 10}) {
    SCOPED_TRACE(family);
    EXPECT_EQ(device_reset_to_defaults(family, "127.0.0.1", 0, ports.snmp), rc::kInvalidArgument);
  }
  EXPECT_EQ(device_reset_to_defaults(kFamilyCodeIpv4, nullptr, 0, ports.snmp), rc::kInvalidArgument);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Earlier calls have already filled the list, so it is compared with the baseline instead of
  // being expected empty.
  EXPECT_EQ(agent.received().size(), before);
}

}  // namespace
}  // namespace devlib
