// SLP: which requests the printers take, the attribute reply as the library
// reads it, and the wake-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/hex_text.h"
#include "sim/slp_message.h"
#include "sim/slp_responder.h"
#include "sim_test_support.h"

namespace sim {
namespace {

using test::v4;

std::vector<std::uint8_t> bytes_of(const std::string& hex, const std::string& tail = "") {
  auto b = *from_hex(hex);
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

std::vector<std::uint8_t> with_string(std::vector<std::uint8_t> m, const std::string& s) {
  m.push_back(static_cast<std::uint8_t>(s.size() >> 8));
  m.push_back(static_cast<std::uint8_t>(s.size() & 0xff));
  m.insert(m.end(), s.begin(), s.end());
  return m;
}

// The library's attribute request: 52 bytes.
std::vector<std::uint8_t> attribute_request(const std::string& url = "service:printer.varda",
                                            const std::string& scope = "varda", const std::string& pr = "") {
  auto m = bytes_of("0206000034200000000000010002656e");
  m = with_string(m, pr);
  m = with_string(m, url);
  m = with_string(m, scope);
  m.insert(m.end(), {0, 0, 0, 0});
  return m;
}

// The library's wake-up: 39 bytes, length field 43, no predicate or SPI.
std::vector<std::uint8_t> wakeup_request() {
  auto m = bytes_of("020100002b2000000000a3680002656e0000");
  m = with_string(m, "wakeup.varda");
  return with_string(m, "varda");
}

TEST(SlpRequest, ReadsTheLibrarysTemplates) {
  const auto attr = attribute_request();
  ASSERT_EQ(attr.size(), 52u);
  const auto a = parse_slp_request(attr);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->function, kSlpAttrRqst);
  EXPECT_EQ(a->xid, 1);
  EXPECT_EQ(a->language, "en");
  EXPECT_EQ(a->target, "service:printer.varda");
  EXPECT_EQ(a->scopes, "varda");

  const auto wake = wakeup_request();
  ASSERT_EQ(wake.size(), 39u);
  const auto w = parse_slp_request(wake);
  ASSERT_TRUE(w.has_value());
  EXPECT_EQ(w->function, kSlpSrvRqst);
  EXPECT_EQ(w->xid, 0xA368);
  EXPECT_EQ(w->length_field, 43u);
  EXPECT_EQ(w->target, "wakeup.varda");
  EXPECT_EQ(w->scopes, "varda");
}

TEST(SlpRequest, RefusesWhatIsCutShortOrNotVersion2) {
  const auto attr = attribute_request();
  // Every cut that ends before the scope list is complete.
  for (std::size_t n = 0; n < 48; ++n) {
    const std::vector<std::uint8_t> cut(attr.begin(), attr.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(parse_slp_request(cut).has_value()) << "cut at " << n;
  }
  auto v1 = attr;
  v1[0] = 1;
  EXPECT_FALSE(parse_slp_request(v1).has_value());
  // A scope length that claims more than arrived.
  auto long_scope = attr;
  long_scope[42] = 0xff;
  EXPECT_FALSE(parse_slp_request(long_scope).has_value());
}

TEST(SlpList, MatchesItemsWithoutRegardToCaseOrSpaces) {
  struct Case {
    const char* list;
    const char* item;
    bool found;
  };
  const Case cases[] = {
      {"varda", "varda", true},          {"DEFAULT, Varda", "varda", true}, {"vardax", "varda", false},
      {"", "varda", false},              {"a,,varda", "varda", true},       {"198.18.1.1,198.18.1.2", "198.18.1.2", true},
      {"198.18.1.12", "198.18.1.1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(slp_list_contains(c.list, c.item), c.found) << c.list << " / " << c.item;
}

// The library's reading: skip 20 bytes, then "(x-vrd-NAME=VALUE)" pieces.
TEST(SlpAttributeReply, CarriesTheAttributesWhereTheLibraryReadsThem) {
  Printer p = test::make_printer(0xAB);
  p.model = "Varda LP-4500";
  p.name = "";
  p.location = "Room 2";
  SlpRequest req;
  req.xid = 0x1234;
  req.language = "en";
  const auto reply = build_slp_attr_reply(req, slp_attribute_list(p));
  ASSERT_GE(reply.size(), 20u);
  EXPECT_EQ(reply[0], 2);
  EXPECT_EQ(reply[1], kSlpAttrRply);
  EXPECT_EQ((reply[2] << 16) | (reply[3] << 8) | reply[4], static_cast<int>(reply.size()));
  EXPECT_EQ(reply[10], 0x12);
  EXPECT_EQ(reply[11], 0x34);
  EXPECT_EQ(std::string(reply.begin() + 12, reply.begin() + 16), std::string("\0\2en", 4));
  EXPECT_EQ(reply[16], 0);  // error code
  EXPECT_EQ(reply[17], 0);
  const std::string list(reply.begin() + 20, reply.end() - 1);
  EXPECT_EQ((reply[18] << 8) | reply[19], static_cast<int>(list.size()));
  EXPECT_EQ(list,
            "(x-vrd-PdInfoProductName=Varda LP-4500),(x-vrd-PdInfoMachineName=),"
            "(x-vrd-Location=Room 2),(x-vrd-PhysAddress=0280920000AB)");
  EXPECT_EQ(reply.back(), 0);  // no authentication blocks
}

TEST(SlpAttributeReply, LongestPrinterStillFitsTheLibrarysBuffer) {
  Printer p = test::make_printer(1);
  p.model = std::string(kModelMax, 'M');
  p.name = std::string(kNameMax, 'N');
  p.location = std::string(kNameMax, 'L');
  SlpRequest req;
  req.language = "en";
  EXPECT_LE(build_slp_attr_reply(req, slp_attribute_list(p)).size(), 512u);
}

class SlpResponder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<Printer> ps;
    for (std::uint8_t n = 1; n <= 4; ++n) ps.push_back(test::make_printer(n));
    ps[1].protocols.slp = false;  // printer 2
    ps[2].faults.asleep = true;   // printer 3
    ps[3].faults.asleep = true;   // printer 4, no SLP
    ps[3].protocols.slp = false;
    fleet = Fleet(std::move(ps));
  }
  HandleResult send(const std::vector<std::uint8_t>& m) {
    SimContext ctx{fleet, sender, now};
    return handle_slp_datagram(test::datagram_to(v4(239, 255, 255, 253), kSlpPort, m), ctx);
  }
  std::vector<int> answered_by() const {
    std::vector<int> out;
    for (const auto& s : sender.sent) out.push_back(s.source.bytes[3]);
    return out;
  }
  Fleet fleet;
  test::RecordingSender sender;
  SimTime now = SimClock::now();
};

TEST_F(SlpResponder, AttributeRequestIsAnsweredByAwakeSlpPrinters) {
  struct Case {
    const char* label;
    std::vector<std::uint8_t> request;
    std::vector<int> answers;
  };
  const Case cases[] = {
      {"library request", attribute_request(), {1}},
      {"service type in other case", attribute_request("SERVICE:Printer.Varda"), {1}},
      {"other service", attribute_request("service:printer"), {}},
      {"other scope", attribute_request("service:printer.varda", "default"), {}},
      {"already a responder", attribute_request("service:printer.varda", "varda", "198.18.1.1"), {}},
      {"wake-up is not answered", wakeup_request(), {}},
  };
  for (const auto& c : cases) {
    sender.sent.clear();
    send(c.request);
    EXPECT_EQ(answered_by(), c.answers) << c.label;
    for (const auto& s : sender.sent) {
      EXPECT_EQ(s.to.address, v4(198, 18, 0, 1)) << c.label;
      EXPECT_EQ(s.local_port, kSlpPort) << c.label;
    }
  }
}

TEST_F(SlpResponder, WakeUpWakesSlpPrintersOnly) {
  const HandleResult r = send(wakeup_request());
  EXPECT_EQ(r.decoded["woken"], 2);
  EXPECT_TRUE(fleet.at(2).is_awake(now));
  EXPECT_FALSE(fleet.at(3).is_awake(now));
  send(attribute_request());
  EXPECT_EQ(answered_by(), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace sim
