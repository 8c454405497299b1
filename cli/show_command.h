#pragma once
// `show`: read one printer's settings over SNMP at an IPv4 address and print
// them as `search` prints a printer.

#include <cstdint>
#include <functional>
#include <string>

#include "cli/command.h"
#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"

namespace qolmax::cli {

class ShowCommand : public Command {
 public:
  // Fills the record for the address: identity, then settings.
  using Reader = std::function<devlib::ResultCode(const std::string& address, std::uint16_t wait,
                                                  std::uint16_t timeout, devlib::DeviceRecord& record)>;
  ShowCommand();
  explicit ShowCommand(Reader reader) : reader_(std::move(reader)) {}

  std::string_view name() const override { return "show"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

 private:
  Reader reader_;
  std::string address_;
  std::uint16_t wait_ = 10;
  std::uint16_t timeout_ = 3;
  bool json_ = false;
};

}  // namespace qolmax::cli
