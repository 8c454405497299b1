// The port-33717 settings image a printer sends, the requests it accepts,
// and what a write image changes.
#include <gtest/gtest.h>

#include <vector>

#include "sim/p33717_image.h"
#include "sim_test_support.h"

namespace sim {
namespace {

// Checks the settings image in both directions: how a printer's state is laid out in bytes, which
// requests are accepted, and how a written image is taken back into the printer. This function
// supplies the common starting state, with a distinct value in nearly every field so that a
// misplaced one shows up. Write tests build an image from that state, edit single bytes and apply
// it to the same printer. Calling the function again gives an untouched printer to compare with.
Printer full_printer() {
  Printer p = test::make_printer(0x21);
  p.model = "Varda LP-3200";
  p.name = "Front desk";
  p.location = "Hall 2";
  p.name_charset = 17;
  // Needs both bytes of its big-endian field: 1000 is 0x03e8, expected at bytes 390 and 391.
  p.location_charset = 1000;
  p.ipv4.address = {198, 18, 3, 4};
  p.ipv4.gateway = {198, 18, 0, 1};
  p.ipv4.mask = {255, 254, 0, 0};
  p.ipv4.bootp = true;
  p.ipv4.dhcp = true;
  p.netware_frame_type = 8;
  p.appletalk = true;
  p.aux_word = 0x1234;
  p.aux_byte = 0x56;
  Ipv6Settings s;
  s.enabled = true;
  // Off although a manual address is set, so turning on one bit later brings an address into use.
  s.manual_enabled = false;
  s.dhcpv6_enabled = true;
  s.stateless_enabled = true;
  s.manual_address = *parse_ipv6("2001:db8::7");
  s.manual_prefix = 48;
  s.dhcpv6_address = *parse_ipv6("2001:db8::8");
  // A late slot rather than the first, so the layout test also covers the spacing of the slots:
  // this one lands at bytes 192 to 207.
  s.stateless_addresses[5] = *parse_ipv6("2001:db8::9");
  s.link_local = *parse_ipv6("fe80::21");
  s.gateway = *parse_ipv6("2001:db8::1");
  s.gateway_prefix = 56;
  p.ipv6 = s;
  // Gives 0xc0 up to 0xdf for the 32 bytes, so the first and last positions, 424 and 455, can be
  // told apart.
  for (std::size_t i = 0; i < p.interface_info.size(); ++i) p.interface_info[i] = static_cast<std::uint8_t>(0xc0 + i);
  // Reserved bytes are indexed by their offset in the image: index 6 comes out as byte 6.
  p.image_reserved[6] = 0xee;
  p.image_reserved[82] = 0x11;   // after the manual address
  p.image_reserved[400] = 0x22;  // long image only
  return p;
}

// A run of expected bytes starting at an offset; bytes between the runs are not compared.
struct ByteAt {
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
};

// Fixes offsets by hand rather than through constants of the code under test, so a shifted field
// cannot move the expectation with it.
TEST(P33717Image, LongImageLayout) {
  // The last argument is the command, which comes out in byte 3; the status is left at its default
  // and gives zero in bytes 4 and 5.
  const auto m = build_p33717_image(full_printer(), P33717Version::v1_1, 4);
  ASSERT_EQ(m.size(), 456u);
  const ByteAt expected[] = {
      {0, {0x11, 0, 0, 4, 0, 0}},
      {6, {0xee}},
      {8, {0, 0, 0}},
      {24, {0x12, 0x34}},
      {27, {8}},
      {31, {0x56}},
      {33, {5}},
      {34, {198, 18, 3, 4, 198, 18, 0, 1, 255, 254, 0, 0}},
      {51, {2, 0x02, 0x80, 0x92, 0x00, 0x00, 0x21}},
      {62, {0x15}},  // on, DHCPv6, stateless; manual off
      {65, {48, 0x20, 0x01, 0x0d, 0xb8}},
      {81, {7, 0x11}},
      {99, {8}},
      {192, {0x20, 0x01, 0x0d, 0xb8}},
      {207, {9}},
      {210, {0xfe, 0x80}},
      {225, {0x21}},
      {227, {56, 0x20, 0x01}},
      {243, {1}},
      {260, {'V', 'a', 'r', 'd', 'a'}},
      {324, {'F', 'r', 'o', 'n', 't', ' ', 'd', 'e', 's', 'k', 0}},
      {356, {0x00, 0x11, 'H', 'a', 'l', 'l', ' ', '2', 0}},
      {390, {0x03, 0xe8}},
      {400, {0x22}},
      {424, {0xc0, 0xc1}},
      {455, {0xdf}},
  };
  // Offsets stay inside the image because the size was asserted first: the last run is byte 455 of
  // 456.
  for (const auto& e : expected)
    for (std::size_t i = 0; i < e.bytes.size(); ++i)
      EXPECT_EQ(m[e.offset + i], e.bytes[i]) << "byte " << e.offset + i;
}

// The short form ends with the hardware address at bytes 52 to 57, so it holds no IPv6 settings,
// names or interface data.
TEST(P33717Image, ShortImageIsTheCommonPartOnly) {
  const Printer p = full_printer();
  const auto shortm = build_p33717_image(p, P33717Version::v1_0, 1);
  const auto longm = build_p33717_image(p, P33717Version::v1_1, 1);
  ASSERT_EQ(shortm.size(), 58u);
  EXPECT_EQ(shortm[0], 0x10);
  // Starts at 1 because byte 0 carries the version, 0x10 against 0x11, and must differ.
  for (std::size_t i = 1; i < 58; ++i) EXPECT_EQ(shortm[i], longm[i]) << "byte " << i;
}

// The status is split in base 100, not 256: 4097 goes out as 40 and 97. The largest that fits is
// 25599, as 255 and 99.
TEST(P33717Image, StatusGoesOutAsHighAndLowHundreds) {
  const std::uint16_t statuses[] = {0, 4097, 4098, 4100, 25599};
  for (auto status : statuses) {
    const auto m = build_p33717_image(full_printer(), P33717Version::v1_1, 0, status);
    EXPECT_EQ(m[4] * 100 + m[5], status);
    // Without this bound a split such as 39 and 197 would also add up to 4097.
    EXPECT_LT(m[5], 100);
  }
}

// A name field is exactly 32 bytes, 324 to 355 for the device name. A shorter name is followed by
// a zero, a full one is not, so a reader must stop at the field's end.
TEST(P33717Image, NamesOfFullWidthHaveNoTerminator) {
  Printer p = full_printer();
  p.name = std::string(32, 'N');
  p.location = std::string(32, 'L');
  const auto m = build_p33717_image(p, P33717Version::v1_1, 1);
  EXPECT_EQ(m[355], 'N');
  EXPECT_EQ(m[356], 0x00);  // the character set follows at once
  EXPECT_EQ(m[389], 'L');
}

// The head is copied over the start of a zeroed message of the given size, so it must not be
// longer than that size.
struct RequestCase {
  const char* label;
  std::vector<std::uint8_t> head;
  std::size_t size;
  bool accepted;
};

// The length needed depends on the version byte: 58 for 0x10 and 456 for 0x11. Extra bytes are
// tolerated, missing ones are not.
TEST(P33717Request, AcceptsOnlyKnownVersionsOfFullLength) {
  const RequestCase cases[] = {
      {"v1.0 discover", {0x10, 0, 0, 4}, 58, true},
      {"v1.1 discover", {0x11, 0, 0, 4}, 456, true},
      {"v1.0 with extra bytes", {0x10, 0, 0, 1}, 100, true},
      {"v1.1 cut to the v1.0 size", {0x11, 0, 0, 4}, 58, false},
      {"v1.0 one byte short", {0x10, 0, 0, 4}, 57, false},
      {"unknown version", {0x12, 0, 0, 4}, 456, false},
      {"empty", {}, 0, false},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> m(c.size, 0);
    std::copy(c.head.begin(), c.head.end(), m.begin());
    // Marks the last byte of the hardware address, to prove that the parser takes it from bytes 52
    // to 57.
    if (m.size() >= 58) m[57] = 0x99;
    const auto r = parse_p33717_request(m);
    EXPECT_EQ(r.has_value(), c.accepted) << c.label;
    if (r) {
      // The message is cut to the size of its version: the 100-byte v1.0 request comes back as 58
      // bytes.
      EXPECT_EQ(r->message.size(), image_size(r->version)) << c.label;
      EXPECT_EQ(r->mac[5], 0x99) << c.label;
      EXPECT_EQ(r->command, c.head[3]) << c.label;
    }
  }
}

// A write as a correct client builds it: the read image, changed, flags set.
std::vector<std::uint8_t> write_from(const Printer& p, P33717Version v) {
  auto m = build_p33717_image(p, v, 1);
  // Command 0 is the write; the image was built as a read, command 1.
  m[3] = 0;
  // Byte 9 must be 1 in a write, or the printer reports an anomaly. Bytes 8 and 10 stay 0, since
  // they may be set only when the frame type or AppleTalk changes.
  m[9] = 1;
  return m;
}

// Guards the round trip: a setting that was encoded and decoded differently would appear here as a
// change nobody made.
TEST(P33717Write, UnchangedImageChangesNothingAndIsClean) {
  for (auto v : {P33717Version::v1_0, P33717Version::v1_1}) {
    Printer p = full_printer();
    const auto image = write_from(p, v);
    const WriteEffect e = apply_p33717_write(p, v, image);
    EXPECT_TRUE(e.changed.empty()) << version_text(v);
    EXPECT_TRUE(e.anomalies.empty()) << version_text(v) << ": " << (e.anomalies.empty() ? "" : e.anomalies[0]);
    EXPECT_FALSE(e.addresses_changed);
    // Compares whole images, so a setting altered without being listed in the changes is caught as
    // well.
    EXPECT_EQ(build_p33717_image(p, v, 0), build_p33717_image(full_printer(), v, 0));
  }
}

// One edit of a correct write image and the single change it must cause. The edits and checks are
// plain function pointers, so their lambdas cannot capture anything.
struct WriteCase {
  const char* label;
  P33717Version version;
  void (*edit)(std::vector<std::uint8_t>&);
  const char* changed;  // the one setting reported changed
  bool (*holds)(const Printer&);
  bool addresses_changed;
};

// Each edit starts from the image of full_printer(). Byte 37 ends the IPv4 address, so 99 there
// gives 198.18.3.99. Edits of the frame type and AppleTalk also set their flags, bytes 8 and 10,
// to stay free of anomalies. Switching manual IPv6 on counts as an address change because
// 2001:db8::7 comes into use; a new gateway or mask does not, as the printer's own addresses stay
// the same.
const WriteCase kWriteCases[] = {
    {"netware frame type", P33717Version::v1_0, [](auto& m) { m[27] = 2; m[8] = 1; }, "netware_frame_type",
     [](const Printer& p) { return p.netware_frame_type == 2; }, false},
    {"static address", P33717Version::v1_0, [](auto& m) { m[33] = 0; }, "ipv4_methods",
     [](const Printer& p) { return !p.ipv4.bootp && !p.ipv4.dhcp && !p.ipv4.rarp; }, false},
    {"ipv4 address", P33717Version::v1_0, [](auto& m) { m[37] = 99; }, "ipv4_address",
     [](const Printer& p) { return p.ipv4.address == Ipv4Bytes{198, 18, 3, 99}; }, true},
    {"subnet mask", P33717Version::v1_1, [](auto& m) { m[43] = 255; }, "subnet_mask",
     [](const Printer& p) { return p.ipv4.mask == Ipv4Bytes{255, 255, 0, 0}; }, false},
    {"appletalk off", P33717Version::v1_1, [](auto& m) { m[51] = 0; m[10] = 1; }, "appletalk",
     [](const Printer& p) { return !p.appletalk; }, false},
    {"manual ipv6 on", P33717Version::v1_1, [](auto& m) { m[62] |= 2; }, "ipv6_manual_enabled",
     [](const Printer& p) { return p.ipv6->manual_enabled; }, true},
    {"ipv6 gateway", P33717Version::v1_1, [](auto& m) { m[243] = 0xfe; }, "ipv6_gateway",
     [](const Printer& p) { return p.ipv6->gateway[15] == 0xfe; }, false},
    {"device name", P33717Version::v1_1, [](auto& m) { m[324] = 'B'; }, "machine_name",
     [](const Printer& p) { return p.name == "Bront desk"; }, false},
    {"location cleared", P33717Version::v1_1, [](auto& m) { std::fill(m.begin() + 358, m.begin() + 390, 0); },
     "location", [](const Printer& p) { return p.location.empty(); }, false},
    {"interface data", P33717Version::v1_1, [](auto& m) { m[455] = 0; }, "interface_info",
     [](const Printer& p) { return p.interface_info[31] == 0; }, false},
};

TEST(P33717Write, TakesEachSettingOfTheImage) {
  for (const auto& c : kWriteCases) {
    Printer p = full_printer();
    auto image = write_from(p, c.version);
    c.edit(image);
    const WriteEffect e = apply_p33717_write(p, c.version, image);
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(e.changed.size(), 1u) << c.label;
    EXPECT_EQ(e.changed[0], c.changed) << c.label;
    EXPECT_TRUE(e.anomalies.empty()) << c.label << ": " << (e.anomalies.empty() ? "" : e.anomalies[0]);
    EXPECT_TRUE(c.holds(p)) << c.label;
    EXPECT_EQ(e.addresses_changed, c.addresses_changed) << c.label;
  }
}

// One edit of a correct write image and the exact text that must be among the reported anomalies.
struct AnomalyCase {
  const char* label;
  void (*edit)(std::vector<std::uint8_t>&);
  const char* anomaly;
};

// A flag has to agree with the change in both directions, so a flag without a change is wrong too.
// Neighbouring kept bytes are reported as one range: 82 and 83 give "82-83". Byte 83 was zero
// before, which shows that any difference counts, not just a lost value.
const AnomalyCase kAnomalies[] = {
    {"byte 9 not set", [](auto& m) { m[9] = 0; }, "byte 9 not 1"},
    {"frame type changed without flag", [](auto& m) { m[27] = 1; }, "byte 8 wrong"},
    {"flag without frame type change", [](auto& m) { m[8] = 1; }, "byte 8 wrong"},
    {"appletalk changed without flag", [](auto& m) { m[51] = 0; }, "byte 10 wrong"},
    {"reserved byte zeroed", [](auto& m) { m[6] = 0; }, "kept bytes changed: 6"},
    {"bytes after an address zeroed", [](auto& m) { m[82] = 0; m[83] = 5; }, "kept bytes changed: 82-83"},
    {"status bytes set", [](auto& m) { m[4] = 40; }, "kept bytes changed: 4"},
    {"character set changed", [](auto& m) { m[357] = 3; }, "kept bytes changed: 357"},
    {"model changed", [](auto& m) { m[260] = 'X'; }, "model changed"},
    {"link-local changed", [](auto& m) { m[225] = 0; }, "link_local changed"},
    {"stateless address changed", [](auto& m) { m[207] = 0; }, "stateless_address changed"},
};

// An anomaly is a report, not a refusal of the whole image; what is tested besides the text is
// that fields owned by the printer survive.
TEST(P33717Write, ReportsWhatACorrectWriterWouldNotSend) {
  for (const auto& c : kAnomalies) {
    Printer p = full_printer();
    auto image = write_from(p, P33717Version::v1_1);
    c.edit(image);
    const WriteEffect e = apply_p33717_write(p, P33717Version::v1_1, image);
    bool found = false;
    // Looks through the whole list, since an edit may give more than one anomaly and their order
    // is not fixed here.
    for (const auto& a : e.anomalies) found = found || a == c.anomaly;
    EXPECT_TRUE(found) << c.label << ": " << (e.anomalies.empty() ? "no anomaly" : e.anomalies[0]);
    // The printer keeps what it owns whatever a writer sends.
    const Printer fresh = full_printer();
    EXPECT_EQ(p.model, fresh.model) << c.label;
    EXPECT_EQ(p.name_charset, fresh.name_charset) << c.label;
    EXPECT_EQ(p.ipv6->link_local, fresh.ipv6->link_local) << c.label;
    EXPECT_EQ(p.ipv6->stateless_addresses, fresh.ipv6->stateless_addresses) << c.label;
    // Reserved bytes must not be taken from the writer, or the next image read would carry the
    // altered values.
    EXPECT_EQ(p.image_reserved, fresh.image_reserved) << c.label;
  }
}

// Refusal covers the whole image: settings that lie inside the part received are not applied
// either.
TEST(P33717Write, ShortImageIsRefused) {
  Printer p = full_printer();
  auto image = write_from(p, P33717Version::v1_1);
  image.resize(200);
  // Byte 37 is within the 200 bytes left, so applying the image piecemeal would give 198.18.3.1.
  image[37] = 1;
  const WriteEffect e = apply_p33717_write(p, P33717Version::v1_1, image);
  EXPECT_TRUE(e.changed.empty());
  EXPECT_EQ(p.ipv4.address, full_printer().ipv4.address);
}

}  // namespace
}  // namespace sim
