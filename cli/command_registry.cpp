/*
 * Owns the subcommands and turns a command line into one call of Command::run(). dispatch() looks
 * up the first word, hands over an operand, parses the rest against the command's options and has
 * the command configure itself before it runs. Help that was asked for goes to `out` with kExitOk,
 * usage errors go to `err` with kExitUsage.
 */
#include "cli/command_registry.h"

#include <algorithm>
#include <iomanip>
#include <string>

#include "cli/exit_status.h"

namespace qolmax::cli {

void CommandRegistry::add(std::unique_ptr<Command> command) { commands_.push_back(std::move(command)); }

Command* CommandRegistry::find(std::string_view name) const {
  // Searches in the order of adding, so of two commands with the same name the first is found.
  const auto it = std::find_if(commands_.begin(), commands_.end(),
                               [name](const std::unique_ptr<Command>& c) { return c->name() == name; });
  return it == commands_.end() ? nullptr : it->get();
}

void CommandRegistry::print_usage(std::ostream& out) const {
  out << "usage: " << program_ << " COMMAND [OPTIONS]\n"
      << "       " << program_ << " COMMAND --help\n\ncommands:\n";
  std::size_t width = 0;
  for (const auto& c : commands_) width = std::max(width, c->name().size());
  for (const auto& c : commands_) {
    out << "  " << std::left << std::setw(static_cast<int>(width)) << c->name() << "  " << c->summary() << '\n';
  }
}

void CommandRegistry::print_command_help(std::ostream& out, const Command& command) const {
  out << "usage: " << program_ << ' ' << command.name();
  if (!command.operand_name().empty()) out << ' ' << command.operand_name();
  out << " [OPTIONS]\n" << command.summary() << "\n\noptions:\n";
  const auto specs = command.options();
  print_option_help(out, specs);
}

int CommandRegistry::dispatch(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) const {
  if (args.empty()) {
    print_usage(err);
    return kExitUsage;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    print_usage(out);
    return kExitOk;
  }
  Command* command = find(args[0]);
  if (command == nullptr) {
    err << program_ << ": unknown command '" << args[0] << "' (see '" << program_ << " --help')\n";
    return kExitUsage;
  }
  const auto specs = command->options();
  std::span<const std::string_view> rest = args.subspan(1);
  // A first word starting with "-" is left to the option parser: in "apply --yes t.csv" no operand
  // is set.
  if (!command->operand_name().empty() && !rest.empty() && !rest.front().starts_with("-")) {
    command->set_operand(rest.front());
    rest = rest.subspan(1);
  }
  const ParseOutcome parsed = parse_options(specs, rest);
  // Checked before configure(), so help is printed even when a required operand is missing.
  if (parsed.help) {
    print_command_help(out, *command);
    return kExitOk;
  }
  std::string error = parsed.error;
  // configure() is not called after a parse error. A refusal without a message gets a general one,
  // because an empty error would let run() start.
  if (error.empty() && !command->configure(parsed.options, error) && error.empty()) error = "invalid options";
  if (!error.empty()) {
    err << program_ << ' ' << command->name() << ": " << error << " (see '" << program_ << ' ' << command->name()
        << " --help')\n";
    return kExitUsage;
  }
  return command->run(out, err);
}

}  // namespace qolmax::cli
