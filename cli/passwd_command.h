#pragma once
// `passwd MAC`: change a printer's device password. The current password is
// checked against the printer first; passwords never come from the command
// line (files, a terminal without echo, or standard input).

#include <optional>
#include <string>

#include "cli/change_journal.h"
#include "cli/device_command.h"

namespace qolmax::cli {

class PasswdCommand : public DeviceCommand {
 public:
  using DeviceCommand::DeviceCommand;

  std::string_view name() const override { return "passwd"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

 private:
  std::optional<std::string> new_password_file_;
  ChangeJournal journal_{"passwd"};
};

}  // namespace qolmax::cli
