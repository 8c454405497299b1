/*
 * Builds the before and after snapshots of a printer's settings, lays them back over a record,
 * compares them, and converts whole journal entries to and from JSON. The table's writable columns
 * decide throughout which fields belong to a snapshot. Reading an entry tries its snapshots on a
 * blank record, so an accepted entry holds only fields that apply_snapshot can take.
 */
#include "ops/journal_entry.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

#include "ops/device_csv.h"
#include "ops/record_json.h"

namespace ops {
namespace {

using devlib::DeviceRecord;
using nlohmann::json;
using nlohmann::ordered_json;

// A snapshot holds the writable columns of the printer list's table, under
// their keys, with the values of the record's JSON form.
bool writable(std::string_view key) {
  const CsvColumn* column = find_csv_column(key);
  return column != nullptr && column->access == CsvAccess::kWritable;
}

// Signed and unsigned integers count as one kind. Null, booleans and fractions match nothing, not
// even themselves.
bool same_kind(const json& a, const json& b) {
  return (a.is_string() && b.is_string()) || (a.is_number_integer() && b.is_number_integer());
}

// Leaves out as it was when the key is missing or its value does not convert, so a caller may
// ignore the result for an optional field.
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

// A password entry has no old value to restore, and an empty before snapshot gives nothing to
// write back.
bool JournalEntry::can_undo() const { return kind != journal_kind::kPassword && !before.empty(); }

ordered_json settings_snapshot(const DeviceRecord& record) {
  const ordered_json fields = record_to_json(record);
  ordered_json out = ordered_json::object();
  for (const CsvColumn& column : csv_columns()) {
    // Every writable column needs its key in the record's JSON form, since at() throws when it is
    // missing.
    if (column.access == CsvAccess::kWritable) out[std::string(column.key)] = fields.at(std::string(column.key));
  }
  return out;
}

// Works on a JSON copy and assigns the record only at the end, so a refusal halfway changes
// nothing. Fields the snapshot does not name keep the record's values.
bool apply_snapshot(const json& snapshot, DeviceRecord& record) {
  if (!snapshot.is_object()) return false;
  ordered_json fields = record_to_json(record);
  for (const auto& [key, value] : snapshot.items()) {
    // The order matters: writable() screens out unknown keys before at() looks them up.
    if (!writable(key) || !same_kind(value, fields.at(key))) return false;
    fields[key] = value;
  }
  auto changed = record_from_json(fields);
  if (!changed) return false;
  // The JSON form never carries the secret back.
  changed->password_scrambled = record.password_scrambled;
  record = *changed;
  return true;
}

// Walks the table's columns, not the snapshots, so the order holds even for snapshots read back
// through json, which sorts its keys. A key found on one side only is paired with null, as in
// [null, 7]; one missing from both is left out.
ordered_json snapshot_changes(const json& before, const json& after) {
  ordered_json changes = ordered_json::object();
  for (const CsvColumn& column : csv_columns()) {
    if (column.access != CsvAccess::kWritable) continue;
    const std::string key(column.key);
    const auto b = before.find(key);
    const auto a = after.find(key);
    const json was = b == before.end() ? json() : *b;
    const json now = a == after.end() ? json() : *a;
    if (was != now) changes[key] = ordered_json::array({was, now});
  }
  return changes;
}

// The line number is left out, as it is the entry's position in the file and is set on reading.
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
  // These three are optional: when missing they stay empty and the entry is still accepted.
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
    // The probe is thrown away; only whether the snapshot can be laid over a record matters. An
    // empty object passes, and can_undo then refuses it.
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
  // The stamp only resolves seconds, so the random tail keeps apart commands started within the
  // same one. Entries are grouped by this id when the last command is looked up.
  std::random_device random;
  std::array<char, 16> tail{};
  std::snprintf(tail.data(), tail.size(), "-%08x", static_cast<unsigned>(random()));
  return std::string(stamp.data()) + tail.data();
}

}  // namespace ops
