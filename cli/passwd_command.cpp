/*
 * Changes a device password in stages, each of which can end the command with its own exit status.
 * run() collects the passwords and checks their form, opens the journal, finds the printer, has it
 * confirm the current password, and then makes the change and records the result. The local copies
 * of the passwords are wiped on the way out, whichever stage ends the run.
 */
#include "cli/passwd_command.h"

#include <iostream>

#include "cli/exit_status.h"
#include "devlib/core/secret_wipe.h"
#include "devlib/core/cancel_flag.h"
#include "ops/messages.h"
#include "ops/password_rules.h"

namespace qolmax::cli {
namespace {

// Holds the three texts for the form check; the destructor wipes them on every return from run(),
// so the early exits need no cleanup of their own.
struct Secrets {
  std::string current, fresh, again;
  ~Secrets() {
    devlib::wipe_secret(current);
    devlib::wipe_secret(fresh);
    devlib::wipe_secret(again);
  }
};

}  // namespace

std::string_view PasswdCommand::summary() const {
  return "change a printer's device password (passwd MAC; passwords from files, a prompt or standard input)";
}

std::vector<OptionSpec> PasswdCommand::options() const {
  std::vector<OptionSpec> specs{
      {"new-password-file", "FILE", "read the new password from the first line of FILE"},
  };
  for (auto& spec : device_option_specs()) {
    if (spec.name != "progress") specs.push_back(std::move(spec));
  }
  specs.push_back(ChangeJournal::option_spec());
  return specs;
}

bool PasswdCommand::configure(const ParsedOptions& options, std::string& error) {
  new_password_file_ = options.value("new-password-file");
  // The file is read here just to report a bad path early; run() reads it again for its content.
  if (new_password_file_ && !secret_file_readable(*new_password_file_, error)) return false;
  journal_.configure(options);
  return session_.configure(options, error);
}

int PasswdCommand::run(std::ostream&, std::ostream& err) {
  // Every text is read and checked before the printer is asked anything.
  SecretSource source(std::cin, stdin_is_terminal(), err);
  Secrets s;
  std::string error;
  // The order matters when both passwords come from a pipe: the first line is the current one, the
  // second the new one. If the current one cannot be read, the second read is skipped and error
  // keeps the first reason.
  auto current = source.read(session_.password_file(), "Current password: ", error);
  auto fresh = current ? source.read(new_password_file_, "New password: ", error) : std::nullopt;
  if (!current || !fresh) {
    if (current) devlib::wipe_secret(*current);
    if (fresh) devlib::wipe_secret(*fresh);
    err << error << '\n';
    return kExitUsage;
  }
  // Copied, then wiped: a moved-from short string keeps its characters.
  s.current = *current;
  s.fresh = *fresh;
  devlib::wipe_secret(*current);
  devlib::wipe_secret(*fresh);
  if (new_password_file_ || !stdin_is_terminal()) {
    s.again = s.fresh;  // a file or a pipe gives the new password once
  } else {
    auto again = source.read(std::nullopt, "New password again: ", error);
    if (!again) {
      err << error << '\n';
      return kExitUsage;
    }
    s.again = *again;
    devlib::wipe_secret(*again);
  }
  if (const int message = ops::check_change_password_form(s.current, s.fresh, s.again); message != ops::msg::kNone) {
    print_message(err, message);
    return kExitUsage;
  }

  // Opening the journal comes before the search, so a journal that cannot be opened ends the
  // command while the printer is still unchanged.
  if (!journal_.open(err)) return kExitFailure;
  int status = kExitFailure;
  if (!session_.find(err, status)) return status;
  devlib::clear_cancel();
  ops::DeviceAdapters ops = session_.adapters();
  const devlib::DeviceRecord& device = session_.record();
  // Only kDone goes on to the change; each other answer returns here, before anything is recorded.
  switch (ops.certify_password(&device, s.current)) {
    case ops::outcome::kDone:
      break;
    case ops::outcome::kNoAnswer:
      print_message(err, ops::msg::kNoAnswer);
      return kExitFailure;
    case ops::outcome::kNotThatPrinter:
      print_not_that_printer(err, device);
      return kExitNotThatPrinter;
    default:
      print_message(err, ops::msg::kPasswordWrongOrChangeFailed);
      return kExitFailure;
  }
  // The entry says a password was changed, never which.
  const int changed = ops.change_device_password(&device, s.fresh.c_str());
  // Failed attempts are recorded too. The same record serves as before and after, since the
  // password is not to appear as a changed field.
  const bool journaled = journal_.record(ops::journal_kind::kPassword, device, device, changed,
                                         changed == ops::outcome::kDone ? "done" : "not changed", err);
  switch (changed) {
    case ops::outcome::kDone:
      // If the entry could not be written the status is a failure, even though the printer already
      // has the new password.
      return journaled ? kExitOk : kExitFailure;
    case ops::outcome::kNoAnswer:
      print_message(err, ops::msg::kNoAnswer);
      return kExitFailure;
    case ops::outcome::kNotThatPrinter:
      print_not_that_printer(err, device);
      return kExitNotThatPrinter;
    default:
      print_message(err, ops::msg::kPasswordWrongOrChangeFailed);
      return kExitFailure;
  }
}

}  // namespace qolmax::cli
