// Reading port-33717 replies: every field of both versions, the derived
// switches, the status value, and short replies that must never be read past
// their received length.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/p33717/p33717_reply.h"
#include "p33717/p33717_sample_reply.h"

namespace devlib {
namespace {

using test::SampleReply;

// The record starts zeroed, so a field the reader skips compares as zero. The span has exactly the
// vector's length, and whole selects whether the version 1.1 fields are read too.
DeviceRecord read(const std::vector<std::uint8_t>& bytes, bool whole) {
  DeviceRecord record{};
  p33717_read_reply(std::span<const std::uint8_t>(bytes), record, whole);
  return record;
}

TEST(P33717ReadReply, WholeReplyFillsEveryField) {
  const auto reply = test::full_v11_reply();
  EXPECT_EQ(read(reply.bytes(), true), test::full_v11_record());
}

// The reply is complete, so it is the false argument and not a lack of bytes that keeps the later
// fields out.
TEST(P33717ReadReply, CommonPartOnlyLeavesEveryVersion11FieldZero) {
  const auto reply = test::full_v11_reply();
  const DeviceRecord record = read(reply.bytes(), false);
  EXPECT_EQ(record, test::common_part_of(test::full_v11_record()));
  // 0 means not read, which differs from the 2 that a switch gets when its bit was read as off.
  EXPECT_EQ(record.ipv6_enabled, 0);
  EXPECT_EQ(field_text(record.product_name), "");
}

TEST(P33717ReadReply, NameAndLocationAreCopiedWhole) {
  const auto reply = test::full_v11_reply();
  // Built from the whole array and not through a C string, since a name that fills all 32
  // characters has no NUL to stop at.
  const DeviceRecord record = read(reply.bytes(), true);
  // 32 characters: no room for, and no, terminator.
  EXPECT_EQ(std::string(record.machine_name.begin(), record.machine_name.end()), test::kFullName);
  // Bytes behind the first NUL travel along.
  EXPECT_EQ(field_text(record.location), "Lab 1");
  // The text ends at index 5, yet index 10, byte 368 of the reply, must arrive as well: the field
  // is copied by size, not by string length.
  EXPECT_EQ(record.location[10], 'x');
}

TEST(P33717ReadReply, StatusVersionAndCommandAreNotLookedAt) {
  auto reply = test::full_v11_reply();
  // Nonsense version and command and an error status of 4097. Checking them is left to the receive
  // functions and p33717_status; the record must come out the same as from a good reply.
  reply.raw(0, {0x42, 0x99, 0x99, 0x07, 40, 97});
  EXPECT_EQ(read(reply.bytes(), true), test::full_v11_record());
}

// Expected switches use 1 for on and 2 for off. Bit 0 drives bootp, bit 1 rarp and bit 2 dhcp, so
// 0x05 gives 1, 2, 1.
struct MethodCase {
  std::uint8_t byte33;
  std::int16_t bootp, rarp, dhcp;
};

// The byte is printed as a number because a uint8_t would be streamed as a character; 0x05 appears
// as byte33_5.
void PrintTo(const MethodCase& c, std::ostream* os) { *os << "byte33_" << int{c.byte33}; }

class P33717Ipv4Method : public ::testing::TestWithParam<MethodCase> {};

TEST_P(P33717Ipv4Method, Byte33GivesFlagsAndSwitches) {
  const MethodCase c = GetParam();
  // 58 bytes are enough, as byte 33 belongs to the part both versions share.
  SampleReply reply(58);
  reply.raw(0, {0x10, 0, 0, 4}).u8(33, c.byte33);
  const DeviceRecord record = read(reply.bytes(), false);
  // The raw byte is kept next to the three switches derived from it, so both have to stay in step.
  EXPECT_EQ(record.ipv4_method_flags, c.byte33);
  EXPECT_EQ(record.ipv4_bootp, c.bootp);
  EXPECT_EQ(record.ipv4_rarp, c.rarp);
  EXPECT_EQ(record.ipv4_dhcp, c.dhcp);
}

INSTANTIATE_TEST_SUITE_P(Cases, P33717Ipv4Method,
                         ::testing::Values(MethodCase{0x00, 2, 2, 2}, MethodCase{0x05, 1, 2, 1},
                                           MethodCase{0x01, 1, 2, 2}, MethodCase{0x02, 2, 1, 2},
                                           MethodCase{0x04, 2, 2, 1}, MethodCase{0x07, 1, 1, 1}));

// The switches again use 1 for on and 2 for off: bit 0 enabled, bit 1 manual, bit 2 dhcpv6 and bit
// 4 stateless. 0x17 is 0x01 + 0x02 + 0x04 + 0x10 and turns on all four.
struct Ipv6FlagCase {
  std::uint8_t byte62;
  std::uint8_t enabled, manual, dhcpv6, stateless;
};

void PrintTo(const Ipv6FlagCase& c, std::ostream* os) { *os << "byte62_" << int{c.byte62}; }

class P33717Ipv6Flags : public ::testing::TestWithParam<Ipv6FlagCase> {};

TEST_P(P33717Ipv6Flags, Byte62GivesFourSwitches) {
  const Ipv6FlagCase c = GetParam();
  // Byte 62 lies beyond the 58 bytes of a version 1.0 reply, so the long form and a whole read are
  // needed.
  SampleReply reply(456);
  reply.u8(62, c.byte62);
  const DeviceRecord record = read(reply.bytes(), true);
  EXPECT_EQ(record.ipv6_enabled, c.enabled);
  EXPECT_EQ(record.ipv6_manual_enabled, c.manual);
  EXPECT_EQ(record.dhcpv6_enabled, c.dhcpv6);
  EXPECT_EQ(record.ipv6_stateless_enabled, c.stateless);
}

// Bit 3 has no meaning and must not switch anything on.
INSTANTIATE_TEST_SUITE_P(Cases, P33717Ipv6Flags,
                         ::testing::Values(Ipv6FlagCase{0x00, 2, 2, 2, 2}, Ipv6FlagCase{0x17, 1, 1, 1, 1},
                                           Ipv6FlagCase{0x01, 1, 2, 2, 2}, Ipv6FlagCase{0x02, 2, 1, 2, 2},
                                           Ipv6FlagCase{0x04, 2, 2, 1, 2}, Ipv6FlagCase{0x08, 2, 2, 2, 2},
                                           Ipv6FlagCase{0x10, 2, 2, 2, 1}));

TEST(P33717ReadReply, AllZeroManualAddressStaysEmptyButSwitchIsRead) {
  auto reply = test::full_v11_reply();
  // Clears just the 16 address bytes, 66 to 81. Byte 62 keeps 0x17, so the manual switch still
  // reads as 1.
  for (std::size_t i = 66; i < 82; ++i) reply.u8(i, 0);
  const DeviceRecord record = read(reply.bytes(), true);
  EXPECT_EQ(field_text(record.ipv6_manual_address), "");
  EXPECT_EQ(record.ipv6_manual_enabled, 1);
  // The neighbours are untouched by the empty slot.
  EXPECT_EQ(field_text(record.dhcpv6_address), "2001:db8::d1");
}

TEST(P33717ReadReply, Ipv4AddressZeroIsStillAnAddress) {
  SampleReply reply(58);
  const DeviceRecord record = read(reply.bytes(), false);
  EXPECT_EQ(field_text(record.ipv4_address), "0.0.0.0");
  EXPECT_EQ(field_text(record.subnet_mask), "0.0.0.0");
}

// The pair is the two reply bytes taken as one big-endian number; 0xFFFF is expected for a pair
// that is not accepted.
struct CharsetCase {
  std::uint16_t pair;
  std::uint16_t expected;
};

void PrintTo(const CharsetCase& c, std::ostream* os) { *os << "pair_" << c.pair; }

class P33717Charset : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(P33717Charset, PairGivesIanaNumber) {
  const CharsetCase c = GetParam();
  auto reply = test::full_v11_reply();
  // The same pair goes into both charset slots, behind the machine name and behind the location,
  // so one case checks both fields.
  reply.be16(356, c.pair).be16(390, c.pair);
  const DeviceRecord record = read(reply.bytes(), true);
  EXPECT_EQ(record.machine_name_charset, c.expected);
  EXPECT_EQ(record.location_charset, c.expected);
}

// 0x0300, 0x1100 and 0xE803 are 3, 17 and 1000 with their bytes swapped. They must give 0xFFFF,
// which catches a reader that uses the wrong byte order.
INSTANTIATE_TEST_SUITE_P(Cases, P33717Charset,
                         ::testing::Values(CharsetCase{0x0003, 3}, CharsetCase{0x0004, 4}, CharsetCase{0x0005, 5},
                                           CharsetCase{0x0011, 17}, CharsetCase{0x03E8, 1000},
                                           CharsetCase{0x0006, 0xFFFF}, CharsetCase{0x0000, 0xFFFF},
                                           CharsetCase{0x0300, 0xFFFF}, CharsetCase{0xE803, 0xFFFF},
                                           CharsetCase{0x1100, 0xFFFF}));

struct StatusCase {
  // Only as many bytes as the case needs; the status sits in bytes 4 and 5, so six is the shortest
  // length that carries it.
  std::vector<std::uint8_t> head;  // the first bytes of the reply
  ResultCode expected;
};

// Byte 4 counts hundreds and byte 5 is added without a limit of 99: 40 * 100 + 97 = 4097, and 255
// * 100 + 255 = 25755, the largest possible value.
TEST(P33717Status, HighTimesHundredPlusLow) {
  const std::vector<StatusCase> cases{
      {{0x11, 0, 0, 0, 40, 97}, 4097}, {{0x11, 0, 0, 0, 40, 98}, 4098}, {{0x11, 0, 0, 0, 41, 0}, 4100},
      {{0x11, 0, 0, 0, 0, 0}, 0},      {{0x10, 0, 0, 0, 0, 1}, 1},       {{0x10, 0, 0, 0, 255, 255}, 25755},
      // Too short to carry the status: never success.
      {{0x11, 0, 0, 0, 0}, rc::kReceiveFailed},
      {{}, rc::kReceiveFailed},
  };
  for (const StatusCase& c : cases) {
    EXPECT_EQ(p33717_status(std::span<const std::uint8_t>(c.head)), c.expected) << "length " << c.head.size();
  }
}

TEST(P33717Status, ReadsTheDatagramNotTheZeroedRest) {
  P33717Datagram datagram;
  datagram.bytes[4] = 40;
  datagram.bytes[5] = 97;
  // Both status bytes are in the buffer, but the length says that only the first arrived. The
  // answer must follow the length, or a cut reply could be taken for a real status.
  datagram.length = 5;  // byte 5 did not arrive
  EXPECT_EQ(p33717_status(datagram), rc::kReceiveFailed);
  datagram.length = 58;
  EXPECT_EQ(p33717_status(datagram), 4097);
}

// One field of the record, the offset one past its last byte in the reply,
// and whether two records agree on it.
struct FieldSpan {
  const char* name;
  std::size_t end;
  // Type-erased so that numbers, addresses and text fields fit into one list.
  std::function<bool(const DeviceRecord&, const DeviceRecord&)> same;
};

// The member is a template argument, so the lambda captures nothing and one helper serves fields
// of any comparable type.
template <auto Member>
FieldSpan field(const char* name, std::size_t end) {
  return {name, end, [](const DeviceRecord& a, const DeviceRecord& b) { return a.*Member == b.*Member; }};
}

// The end offsets are written out by hand, so an error in the library's table shows up here.
// Fields derived from one byte share an end: byte 33 gives four fields ending at 34, byte 62 four
// ending at 63. A new record field read from the reply needs an entry here.
std::vector<FieldSpan> every_field() {
  std::vector<FieldSpan> f{
      field<&DeviceRecord::aux_word>("aux_word", 26),
      field<&DeviceRecord::netware_frame_type>("netware_frame_type", 28),
      field<&DeviceRecord::aux_byte>("aux_byte", 32),
      field<&DeviceRecord::ipv4_method_flags>("ipv4_method_flags", 34),
      field<&DeviceRecord::ipv4_bootp>("ipv4_bootp", 34),
      field<&DeviceRecord::ipv4_rarp>("ipv4_rarp", 34),
      field<&DeviceRecord::ipv4_dhcp>("ipv4_dhcp", 34),
      field<&DeviceRecord::ipv4_address>("ipv4_address", 38),
      field<&DeviceRecord::default_gateway>("default_gateway", 42),
      field<&DeviceRecord::subnet_mask>("subnet_mask", 46),
      field<&DeviceRecord::appletalk_state>("appletalk_state", 52),
      field<&DeviceRecord::mac_address>("mac_address", 58),
      field<&DeviceRecord::ipv6_enabled>("ipv6_enabled", 63),
      field<&DeviceRecord::ipv6_manual_enabled>("ipv6_manual_enabled", 63),
      field<&DeviceRecord::dhcpv6_enabled>("dhcpv6_enabled", 63),
      field<&DeviceRecord::ipv6_stateless_enabled>("ipv6_stateless_enabled", 63),
      field<&DeviceRecord::ipv6_manual_prefix_length>("ipv6_manual_prefix_length", 66),
      field<&DeviceRecord::ipv6_manual_address>("ipv6_manual_address", 82),
      field<&DeviceRecord::dhcpv6_address>("dhcpv6_address", 100),
      field<&DeviceRecord::ipv6_link_local_address>("ipv6_link_local_address", 226),
      field<&DeviceRecord::ipv6_gateway_prefix_length>("ipv6_gateway_prefix_length", 228),
      field<&DeviceRecord::ipv6_gateway>("ipv6_gateway", 244),
      field<&DeviceRecord::product_name>("product_name", 324),
      field<&DeviceRecord::machine_name>("machine_name", 356),
      field<&DeviceRecord::machine_name_charset>("machine_name_charset", 358),
      field<&DeviceRecord::location>("location", 390),
      field<&DeviceRecord::location_charset>("location_charset", 392),
      field<&DeviceRecord::interface_info>("interface_info", 456),
  };
  // Slots are 18 bytes apart and hold a 16-byte address, the first at 102: slot 0 ends at 118 and
  // slot 5 at 208. The index is captured by value because the loop variable is gone when the
  // lambda runs.
  for (std::size_t i = 0; i < kStatelessAddressCount; ++i) {
    f.push_back({"ipv6_stateless_addresses", 118 + 18 * i, [i](const DeviceRecord& a, const DeviceRecord& b) {
                   return a.ipv6_stateless_addresses[i] == b.ipv6_stateless_addresses[i];
                 }});
  }
  return f;
}

// Every prefix of a valid reply, each in a heap block of exactly its length
// (so that the address sanitizer sees any read beyond it): a field is filled
// exactly when all of its bytes arrived, and stays zero otherwise.
TEST(P33717ReadReply, EveryTruncatedPrefixFillsOnlyTheFieldsItCarries) {
  const auto full = test::full_v11_reply();
  const DeviceRecord complete = test::full_v11_record();
  // What a field must equal while its bytes are incomplete.
  const DeviceRecord zero{};
  const auto fields = every_field();
  // The bounds include the empty reply and the complete one of 456 bytes.
  for (std::size_t length = 0; length <= full.bytes().size(); ++length) {
    const std::vector<std::uint8_t> prefix(full.bytes().begin(),
                                           full.bytes().begin() + static_cast<std::ptrdiff_t>(length));
    // Always a whole read, even for short prefixes, so that the length alone has to hold back the
    // missing fields.
    const DeviceRecord record = read(prefix, true);
    for (const FieldSpan& f : fields) {
      // At length 57 the MAC lacks one byte and must be entirely zero; at 58 it must be complete.
      // A partly filled field matches neither record and fails.
      const bool arrived = length >= f.end;
      EXPECT_TRUE(f.same(record, arrived ? complete : zero))
          << f.name << " with " << length << " bytes: expected " << (arrived ? "filled" : "zero");
    }
    // Nothing the reply does not speak of is ever touched.
    EXPECT_EQ(record.found_by, 0u);
    EXPECT_EQ(record.address_status, 0);
    EXPECT_EQ(field_text(record.ipv6_access_address), "");
    // Comparing the full record also covers fields that the list above leaves out.
    if (length == full.bytes().size()) {
      EXPECT_EQ(record, complete);
    }
  }
}

}  // namespace
}  // namespace devlib
