#pragma once
// `apply FILE.csv`: writes a table of settings to the printers it names
// (settings_table.h), after one search and the plan of every change
// (change_run.h). Any error in the file is reported with its line and
// nothing is written.

#include <string>

#include "cli/change_run.h"
#include "cli/command.h"

namespace qolmax::cli {

class ApplyCommand : public Command {
 public:
  ApplyCommand() : run_("apply") {}
  explicit ApplyCommand(ChangeRun run) : run_(std::move(run)) {}

  std::string_view name() const override { return "apply"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

  std::string_view operand_name() const override { return "FILE.csv"; }
  void set_operand(std::string_view operand) override { file_ = std::string(operand); }

 private:
  ChangeRun run_;
  std::string file_;
  bool clear_empty_ = false;
};

}  // namespace qolmax::cli
