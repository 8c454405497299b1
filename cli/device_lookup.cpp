#include "cli/device_lookup.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/exit_status.h"
#include "cli/record_json.h"
#include "devlib/core/found_list.h"
#include "devlib/search/search.h"
#include "devlib/slp/slp_search_options.h"

namespace qolmax::cli {
namespace {

using nlohmann::json;

template <std::size_t N>
void take_text(const json& j, const char* key, std::array<char, N>& field) {
  if (const auto it = j.find(key); it != j.end() && it->is_string()) devlib::set_field_text(field, it->get<std::string>());
}

template <std::size_t N>
void take_padded(const json& j, const char* key, std::array<char, N>& field) {
  if (const auto it = j.find(key); it != j.end() && it->is_string()) devlib::set_padded_text(field, it->get<std::string>());
}

template <typename T>
void take_number(const json& j, const char* key, T& field) {
  if (const auto it = j.find(key); it != j.end() && it->is_number_integer()) field = static_cast<T>(it->get<long long>());
}

template <std::size_t N>
void take_hex(const json& j, const char* key, std::array<std::uint8_t, N>& field) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return;
  const std::string text = it->get<std::string>();
  for (std::size_t i = 0; i < N && 2 * i + 1 < text.size(); ++i) {
    field[i] = static_cast<std::uint8_t>(std::stoul(text.substr(2 * i, 2), nullptr, 16));
  }
}

std::optional<devlib::DeviceRecord> record_from_json(const json& j) {
  devlib::DeviceRecord r;
  const auto mac = parse_mac(j.value("mac_address", std::string()));
  if (!mac) return std::nullopt;
  r.mac_address = *mac;
  take_text(j, "product_name", r.product_name);
  take_number(j, "machine_name_charset", r.machine_name_charset);
  take_padded(j, "machine_name", r.machine_name);
  take_number(j, "location_charset", r.location_charset);
  take_padded(j, "location", r.location);
  take_number(j, "appletalk_state", r.appletalk_state);
  take_number(j, "netware_frame_type", r.netware_frame_type);
  take_number(j, "aux_word", r.aux_word);
  take_number(j, "ext_value", r.ext_value);
  try {
    take_hex(j, "interface_info", r.interface_info);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  take_number(j, "found_by", r.found_by);
  take_number(j, "address_status", r.address_status);
  take_number(j, "ipv4_method_flags", r.ipv4_method_flags);
  take_number(j, "aux_byte", r.aux_byte);
  take_text(j, "ipv4_address", r.ipv4_address);
  take_text(j, "default_gateway", r.default_gateway);
  take_text(j, "subnet_mask", r.subnet_mask);
  take_number(j, "ipv4_bootp", r.ipv4_bootp);
  take_number(j, "ipv4_rarp", r.ipv4_rarp);
  take_number(j, "ipv4_dhcp", r.ipv4_dhcp);
  take_number(j, "ipv6_enabled", r.ipv6_enabled);
  take_number(j, "ipv6_reach", r.ipv6_reach);
  take_number(j, "ipv6_auto_flag", r.ipv6_auto_flag);
  take_number(j, "ipv6_manual_enabled", r.ipv6_manual_enabled);
  take_text(j, "ipv6_manual_address", r.ipv6_manual_address);
  take_number(j, "ipv6_manual_prefix_length", r.ipv6_manual_prefix_length);
  take_number(j, "dhcpv6_enabled", r.dhcpv6_enabled);
  take_text(j, "dhcpv6_address", r.dhcpv6_address);
  take_number(j, "ipv6_stateless_enabled", r.ipv6_stateless_enabled);
  if (const auto it = j.find("ipv6_stateless_addresses"); it != j.end() && it->is_array()) {
    for (std::size_t i = 0; i < devlib::kStatelessAddressCount && i < it->size(); ++i) {
      if ((*it)[i].is_string()) devlib::set_field_text(r.ipv6_stateless_addresses[i], (*it)[i].get<std::string>());
    }
  }
  take_text(j, "ipv6_link_local_address", r.ipv6_link_local_address);
  take_text(j, "ipv6_gateway", r.ipv6_gateway);
  take_number(j, "ipv6_gateway_prefix_length", r.ipv6_gateway_prefix_length);
  take_text(j, "ipv6_access_address", r.ipv6_access_address);
  return r;
}

void collect(const json& j, std::vector<devlib::DeviceRecord>& out) {
  if (j.is_object() && j.contains("mac_address")) {
    if (auto r = record_from_json(j)) out.push_back(*r);
    return;
  }
  if (j.is_object() || j.is_array()) {
    for (const auto& child : j) collect(child, out);
  }
}

std::optional<unsigned long> number_option(const ParsedOptions& options, const char* name, unsigned long low,
                                           unsigned long high, std::string& error) {
  const auto text = options.value(name);
  if (!text) return std::nullopt;
  const auto value = parse_unsigned(*text, low, high);
  if (!value && error.empty()) {
    error = std::string("--") + name + " needs a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + *text + "'";
  }
  return value;
}

}  // namespace

std::optional<devlib::MacAddress> parse_mac(std::string_view text) {
  devlib::MacAddress mac{};
  if (text.size() != 17) return std::nullopt;
  for (std::size_t i = 0; i < 6; ++i) {
    const std::size_t at = i * 3;
    if (i > 0 && text[at - 1] != ':' && text[at - 1] != '-') return std::nullopt;
    unsigned value = 0;
    for (std::size_t k = 0; k < 2; ++k) {
      const char c = text[at + k];
      unsigned digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
      value = value * 16 + digit;
    }
    mac[i] = static_cast<std::uint8_t>(value);
  }
  return mac;
}

std::vector<devlib::DeviceRecord> records_from_json_text(std::string_view text, std::string& error) {
  std::vector<devlib::DeviceRecord> records;
  const json document = json::parse(text.begin(), text.end(), nullptr, false);
  if (document.is_discarded()) {
    error = "not a JSON document";
    return records;
  }
  collect(document, records);
  return records;
}

DeviceSearch library_search() {
  return [](const LookupSettings& settings, std::vector<devlib::DeviceRecord>& found) {
    const devlib::SlpSearchOptions slp{settings.hops + 1, settings.slp_wait};
    devlib::FoundList list;
    const devlib::ResultCode r = devlib::kvt_lib_search(settings.settings_file.c_str(), settings.passes,
                                                        settings.wake_wait, settings.reply_wait, &slp,
                                                        list.head_address());
    for (const devlib::FoundDevice* node = list.head(); node != nullptr; node = node->next) {
      found.push_back(node->record);
    }
    return r;
  };
}

std::vector<OptionSpec> search_option_specs() {
  return {
      {"settings", "FILE", "settings file of the search, next to the program (default qolmax.ini)"},
      {"passes", "N", "discovery passes of the search, 1 to 100 (default 2)"},
      {"wake-wait", "S", "seconds between wake-up and the first pass, 3 to 3600 (default 10)"},
      {"reply-wait", "S", "seconds each search receive and check waits, 1 to 3600 (default 3)"},
      {"hops", "N", "multicast hops of SLP, 0 to 254 (default 5; the search uses N + 1, a wake-up before a retry N)"},
      {"slp-wait", "S", "seconds the SLP listener waits, 1 to 3600 (default 3)"},
  };
}

bool configure_search_options(const ParsedOptions& options, LookupSettings& settings, std::string& error) {
  if (const auto file = options.value("settings")) settings.settings_file = *file;
  if (const auto v = number_option(options, "passes", 1, 100, error)) settings.passes = static_cast<int>(*v);
  if (const auto v = number_option(options, "wake-wait", 3, 3600, error)) settings.wake_wait = static_cast<std::uint16_t>(*v);
  if (const auto v = number_option(options, "reply-wait", 1, 3600, error)) settings.reply_wait = static_cast<std::uint16_t>(*v);
  // The SLP time-to-live is hops + 1 and must stay a valid TTL.
  if (const auto v = number_option(options, "hops", 0, 254, error)) settings.hops = static_cast<int>(*v);
  if (const auto v = number_option(options, "slp-wait", 1, 3600, error)) settings.slp_wait = static_cast<std::uint16_t>(*v);
  return error.empty();
}

std::vector<OptionSpec> lookup_option_specs() {
  std::vector<OptionSpec> specs{
      {"from", "FILE", "take the printer from the JSON of an earlier 'search --json' instead of searching"}};
  for (auto& spec : search_option_specs()) specs.push_back(std::move(spec));
  return specs;
}

bool configure_lookup(const ParsedOptions& options, LookupSettings& settings, std::string& error) {
  settings.from_file = options.value("from");
  return configure_search_options(options, settings, error);
}

std::optional<devlib::DeviceRecord> lookup_device(const LookupSettings& settings, const devlib::MacAddress& mac,
                                                  const DeviceSearch& search, std::ostream& err, int& status) {
  status = kExitFailure;
  std::vector<devlib::DeviceRecord> found;
  if (settings.from_file) {
    std::ifstream in(*settings.from_file);
    if (!in) {
      err << "cannot read '" << *settings.from_file << "'\n";
      status = kExitUsage;
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    found = records_from_json_text(text.str(), error);
    if (!error.empty()) {
      err << *settings.from_file << ": " << error << '\n';
      status = kExitUsage;
      return std::nullopt;
    }
  } else if (!search) {
    err << "this build has no search to find the printer with; give --from FILE\n";
    status = kExitUsage;
    return std::nullopt;
  } else {
    const devlib::ResultCode r = search(settings, found);
    if (r != devlib::rc::kSuccess) {
      err << "search failed (" << r << ")\n";
      return std::nullopt;
    }
  }
  for (const auto& record : found) {
    if (record.mac_address == mac) return record;
  }
  err << "no printer with MAC " << mac_text(mac) << " was found\n";
  return std::nullopt;
}

}  // namespace qolmax::cli
