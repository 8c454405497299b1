#pragma once
// Base of the commands that act on one printer named by its MAC address:
// they share the printer lookup and its options through a DeviceSession.

#include <string_view>
#include <utility>

#include "cli/command.h"
#include "cli/device_session.h"

namespace qolmax::cli {

class DeviceCommand : public Command {
 public:
  DeviceCommand() = default;
  explicit DeviceCommand(DeviceSession session) : session_(std::move(session)) {}

  std::string_view operand_name() const override { return "MAC"; }
  void set_operand(std::string_view operand) override { session_.set_operand(operand); }

 protected:
  DeviceSession session_;
};

}  // namespace qolmax::cli
