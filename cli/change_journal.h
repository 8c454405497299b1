#pragma once
// The journal as the writing commands use it: opened before the first
// write (a journal that cannot be written stops the command first, unless
// the user said --no-journal), then one entry per printer written.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/option_parser.h"
#include "devlib/core/device_record.h"
#include "ops/journal_file.h"

namespace qolmax::cli {

class ChangeJournal {
 public:
  explicit ChangeJournal(std::string_view command) : command_(command) {}

  static OptionSpec option_spec();  // --no-journal
  void configure(const ParsedOptions& options) { enabled_ = !options.has("no-journal"); }

  // false with the reason on `err`: nothing may be written.
  bool open(std::ostream& err);

  // One change: the settings before and after, and the outcome. A failed
  // append is reported on `err` and gives false.
  bool record(std::string_view kind, const devlib::DeviceRecord& before, const devlib::DeviceRecord& after,
              int outcome, std::string_view outcome_text, std::ostream& err);

  const std::string& command_id() const { return command_id_; }

 private:
  std::string command_;
  std::string command_id_ = ops::new_command_id();
  bool enabled_ = true;
  std::unique_ptr<ops::JournalWriter> writer_;
};

}  // namespace qolmax::cli
