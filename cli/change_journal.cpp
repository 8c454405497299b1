#include "cli/change_journal.h"

#include "ops/device_adapters.h"
#include "ops/record_json.h"

namespace qolmax::cli {

OptionSpec ChangeJournal::option_spec() {
  return {"no-journal", "", "write without recording the change in the journal"};
}

bool ChangeJournal::open(std::ostream& err) {
  if (!enabled_ || writer_) return true;
  writer_ = std::make_unique<ops::JournalWriter>(ops::journal_path());
  std::string error;
  if (!writer_->open(error)) {
    err << "the journal cannot be written, so nothing is changed: " << error
        << "\n(give --no-journal to write without a record of the change)\n";
    writer_.reset();
    return false;
  }
  return true;
}

bool ChangeJournal::record(std::string_view kind, const devlib::DeviceRecord& before,
                           const devlib::DeviceRecord& after, int outcome, std::string_view outcome_text,
                           std::ostream& err) {
  if (!enabled_) return true;
  ops::JournalEntry entry;
  entry.time = ops::utc_now_text();
  entry.command_id = command_id_;
  entry.command = command_;
  entry.kind = std::string(kind);
  entry.mac = ops::mac_text(before.mac_address);
  entry.model = std::string(devlib::field_text(before.product_name));
  if (const auto reach = ops::reach_device(before)) entry.address = reach->address;
  if (kind != ops::journal_kind::kPassword) {
    entry.before = ops::settings_snapshot(before);
    entry.after = ops::settings_snapshot(after);
  }
  entry.outcome = outcome;
  entry.outcome_text = std::string(outcome_text);
  std::string error;
  if (!writer_ || !writer_->append(entry, error)) {
    err << "the change was not recorded in the journal: " << (writer_ ? error : "it was not opened") << '\n';
    return false;
  }
  return true;
}

}  // namespace qolmax::cli
