#include "cli/journal_command.h"

#include <ostream>

#include "cli/exit_status.h"
#include "cli/record_json.h"
#include "ops/journal_file.h"

namespace qolmax::cli {
namespace {

std::string value_text(const nlohmann::json& value) {
  return value.is_string() ? json_line(nlohmann::ordered_json(value)) : value.dump();
}

void print_entry(const ops::JournalEntry& e, std::ostream& out) {
  out << '#' << e.line << "  " << e.time << "  " << e.command << ' ' << e.kind << "  " << e.mac << "  "
      << (e.model.empty() ? "-" : e.model) << "  at " << (e.address.empty() ? "-" : e.address) << "  "
      << e.outcome_text << "  [" << e.command_id << "]\n";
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
  mac_.reset();
  if (operand_) {
    const auto mac = parse_mac(*operand_);
    if (!mac) {
      error = "'" + *operand_ + "' is not a MAC address (AA:BB:CC:DD:EE:FF)";
      return false;
    }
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
      nlohmann::ordered_json j{{"entry", entry.line}};
      j.update(ops::entry_to_json(entry));
      list.push_back(std::move(j));
    } else {
      print_entry(entry, out);
    }
  }
  if (json_) out << json_text(list) << '\n';
  return kExitOk;
}

}  // namespace qolmax::cli
