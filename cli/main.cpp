// qolmax-cli: the command-line front end of the device library. Each
// subcommand is one Command class; adding one means adding it here.

#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "cli/apply_command.h"
#include "cli/command_registry.h"
#include "cli/discover_command.h"
#include "cli/journal_command.h"
#include "cli/passwd_command.h"
#include "cli/ping_command.h"
#include "cli/reset_command.h"
#include "cli/search_command.h"
#include "cli/set_command.h"
#include "cli/show_command.h"
#include "cli/undo_command.h"
#include "devlib/core/library.h"
#include "devlib/platform/process_dump_guard.h"

int main(int argc, char** argv) {
  using namespace qolmax::cli;
  CommandRegistry registry("qolmax-cli");
  registry.add(std::make_unique<SearchCommand>());
  registry.add(std::make_unique<ShowCommand>());
  registry.add(std::make_unique<DiscoverCommand>());
  registry.add(std::make_unique<SetCommand>());
  registry.add(std::make_unique<ResetCommand>());
  registry.add(std::make_unique<PasswdCommand>());
  registry.add(std::make_unique<PingCommand>());
  registry.add(std::make_unique<JournalCommand>());
  registry.add(std::make_unique<ApplyCommand>());
  registry.add(std::make_unique<UndoCommand>());

  const std::vector<std::string_view> args(argv + 1, argv + argc);
  // Every command but ping speaks SNMP, and the library holds the
  // communities from its start on; a password may follow. No core dump and
  // no debugger of the same user may read them, from the first moment.
  (void)devlib::forbid_core_dumps();
  devlib::kvt_lib_startup();
  const int status = registry.dispatch(args, std::cout, std::cerr);
  devlib::kvt_lib_shutdown();
  return status;
}
