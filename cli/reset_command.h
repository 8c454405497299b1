#pragma once
// `reset MAC`: reset a printer's network settings to the factory defaults,
// after its password (when it has one) and a confirmation.

#include "cli/command.h"
#include "cli/device_session.h"

namespace qolmax::cli {

class ResetCommand : public Command {
 public:
  ResetCommand() = default;
  explicit ResetCommand(DeviceSession session) : session_(std::move(session)) {}

  std::string_view name() const override { return "reset"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;
  std::string_view operand_name() const override { return "MAC"; }
  void set_operand(std::string_view operand) override { session_.set_operand(operand); }

 private:
  DeviceSession session_;
  bool yes_ = false;
};

}  // namespace qolmax::cli
