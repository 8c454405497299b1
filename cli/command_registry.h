#pragma once
// The set of subcommands and the dispatch of a command line to one of them.

#include <memory>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "cli/command.h"

namespace qolmax::cli {

class CommandRegistry {
 public:
  explicit CommandRegistry(std::string_view program) : program_(program) {}

  void add(std::unique_ptr<Command> command);
  Command* find(std::string_view name) const;

  // args excludes the program name. Handles "--help", unknown commands, and
  // per-command "--help" and option errors; returns the exit status.
  int dispatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) const;

  void print_usage(std::ostream& out) const;
  void print_command_help(std::ostream& out, const Command& command) const;

 private:
  std::string_view program_;
  std::vector<std::unique_ptr<Command>> commands_;
};

}  // namespace qolmax::cli
