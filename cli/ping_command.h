#pragma once
// `ping ADDRESS`: whether an IPv4 or IPv6 address answers an echo, as the
// check before a new fixed address is written.

#include <cstdint>
#include <functional>
#include <string>

#include "cli/command.h"
#include "devlib/core/result_code.h"

namespace qolmax::cli {

class PingCommand : public Command {
 public:
  using Echo = std::function<devlib::ResultCode(bool ipv6, const char* address, std::uint16_t retry_wait,
                                                std::uint16_t timeout)>;
  // Whether the system refuses every echo socket to this process.
  using EchoRefused = std::function<bool(bool ipv6)>;
  PingCommand();
  explicit PingCommand(Echo echo, EchoRefused refused = [](bool) { return false; })
      : echo_(std::move(echo)), echo_not_permitted_(std::move(refused)) {}

  std::string_view name() const override { return "ping"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;
  std::string_view operand_name() const override { return "ADDRESS"; }
  void set_operand(std::string_view operand) override { operand_ = std::string(operand); }

 private:
  Echo echo_;
  EchoRefused echo_not_permitted_;
  std::string operand_;
  std::string address_;  // the canonical text of the address typed
  bool ipv6_ = false;
  std::uint16_t retry_wait_ = 10;
  std::uint16_t timeout_ = 3;
};

}  // namespace qolmax::cli
