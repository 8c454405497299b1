/*
 * Turns a CSV file into change requests and hands them to the shared ChangeRun, which searches,
 * plans and writes. configure() checks the operand and passes the options on; run() then reads the
 * whole file, parses it and converts the table. An unreadable file or an error in it ends the run
 * with kExitUsage before ChangeRun::run() is entered.
 */
#include "cli/apply_command.h"

#include <fstream>
#include <sstream>

#include "cli/exit_status.h"
#include "cli/text_table.h"
#include "ops/csv_table.h"
#include "ops/settings_table.h"

namespace qolmax::cli {

std::string_view ApplyCommand::summary() const {
  return "write a table of settings (CSV, by MAC) to many printers (apply FILE.csv [--dry-run] [--yes])";
}

std::vector<OptionSpec> ApplyCommand::options() const {
  std::vector<OptionSpec> specs{{"clear-empty", "", "an empty name or location cell clears it"}};
  for (auto& spec : ChangeRun::option_specs()) specs.push_back(std::move(spec));
  return specs;
}

bool ApplyCommand::configure(const ParsedOptions& options, std::string& error) {
  // The registry leaves the operand unset when no word comes before the options.
  if (file_.empty()) {
    error = "the table to apply (FILE.csv) is missing";
    return false;
  }
  clear_empty_ = options.has("clear-empty");
  return run_.configure(options, error);
}

int ApplyCommand::run(std::ostream& out, std::ostream& err) {
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    err << "cannot read '" << file_ << "'\n";
    return kExitUsage;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ops::CsvTable table;
  std::string error;
  if (!ops::read_csv_table(text.str(), table, error)) {
    err << file_ << ": " << error << "\nnothing was written\n";
    return kExitUsage;
  }
  const ops::TableRequests requests = ops::table_requests(table, clear_empty_);
  // One bad entry refuses the whole table, so the good ones are not written on their own.
  if (!requests.errors.empty()) {
    // Cells come from the file as they are: no control sequence reaches the terminal.
    for (const std::string& e : requests.errors) err << file_ << ": " << printable(e) << '\n';
    err << "nothing was written\n";
    return kExitUsage;
  }
  return run_.run(requests.requests, out, err);
}

}  // namespace qolmax::cli
