/*
 * Opens the journal at most once per recorder and appends one entry for each recorded change;
 * record fails until open has succeeded.
 */
#include "ops/change_recorder.h"

#include "ops/device_adapters.h"
#include "ops/record_json.h"

namespace ops {

bool ChangeRecorder::open(std::string& error) {
  if (writer_) return true;
  auto writer = std::make_unique<JournalWriter>(journal_path());
  if (!writer->open(error)) return false;
  // The writer is kept only after it has opened, so a failed attempt leaves is_open() false and
  // open can be tried again.
  writer_ = std::move(writer);
  return true;
}

bool ChangeRecorder::record(std::string_view kind, const devlib::DeviceRecord& before,
                            const devlib::DeviceRecord& after, int outcome, std::string_view outcome_text,
                            std::string& error) {
  if (!writer_) {
    error = "it was not opened";
    return false;
  }
  JournalEntry entry;
  entry.time = utc_now_text();
  entry.command_id = command_id_;
  entry.command = command_;
  entry.kind = std::string(kind);
  entry.mac = mac_text(before.mac_address);
  entry.model = std::string(devlib::field_text(before.product_name));
  // The address keeps its default when the printer answers over neither family.
  if (const auto reach = reach_device(before)) entry.address = reach->address;
  // For a password change both snapshots keep their defaults.
  if (kind != journal_kind::kPassword) {
    entry.before = settings_snapshot(before);
    entry.after = settings_snapshot(after);
  }
  entry.outcome = outcome;
  entry.outcome_text = std::string(outcome_text);
  return writer_->append(entry, error);
}

}  // namespace ops
