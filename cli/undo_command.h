#pragma once
// `undo ENTRY|--last`: writes back the settings a journal entry (or every
// entry of the last command) replaced, with the plan, checks and
// per-printer outcome of `apply`. A password change holds no secret and
// cannot be undone.

#include <optional>
#include <string>
#include <vector>

#include "cli/change_run.h"
#include "cli/command.h"
#include "ops/change_plan.h"
#include "ops/journal_file.h"

namespace qolmax::cli {

class UndoCommand : public Command {
 public:
  UndoCommand() : run_("undo") {}
  explicit UndoCommand(ChangeRun run) : run_(std::move(run)) {}

  std::string_view name() const override { return "undo"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

  std::string_view operand_name() const override { return "ENTRY"; }
  void set_operand(std::string_view operand) override { operand_ = std::string(operand); }

 private:
  ChangeRun run_;
  std::optional<std::string> operand_;
  int entry_ = 0;  // 0: --last
};

}  // namespace qolmax::cli
