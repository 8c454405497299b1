/*
 * Lists journal entries as text or as one JSON array, for all printers or for a single MAC. The
 * operand must be set before configure(), which turns it into the filter that run() applies. run()
 * reads the whole journal first and sends its warnings to the error stream, so the listing itself
 * stays parseable.
 */
#include "cli/journal_command.h"

#include <ostream>

#include "cli/exit_status.h"
#include "cli/record_json.h"
#include "cli/text_table.h"
#include "ops/journal_file.h"

namespace qolmax::cli {
namespace {

std::string value_text(const nlohmann::json& value) {
  return value.is_string() ? json_line(nlohmann::ordered_json(value)) : value.dump();
}

void print_entry(const ops::JournalEntry& e, std::ostream& out) {
  // The journal is a file anyone with the user's rights may have edited:
  // nothing in it reaches the terminal as a control sequence.
  const auto shown = [](const std::string& text) { return text.empty() ? std::string("-") : printable(text); };
  out << '#' << e.line << "  " << shown(e.time) << "  " << shown(e.command) << ' ' << shown(e.kind) << "  "
      << shown(e.mac) << "  " << shown(e.model) << "  at " << shown(e.address) << "  " << shown(e.outcome_text)
      << "  [" << shown(e.command_id) << "]\n";
  // Each changed field maps to a pair, the value before at index 0 and the value after at index 1.
  const nlohmann::ordered_json changes = ops::snapshot_changes(e.before, e.after);
  for (const auto& [field, pair] : changes.items()) {
    out << "    " << field << ": " << value_text(pair[0]) << " -> " << value_text(pair[1]) << '\n';
  }
}

}  // namespace

std::string_view JournalCommand::summary() const {
  return "list the changes recorded in the journal (journal [MAC] [--json])";
}

std::vector<OptionSpec> JournalCommand::options() const {
  return {{"json", "", "print the entries as a JSON array"}};
}

bool JournalCommand::configure(const ParsedOptions& options, std::string& error) {
  json_ = options.has("json");
  // An empty mac_ means no filter, so a result from an earlier configure() must not linger.
  mac_.reset();
  if (operand_) {
    const auto mac = parse_mac(*operand_);
    if (!mac) {
      error = "'" + *operand_ + "' is not a MAC address (AA:BB:CC:DD:EE:FF)";
      return false;
    }
    // run() compares MACs as plain strings, so the operand is parsed and written out again in
    // mac_text()'s form instead of being kept as typed.
    mac_ = mac_text(*mac);
  }
  return true;
}

int JournalCommand::run(std::ostream& out, std::ostream& err) {
  const std::filesystem::path path = ops::journal_path();
  const ops::JournalContents contents = ops::read_journal(path);
  for (const std::string& warning : contents.warnings) err << path.string() << ": " << warning << '\n';
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const ops::JournalEntry& entry : contents.entries) {
    if (mac_ && entry.mac != *mac_) continue;
    if (json_) {
      // ordered_json keeps insertion order, so starting with "entry" puts the number ahead of the
      // fields that update() adds.
      nlohmann::ordered_json j{{"entry", entry.line}};
      j.update(ops::entry_to_json(entry));
      list.push_back(std::move(j));
    } else {
      print_entry(entry, out);
    }
  }
  // With no matching entry this prints an empty array, while the text form prints nothing; both
  // end with kExitOk, as do runs that had warnings.
  if (json_) out << json_text(list) << '\n';
  return kExitOk;
}

}  // namespace qolmax::cli
