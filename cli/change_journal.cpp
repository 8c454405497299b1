/*
 * Wraps the change recorder for the writing commands and turns its failures into messages on
 * `err`. With --no-journal, open() and record() succeed without touching the recorder, so callers
 * need no case of their own for it.
 */
#include "cli/change_journal.h"

namespace qolmax::cli {

OptionSpec ChangeJournal::option_spec() {
  return {"no-journal", "", "write without recording the change in the journal"};
}

bool ChangeJournal::open(std::ostream& err) {
  if (!enabled_) return true;
  std::string error;
  if (!recorder_.open(error)) {
    err << "the journal cannot be written, so nothing is changed: " << error
        << "\n(give --no-journal to write without a record of the change)\n";
    return false;
  }
  return true;
}

bool ChangeJournal::record(std::string_view kind, const devlib::DeviceRecord& before,
                           const devlib::DeviceRecord& after, int outcome, std::string_view outcome_text,
                           std::ostream& err) {
  if (!enabled_) return true;
  std::string error;
  // The outcome is already known here, so a failed append is reported but cannot hold the write
  // back.
  if (!recorder_.record(kind, before, after, outcome, outcome_text, error)) {
    err << "the change was not recorded in the journal: " << error << '\n';
    return false;
  }
  return true;
}

}  // namespace qolmax::cli
