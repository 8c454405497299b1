#pragma once
// What `apply` and `undo` share: one search, the plan of every printer's
// change shown before anything is written (--dry-run stops there), one
// confirmation, the printer password asked once and tried on each printer
// that has one, then printer by printer the write, its journal entry and
// its outcome, stopping after the printer in hand on Ctrl+C, and a summary.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/change_journal.h"
#include "cli/device_lookup.h"
#include "cli/option_parser.h"
#include "cli/password_input.h"
#include "ops/change_plan.h"
#include "ops/library_calls.h"
#include "ops/search_settings.h"

namespace qolmax::cli {

class ChangeRun {
 public:
  explicit ChangeRun(std::string_view command)
      : ChangeRun(command, ops::real_library_calls(), library_search()) {}
  ChangeRun(std::string_view command, ops::LibraryCalls calls, DeviceSearch search)
      : calls_(std::move(calls)), search_(std::move(search)), journal_(command) {}

  // --dry-run, --yes, --json, --password-file, --no-journal, --progress and
  // the lookup options.
  static std::vector<OptionSpec> option_specs();
  bool configure(const ParsedOptions& options, std::string& error);

  // The command's exit status: 0 when every request was written (or, with
  // --dry-run, would be), 1 when any failed or was skipped, 2 when the plan
  // was refused (nothing written).
  int run(const std::vector<ops::ChangeRequest>& requests, std::ostream& out, std::ostream& err);

  // Where the password comes from when standard input is no terminal (tests).
  void set_secret_input(std::istream& in, bool terminal) {
    secret_in_ = &in;
    secret_terminal_ = terminal;
  }

 private:
  bool confirm(std::ostream& err);

  ops::LibraryCalls calls_;
  DeviceSearch search_;
  ChangeJournal journal_;
  LookupSettings lookup_;
  ops::SearchSettings search_settings_;
  std::optional<std::string> password_file_;
  bool dry_run_ = false;
  bool yes_ = false;
  bool json_ = false;
  bool show_progress_ = false;
  std::istream* secret_in_ = nullptr;
  bool secret_terminal_ = false;
};

}  // namespace qolmax::cli
