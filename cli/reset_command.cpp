/*
 * Resets one printer's network settings and reports how it went. configure() settles what needs no
 * network; run() then opens the journal, finds the printer, checks its password, picks the address
 * family, asks for confirmation and sends the reset, leaving at the first step that fails. The
 * session's record carries the printer's state through these steps, and the outcome is journaled
 * before it becomes a message and an exit status.
 */
#include "cli/reset_command.h"

#include <iostream>

#include "cli/exit_status.h"
#include "ops/printer_write.h"
#include "devlib/core/address_family.h"
#include "ops/messages.h"

namespace qolmax::cli {

std::string_view ResetCommand::summary() const {
  return "reset a printer's network settings to the factory defaults (reset MAC [--yes])";
}

std::vector<OptionSpec> ResetCommand::options() const {
  std::vector<OptionSpec> specs{{"yes", "", "do not ask for confirmation"}};
  for (auto& spec : device_option_specs()) specs.push_back(std::move(spec));
  specs.push_back(ChangeJournal::option_spec());
  return specs;
}

bool ResetCommand::configure(const ParsedOptions& options, std::string& error) {
  yes_ = options.has("yes");
  journal_.configure(options);
  // Without a terminal nobody can answer the question: refuse before
  // anything is sent rather than reset unasked.
  if (!yes_ && !stdin_is_terminal()) {
    error = "standard input is no terminal to confirm on; give --yes to reset without asking";
    return false;
  }
  return session_.configure(options, error);
}

int ResetCommand::run(std::ostream& out, std::ostream& err) {
  if (!journal_.open(err)) return kExitFailure;
  int status = kExitFailure;
  if (!session_.find(err, status)) return status;
  SecretSource secrets(std::cin, stdin_is_terminal(), err);
  if (!session_.password_precheck(secrets, err, status)) return status;

  devlib::DeviceRecord& record = session_.record();
  // IPv4 is used whenever it answered; IPv6 is the way in only when IPv4 did not.
  const bool over_ipv4 = record.address_status == devlib::kReachAnswers;
  if (!over_ipv4 && record.ipv6_reach != devlib::kReachAnswers) {
    print_message(err, ops::msg::kNoAnswer);
    return kExitFailure;
  }
  if (!yes_) {
    err << ops::message_text(ops::msg::kConfirmFactoryReset) << " [y/N] " << std::flush;
    std::string answer;
    // End of input leaves the answer empty, which counts as no; so do "Yes" and "y ", as the match
    // is exact.
    std::getline(std::cin, answer);
    if (answer != "y" && answer != "Y" && answer != "yes") {
      err << "not reset\n";
      return kExitFailure;
    }
  }
  CliDocument document(out, session_.show_progress());
  const devlib::AddressFamily family = over_ipv4 ? devlib::AddressFamily::kIpv4 : devlib::AddressFamily::kIpv6;
  // A copy, because `record` refers to the session's own and is handed to the reset; the journal
  // gets both.
  const devlib::DeviceRecord before = record;
  const int result = session_.adapters().reset_device(&document, family, record);
  // Journaled whatever the result. A failed entry makes even a completed reset exit with
  // kExitFailure, though the printer has been reset.
  const bool journaled = journal_.record(ops::journal_kind::kReset, before, record, result,
                                         result == ops::outcome::kDone ? "done" : ops::outcome_text(result), err);
  switch (result) {
    case ops::outcome::kDone:
      print_message(out, ops::msg::kCompleted);
      return journaled ? kExitOk : kExitFailure;
    case ops::outcome::kNoAnswer:
      print_message(err, ops::msg::kNoAnswer);
      return kExitFailure;
    case ops::outcome::kCancelled:
      err << "cancelled\n";
      return kExitFailure;
    case ops::outcome::kNotThatPrinter:
      print_not_that_printer(err, record);
      return kExitNotThatPrinter;
    default:
      err << "the printer did not take the reset\n";
      return kExitFailure;
  }
}

}  // namespace qolmax::cli
