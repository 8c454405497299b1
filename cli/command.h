#pragma once
// One qolmax-cli subcommand. The registry parses the command line against
// options(), hands the result to configure(), and calls run() only when
// configure() accepted it. Output goes to the given streams, never straight
// to std::cout, so commands can be run and checked in tests.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_parser.h"

namespace qolmax::cli {

class Command {
 public:
  virtual ~Command() = default;

  virtual std::string_view name() const = 0;
  virtual std::string_view summary() const = 0;  // one line for the command list
  virtual std::vector<OptionSpec> options() const = 0;

  // Checks and keeps the option values. false with `error` set for the user.
  virtual bool configure(const ParsedOptions& options, std::string& error) = 0;

  // Carries the command out; returns an exit status (cli/exit_status.h).
  virtual int run(std::ostream& out, std::ostream& err) = 0;

  // A command that takes one word before its options (a MAC address, an IP
  // address) names it here; the registry hands that word to set_operand()
  // before configure().
  virtual std::string_view operand_name() const { return {}; }
  virtual void set_operand(std::string_view /*operand*/) {}
};

}  // namespace qolmax::cli
