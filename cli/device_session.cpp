/*
 * Carries a printer command from its options to a printer it may change. The calls build on each
 * other: configure settles the MAC, the password file and the search settings, find fills the
 * record and points the library calls at the settings file, and password_precheck asks that
 * printer about its password. Each returns false to stop the command, with the reason in the error
 * string or on the error stream. The exit status is meaningful only after such a false.
 */
#include "cli/device_session.h"

#include <ostream>

#include "cli/exit_status.h"
#include "cli/record_json.h"
#include "devlib/core/secret_wipe.h"
#include "devlib/config/model_lists.h"
#include "devlib/platform/program_folder.h"
#include "ops/messages.h"
#include "ops/password_rules.h"

namespace qolmax::cli {

void print_message(std::ostream& stream, int number) {
  stream << "message " << number << ": " << ops::message_text(number) << '\n';
}

void print_not_that_printer(std::ostream& stream, const devlib::DeviceRecord& record) {
  print_message(stream, ops::msg::kNotThatPrinter);
  const std::string_view other = devlib::field_text(record.claimed_also_by);
  // The second line needs both the conflict mark and a recorded address; with either one absent
  // only the numbered message appears.
  if (record.mac_conflict != 0 && !other.empty()) {
    stream << "the MAC " << mac_text(record.mac_address) << " is also claimed by " << other << '\n';
  }
}

std::vector<OptionSpec> device_option_specs() {
  std::vector<OptionSpec> specs{
      {"mac", "MAC", "the printer's MAC address (instead of the MAC operand)"},
      {"password-file", "FILE", "read the printer's current password from the first line of FILE"},
      {"progress", "", "print the progress of a settings write"},
  };
  for (auto& spec : lookup_option_specs()) specs.push_back(std::move(spec));
  return specs;
}

// Checks run from the cheapest to the widest and stop at the first failure, so members set before
// that point keep their new values.
bool DeviceSession::configure(const ParsedOptions& options, std::string& error) {
  const auto mac_option = options.value("mac");
  if (operand_ && mac_option) {
    error = "give the MAC address once";
    return false;
  }
  // An empty operand or an empty --mac value ends up here as empty text and is reported as
  // missing, not as malformed.
  const std::string mac_text = operand_ ? *operand_ : mac_option.value_or("");
  if (mac_text.empty()) {
    error = "the printer's MAC address is missing";
    return false;
  }
  const auto mac = parse_mac(mac_text);
  if (!mac) {
    error = "'" + mac_text + "' is not a MAC address (AA:BB:CC:DD:EE:FF)";
    return false;
  }
  mac_ = *mac;
  password_file_ = options.value("password-file");
  // A wrong path is a usage error before anything is sent, not after the
  // printer has been asked whether it has a password.
  if (password_file_ && !secret_file_readable(*password_file_, error)) return false;
  show_progress_ = options.has("progress");
  if (!configure_lookup(options, lookup_, error)) return false;
  // The adapters receive search_settings_ and not lookup_, so the hops and the SLP wait are copied
  // over for the searches they make. Without this they would ignore --hops and --slp-wait.
  search_settings_.hops = lookup_.hops;
  search_settings_.wait_seconds = lookup_.slp_wait;
  return true;
}

bool DeviceSession::find(std::ostream& err, int& status) {
  const auto found = lookup_device(lookup_, mac_, search_, err, status);
  if (!found) return false;
  record_ = *found;
  // The model lists come from the settings file the search took (or would
  // take, for a printer read from a file).
  const std::string path = devlib::resolve_settings_path(devlib::program_folder(), lookup_.settings_file.c_str());
  // The path is captured by value because the local string is gone when the library calls ask for
  // it. Adapters for this printer should be made after this point, as password_precheck does.
  calls_.settings_path = [path] { return path; };
  print_settings_file_warnings(err, path);
  return true;
}

bool DeviceSession::password_precheck(SecretSource& secrets, std::ostream& err, int& status) {
  ops::DeviceAdapters ops = adapters();
  status = kExitFailure;
  switch (ops.password_needed(&record_)) {
    case ops::outcome::kCancelled:
      return false;
    case ops::outcome::kNoAnswer:
      print_message(err, ops::msg::kNoAnswer);
      return false;
    case ops::outcome::kNotThatPrinter:
      print_not_that_printer(err, record_);
      status = kExitNotThatPrinter;
      return false;
    case ops::outcome::kPasswordRequired:
      break;
    default:
      // No password is asked for in the remaining outcomes, and the command goes on.
      return true;
  }
  std::string error;
  auto typed = secrets.read(password_file_, "Printer password: ", error);
  if (!typed) {
    err << error << '\n';
    status = kExitUsage;
    return false;
  }
  // The form is checked before the printer is contacted, so a password that cannot be right costs
  // no exchange.
  if (const int message = ops::check_certify_password_form(*typed); message != ops::msg::kNone) {
    devlib::wipe_secret(*typed);
    print_message(err, message);
    status = kExitUsage;
    return false;
  }
  const int certified = ops.certify_password(&record_, *typed);
  // Wiped before the outcome is looked at, so every branch below leaves with the typed password
  // already cleared.
  devlib::wipe_secret(*typed);
  if (certified == ops::outcome::kNotThatPrinter) {
    print_not_that_printer(err, record_);
    status = kExitNotThatPrinter;
    return false;
  }
  if (certified == ops::outcome::kNoAnswer) {
    print_message(err, ops::msg::kNoAnswer);
    return false;
  }
  // Whatever outcome is left counts as a wrong password, and the status stays at the preset
  // failure.
  if (certified != ops::outcome::kDone) {
    print_message(err, ops::msg::kPasswordWrong);
    return false;
  }
  return true;
}

void CliDocument::report_progress(int percent) {
  // Flushed per line so that a program reading the output through a pipe sees the progress while
  // the write is still running.
  if (show_progress_) out_ << "progress " << percent << '\n' << std::flush;
}

}  // namespace qolmax::cli
