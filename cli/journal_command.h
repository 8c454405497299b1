#pragma once
// `journal [MAC]`: the changes recorded in the journal, oldest first, each
// with its entry number (what `undo` takes), time, command, printer, the
// address it was reached at, the fields before -> after and the outcome.

#include <filesystem>
#include <optional>

#include "cli/command.h"
#include "devlib/core/device_record.h"

namespace qolmax::cli {

class JournalCommand : public Command {
 public:
  std::string_view name() const override { return "journal"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

  std::string_view operand_name() const override { return "[MAC]"; }
  void set_operand(std::string_view operand) override { operand_ = std::string(operand); }

 private:
  std::optional<std::string> operand_;
  std::optional<std::string> mac_;
  bool json_ = false;
};

}  // namespace qolmax::cli
