#pragma once
// One change to one printer as the journal keeps it: when, which printer,
// at which address it was reached, its settings before and after, and how
// the write ended. Entries that one command made share its command id. No
// password or community is ever part of an entry.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"

namespace ops {

namespace journal_kind {
inline constexpr std::string_view kSettings = "settings";
inline constexpr std::string_view kReset = "reset";
inline constexpr std::string_view kPassword = "password";
}  // namespace journal_kind

struct JournalEntry {
  int line = 0;  // its line in the journal (the entry number), once read from it
  std::string time;        // UTC, "2026-12-18T03:52:23Z"
  std::string command_id;  // shared by the entries one command made
  std::string command;     // set, reset, passwd, apply, undo, window
  std::string kind;        // journal_kind
  std::string mac;         // "AA:BB:CC:DD:EE:FF"
  std::string model;
  std::string address;  // the address the printer was reached at
  nlohmann::ordered_json before = nlohmann::ordered_json::object();  // settings_snapshot
  nlohmann::ordered_json after = nlohmann::ordered_json::object();
  int outcome = 0;  // the adapters' outcome (1 done)
  std::string outcome_text;

  bool done() const;
  bool can_undo() const;
};

// The settings a write can change: the writable columns of the printer
// list's table (device_csv.h), under their keys.
nlohmann::ordered_json settings_snapshot(const devlib::DeviceRecord& record);
// Lays a snapshot's fields over the record; false (record untouched) when a
// field is of the wrong kind, unknown or read-only.
bool apply_snapshot(const nlohmann::json& snapshot, devlib::DeviceRecord& record);
// The fields whose values differ, in snapshot order: {field: [before, after]}.
nlohmann::ordered_json snapshot_changes(const nlohmann::json& before, const nlohmann::json& after);

nlohmann::ordered_json entry_to_json(const JournalEntry& entry);
// nullopt with `error` for an object that is no entry.
std::optional<JournalEntry> entry_from_json(const nlohmann::json& object, std::string& error);

// A new command id: UTC time and random digits.
std::string new_command_id();
std::string utc_now_text();

}  // namespace ops
