// A record as JSON and back: every field survives the round trip except the
// scrambled password, which is never shown and never read; a document with
// a bad MAC or bad raw bytes gives no record. The JSON goes to a terminal and
// carries texts from the network: no control character may come out raw.

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/device_lookup.h"
#include "cli/record_json.h"

namespace qolmax::cli {
namespace {

using devlib::DeviceRecord;

// Every field set to a value of its own, texts at their full width where
// that is the edge (the padded name has no terminator).
DeviceRecord every_field_set() {
  // Fields not set below keep their initial value and would compare equal even if the JSON lost
  // them. A field added to the record needs a value here, or the round trip does not cover it.
  DeviceRecord r{};
  r.mac_address = {0x02, 0x00, 0x5E, 0x10, 0x20, 0x30};
  devlib::set_field_text(r.product_name, "Varda LP-3200");
  r.machine_name_charset = 3;
  devlib::set_padded_text(r.machine_name, std::string(32, 'N'));
  r.location_charset = 4;
  devlib::set_padded_text(r.location, "Lab 1");
  r.appletalk_state = devlib::kAppletalkStateOn;
  r.netware_frame_type = 16;
  r.aux_word = 0xBEEF;
  r.ext_value = -7;
  // The bytes count up from 0xF0, so a shifted or swapped byte shows; the cast keeps the low eight
  // bits should the sum pass 0xFF.
  for (std::size_t i = 0; i < r.interface_info.size(); ++i) r.interface_info[i] = static_cast<std::uint8_t>(0xF0 + i);
  r.found_by = devlib::kFoundBySlp;
  r.address_status = devlib::kReachAnswers;
  r.ipv4_method_flags = 5;
  r.aux_byte = 9;
  devlib::set_field_text(r.ipv4_address, "198.18.0.10");
  devlib::set_field_text(r.default_gateway, "198.18.0.1");
  devlib::set_field_text(r.subnet_mask, "255.255.254.0");
  r.ipv4_bootp = 1;
  r.ipv4_rarp = 2;
  r.ipv4_dhcp = 1;
  r.ipv6_enabled = devlib::kSwitchOn;
  r.ipv6_reach = devlib::kReachDuplicate;
  r.ipv6_auto_flag = devlib::kIpv6AddressSearched;
  r.ipv6_manual_enabled = devlib::kSwitchOff;
  devlib::set_field_text(r.ipv6_manual_address, "2001:db8::10");
  r.ipv6_manual_prefix_length = 64;
  r.dhcpv6_enabled = devlib::kSwitchOn;
  devlib::set_field_text(r.dhcpv6_address, "2001:db8::20");
  r.ipv6_stateless_enabled = devlib::kSwitchOn;
  for (std::size_t i = 0; i < devlib::kStatelessAddressCount; ++i) {
    // Each slot gets its index as the last group, so slots that change places or repeat are
    // noticed.
    devlib::set_field_text(r.ipv6_stateless_addresses[i], "2001:db8::1:" + std::to_string(i));
  }
  devlib::set_field_text(r.ipv6_link_local_address, "fe80::200:5eff:fe10:2030");
  devlib::set_field_text(r.ipv6_gateway, "2001:db8::1");
  r.ipv6_gateway_prefix_length = 48;
  devlib::set_field_text(r.ipv6_access_address, "2001:db8::20");
  r.mac_conflict = 1;
  devlib::set_field_text(r.heard_on, "wired2");
  devlib::set_field_text(r.heard_from, "0.0.0.0");
  devlib::set_field_text(r.claimed_also_by, "198.18.0.3");
  devlib::set_field_text(r.password_scrambled, "secret");
  return r;
}

// The trip goes through text, not just through the JSON object. It is parsed into plain json,
// which sorts its keys, so reading must find fields by name and not by position.
TEST(RecordJson, EveryFieldButThePasswordSurvivesTheRoundTrip) {
  const DeviceRecord original = every_field_set();
  const nlohmann::ordered_json j = record_to_json(original);

  const auto back = record_from_json(nlohmann::json::parse(j.dump()));
  ASSERT_TRUE(back.has_value());
  DeviceRecord expected = original;
  expected.password_scrambled.fill('\0');
  EXPECT_EQ(*back, expected);
}

TEST(RecordJson, ThePasswordIsNullAndNeverReadBack) {
  const nlohmann::ordered_json j = record_to_json(every_field_set());
  // j is const, and operator[] on a const object requires the key to exist; the assertion guards
  // the next line.
  ASSERT_TRUE(j.contains("password_scrambled"));
  EXPECT_TRUE(j["password_scrambled"].is_null());
  // The search covers the whole document, so the password would also be found if it leaked out
  // under another key.
  EXPECT_EQ(j.dump().find("secret"), std::string::npos);

  // The second half checks the other direction: a document that does carry a password text still
  // gives a record with that field empty.
  nlohmann::json planted = nlohmann::json::parse(j.dump());
  planted["password_scrambled"] = "planted";
  const auto back = record_from_json(planted);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(devlib::field_text(back->password_scrambled), "");
}

// The first and last keys are checked by position, which works because ordered_json keeps the
// order of insertion; plain json would sort them.
TEST(RecordJson, FieldsComeOutInRecordOrderUnderTheirNames) {
  const nlohmann::ordered_json j = record_to_json(every_field_set());
  auto it = j.begin();
  EXPECT_EQ(it.key(), "mac_address");
  EXPECT_EQ(it.value(), "02:00:5E:10:20:30");
  EXPECT_EQ(j["heard_on"], "wired2");
  EXPECT_EQ(j["heard_from"], "0.0.0.0");
  EXPECT_EQ(std::prev(j.end()).key(), "claimed_also_by");
  EXPECT_EQ(std::prev(j.end()).value(), "198.18.0.3");
  // Two hex digits stand for a byte, so six characters cover the first three: 0xF0, 0xF1, 0xF2.
  EXPECT_EQ(j["interface_info"].get<std::string>().substr(0, 6), "f0f1f2");
  EXPECT_EQ(j["ipv6_stateless_addresses"].size(), devlib::kStatelessAddressCount);
  // The name fills all 32 bytes without a terminator, so the writer has to stop at the width of
  // the field.
  EXPECT_EQ(j["machine_name"].get<std::string>(), std::string(32, 'N'));
}

// The MAC is accepted with hyphens and lower case digits. The text "12" for aux_word is not
// converted to a number, and the 3 in the address list leaves its own slot empty without costing
// the valid address before it.
TEST(RecordJson, MissingOrMistypedFieldsStayZero) {
  const auto back = record_from_json(nlohmann::json{{"mac_address", "02-00-5e-10-20-30"},
                                                    {"product_name", 7},
                                                    {"aux_word", "12"},
                                                    {"ipv6_stateless_addresses", {"2001:db8::5", 3}}});
  ASSERT_TRUE(back.has_value());
  DeviceRecord expected{};
  expected.mac_address = {0x02, 0x00, 0x5E, 0x10, 0x20, 0x30};
  devlib::set_field_text(expected.ipv6_stateless_addresses[0], "2001:db8::5");
  EXPECT_EQ(*back, expected);
}

// Unlike the mistyped fields above, which are passed over, these faults reject the whole record.
// The malformed MAC has five pairs in place of six.
TEST(RecordJson, ABadMacOrBadRawBytesGiveNoRecord) {
  struct Case {
    const char* what;
    nlohmann::json document;
  };
  const Case cases[] = {
      {"no MAC", nlohmann::json{{"product_name", "x"}}},
      {"MAC not text", nlohmann::json{{"mac_address", 5}}},
      {"MAC malformed", nlohmann::json{{"mac_address", "02:00:5E:10:20"}}},
      {"raw bytes not hex", nlohmann::json{{"mac_address", "02:00:5E:10:20:30"}, {"interface_info", "zz"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(record_from_json(c.document).has_value());
  }
}

TEST(RecordJson, ADocumentWithAMistypedMacSkipsThatRecord) {
  std::string error;
  const auto records = records_from_json_text(
      R"({"devices": [{"mac_address": 17}, {"mac_address": "02:00:5E:10:20:31", "ipv4_address": "198.18.0.11"}]})",
      error);
  // A skipped record is not an error of the document: the text stays empty and the second device
  // is still returned.
  EXPECT_TRUE(error.empty());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(devlib::field_text(records[0].ipv4_address), "198.18.0.11");
}

// Accented text must leave as an escape too, since the loop admits only line breaks and printable
// ASCII. Each invalid byte reads back as U+FFFD, the bytes EF BF BD. The C1 literal is split
// because a hex escape takes in every hex digit after it and would swallow the 31.
TEST(RecordJson, EveryControlCharacterIsEscaped) {
  const struct {
    const char* what;
    std::string name;
    std::string expected;  // the name as it reads back
  } cases[] = {
      {"escape sequence", "A\x1b[2J", "A\x1b[2J"},
      {"bell and DEL", std::string("B\x07\x7f", 3), std::string("B\x07\x7f", 3)},
      {"C1 control (CSI)", "C\xc2\x9b" "31m", "C\xc2\x9b" "31m"},
      {"accented text", "Caf\xc3\xa9", "Caf\xc3\xa9"},
      {"invalid UTF-8", "D\xff\xfe", "D\xef\xbf\xbd\xef\xbf\xbd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    devlib::DeviceRecord r{};
    devlib::set_field_text(r.machine_name, c.name);
    const std::string text = json_text(record_to_json(r));
    for (const char ch : text) {
      // Where char is signed, 0xC3 would be -61; the cast makes the comparison and the printed
      // number use 195.
      const auto u = static_cast<unsigned char>(ch);
      EXPECT_TRUE(u == '\n' || (u >= 0x20 && u < 0x7f)) << "raw byte " << int{u};
    }
    EXPECT_EQ(nlohmann::json::parse(text)["machine_name"].get<std::string>(), c.expected);
  }
}

}  // namespace
}  // namespace qolmax::cli
