// BER reading and writing of the simulator's SNMP agent.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sim/ber_oid.h"
#include "sim/ber_reader.h"
#include "sim/ber_tags.h"
#include "sim/ber_writer.h"
#include "sim_snmp_test_support.h"

namespace sim {
namespace {

using test::from_hex_text;

// Table-driven checks of BER in both directions: hex text becomes bytes, the bytes go through
// BerReader, ber_decode_integer or Oid::decode, and the writers' output is compared with the same
// kind of hex. Refusal is an ordinary result, an empty optional or false, and a refused read must
// leave the reader where it was. A fresh reader is built for each input, so no position carries
// over from one case to the next. The integer and OID tables are used both ways, so each row pins
// the encoding and the decoded value together.
struct LengthCase {
  const char* name;
  const char* hex;                 // one element, possibly followed by more bytes
  std::optional<std::size_t> size; // content size, nullopt when it must be refused
};

TEST(BerReaderLength, AcceptsEveryDefiniteFormAndRefusesTheRest) {
  const LengthCase cases[] = {
      {"short form", "04 03 61 62 63", 3},
      {"short form, empty", "05 00", 0},
      {"one length byte", "04 81 02 61 62", 2},
      {"two length bytes, non-minimal (the client's 82 00 nn)", "30 82 00 02 05 00", 2},
      {"four length bytes", "04 84 00 00 00 01 7A", 1},
      {"indefinite form", "30 80 05 00 00 00", std::nullopt},
      {"five length bytes", "04 85 00 00 00 00 01 7A", std::nullopt},
      {"long form cut inside the length", "04 82 00", std::nullopt},
      {"content longer than the data", "04 05 61 62", std::nullopt},
      {"long-form content longer than the data", "30 81 80 05 00", std::nullopt},
      {"huge four-byte length", "04 84 FF FF FF FF 00", std::nullopt},
      {"multi-byte tag", "1F 01 01 00", std::nullopt},
      {"tag without length", "04", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const auto& c : cases) {
    // The buffer needs a name that outlives the reader, because element content points into it.
    const Bytes data = from_hex_text(c.hex);
    BerReader reader(data);
    auto element = reader.read_element();
    // Fatal on a mismatch, since the branch below dereferences both optionals on the strength of
    // element alone.
    ASSERT_EQ(element.has_value(), c.size.has_value()) << c.name;
    if (element) {
      EXPECT_EQ(element->content.size(), *c.size) << c.name;
      // Content is a view into data, not a copy, and must end exactly where the reader stopped.
      // For 04 81 02 61 62 it starts at offset 3, holds 2 bytes, and both sides point at offset 5.
      EXPECT_EQ(element->content.data() + element->content.size(), data.data() + reader.position()) << c.name;
    } else {
      EXPECT_EQ(reader.position(), 0u) << c.name << ": a refused read must not move";
    }
  }
}

TEST(BerReaderLength, EveryPrefixOfAnElementIsRefused) {
  // Four header bytes plus 8 of content, 12 in all. Cuts 0 to 3 break the header, and cuts 4 to 11
  // leave it intact but the content short.
  const Bytes whole = from_hex_text("30 82 00 08 02 01 05 04 03 61 62 63");
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    BerReader reader(std::span<const std::uint8_t>(whole.data(), cut));
    EXPECT_FALSE(reader.read_element().has_value()) << "cut at " << cut;
  }
  // The uncut bytes must pass, which shows that the refusals above came from the cut alone.
  BerReader reader(whole);
  EXPECT_TRUE(reader.read_element(ber::kSequence).has_value());
  EXPECT_TRUE(reader.at_end());
}

TEST(BerReaderTyped, WrongTagOrBadContentLeavesThePositionAlone) {
  struct Case {
    const char* name;
    const char* hex;
    bool integer, octets, null;
  };
  // Some refused rows are well-formed elements that fail only on their content: the nine-byte
  // integer is 2^64, too big for int64, and 05 01 00 is a null with a content byte. The position
  // must stay at 0 for these too.
  const Case cases[] = {
      {"integer", "02 01 05", true, false, false},
      {"empty integer", "02 00", false, false, false},
      {"nine-byte integer", "02 09 01 00 00 00 00 00 00 00 00", false, false, false},
      {"octet string", "04 01 41", false, true, false},
      {"null", "05 00", false, false, true},
      {"null with content", "05 01 00", false, false, false},
  };
  for (const auto& c : cases) {
    const Bytes data = from_hex_text(c.hex);
    // One reader per typed call, because a successful read moves its reader and would spoil the
    // next check.
    BerReader a(data), b(data), n(data);
    EXPECT_EQ(a.read_integer().has_value(), c.integer) << c.name;
    EXPECT_EQ(b.read_octet_string().has_value(), c.octets) << c.name;
    EXPECT_EQ(n.read_null(), c.null) << c.name;
    EXPECT_EQ(a.position(), c.integer ? data.size() : 0u) << c.name;
    EXPECT_EQ(b.position(), c.octets ? data.size() : 0u) << c.name;
    EXPECT_EQ(n.position(), c.null ? data.size() : 0u) << c.name;
  }
}

struct IntegerCase {
  std::int64_t value;
  const char* hex;  // shortest encoding
};

// The sign bit decides the length: 128 needs a leading 00, since 80 alone is -128, and -129 needs
// FF 7F because one byte stops at -128.
TEST(BerInteger, ShortestTwosComplementBothWays) {
  const IntegerCase cases[] = {
      {0, "02 01 00"},
      {1, "02 01 01"},
      {127, "02 01 7F"},
      {128, "02 02 00 80"},
      {255, "02 02 00 FF"},
      {366, "02 02 01 6E"},
      {-1, "02 01 FF"},
      {-128, "02 01 80"},
      {-129, "02 02 FF 7F"},
      {70000, "02 03 01 11 70"},
      {std::numeric_limits<std::int32_t>::max(), "02 04 7F FF FF FF"},
      {std::numeric_limits<std::int32_t>::min(), "02 04 80 00 00 00"},
      {std::numeric_limits<std::int64_t>::max(), "02 08 7F FF FF FF FF FF FF FF"},
      {std::numeric_limits<std::int64_t>::min(), "02 08 80 00 00 00 00 00 00 00"},
  };
  for (const auto& c : cases) {
    const Bytes expected = from_hex_text(c.hex);
    EXPECT_EQ(ber_integer(c.value), expected) << c.value;
    BerReader reader(expected);
    // Comparing the optional itself makes a refused read a plain failure instead of a dereference
    // of nothing.
    EXPECT_EQ(reader.read_integer(), c.value) << c.hex;
  }
  // Non-minimal encodings from a peer still read right.
  EXPECT_EQ(ber_decode_integer(from_hex_text("00 00 01")), 1);
  // This function takes content bytes only, without tag and length, and redundant sign bytes must
  // not change the value.
  EXPECT_EQ(ber_decode_integer(from_hex_text("FF FF")), -1);
}

// Differs from ber_integer from 128 up: 200 is 02 01 C8 here, not 02 02 00 C8, and a signed read
// of that C8 would give -56.
TEST(BerInteger, ByteIntegerIsAlwaysOneContentByte) {
  for (int v : {0, 1, 2, 64, 127, 128, 200, 255}) {
    const Bytes encoded = ber_byte_integer(static_cast<std::uint8_t>(v));
    ASSERT_EQ(encoded.size(), 3u) << v;
    EXPECT_EQ(encoded[0], ber::kInteger);
    EXPECT_EQ(encoded[1], 1);
    EXPECT_EQ(encoded[2], v);
  }
}

TEST(BerLength, ShortestFormAtEveryBoundary) {
  struct Case {
    std::size_t length;
    const char* hex;
  };
  // Values sit on both sides of each change of form. 127 is the last to fit in one byte; 128 has
  // the top bit set, which marks the long form, so it becomes 81 80.
  const Case cases[] = {{0, "00"},           {127, "7F"},          {128, "81 80"},
                        {255, "81 FF"},      {256, "82 01 00"},    {65535, "82 FF FF"},
                        {65536, "83 01 00 00"}};
  for (const auto& c : cases) EXPECT_EQ(ber_length(c.length), from_hex_text(c.hex)) << c.length;
  // And a whole element of 200 bytes reads back through the reader.
  const Bytes content(200, 0x41);
  // 200 is C8, so the header is 04 81 C8 and the read takes the long-form path.
  const Bytes element = ber_tlv(ber::kOctetString, content);
  BerReader reader(element);
  auto read = reader.read_element(ber::kOctetString);
  ASSERT_TRUE(read);
  EXPECT_EQ(Bytes(read->content.begin(), read->content.end()), content);
}

struct OidCase {
  const char* text;
  const char* hex;  // content bytes
};

TEST(BerOid, EncodesAndDecodesTheFamilysOids) {
  const OidCase cases[] = {
      {"1.3.6.1.2.1.1.2.0", "2B 06 01 02 01 01 02 00"},
      {"1.3.6.1.4.1.1602", "2B 06 01 04 01 8C 42"},
      {"1.3.6.1.4.1.1602.4.3", "2B 06 01 04 01 8C 42 04 03"},
      {"1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1", "2B 06 01 04 01 8C 42 01 03 03 01 02 01 01 02 01"},
      {"1.3.6.1.2.1.4.21.1.7.0.0.0.0", "2B 06 01 02 01 04 15 01 07 00 00 00 00"},
      {"1.3.127.128.16383.16384", "2B 7F 81 00 FF 7F 81 80 00"},
      {"1.3.4294967295", "2B 8F FF FF FF 7F"},
      {"2.100.3", "81 34 03"},
      {"0.39", "27"},
  };
  for (const auto& c : cases) {
    auto oid = Oid::from_text(c.text);
    ASSERT_TRUE(oid) << c.text;
    EXPECT_EQ(oid->encode(), from_hex_text(c.hex)) << c.text;
    auto back = Oid::decode(from_hex_text(c.hex));
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->to_text(), c.text);
  }
}

TEST(BerOid, RefusesBrokenContentAndText) {
  // In order: no content, an arc whose last byte still promises more, an arc of 2^32, one past the
  // 32-bit limit, and an arc with too many bytes.
  for (const char* hex : {"", "2B 06 81", "2B 90 80 80 80 00", "2B FF FF FF FF FF 7F"})
    EXPECT_FALSE(Oid::decode(from_hex_text(hex)).has_value()) << hex;
  for (const char* text : {"", ".", "1..3", "1.3.", "1.3.x", "1.3.4294967296", "-1.3"})
    EXPECT_FALSE(Oid::from_text(text).has_value()) << text;
  // One leading dot is accepted and dropped from the text form, although a dot alone is refused
  // above.
  EXPECT_EQ(Oid::from_text(".1.3.6")->to_text(), "1.3.6");
}

TEST(BerOid, OrdersArcByArcWithPrefixesFirst) {
  const char* in_order[] = {"1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.6.0", "1.3.6.1.2.1.2.2.1.6.1",
                            "1.3.6.1.4.1.1602", "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.3", "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.3.1",
                            "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.4", "1.3.6.1.4.1.1602.1.3.3.1.10.1.1.1.1"};
  // Neighbours are compared, so the list itself must stay sorted. Its last pair differs at arcs 2
  // and 10, which a text comparison would put the other way round.
  for (std::size_t i = 0; i + 1 < std::size(in_order); ++i) {
    const Oid a = *Oid::from_text(in_order[i]);
    const Oid b = *Oid::from_text(in_order[i + 1]);
    EXPECT_LT(a, b) << in_order[i] << " < " << in_order[i + 1];
    EXPECT_FALSE(b < a);
  }
  EXPECT_TRUE(Oid::from_text("1.3.6.1.4.1.1602.1")->starts_with(*Oid::from_text("1.3.6.1.4.1.1602")));
  // 16021 begins with 1602 as text but is a different arc, so the prefix test must compare whole
  // arcs.
  EXPECT_FALSE(Oid::from_text("1.3.6.1.4.1.16021")->starts_with(*Oid::from_text("1.3.6.1.4.1.1602")));
}

}  // namespace
}  // namespace sim
