#pragma once
// The journal as the writing commands use it: opened before the first
// write (a journal that cannot be written stops the command first, unless
// the user said --no-journal), then one entry per printer written.

#include <ostream>
#include <string>
#include <string_view>

#include "cli/option_parser.h"
#include "devlib/core/device_record.h"
#include "ops/change_recorder.h"

namespace qolmax::cli {

class ChangeJournal {
 public:
  explicit ChangeJournal(std::string_view command) : recorder_(command) {}

  static OptionSpec option_spec();  // --no-journal
  void configure(const ParsedOptions& options) { enabled_ = !options.has("no-journal"); }

  // false with the reason on `err`: nothing may be written.
  bool open(std::ostream& err);

  // One change: the settings before and after, and the outcome. A failed
  // append is reported on `err` and gives false.
  bool record(std::string_view kind, const devlib::DeviceRecord& before, const devlib::DeviceRecord& after,
              int outcome, std::string_view outcome_text, std::ostream& err);

  // The recorder to write through, or null with --no-journal.
  ops::ChangeRecorder* recorder() { return enabled_ ? &recorder_ : nullptr; }

  const std::string& command_id() const { return recorder_.command_id(); }

 private:
  ops::ChangeRecorder recorder_;
  bool enabled_ = true;
};

}  // namespace qolmax::cli
