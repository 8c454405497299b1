// The fleet file's "snmp" settings: communities and password scramble.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sim/snmp_config.h"

namespace sim {
namespace {

struct ConfigCase {
  const char* name;
  const char* fleet;
  std::string read, write;
  int scramble;
  const char* error_pointer;  // nullptr: accepted
};

TEST(SnmpConfigFromFleet, DefaultsOverridesAndErrorsNamingTheValue) {
  const ConfigCase cases[] = {
      {"no snmp object", R"({"printers":[]})", "opnrdz", "mqzt_keeper", 0x5A, nullptr},
      {"empty snmp object", R"({"snmp":{},"printers":[]})", "opnrdz", "mqzt_keeper", 0x5A, nullptr},
      {"all set", R"({"snmp":{"read_community":"r","write_community":"w","password_scramble":17}})", "r", "w", 17,
       nullptr},
      {"hex scramble", R"({"snmp":{"password_scramble":"0xA5"}})", "opnrdz", "mqzt_keeper", 0xA5, nullptr},
      {"scramble 0", R"({"snmp":{"password_scramble":0}})", "opnrdz", "mqzt_keeper", 0, nullptr},
      {"scramble 256", R"({"snmp":{"password_scramble":256}})", "", "", 0, "/snmp/password_scramble"},
      {"scramble -1", R"({"snmp":{"password_scramble":-1}})", "", "", 0, "/snmp/password_scramble"},
      {"scramble text", R"({"snmp":{"password_scramble":"90"}})", "", "", 0, "/snmp/password_scramble"},
      {"scramble bad hex", R"({"snmp":{"password_scramble":"0x1G"}})", "", "", 0, "/snmp/password_scramble"},
      {"scramble float", R"({"snmp":{"password_scramble":1.5}})", "", "", 0, "/snmp/password_scramble"},
      {"empty community", R"({"snmp":{"read_community":""}})", "", "", 0, "/snmp/read_community"},
      {"community of 65", R"({"snmp":{"write_community":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}})",
       "", "", 0, "/snmp/write_community"},
      {"community a number", R"({"snmp":{"read_community":5}})", "", "", 0, "/snmp/read_community"},
      {"typo", R"({"snmp":{"read_comunity":"x"}})", "", "", 0, "/snmp/read_comunity"},
      {"not an object", R"({"snmp":[1]})", "", "", 0, "/snmp"},
  };
  for (const auto& c : cases) {
    const auto fleet = nlohmann::json::parse(c.fleet);
    std::optional<SnmpConfig> config;
    std::string pointer;
    try {
      config = snmp_config_from_fleet(fleet);
    } catch (const SnmpConfigError& e) {
      pointer = e.pointer();
      EXPECT_NE(std::string(e.what()), "") << c.name;
    }
    if (!c.error_pointer) {
      ASSERT_TRUE(config) << c.name << " refused at " << pointer;
      EXPECT_EQ(config->read_community, c.read) << c.name;
      EXPECT_EQ(config->write_community, c.write) << c.name;
      EXPECT_EQ(config->password_scramble, c.scramble) << c.name;
    } else {
      EXPECT_FALSE(config) << c.name;
      EXPECT_EQ(pointer, c.error_pointer) << c.name;
    }
  }
}

}  // namespace
}  // namespace sim
