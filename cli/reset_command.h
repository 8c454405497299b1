#pragma once
// `reset MAC`: reset a printer's network settings to the factory defaults,
// after its password (when it has one) and a confirmation.

#include "cli/change_journal.h"
#include "cli/device_command.h"

namespace qolmax::cli {

class ResetCommand : public DeviceCommand {
 public:
  using DeviceCommand::DeviceCommand;

  std::string_view name() const override { return "reset"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

 private:
  bool yes_ = false;
  ChangeJournal journal_{"reset"};
};

}  // namespace qolmax::cli
