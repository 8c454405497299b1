/*
 * Reads the fleet document's "snmp" object into an SnmpConfig, starting from the defaults and
 * replacing what is present. snmp_config_from_fleet refuses unknown keys first, then reads each
 * value through a helper that returns the default for an absent key and throws SnmpConfigError
 * with a JSON pointer for a bad one.
 */
#include "sim/snmp_config.h"

#include <charconv>

#include "sim/json_line_map.h"

namespace sim {

namespace {

// Serves both community keys. An absent key gives the fallback, but an empty text is an error; the
// limit of 64 counts bytes.
std::string read_community(const nlohmann::json& snmp, const char* key, std::string fallback) {
  auto it = snmp.find(key);
  if (it == snmp.end()) return fallback;
  const std::string pointer = std::string("/snmp/") + key;
  if (!it->is_string()) throw SnmpConfigError(pointer, std::string(key) + " must be a string");
  std::string value = it->get<std::string>();
  if (value.empty() || value.size() > 64)
    throw SnmpConfigError(pointer, std::string(key) + " must be 1 to 64 characters long");
  return value;
}

std::uint8_t read_scramble(const nlohmann::json& snmp, std::uint8_t fallback) {
  auto it = snmp.find("password_scramble");
  if (it == snmp.end()) return fallback;
  const std::string pointer = "/snmp/password_scramble";
  const char* message = "password_scramble must be a number 0..255 or a text \"0x00\"..\"0xFF\"";
  if (it->is_number_unsigned() || it->is_number_integer()) {
    const auto value = it->get<std::int64_t>();
    // Checked before the cast, which would turn 256 into 0.
    if (value < 0 || value > 255) throw SnmpConfigError(pointer, message);
    return static_cast<std::uint8_t>(value);
  }
  if (it->is_string()) {
    const std::string text = it->get<std::string>();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
      unsigned value = 0;
      const char* first = text.data() + 2;
      const char* last = text.data() + text.size();
      auto [end, error] = std::from_chars(first, last, value, 16);
      // "0x1F" gives 31. end == last refuses trailing text as in "0x1G", and the range test
      // refuses "0x100", which is 256.
      if (error == std::errc() && end == last && value <= 255) return static_cast<std::uint8_t>(value);
    }
  }
  throw SnmpConfigError(pointer, message);
}

}  // namespace

SnmpConfig snmp_config_from_fleet(const nlohmann::json& fleet) {
  SnmpConfig config;
  // A document that is not an object gives the defaults here, not an error.
  if (!fleet.is_object()) return config;
  auto it = fleet.find("snmp");
  if (it == fleet.end()) return config;
  if (!it->is_object()) throw SnmpConfigError("/snmp", "snmp must be an object");
  for (const auto& item : it->items()) {
    const std::string& key = item.key();
    if (key != "read_community" && key != "write_community" && key != "password_scramble")
      throw SnmpConfigError("/snmp/" + pointer_token(key), "unknown key \"" + key + "\" in snmp");
  }
  config.read_community = read_community(*it, "read_community", config.read_community);
  config.write_community = read_community(*it, "write_community", config.write_community);
  config.password_scramble = read_scramble(*it, config.password_scramble);
  return config;
}

}  // namespace sim
