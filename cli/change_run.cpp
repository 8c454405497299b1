/*
 * Takes change requests through one sequence: find the printers, build and show a plan, check its
 * addresses, confirm, then write printer by printer. Several stages can end the run early, and
 * once the plan exists one closure prints the JSON report at whichever end is reached. configure()
 * must come before run(), since it fills the lookup and search settings and the flags that choose
 * the stages. During the writes a SIGINT handler sets a flag that the loop reads between printers.
 */
#include "cli/change_run.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

#include "cli/device_session.h"
#include "cli/exit_status.h"
#include "cli/record_json.h"
#include "cli/text_table.h"
#include "devlib/config/model_lists.h"
#include "devlib/platform/program_folder.h"
#include "ops/device_adapters.h"
#include "ops/messages.h"
#include "ops/plan_writer.h"

namespace qolmax::cli {
namespace {

using ops::PlanStatus;
using nlohmann::ordered_json;

// The handler can run at any point of the program, so it does no more than store to a volatile
// sig_atomic_t, which the language allows there.
volatile std::sig_atomic_t g_interrupted = 0;
extern "C" void on_interrupt(int) { g_interrupted = 1; }

// Ctrl+C while the writes run: the printer in hand is finished, no other is
// started. The previous handler comes back afterwards.
class InterruptGuard {
 public:
  // Clears a flag left by an earlier run before installing the handler. SA_RESTART lets a
  // restartable system call resume after the signal instead of failing with EINTR while a printer
  // is in hand.
  InterruptGuard() {
    g_interrupted = 0;
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
  }
  ~InterruptGuard() { sigaction(SIGINT, &previous_, nullptr); }
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;
  bool interrupted() const { return g_interrupted != 0; }

 private:
  struct sigaction previous_ {};
};

// These statuses turn the exit status to failure. kUnchanged is not among them, so a printer with
// nothing to change does not fail the run.
bool skipped(PlanStatus status) {
  return status == PlanStatus::kNotFound || status == PlanStatus::kConflict || status == PlanStatus::kModelDiffers ||
         status == PlanStatus::kUnreadable;
}

std::string value_text(const nlohmann::json& value) {
  return value.is_string() ? json_line(ordered_json(value)) : value.dump();
}

ordered_json item_json(const ops::PlanItem& item) {
  ordered_json j{{"line", item.line}, {"mac", mac_text(item.mac)}, {"status", ops::plan_status_text(item.status)}};
  if (!item.detail.empty()) j["detail"] = item.detail;
  if (item.status != PlanStatus::kNotFound) j["model"] = std::string(devlib::field_text(item.found.product_name));
  ordered_json changes = ordered_json::object();
  for (const auto& [field, pair] : item.changes.items()) changes[field] = {{"now", pair[0]}, {"new", pair[1]}};
  j["changes"] = changes;
  return j;
}

void print_plan(const ops::ChangePlan& plan, std::ostream& out) {
  // Skipped is what remains after the other counts: 10 items with 6 to write, 1 unchanged and 1
  // invalid give 2.
  out << "plan: " << plan.count(PlanStatus::kWrite) << " to write, " << plan.count(PlanStatus::kUnchanged)
      << " unchanged, "
      << plan.items.size() - plan.count(PlanStatus::kWrite) - plan.count(PlanStatus::kUnchanged) -
             plan.count(PlanStatus::kInvalid)
      << " skipped\n";
  for (const ops::PlanItem& item : plan.items) {
    out << "line " << item.line << "  " << mac_text(item.mac) << "  " << ops::plan_status_text(item.status);
    if (!item.detail.empty()) out << " (" << printable(item.detail) << ")";
    out << '\n';
    for (const auto& [field, pair] : item.changes.items()) {
      out << "    " << field << ": " << value_text(pair[0]) << " -> " << value_text(pair[1]) << '\n';
    }
  }
}

}  // namespace

std::vector<OptionSpec> ChangeRun::option_specs() {
  std::vector<OptionSpec> specs{
      {"dry-run", "", "show the plan and stop before anything is written"},
      {"yes", "", "write without asking for confirmation"},
      {"json", "", "print the plan and the outcomes as JSON"},
      {"password-file", "FILE", "read the printers' password from the first line of FILE"},
      {"progress", "", "print the progress of each settings write"},
      ChangeJournal::option_spec(),
  };
  for (auto& spec : lookup_option_specs()) specs.push_back(std::move(spec));
  return specs;
}

bool ChangeRun::configure(const ParsedOptions& options, std::string& error) {
  dry_run_ = options.has("dry-run");
  yes_ = options.has("yes");
  json_ = options.has("json");
  show_progress_ = options.has("progress");
  password_file_ = options.value("password-file");
  journal_.configure(options);
  // Without a terminal the prompt would take its answer from piped input or end of file, so the
  // run is refused here, before the search. A dry run never reaches the prompt.
  if (!dry_run_ && !yes_ && !stdin_is_terminal()) {
    error = "standard input is no terminal to confirm on; give --yes to write without asking, or --dry-run";
    return false;
  }
  if (!configure_lookup(options, lookup_, error)) return false;
  search_settings_.hops = lookup_.hops;
  search_settings_.wait_seconds = lookup_.slp_wait;
  return true;
}

bool ChangeRun::confirm(std::ostream& err) {
  if (yes_) return true;
  err << "Write these changes? [y/N] " << std::flush;
  std::string answer;
  // At end of file the answer stays empty, which counts as no, just like a bare Enter.
  std::getline(std::cin, answer);
  return answer == "y" || answer == "Y" || answer == "yes";
}

int ChangeRun::run(const std::vector<ops::ChangeRequest>& requests, std::ostream& out, std::ostream& err) {
  // Opened before the search, so a journal that cannot be written stops the run at once. A dry run
  // leaves the journal alone.
  if (!dry_run_ && !journal_.open(err)) return kExitFailure;
  int status = kExitFailure;
  const auto found = find_devices(lookup_, search_, err, status);
  if (!found) return status;
  // The path is worked out once, in the capture, and each call returns that same path. This must
  // precede the address check and the writer, which are both given calls_.
  calls_.settings_path = [path = devlib::resolve_settings_path(devlib::program_folder(),
                                                               lookup_.settings_file.c_str())] { return path; };

  const ops::ChangePlan plan = ops::build_change_plan(requests, *found);
  ordered_json report{{"plan", ordered_json::array()}, {"errors", plan.errors}};
  for (const ops::PlanItem& item : plan.items) report["plan"].push_back(item_json(item));
  if (!json_) print_plan(plan, out);
  std::size_t skipped_count = 0;
  for (const ops::PlanItem& item : plan.items) skipped_count += skipped(item.status) ? 1 : 0;

  // Each return from here on goes through this, so a refused or cancelled run still prints its
  // JSON report.
  const auto finish = [&](int exit_status) {
    if (json_) out << json_text(report) << '\n';
    return exit_status;
  };
  if (!plan.writable()) {
    for (const std::string& error : plan.errors) err << printable(error) << '\n';
    err << "nothing was written\n";
    return finish(kExitUsage);
  }
  // Done before the dry-run exit, so a dry run reports these address errors too.
  const std::vector<std::string> in_use = ops::check_plan_addresses(plan, calls_, search_settings_);
  if (!in_use.empty()) {
    report["errors"] = in_use;
    for (const std::string& error : in_use) err << error << '\n';
    err << "nothing was written\n";
    return finish(kExitUsage);
  }
  const std::size_t to_write = plan.count(PlanStatus::kWrite);
  if (dry_run_ || to_write == 0) {
    if (!dry_run_) err << "nothing to change\n";
    // A skipped printer fails the run even when nothing is left to write: 3 unchanged and 1 not
    // found give kExitFailure.
    return finish(skipped_count == 0 ? kExitOk : kExitFailure);
  }
  if (!confirm(err)) {
    err << "nothing was written\n";
    return finish(kExitFailure);
  }

  // Nothing is read yet: the writer gets a callback and asks for the password through it.
  // `secrets` is declared before the writer so that it outlives the callback that refers to it.
  SecretSource secrets(secret_in_ != nullptr ? *secret_in_ : std::cin,
                       secret_in_ != nullptr ? secret_terminal_ : stdin_is_terminal(), err);
  ops::PlanWriter writer(calls_, search_settings_, journal_.recorder(), [&](std::string& error) {
    return secrets.read(password_file_, "Printer password: ", error);
  });
  CliDocument document(out, show_progress_);
  const bool live = !json_ && ::isatty(STDERR_FILENO) != 0;
  // Installed after the confirmation, so Ctrl+C at that prompt still has its previous effect.
  InterruptGuard interrupt;
  std::size_t done = 0, failed = 0, handled = 0;
  bool stopped = false;
  report["outcomes"] = ordered_json::array();
  for (const ops::PlanItem& item : plan.items) {
    if (item.status != PlanStatus::kWrite) continue;
    // Looked at just before a write starts, so Ctrl+C during the last write leaves `stopped`
    // false.
    if (interrupt.interrupted()) {
      stopped = true;
      break;
    }
    const ops::WriteOutcome outcome = writer.write(item, document);
    if (!outcome.journal_error.empty()) {
      err << "the change was not recorded in the journal: " << outcome.journal_error << '\n';
    }
    ++handled;
    (outcome.code == ops::outcome::kDone ? done : failed) += 1;
    report["outcomes"].push_back(
        {{"line", item.line}, {"mac", mac_text(item.mac)}, {"outcome", outcome.code}, {"text", outcome.text}});
    if (live) err << "\r\033[K";
    if (!json_) out << mac_text(item.mac) << " (line " << item.line << "): " << outcome.text << '\n' << std::flush;
    if (live) err << handled << " of " << to_write << " printers handled…" << std::flush;
  }
  if (live) err << "\r\033[K";
  // With 8 to write and a stop after 3 handled, 5 were not started. Failed writes count as
  // handled.
  const std::size_t not_started = to_write - handled;
  report["summary"] = {{"written", done},      {"failed", failed},           {"skipped", skipped_count},
                       {"unchanged", plan.count(PlanStatus::kUnchanged)}, {"not_started", not_started},
                       {"stopped", stopped}};
  if (!json_) {
    if (stopped) out << "stopped: " << not_started << " printers were not started\n";
    out << done << " written, " << failed << " failed, " << skipped_count << " skipped, "
        << plan.count(PlanStatus::kUnchanged) << " unchanged\n";
  }
  return finish(failed == 0 && skipped_count == 0 && !stopped ? kExitOk : kExitFailure);
}

}  // namespace qolmax::cli
