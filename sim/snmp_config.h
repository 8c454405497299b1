#pragma once
// What the printers of one fleet share with the library: the two communities
// and the one-byte password scramble constant. Fleet-wide, set in the fleet
// file's top-level "snmp" object:
//   "snmp": {"read_community": "opnrdz", "write_community": "mqzt_keeper",
//            "password_scramble": 90}      (or "0x5A")
// Every key is optional; the defaults are the library's. These are secrets:
// never log them, never write them into the state dump.

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace sim {

struct SnmpConfig {
  std::string read_community = "opnrdz";
  std::string write_community = "mqzt_keeper";
  std::uint8_t password_scramble = 0x5A;
};

// A bad "snmp" object. `pointer` is the JSON pointer of the offending value
// (e.g. "/snmp/read_community") so the caller can name its line.
class SnmpConfigError : public std::runtime_error {
 public:
  SnmpConfigError(std::string pointer, const std::string& message)
      : std::runtime_error(message), pointer_(std::move(pointer)) {}
  const std::string& pointer() const { return pointer_; }

 private:
  std::string pointer_;
};

// Reads the "snmp" member of the whole fleet document; absent gives the
// defaults. Communities must be 1..64 bytes; the scramble constant a number
// 0..255 or a "0x.." text. Unknown keys are refused (a typo would otherwise
// silently leave a default). Throws SnmpConfigError.
SnmpConfig snmp_config_from_fleet(const nlohmann::json& fleet);

}  // namespace sim
