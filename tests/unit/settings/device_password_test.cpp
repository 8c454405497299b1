// The device password against a fake agent on loopback: the read unscrambles
// what the printer holds after checking the printer is the selected one, the
// change sends the scrambled text with the write community, and both refuse
// bad arguments without sending anything.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "devlib/settings/device_password.h"
#include "devlib/config/library_config.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::oid;

constexpr std::uint8_t kKey = 0x3C;  // not the factory default: the constant must come from the configuration
const snmp_test::Oid kPasswordOid = oid("1.3.6.1.4.1.1602.1.2.2.4.0");
// Both addresses agree except for the last byte, 0x07 against 0x08, so a check that stopped before
// the end of the address would take the other printer for the selected one.
constexpr MacAddress kPrinterMac{0x02, 0x80, 0x92, 0x00, 0x00, 0x07};
constexpr MacAddress kOtherMac{0x02, 0x80, 0x92, 0x00, 0x00, 0x08};

// The expected wire bytes are worked out here without the library's own scrambling, so a mistake
// there cannot cancel itself out. Each character is XORed with kKey: '1' is 0x31 and becomes 0x0D.
// No terminator is added, so an empty text gives an empty value.
Bytes scrambled(std::string_view plain) {
  Bytes out;
  for (char c : plain) out.push_back(static_cast<std::uint8_t>(c) ^ kKey);
  return out;
}

struct Target {
  const char* name;
  const char* address;
  int family;
};
// The tests that loop over this table run the same steps against one agent, first over IPv4 and
// then over IPv6. Checks that index per_family with 0 and 1 rely on that order.
constexpr Target kTargets[] = {{"v4", "127.0.0.1", kFamilyCodeIpv4}, {"v6", "::1", kFamilyCodeIpv6}};

class DevicePassword : public ::testing::Test {
 protected:
  // The library configuration is shared by the whole process, so the key has to be set before a
  // test reads or writes a password. The agent's identity carries kPrinterMac, which is what a
  // read with a record is compared with.
  void SetUp() override {
    LibraryConfig config;
    config.password_scramble = kKey;
    set_library_config(config);
    agent.add_identity(Bytes(kPrinterMac.begin(), kPrinterMac.end()), "Varda LP-3200", "198.18.1.7", "Printer-07",
                       "Lab 7");
  }
  // Puts the default configuration back; otherwise kKey would stay in force for tests that run
  // later in the same process.
  void TearDown() override { set_library_config(LibraryConfig{}); }

  void store_password(std::string_view plain) {
    agent.configure([plain](snmp_test::FakeAgent& a) { a.table[kPasswordOid] = snmp_test::raw_octets(scrambled(plain)); });
  }

  // Looks at the agent's list up to 100 times, 10 ms apart, so it gives up after about a second.
  // The list is returned even when it is still too short, which is why callers check its size
  // themselves. The agent does not clear the list between calls, so count is a total for the whole
  // test.
  std::vector<Bytes> received_after(std::size_t count) {
    for (int i = 0; i < 100 && agent.received().size() < count; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return agent.received();
  }

  snmp_test::FakeAgent agent;
};

// Everything but the address stays zero, so the MAC is the one thing in the record that can decide
// between the selected printer and another.
DeviceRecord record_with(const MacAddress& mac) {
  DeviceRecord r{};
  r.mac_address = mac;
  return r;
}

TEST_F(DevicePassword, ReadUnscramblesAndChecksThePrinter) {
  const DeviceRecord selected = record_with(kPrinterMac);
  const DeviceRecord other = record_with(kOtherMac);
  struct Case {
    const char* name;
    std::string stored;
    const DeviceRecord* record;
    ResultCode result;
  };
  const Case cases[] = {
      {"seven digits", "1234567", &selected, rc::kSuccess},
      {"empty password", "", &selected, rc::kSuccess},
      {"without a record no address check", "4711", nullptr, rc::kSuccess},
      {"another printer answers", "4711", &other, rc::kWrongDevice},
  };
  for (const Target& t : kTargets) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << t.name << ": " << c.name);
      store_password(c.stored);
      PasswordText out;
      // A buffer without a single zero makes both outcomes visible. On success the read must write
      // the terminator itself, and for another printer the first '#' must survive.
      out.fill('#');
      EXPECT_EQ(device_read_password(t.family, t.address, c.record, &out, 3, agent.port()), c.result);
      if (c.result == rc::kSuccess) {
        EXPECT_EQ(field_text(out), c.stored);
        // For "1234567" this looks at index 7, for the empty password at index 0.
        EXPECT_EQ(out[c.stored.size()], '\0');
      } else {
        EXPECT_EQ(out[0], '#') << "nothing is handed out for another printer";
      }
    }
  }
}

// The requests of both reads add up in the agent's list. The read without a record accounts for
// one and the read with a record for two, so a total of 3 shows that the address is asked for just
// once; checking it in both reads would give 4.
TEST_F(DevicePassword, ReadWithoutRecordAsksOnlyForThePassword) {
  store_password("1");
  PasswordText out{};
  ASSERT_EQ(device_read_password(kFamilyCodeIpv4, "127.0.0.1", nullptr, &out, 3, agent.port()), rc::kSuccess);
  const DeviceRecord selected = record_with(kPrinterMac);
  ASSERT_EQ(device_read_password(kFamilyCodeIpv4, "127.0.0.1", &selected, &out, 3, agent.port()), rc::kSuccess);
  EXPECT_EQ(received_after(3).size(), 3u);  // one GET, then two
}

TEST_F(DevicePassword, ReadFailuresOfThePrinterArePassedUp) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    PasswordText out{};
    agent.configure([](snmp_test::FakeAgent& a) { a.table.erase(kPasswordOid); });
    EXPECT_EQ(device_read_password(t.family, t.address, nullptr, &out, 3, agent.port()), rc::kVariableMissing);
    // The agent has to answer again before the next family starts, because that round first
    // expects kVariableMissing, which takes a reply. Left silent, it would produce kNoReply there.
    agent.silent = true;
    EXPECT_EQ(device_read_password(t.family, t.address, nullptr, &out, 0, agent.port()), rc::kNoReply);
    agent.silent = false;
  }
}

TEST_F(DevicePassword, ChangeSendsTheScrambledTextWithTheWriteCommunity) {
  // The seeded text is none of the texts written below, so a change that has no effect would show
  // up in the read-back.
  store_password("0000");
  struct Case {
    const char* name;
    std::string typed;
    std::string reaches_printer;
  };
  // The last row has 20 characters typed and 15 arriving: the text is cut without an error, and
  // the call still reports success.
  const Case cases[] = {
      {"seven digits", "7654321", "7654321"},
      {"one digit", "5", "5"},
      {"empty", "", ""},
      {"longer than the record's field", "12345678901234567890", "123456789012345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Bytes> per_family;
    for (const Target& t : kTargets) {
      SCOPED_TRACE(t.name);
      // The baseline is taken anew for each change because the read-back at the end of the loop
      // body adds a request too. The first round starts at 0 and leaves 2 entries, so the second
      // one expects its SET as the third.
      const std::size_t before = agent.received().size();
      ASSERT_EQ(device_change_password(t.family, t.address, c.typed.c_str(), 3, agent.port()), rc::kSuccess);
      const auto received = received_after(before + 1);
      ASSERT_EQ(received.size(), before + 1);
      const auto request = snmp_test::parse_request(received.back());
      ASSERT_TRUE(request.has_value());
      // 0xA3 is the tag of an SNMP SetRequest.
      EXPECT_EQ(request->pdu, 0xA3);
      // SetUp replaces the scramble constant alone, so a default configuration still names the
      // community that is in use.
      EXPECT_EQ(request->community, LibraryConfig{}.write_community);
      ASSERT_EQ(request->binds.size(), 1u);
      EXPECT_EQ(request->binds[0].first, kPasswordOid);
      EXPECT_EQ(request->binds[0].second, snmp_test::raw_octets(scrambled(c.reaches_printer)));
      per_family.push_back(received.back());

      // What was set reads back as the new password.
      PasswordText out{};
      ASSERT_EQ(device_read_password(t.family, t.address, nullptr, &out, 3, agent.port()), rc::kSuccess);
      EXPECT_EQ(field_text(out), c.reaches_printer);
    }
    // Each request has a fresh request-id of its own; the rest is the same.
  EXPECT_NE(snmp_test::request_id_of(per_family[0]), snmp_test::request_id_of(per_family[1]));
  // Both ids are replaced by the same single byte first, since two different ids would make
  // otherwise equal messages compare unequal.
  EXPECT_EQ(snmp_test::replace_request_id(per_family[0], {0x01}), snmp_test::replace_request_id(per_family[1], {0x01}))
      << "IPv6 carries the same message as IPv4";
  }
}

TEST_F(DevicePassword, ChangeRefusedOrUnansweredIsPassedUp) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    // Error-status 5 is genErr in SNMPv1. It must be back at 0 before the next family, and silence
    // is tried separately because a silent agent reports no status.
    agent.error_status = 5;
    EXPECT_EQ(device_change_password(t.family, t.address, "1234", 3, agent.port()), rc::kSnmpErrorStatus);
    agent.error_status = 0;
    agent.silent = true;
    EXPECT_EQ(device_change_password(t.family, t.address, "1234", 0, agent.port()), rc::kNoReply);
    agent.silent = false;
  }
}

TEST_F(DevicePassword, BadArgumentsSendNothing) {
  PasswordText out{};
  const std::uint16_t port = agent.port();
  struct Case {
    const char* name;
    int family;
    const char* address;
    PasswordText* out;
    const char* new_password;
  };
  // Each row serves both calls. The first three carry a valid output and a valid text, so the
  // family or the address alone must cause the refusal; the last has a good address and leaves out
  // what each call needs, the output for the read and the text for the change.
  const Case cases[] = {
      {"family 0", 0, "127.0.0.1", &out, "1"},
      {"family AF_INET6 of the platform", 10, "::1", &out, "1"},
      {"no address", kFamilyCodeIpv4, nullptr, &out, "1"},
      {"no output / no new text", kFamilyCodeIpv4, "127.0.0.1", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(device_read_password(c.family, c.address, nullptr, c.out, 0, port), rc::kInvalidArgument);
    EXPECT_EQ(device_change_password(c.family, c.address, c.new_password, 0, port), rc::kInvalidArgument);
  }
  // There is no expected count to wait for here, so a fixed pause gives a wrongly sent datagram
  // time to reach the agent before the list is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(agent.received().empty());
}

// Runs without the fixture, so it sets the configuration and restores it on its own.
TEST(PasswordScramble, TwiceGivesTheTextBackAndUsesTheConfiguredConstant) {
  LibraryConfig config;
  config.password_scramble = kKey;
  set_library_config(config);
  for (const char* plain : {"", "0", "1234567", "9999999999999999"}) {
    SCOPED_TRACE(plain);
    PasswordText once{};
    PasswordText twice{};
    password_scramble(std::span<const char>(plain, std::strlen(plain)), once);
    // Compares by length, not as text, because scrambled bytes are arbitrary values. Only as many
    // bytes as plain has characters are looked at.
    EXPECT_EQ(Bytes(once.begin(), once.begin() + static_cast<std::ptrdiff_t>(std::strlen(plain))), scrambled(plain));
    // The whole array goes in this time, including the zeros behind the text. Those must not come
    // out as 0x3C, or the result would no longer end where plain ends.
    password_scramble(once, twice);
    EXPECT_EQ(field_text(twice), plain);
    EXPECT_EQ(twice.back(), '\0');
  }
  // The checks above are EXPECTs, which let the test go on after a mismatch, so the default
  // configuration is restored in that case as well.
  set_library_config(LibraryConfig{});
}

}  // namespace
}  // namespace devlib
