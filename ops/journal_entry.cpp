#include "ops/journal_entry.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

namespace ops {
namespace {

using devlib::DeviceRecord;
using nlohmann::json;
using nlohmann::ordered_json;

// One writable field: its name, and how it goes into and comes out of a
// snapshot. `read` gives false for a value of the wrong type.
struct SettingsField {
  const char* name;
  void (*write)(const DeviceRecord& record, ordered_json& out, const char* name);
  bool (*read)(const json& value, DeviceRecord& record);
};

template <auto Member>
constexpr SettingsField text_field(const char* name) {
  return {name,
          [](const DeviceRecord& r, ordered_json& out, const char* key) {
            out[key] = std::string(devlib::field_text(r.*Member));
          },
          [](const json& v, DeviceRecord& r) {
            if (!v.is_string()) return false;
            devlib::set_field_text(r.*Member, v.get<std::string>());
            return true;
          }};
}

// The 32-byte name and location: a text of the full width has no terminator.
template <auto Member>
constexpr SettingsField padded_field(const char* name) {
  return {name,
          [](const DeviceRecord& r, ordered_json& out, const char* key) {
            out[key] = std::string(devlib::field_text(r.*Member));
          },
          [](const json& v, DeviceRecord& r) {
            if (!v.is_string()) return false;
            devlib::set_padded_text(r.*Member, v.get<std::string>());
            return true;
          }};
}

template <auto Member>
constexpr SettingsField number_field(const char* name) {
  return {name, [](const DeviceRecord& r, ordered_json& out, const char* key) { out[key] = r.*Member; },
          [](const json& v, DeviceRecord& r) {
            if (!v.is_number_integer()) return false;
            using T = std::remove_reference_t<decltype(r.*Member)>;
            r.*Member = static_cast<T>(v.get<long long>());
            return true;
          }};
}

constexpr std::array kSettingsFields{
    padded_field<&DeviceRecord::machine_name>("machine_name"),
    padded_field<&DeviceRecord::location>("location"),
    number_field<&DeviceRecord::ipv4_method_flags>("ipv4_method_flags"),
    number_field<&DeviceRecord::ipv4_bootp>("ipv4_bootp"),
    number_field<&DeviceRecord::ipv4_rarp>("ipv4_rarp"),
    number_field<&DeviceRecord::ipv4_dhcp>("ipv4_dhcp"),
    text_field<&DeviceRecord::ipv4_address>("ipv4_address"),
    text_field<&DeviceRecord::subnet_mask>("subnet_mask"),
    text_field<&DeviceRecord::default_gateway>("default_gateway"),
    number_field<&DeviceRecord::ipv6_enabled>("ipv6_enabled"),
    number_field<&DeviceRecord::ipv6_stateless_enabled>("ipv6_stateless_enabled"),
    number_field<&DeviceRecord::ipv6_manual_enabled>("ipv6_manual_enabled"),
    text_field<&DeviceRecord::ipv6_manual_address>("ipv6_manual_address"),
    number_field<&DeviceRecord::ipv6_manual_prefix_length>("ipv6_manual_prefix_length"),
    text_field<&DeviceRecord::ipv6_gateway>("ipv6_gateway"),
    number_field<&DeviceRecord::ipv6_gateway_prefix_length>("ipv6_gateway_prefix_length"),
    number_field<&DeviceRecord::dhcpv6_enabled>("dhcpv6_enabled"),
    number_field<&DeviceRecord::netware_frame_type>("netware_frame_type"),
    number_field<&DeviceRecord::appletalk_state>("appletalk_state"),
};

const SettingsField* settings_field(std::string_view name) {
  for (const SettingsField& field : kSettingsFields) {
    if (name == field.name) return &field;
  }
  return nullptr;
}

template <typename T>
bool take(const json& object, const char* key, T& out) {
  const auto it = object.find(key);
  if (it == object.end()) return false;
  try {
    out = it->get<T>();
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

}  // namespace

bool JournalEntry::done() const { return outcome == 1; }

bool JournalEntry::can_undo() const { return kind != journal_kind::kPassword && !before.empty(); }

ordered_json settings_snapshot(const DeviceRecord& record) {
  ordered_json out = ordered_json::object();
  for (const SettingsField& field : kSettingsFields) field.write(record, out, field.name);
  return out;
}

bool apply_snapshot(const json& snapshot, DeviceRecord& record) {
  if (!snapshot.is_object()) return false;
  DeviceRecord changed = record;
  for (const auto& [name, value] : snapshot.items()) {
    const SettingsField* field = settings_field(name);
    if (field == nullptr || !field->read(value, changed)) return false;
  }
  record = changed;
  return true;
}

ordered_json snapshot_changes(const json& before, const json& after) {
  ordered_json changes = ordered_json::object();
  for (const SettingsField& field : kSettingsFields) {
    const auto b = before.find(field.name);
    const auto a = after.find(field.name);
    const json was = b == before.end() ? json() : *b;
    const json now = a == after.end() ? json() : *a;
    if (was != now) changes[field.name] = ordered_json::array({was, now});
  }
  return changes;
}

ordered_json entry_to_json(const JournalEntry& e) {
  return ordered_json{{"time", e.time},       {"command_id", e.command_id}, {"command", e.command},
                      {"kind", e.kind},       {"mac", e.mac},               {"model", e.model},
                      {"address", e.address}, {"before", e.before},         {"after", e.after},
                      {"outcome", e.outcome}, {"outcome_text", e.outcome_text}};
}

std::optional<JournalEntry> entry_from_json(const json& object, std::string& error) {
  JournalEntry e;
  if (!object.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  for (const auto& [key, out] : {std::pair{"time", &e.time}, std::pair{"command_id", &e.command_id},
                                 std::pair{"command", &e.command}, std::pair{"kind", &e.kind},
                                 std::pair{"mac", &e.mac}}) {
    if (!take(object, key, *out)) {
      error = std::string("no text \"") + key + "\"";
      return std::nullopt;
    }
  }
  take(object, "model", e.model);
  take(object, "address", e.address);
  take(object, "outcome_text", e.outcome_text);
  if (!take(object, "outcome", e.outcome)) {
    error = "no number \"outcome\"";
    return std::nullopt;
  }
  for (const auto& [key, out] : {std::pair{"before", &e.before}, std::pair{"after", &e.after}}) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object()) {
      error = std::string("no object \"") + key + "\"";
      return std::nullopt;
    }
    DeviceRecord probe{};
    if (!apply_snapshot(*it, probe)) {
      error = std::string("\"") + key + "\" holds a field that is no setting";
      return std::nullopt;
    }
    *out = ordered_json(*it);
  }
  return e;
}

std::string utc_now_text() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text.data();
}

std::string new_command_id() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%dT%H%M%SZ", &utc);
  std::random_device random;
  std::array<char, 16> tail{};
  std::snprintf(tail.data(), tail.size(), "-%08x", static_cast<unsigned>(random()));
  return std::string(stamp.data()) + tail.data();
}

std::string mac_address_text(const devlib::MacAddress& mac) {
  std::array<char, 18> text{};
  std::snprintf(text.data(), text.size(), "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4],
                mac[5]);
  return text.data();
}

}  // namespace ops
