/*
 * Checks how an SLP attribute reply becomes a DeviceRecord, from the whole datagram down to single
 * hex digits. Three tables drive the value checks: one sends complete replies through
 * slp_read_attribute_reply, one cuts bare text into names and values with slp_cut_attributes, and
 * one converts address digits with slp_mac_from_hex. The remaining tests shorten a datagram, fill
 * it to the limit or falsify its length fields, and check that the reader goes by the bytes it was
 * given. Datagrams come from attr_reply, which puts the attribute text at byte 20, after the
 * header.
 */
#include <arpa/inet.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/slp/slp_attribute_reply.h"
#include "slp/slp_test_support.h"

namespace devlib {
namespace {

using slp_test::attr;
using slp_test::attr_reply;
using slp_test::printer_list;

// The case table is filled at run time from these strings and kMac, in order of declaration, so
// they must stay above it. Each is longer than the field it goes into: 40 and 32 characters where
// 31 are kept, 200 where 127 are kept. 32 is the shortest length that loses a character.
const std::string k40(40, 'L');
const std::string k200(200, 'P');
const std::string k32(32, 'N');

// Texts as they must stand in the record, so already cut to the field's limit. The IPv4 address is
// not listed because it comes from the address argument, not from the attribute list.
struct Expect {
  std::string product, machine, location;
  MacAddress mac;
};

struct ReplyCase {
  // Becomes part of the GoogleTest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // Attribute text only; attr_reply puts 20 header bytes before it and one zero byte after it.
  std::string list;
  std::optional<Expect> expect;  // nullopt: the reply is dropped with 722
};

const MacAddress kMac = {0x00, 0xA0, 0xB1, 0xC2, 0xD3, 0xE4};

// All four names must be present with an equals sign, but only product name and physical address
// also need a value. Order does not matter, foreign entries are skipped and the first of a
// repeated name counts, so the second address 111111111111 changes nothing. Text that is too long
// is cut, not refused. In ZeroByteEndsTheText the zero byte stands before the physical address,
// which therefore counts as missing; it is made with std::string(1, '\0') because appending the
// literal "\0" would add nothing.
const ReplyCase kReplyCases[] = {
    {"FourAttributes", printer_list("M1", "", "Room 2", "00A0B1C2D3E4"), Expect{"M1", "", "Room 2", kMac}},
    {"WithoutLocation",
     attr("x-vrd-PdInfoProductName", "M1") + "," + attr("x-vrd-PdInfoMachineName", "") + "," +
         attr("x-vrd-PhysAddress", "00A0B1C2D3E4"),
     std::nullopt},
    {"WithoutMachineName",
     attr("x-vrd-PdInfoProductName", "M1") + "," + attr("x-vrd-Location", "R") + "," +
         attr("x-vrd-PhysAddress", "00A0B1C2D3E4"),
     std::nullopt},
    {"WithoutProductName",
     attr("x-vrd-PdInfoMachineName", "n") + "," + attr("x-vrd-Location", "R") + "," +
         attr("x-vrd-PhysAddress", "00A0B1C2D3E4"),
     std::nullopt},
    {"WithoutPhysAddress",
     attr("x-vrd-PdInfoProductName", "M1") + "," + attr("x-vrd-PdInfoMachineName", "n") + "," +
         attr("x-vrd-Location", "R"),
     std::nullopt},
    {"EmptyProductName", printer_list("", "n", "R", "00A0B1C2D3E4"), std::nullopt},
    {"EmptyPhysAddress", printer_list("M1", "n", "R", ""), std::nullopt},
    {"EmptyMachineNameAndLocation", printer_list("M1", "", "", "00A0B1C2D3E4"), Expect{"M1", "", "", kMac}},
    {"LowerCaseHex", printer_list("M1", "", "Room 2", "00a0b1c2d3e4"), Expect{"M1", "", "Room 2", kMac}},
    {"LocationOf40Keeps31", printer_list("M1", "n", k40, "00A0B1C2D3E4"), Expect{"M1", "n", k40.substr(0, 31), kMac}},
    {"MachineNameOf32Keeps31", printer_list("M1", k32, "R", "00A0B1C2D3E4"),
     Expect{"M1", k32.substr(0, 31), "R", kMac}},
    {"ProductNameOf200Keeps127", printer_list(k200, "n", "R", "00A0B1C2D3E4"),
     Expect{k200.substr(0, 127), "n", "R", kMac}},
    {"OtherOrderAndForeignAttributes",
     "junk before," + attr("x-vrd-PhysAddress", "00A0B1C2D3E4") + ",(printer-state=idle)," +
         attr("x-vrd-Location", "R") + ",keyword," + attr("x-vrd-PdInfoMachineName", "n") + "," +
         attr("x-vrd-PdInfoProductName", "M1"),
     Expect{"M1", "n", "R", kMac}},
    {"RepeatedNameKeepsFirst",
     printer_list("M1", "first", "R", "00A0B1C2D3E4") + "," + attr("x-vrd-PdInfoMachineName", "second") + "," +
         attr("x-vrd-PhysAddress", "111111111111"),
     Expect{"M1", "first", "R", kMac}},
    {"AttributeWithoutEqualsIsIgnored",
     attr("x-vrd-PdInfoProductName", "M1") + "," + attr("x-vrd-PdInfoMachineName", "n") + ",(x-vrd-Location)," +
         attr("x-vrd-PhysAddress", "00A0B1C2D3E4"),
     std::nullopt},
    {"LastAttributeWithoutClosingParenthesis",
     attr("x-vrd-PdInfoProductName", "M1") + "," + attr("x-vrd-PdInfoMachineName", "n") + "," +
         attr("x-vrd-Location", "R") + ",(x-vrd-PhysAddress=00A0B1C2D3E4",
     Expect{"M1", "n", "R", kMac}},
    {"ValueMayHoldEqualsSign", printer_list("M1", "a=b", "R", "00A0B1C2D3E4"), Expect{"M1", "a=b", "R", kMac}},
    {"EightBitBytesAreKept", printer_list("M1", "n", "Caf\xC3\xA9 \xFF", "00A0B1C2D3E4"),
     Expect{"M1", "n", "Caf\xC3\xA9 \xFF", kMac}},
    {"ZeroByteEndsTheText",
     attr("x-vrd-PdInfoProductName", "M1") + "," + attr("x-vrd-PdInfoMachineName", "n") + "," +
         attr("x-vrd-Location", "R") + std::string(1, '\0') + "," + attr("x-vrd-PhysAddress", "00A0B1C2D3E4"),
     std::nullopt},
    {"NamesAreCaseSensitive", printer_list("M1", "n", "R", "00A0B1C2D3E4") + ",(X-VRD-LOCATION=upper)",
     Expect{"M1", "n", "R", kMac}},
    {"EmptyList", "", std::nullopt},
    {"OnlyTheAttributeStart", "(x-vrd-", std::nullopt},
};

class SlpAttributeReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(SlpAttributeReply, FillsTheRecordOrDropsTheReply) {
  const ReplyCase& c = GetParam();
  const std::vector<std::uint8_t> datagram = attr_reply(c.list);
  DeviceRecord record;
  set_field_text(record.subnet_mask, "left over");  // the reader must start from a zeroed record
  // inet_addr gives the address in network byte order; it must come back as dotted text in
  // ipv4_address.
  const ResultCode result = slp_read_attribute_reply(datagram, inet_addr("198.18.1.7"), record);
  // A dropped reply is judged by its code alone; the content of the record is not checked then.
  if (!c.expect) {
    EXPECT_EQ(result, rc::kVariableMissing);
    return;
  }
  ASSERT_EQ(result, rc::kSuccess);
  // Starts zeroed, so the whole-record comparison at the end also covers the fields the reader
  // must leave empty, among them the subnet mask filled above.
  DeviceRecord want{};
  set_field_text(want.product_name, c.expect->product);
  set_padded_text(want.machine_name, c.expect->machine);
  set_padded_text(want.location, c.expect->location);
  want.mac_address = c.expect->mac;
  set_field_text(want.ipv4_address, "198.18.1.7");
  // Product name and MAC are compared on their own first, so a failure shows the differing value
  // and not just two unequal records.
  EXPECT_EQ(field_text(record.product_name), field_text(want.product_name));
  EXPECT_EQ(record.mac_address, want.mac_address);
  EXPECT_EQ(record, want);  // every other field stays zero
}

INSTANTIATE_TEST_SUITE_P(Cases, SlpAttributeReply, ::testing::ValuesIn(kReplyCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct CutCase {
  const char* name;
  std::string text;
  // Compared as a sequence, so the pairs must stand in the order in which the map is iterated.
  std::vector<std::pair<std::string, std::string>> want;
};

// An entry runs from its "(x-vrd-" to the next ",(x-vrd-"; without the comma such a start is plain
// value text. The first equals sign divides name from value, then the value ends at its first
// closing parenthesis, or with the entry if there is none. So in
// "(x-vrd-A=1),(other=3),(x-vrd-B=2)" the first entry reaches up to the last comma and its value
// is still "1", while "(x-vrd-A)=1" keeps the parenthesis in the name. An entry without an equals
// sign gives nothing.
const CutCase kCutCases[] = {
    {"Simple", "(x-vrd-A=1),(x-vrd-B=2)", {{"x-vrd-A", "1"}, {"x-vrd-B", "2"}}},
    {"TextBeforeFirstIgnored", "(other=0),(x-vrd-A=1)", {{"x-vrd-A", "1"}}},
    {"NoEquals", "(x-vrd-A),(x-vrd-B=2)", {{"x-vrd-B", "2"}}},
    {"EmptyValue", "(x-vrd-A=)", {{"x-vrd-A", ""}}},
    {"NoClosingParenthesis", "(x-vrd-A=1", {{"x-vrd-A", "1"}}},
    {"NoClosingParenthesisBeforeNext", "(x-vrd-A=1,(x-vrd-B=2)", {{"x-vrd-A", "1"}, {"x-vrd-B", "2"}}},
    {"ValueEndsAtItsParenthesis", "(x-vrd-A=1),(other=3),(x-vrd-B=2)", {{"x-vrd-A", "1"}, {"x-vrd-B", "2"}}},
    {"RepeatedFirstWins", "(x-vrd-A=1),(x-vrd-A=2),(x-vrd-A=3)", {{"x-vrd-A", "1"}}},
    {"StartWithoutCommaIsNotACut", "(x-vrd-A=a(x-vrd-B=2)", {{"x-vrd-A", "a(x-vrd-B=2"}}},
    {"TrailingSeparator", "(x-vrd-A=1),(x-vrd-", {{"x-vrd-A", "1"}}},
    {"EqualsAfterParenthesisStillSplits", "(x-vrd-A)=1", {{"x-vrd-A)", "1"}}},
    {"Nothing", "", {}},
    {"NoAttributeStart", "x-vrd-A=1,(x-vrd-B", {}},
};

class SlpCutAttributes : public ::testing::TestWithParam<CutCase> {};

TEST_P(SlpCutAttributes, GivesNamesAndValues) {
  const CutCase& c = GetParam();
  const SlpAttributeMap map = slp_cut_attributes(c.text);
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& [name, value] : map) got.emplace_back(std::string(name), std::string(value));
  EXPECT_EQ(got, c.want);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlpCutAttributes, ::testing::ValuesIn(kCutCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct HexCase {
  // Read in pairs without skipping separators, and nothing after the sixth pair counts.
  // "00:A0:B1:C2" splits into 00, :A, 0:, B1, :C and 2:, which gives 00, FA, FF, B1, FC and, from
  // (2*16+255) & 0xFF, 1F.
  const char* text;
  MacAddress want;
};

// A non-hex or missing character counts as 255: a pair of two gives
// (255*16+255) & 0xFF = 0xEF, a valid high digit h with a bad low one
// (h*16+255) & 0xFF, a bad high digit with a valid low one l gives 0xF0 + l.
const HexCase kHexCases[] = {
    {"00A0B1C2D3E4", {0x00, 0xA0, 0xB1, 0xC2, 0xD3, 0xE4}},
    {"00a0b1c2d3e4", {0x00, 0xA0, 0xB1, 0xC2, 0xD3, 0xE4}},
    {"0280920000FFtrailing", {0x02, 0x80, 0x92, 0x00, 0x00, 0xFF}},
    {"00A0B1", {0x00, 0xA0, 0xB1, 0xEF, 0xEF, 0xEF}},
    {"00A0B1C", {0x00, 0xA0, 0xB1, 0xBF, 0xEF, 0xEF}},
    {"0G", {0xFF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF}},
    {"00:A0:B1:C2", {0x00, 0xFA, 0xFF, 0xB1, 0xFC, 0x1F}},
    {"", {0xEF, 0xEF, 0xEF, 0xEF, 0xEF, 0xEF}},
};

TEST(SlpMacFromHex, FollowsTheDigitRule) {
  // One test runs all cases, so the input is printed with a failure, and EXPECT lets the remaining
  // cases run.
  for (const HexCase& c : kHexCases) EXPECT_EQ(slp_mac_from_hex(c.text), c.want) << c.text;
}

// Every cut of a good reply is read without going past the cut; it gives a
// record exactly when at least one character of the physical address made it.
TEST(SlpAttributeReplyBounds, EveryTruncationIsReadSafely) {
  const std::string list = printer_list("M1", "n", "R", "00A0B1C2D3E4");
  const std::vector<std::uint8_t> full = attr_reply(list);
  // The first address digit is at offset 95 of the list, so at byte 115 of the datagram. A cut at
  // 115 ends just before it and must fail; a cut at 116 keeps one digit and must succeed, because
  // missing digits are filled in by the digit rule and are no error.
  const std::size_t first_mac_char = 20 + list.find("PhysAddress=") + std::string("PhysAddress=").size();
  for (std::size_t cut = 0; cut <= full.size(); ++cut) {
    // Each cut gets a vector of its own, so the rest of the reply does not lie behind it where an
    // overrun could read it unnoticed. Cut 0 gives an empty datagram.
    const std::vector<std::uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
    DeviceRecord record;
    const ResultCode result = slp_read_attribute_reply(part, 0, record);
    EXPECT_EQ(result, cut > first_mac_char ? rc::kSuccess : rc::kVariableMissing) << "cut at " << cut;
  }
}

TEST(SlpAttributeReplyBounds, FullBufferWithoutTerminatorIsReadToItsEnd) {
  // 512 bytes with the physical address as the very last bytes: no zero
  // byte follows, the text ends with the datagram.
  const std::string head = attr("x-vrd-PdInfoProductName", "M1") + "," + attr("x-vrd-PdInfoMachineName", "n") +
                           "," + "(x-vrd-Location=";
  const std::string tail = "),(x-vrd-PhysAddress=00A0B1C2D3E4";
  // Sizes the location value so that header and list fill the buffer: 512 - 20 - 73 - 33 leaves
  // 386 characters, of which the record keeps 31.
  const std::size_t pad = kSlpReplyBufferSize - 20 - head.size() - tail.size();
  std::vector<std::uint8_t> datagram = attr_reply(head + std::string(pad, 'x') + tail);
  datagram.pop_back();  // no authentication block count: exactly the buffer size
  ASSERT_EQ(datagram.size(), kSlpReplyBufferSize);
  DeviceRecord record;
  ASSERT_EQ(slp_read_attribute_reply(datagram, 0, record), rc::kSuccess);
  EXPECT_EQ(record.mac_address, kMac);
  EXPECT_EQ(field_text(record.location), std::string(31, 'x'));
}

TEST(SlpAttributeReplyBounds, LyingLengthFieldsAreNotFollowed) {
  std::vector<std::uint8_t> datagram = attr_reply(printer_list("M1", "n", "R", "00A0B1C2D3E4"));
  // The message now claims 16777215 bytes and the list 65535. The reader must still find all four
  // attributes within the bytes that really arrived.
  datagram[2] = datagram[3] = datagram[4] = 0xFF;  // message length
  datagram[18] = datagram[19] = 0xFF;              // attribute list length
  DeviceRecord record;
  EXPECT_EQ(slp_read_attribute_reply(datagram, 0, record), rc::kSuccess);
  EXPECT_EQ(record.mac_address, kMac);
}

}  // namespace
}  // namespace devlib
