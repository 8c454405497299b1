#include "cli/record_json.h"

#include <cstdio>

namespace qolmax::cli {
namespace {

template <std::size_t N>
std::string text(const std::array<char, N>& field) {
  return std::string(devlib::field_text(field));
}

template <std::size_t N>
std::string hex(const std::array<std::uint8_t, N>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * N);
  for (const std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

}  // namespace

std::string mac_text(const devlib::MacAddress& mac) {
  char buf[18];
  std::snprintf(buf, sizeof buf, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
  return buf;
}

nlohmann::ordered_json record_to_json(const devlib::DeviceRecord& r) {
  nlohmann::ordered_json j;
  j["mac_address"] = mac_text(r.mac_address);
  j["product_name"] = text(r.product_name);
  j["machine_name_charset"] = r.machine_name_charset;
  j["machine_name"] = text(r.machine_name);
  j["location_charset"] = r.location_charset;
  j["location"] = text(r.location);
  j["appletalk_state"] = r.appletalk_state;
  j["netware_frame_type"] = r.netware_frame_type;
  j["aux_word"] = r.aux_word;
  j["ext_value"] = r.ext_value;
  j["interface_info"] = hex(r.interface_info);
  j["password_scrambled"] = nullptr;
  j["found_by"] = r.found_by;
  j["address_status"] = r.address_status;
  j["ipv4_method_flags"] = r.ipv4_method_flags;
  j["aux_byte"] = r.aux_byte;
  j["ipv4_address"] = text(r.ipv4_address);
  j["default_gateway"] = text(r.default_gateway);
  j["subnet_mask"] = text(r.subnet_mask);
  j["ipv4_bootp"] = r.ipv4_bootp;
  j["ipv4_rarp"] = r.ipv4_rarp;
  j["ipv4_dhcp"] = r.ipv4_dhcp;
  j["ipv6_enabled"] = r.ipv6_enabled;
  j["ipv6_reach"] = r.ipv6_reach;
  j["ipv6_auto_flag"] = r.ipv6_auto_flag;
  j["ipv6_manual_enabled"] = r.ipv6_manual_enabled;
  j["ipv6_manual_address"] = text(r.ipv6_manual_address);
  j["ipv6_manual_prefix_length"] = r.ipv6_manual_prefix_length;
  j["dhcpv6_enabled"] = r.dhcpv6_enabled;
  j["dhcpv6_address"] = text(r.dhcpv6_address);
  j["ipv6_stateless_enabled"] = r.ipv6_stateless_enabled;
  auto stateless = nlohmann::ordered_json::array();
  for (const auto& a : r.ipv6_stateless_addresses) stateless.push_back(text(a));
  j["ipv6_stateless_addresses"] = std::move(stateless);
  j["ipv6_link_local_address"] = text(r.ipv6_link_local_address);
  j["ipv6_gateway"] = text(r.ipv6_gateway);
  j["ipv6_gateway_prefix_length"] = r.ipv6_gateway_prefix_length;
  j["ipv6_access_address"] = text(r.ipv6_access_address);
  return j;
}

// Printer texts come from the network and the JSON goes to a terminal:
// every control character is escaped. Beyond the C0 controls, which JSON
// escapes anyway, that is DEL and the C1 controls, so non-ASCII is written
// as \u escapes and DEL (the one ASCII control JSON leaves alone, and only
// ever inside a string) is escaped by hand.
std::string json_text(const nlohmann::ordered_json& value) {
  const std::string text = value.dump(2, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\x7f') {
      out += "\\u007f";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace qolmax::cli
