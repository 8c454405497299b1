/*
 * Picks journal entries, turns them into change requests and hands those to the shared change run.
 * An operand must be set before configure, which checks the choice and stores it as a number for
 * run to use.
 */
#include "cli/undo_command.h"

#include <ostream>

#include "cli/exit_status.h"
#include "cli/record_json.h"
#include "ops/undo_requests.h"

namespace qolmax::cli {

std::string_view UndoCommand::summary() const {
  return "write back the settings a journal entry, or the last command, replaced (undo ENTRY|--last)";
}

std::vector<OptionSpec> UndoCommand::options() const {
  std::vector<OptionSpec> specs{{"last", "", "undo every change of the last command in the journal"}};
  for (auto& spec : ChangeRun::option_specs()) specs.push_back(std::move(spec));
  return specs;
}

bool UndoCommand::configure(const ParsedOptions& options, std::string& error) {
  const bool last = options.has("last");
  // The two sides are equal when both or neither were given, so this one test refuses both cases.
  if (last == operand_.has_value()) {
    error = "give either an entry number (see 'qolmax-cli journal') or --last";
    return false;
  }
  entry_ = 0;
  if (operand_) {
    // Starting at 1 keeps 0 free as the mark for --last, and the upper limit fits in an int.
    const auto number = parse_unsigned(*operand_, 1, 1'000'000'000);
    if (!number) {
      error = "'" + *operand_ + "' is not an entry number";
      return false;
    }
    entry_ = static_cast<int>(*number);
  }
  return run_.configure(options, error);
}

int UndoCommand::run(std::ostream& out, std::ostream& err) {
  const std::filesystem::path path = ops::journal_path();
  const ops::JournalContents contents = ops::read_journal(path);
  for (const std::string& warning : contents.warnings) err << path.string() << ": " << warning << '\n';
  std::vector<ops::JournalEntry> chosen;
  if (entry_ == 0) {
    chosen = ops::last_command_entries(contents);
  } else {
    for (const ops::JournalEntry& entry : contents.entries) {
      // An entry's number is its line in the journal.
      if (entry.line == entry_) chosen.push_back(entry);
    }
  }
  if (chosen.empty()) {
    err << (entry_ == 0 ? std::string("the journal holds no change") : "no journal entry " + std::to_string(entry_))
        << '\n';
    return kExitFailure;
  }
  const ops::UndoRequests undo = ops::undo_requests(chosen);
  // Notes come out before the emptiness check, so they are shown even when no request is left to
  // run.
  for (const std::string& note : undo.notes) err << note << '\n';
  const std::vector<ops::ChangeRequest>& requests = undo.requests;
  if (requests.empty()) {
    err << "nothing to undo\n";
    return kExitFailure;
  }
  return run_.run(requests, out, err);
}

}  // namespace qolmax::cli
