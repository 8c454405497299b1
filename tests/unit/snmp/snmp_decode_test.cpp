// Values taken out of GET replies: the OID search, each kind of value, and
// replies that are short, odd or hostile. Replies are built by the test's
// own encoder; every datagram is an exact-size heap buffer so that a read
// past its end shows up under AddressSanitizer.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "devlib/snmp/snmp_decode.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::Oid;
using snmp_test::Value;
using V = SnmpVarCode;

std::string e(std::string_view tail) { return "1.3.6.1.4.1.1602." + std::string(tail); }

Bytes reply(const std::vector<std::pair<Oid, Value>>& binds) {
  return snmp_test::response("opnrdz", {0x01}, 0, binds);
}

TEST(SnmpFindOid, FindsTheFirstOccurrence) {
  struct Case {
    Bytes data;
    Bytes pattern;
    std::optional<std::size_t> at;
  };
  // An empty pattern finds nothing rather than matching at 0, and a pattern that would run past
  // the end is no match. In the fourth case the candidate at 0 fails on its fourth byte (8C
  // against 03) and the match is at 3.
  const Case cases[] = {
      {{1, 2, 3, 4}, {2, 3}, 1},
      {{2, 3, 9, 2, 3}, {2, 3}, 0},
      // A partial match ending at position 2 followed at once by the real
      // one: resuming i + 2 bytes after the candidate would miss it.
      {{0xAA, 0xBB, 0xAA, 0xBB, 0xCC}, {0xAA, 0xBB, 0xCC}, 2},
      {{0x8C, 0x42, 0x01, 0x8C, 0x42, 0x01, 0x03, 0x05}, {0x8C, 0x42, 0x01, 0x03}, 3},
      {{1, 2, 3}, {3, 4}, std::nullopt},  // would need a byte past the end
      {{1, 2, 3}, {}, std::nullopt},
      {{}, {1}, std::nullopt},
  };
  for (const Case& c : cases) {
    const Bytes data = c.data;  // exact-size copy
    EXPECT_EQ(snmp_find_oid(data, c.pattern), c.at);
  }
}

TEST(SnmpFindOid, PatternsFollowTheEnterpriseRule) {
  // The maker's variables are searched from 8C 42 on, MIB-2 ones whole, the
  // kind check by the family's sysObjectID value.
  EXPECT_EQ(snmp_reply_pattern(V::kProductName), (Bytes{0x8C, 0x42, 0x01, 0x01, 0x01, 0x01, 0x00}));
  EXPECT_EQ(snmp_reply_pattern(V::kLocation), (Bytes{0x2B, 6, 1, 2, 1, 1, 6, 0}));
  EXPECT_EQ(snmp_reply_pattern(V::kKindCheck), (Bytes{0x2B, 6, 1, 4, 1, 0x8C, 0x42, 4, 3}));
  // No instance arc is in this pattern, so the variable is found whatever instance the printer
  // answers with; the kProductName pattern does end in its .0.
  EXPECT_EQ(snmp_reply_pattern(V::kInterfaceInfo), (Bytes{0x8C, 0x42, 1, 3, 1, 1, 1, 5}));
  EXPECT_TRUE(snmp_reply_pattern(V::kRestart).empty());
}

// One decoding run: prefill sets up the block where a kept or overwritten value matters, and check
// looks at it afterwards. In these cases result 1 goes with an accepted reply or a code with
// nothing to read, 719 with a device of another kind, and 722 with a variable that is absent or
// cut short.
struct DecodeCase {
  const char* name;
  V code;
  Bytes datagram;
  ResultCode result;
  std::function<void(SnmpValueBlock&)> prefill;  // may be empty
  std::function<void(const SnmpValueBlock&)> check;
};

std::vector<DecodeCase> decode_cases() {
  using namespace snmp_test;
  const Oid stateless = oid(e("1.3.3.1.2.6.1.3.1.1"));
  const Oid ipv4 = oid(e("1.3.3.1.2.1.1.2.1"));
  const Oid name = oid(e("1.1.1.2.0"));
  const Oid model = oid(e("1.1.1.1.0"));
  const Oid mac = oid("1.3.6.1.2.1.2.2.1.6.1");
  const Oid prefix = oid(e("1.3.3.1.2.5.1.4.1.1"));
  std::vector<DecodeCase> cases;
  auto add = [&cases](DecodeCase c) { cases.push_back(std::move(c)); };

  add({"integer", V::kIpv4Dhcp, reply({{oid(e("1.3.3.1.10.1.1.1.1")), integer(1)}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.ipv4_dhcp, 1); }});
  // 128 is encoded as 00 80, since a lone 80 would be negative; the decoder must read both bytes
  // to get 128.
  add({"integer 128 with sign byte", V::kIpv6ManualPrefixLength, reply({{prefix, integer(128)}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.ipv6_manual_prefix_length, 128); }});
  // The prefilled 77 shows that an empty integer still counts as success but leaves the field
  // alone.
  add({"integer of zero length keeps the field", V::kIpv6ManualPrefixLength, reply({{prefix, Value{0x02, {}}}}), 1,
       [](SnmpValueBlock& b) { b.ipv6_manual_prefix_length = 77; },
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.ipv6_manual_prefix_length, 77); }});
  add({"appletalk on maps to 2", V::kAppletalk, reply({{oid(e("1.3.3.3.1.1.1.1.1")), integer(1)}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.appletalk, 2); }});
  // The printer's 1 and 2 become 2 and 0 in the block. The prefilled 9 makes sure that 0 was
  // written and not just left over from the empty block.
  add({"appletalk off maps to 0", V::kAppletalk, reply({{oid(e("1.3.3.3.1.1.1.1.1")), integer(2)}}), 1,
       [](SnmpValueBlock& b) { b.appletalk = 9; }, [](const SnmpValueBlock& b) { EXPECT_EQ(b.appletalk, 0); }});
  // Absence is an answer of its own here: the field becomes 3 and the call returns 1, where an
  // absent kLocation gives 722.
  add({"ipv6 switch absent means no IPv6 settings", V::kIpv6Enabled, reply({{ipv4, ip("198.18.1.1")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.ipv6_enabled, 3); }});
  add({"ipv6 switch present", V::kIpv6Enabled, reply({{oid(e("1.3.3.1.1.4.1.1.1")), integer(2)}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.ipv6_enabled, 2); }});
  add({"kind check of the family", V::kKindCheck,
       reply({{oid("1.3.6.1.2.1.1.2.0"), oid_value("1.3.6.1.4.1.1602.4.3")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.kind_check, 3); }});
  // The OID differs from the family's in the last arc, 7 instead of 3, so the nine-byte pattern is
  // not found. That gives 719 rather than 722, and kind_check stays 0.
  add({"kind check of another device", V::kKindCheck,
       reply({{oid("1.3.6.1.2.1.1.2.0"), oid_value("1.3.6.1.4.1.1602.4.7")}}), 719, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.kind_check, 0); }});
  add({"text", V::kMachineName, reply({{name, octets("Printer-01")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.machine_name), "Printer-01"); }});
  // 32 characters fill the field and leave no room for a terminator, so the whole array is
  // compared.
  add({"text longer than the field is cut to it", V::kMachineName, reply({{name, octets(std::string(40, 'n'))}}), 1,
       {}, [](const SnmpValueBlock& b) {
         EXPECT_EQ(std::string(b.machine_name.begin(), b.machine_name.end()), std::string(32, 'n'));
       }});
  // 81 05 is the long form of length 5, so the text starts one byte later than with the short
  // form.
  add({"text with a long-form length", V::kProductName,
       Bytes{0x30, 0x1A, 0x06, 0x0B, 0x2B, 6, 1, 4, 1, 0x8C, 0x42, 1, 1, 1, 1, 0, 0x04, 0x81, 0x05, 'L', 'P', '-',
             '3', '2'},
       1, {}, [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.product_name), "LP-32"); }});
  // The length byte claims 0x30 = 48 bytes with two left, so nothing is copied and the result is
  // 722.
  add({"text length larger than the bytes left", V::kProductName,
       Bytes{0x06, 0x0B, 0x2B, 6, 1, 4, 1, 0x8C, 0x42, 1, 1, 1, 1, 0, 0x04, 0x30, 'L', 'P'}, 722, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.product_name), ""); }});
  add({"reply cut right after the OID", V::kIpv4Dhcp, Bytes{0x8C, 0x42, 1, 3, 3, 1, 10, 1, 1, 1, 1}, 722, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.ipv4_dhcp, 0); }});
  add({"ipv6 address", V::kStatelessAddress, reply({{stateless, addr16("2001:db8::1:0:0:1")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.stateless_address), "2001:db8::1:0:0:1"); }});
  add({"ipv6 address of 15 bytes stays empty", V::kStatelessAddress,
       reply({{stateless, raw_octets(Bytes(15, 0x20))}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.stateless_address), ""); }});
  add({"ip address", V::kIpv4Address, reply({{ipv4, ip("198.18.1.1")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.ipv4_address), "198.18.1.1"); }});
  // The second binding puts more bytes after the two address bytes, so there is data to read on
  // into; the declared length of 2 must decide, and the field stays empty.
  add({"ip address of 2 bytes stays empty", V::kIpv4Address,
       reply({{ipv4, Value{0x40, {198, 18}}}, {name, octets("xy")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.ipv4_address), ""); }});
  add({"default gateway", V::kDefaultGateway, reply({{oid("1.3.6.1.2.1.4.21.1.7.0.0.0.0"), ip("198.18.0.1")}}), 1,
       {}, [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.default_gateway), "198.18.0.1"); }});
  add({"mac", V::kMacAddress, reply({{mac, raw_octets({0x02, 0x80, 0x92, 0, 0, 1})}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.mac_address, (MacAddress{0x02, 0x80, 0x92, 0, 0, 1})); }});
  add({"mac of 5 bytes is ignored", V::kMacAddress, reply({{mac, raw_octets({1, 2, 3, 4, 5})}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b.mac_address, MacAddress{}); }});
  // The instance arc 7 lies between the pattern and the value, so the decoder has to step over it
  // to reach the type. The 40 value bytes are cut to the 32 of the field.
  add({"interface info after any instance", V::kInterfaceInfo,
       reply({{oid(e("1.3.1.1.1.5.7")), raw_octets(Bytes(40, 0xEE))}}), 1, {}, [](const SnmpValueBlock& b) {
         EXPECT_EQ(Bytes(b.interface_info.begin(), b.interface_info.end()), Bytes(32, 0xEE));
       }});
  add({"absent variable", V::kLocation, reply({{name, octets("x")}}), 722, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b, SnmpValueBlock{}); }});
  add({"first occurrence wins", V::kMachineName, reply({{name, octets("first")}, {name, octets("second")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.machine_name), "first"); }});
  // The first 8C 42 is followed by another 8C where the pattern wants 01, so the match has to be
  // found at offset 2.
  add({"occurrence right after a partial match", V::kProductName,
       Bytes{0x8C, 0x42, 0x8C, 0x42, 1, 1, 1, 1, 0, 0x04, 0x02, 'o', 'k'}, 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.product_name), "ok"); }});
  // Asking for a code that has nothing to decode is a success that leaves the block untouched, not
  // a 722.
  add({"code outside the table", static_cast<V>(3), reply({{name, octets("x")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b, SnmpValueBlock{}); }});
  add({"set-only code", V::kRestart, reply({{name, octets("x")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(b, SnmpValueBlock{}); }});
  add({"model name", V::kProductName, reply({{model, octets("Varda LP-3200")}}), 1, {},
       [](const SnmpValueBlock& b) { EXPECT_EQ(field_text(b.product_name), "Varda LP-3200"); }});
  return cases;
}

TEST(SnmpDecodeVar, KindsAndShapes) {
  for (const DecodeCase& c : decode_cases()) {
    SCOPED_TRACE(c.name);
    SnmpValueBlock block{};
    if (c.prefill) c.prefill(block);
    const Bytes exact = c.datagram;
    EXPECT_EQ(snmp_decode_var(c.code, exact, block), c.result);
    c.check(block);
  }
}

TEST(SnmpDecodeVar, EveryTruncationOfAReplyIsReadWithinItsBytes) {
  using namespace snmp_test;
  const Bytes full = reply({{oid("1.3.6.1.2.1.1.2.0"), oid_value("1.3.6.1.4.1.1602.4.3")},
                            {oid(e("1.1.1.1.0")), octets("Varda LP-3200")},
                            {oid(e("1.3.3.1.2.6.1.3.1.1")), addr16("2001:db8::5")},
                            {oid(e("1.3.3.1.2.1.1.3.1")), ip("255.254.0.0")}});
  // The reply holds the first four variables; kIpv6Enabled is absent, which covers the case where
  // no value is read.
  const V codes[] = {V::kKindCheck, V::kProductName, V::kStatelessAddress, V::kSubnetMask, V::kIpv6Enabled};
  // Runs from the empty datagram to the full size inclusive, so cuts fall inside headers, OIDs and
  // values. What a cut reply decodes to is not checked, just that the result is one of the three
  // codes.
  for (std::size_t n = 0; n <= full.size(); ++n) {
    const Bytes prefix(full.begin(), full.begin() + static_cast<long>(n));
    // One block per length, so a value found at one length cannot pass for one found at another.
    SnmpValueBlock block{};
    for (V code : codes) {
      const ResultCode r = snmp_decode_var(code, prefix, block);
      EXPECT_TRUE(r == 1 || r == 719 || r == 722) << n;
    }
    if (n == full.size()) {
      EXPECT_EQ(block.kind_check, 3);
      EXPECT_EQ(field_text(block.subnet_mask), "255.254.0.0");
    }
  }
}

}  // namespace
}  // namespace devlib
