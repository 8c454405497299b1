/*
 * Runs the printer search and prints its findings as a table, CSV, one JSON document or JSON
 * lines. configure() fills the settings and the format flags; run() then picks the interfaces,
 * searches, derives the firewall hint and writes the findings to stdout ahead of the closing
 * notices on stderr. Printers pass through HeardPrinters while the search goes on, and the final
 * list comes back in `found`. When a live count is shown, the search runs on a worker thread while
 * the calling thread redraws the count.
 */
#include "cli/search_command.h"

#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "cli/exit_status.h"
#include "cli/heard_printers.h"
#include "cli/records_json_stream.h"
#include "cli/record_json.h"
#include "cli/text_table.h"
#include "devlib/config/model_lists.h"
#include "devlib/platform/discovery_interfaces.h"
#include "devlib/search/search.h"
#include "devlib/search/search_checks.h"
#include "ops/device_csv.h"
#include "ops/messages.h"

namespace qolmax::cli {
namespace {

// A record without a known method still reads "SLP" when its status is kReachSlpSilent, a state
// that names the method by itself.
std::string found_by_text(const devlib::DeviceRecord& r) {
  switch (r.found_by) {
    case devlib::kFoundByP33717v11: return "33717/1.1";
    case devlib::kFoundByP33717v10: return "33717/1.0";
    case devlib::kFoundBySlp: return "SLP";
    case devlib::kFoundBySnmpAddress: return "address";
    default: return r.address_status == devlib::kReachSlpSilent ? "SLP" : "-";
  }
}

std::string status_text(std::uint8_t status) {
  switch (status) {
    case devlib::kReachNoAnswer: return "silent";
    case devlib::kReachDuplicate: return "duplicate";
    case devlib::kReachAnswers: return "ok";
    case devlib::kReachWritten: return "written";
    case devlib::kReachSlpSilent: return "unread";
    default: return std::to_string(status);
  }
}

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string heard_on_text(const devlib::DeviceRecord& r) {
  const std::string_view name = devlib::field_text(r.heard_on);
  return name.empty() ? "-" : std::string(name);
}

// Two senders claimed the MAC: no address of the record may be the printer's.
std::string reach_text(const devlib::DeviceRecord& r) {
  if (r.mac_conflict == 0) return status_text(r.address_status);
  const std::string_view other = devlib::field_text(r.claimed_also_by);
  return other.empty() ? "MAC claimed twice" : "MAC claimed twice (also " + std::string(other) + ")";
}

// The order of the tests decides: a MAC claimed twice hides the IPv6 state, then the switch is
// judged, and only after that the reach. An address is printed just for the answering and
// duplicate cases; other reach values read "silent".
std::string ipv6_text(const devlib::DeviceRecord& r) {
  if (r.mac_conflict != 0) return "-";
  if (r.ipv6_enabled == devlib::kSwitchOff) return "off";
  if (r.ipv6_enabled == devlib::kIpv6NotPresent) return "-";
  if (r.ipv6_reach == devlib::kReachAnswers) return std::string(devlib::field_text(r.ipv6_access_address));
  if (r.ipv6_reach == devlib::kReachDuplicate) {
    return std::string(devlib::field_text(r.ipv6_access_address)) + " (duplicate)";
  }
  return "silent";
}

// The carriage return and the erase-to-end-of-line sequence redraw one line in place, so a shorter
// text leaves no tail of a longer one. With no newline, the flush is what brings it to the screen.
void show_count(std::ostream& err, std::size_t count, std::chrono::steady_clock::time_point start) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  err << '\r' << heard_count_text(count) << " (" << seconds.count() << " s)\033[K" << std::flush;
}

// Runs the search, telling `heard` of every printer as it is heard; with
// `live`, on a worker, so that the terminal sees the count grow meanwhile.
devlib::ResultCode search_with_progress(const DeviceSearch& search, const LookupSettings& settings,
                                        std::vector<devlib::DeviceRecord>& found, devlib::SearchTally& tally,
                                        HeardPrinters& heard, bool live, std::ostream& err) {
  // With `live` the worker calls heard() while this thread calls count(), so HeardPrinters has to
  // stand both at once.
  const devlib::HeardReport report = [&heard](const devlib::DeviceRecord& r) { heard.heard(r); };
  if (!live) return search(settings, found, &tally, report);
  // The worker uses the caller's objects by reference. That holds because the future is waited for
  // before this function returns, even when an exception leaves it: the destructor of a future
  // from std::async blocks until the task ends. `found` and `tally` must not be read before then.
  auto running = std::async(std::launch::async, [&] { return search(settings, found, &tally, report); });
  const auto start = std::chrono::steady_clock::now();
  show_count(err, heard.count(), start);
  // Waiting on the future rather than sleeping ends the loop as soon as the search does; a search
  // of one second is redrawn about five times.
  while (running.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
    show_count(err, heard.count(), start);
  }
  // The last count stays on its own line, above what the search found.
  show_count(err, heard.count(), start);
  err << '\n' << std::flush;
  // get() also rethrows here what the search threw on the worker.
  return running.get();
}

}  // namespace

const char* result_text(devlib::ResultCode result) {
  switch (result) {
    case devlib::rc::kSuccess: return "done";
    case devlib::rc::kInvalidArgument: return "invalid argument";
    case devlib::rc::kSettingsFileRejected: return "settings file missing or not accepted";
    case devlib::rc::kSearchCancelled: return "cancelled";
    case devlib::rc::kThreadsStillRunning: return "listeners still running after 60 s";
    case devlib::rc::kNotProductFamily: return "not a printer of the family";
    case devlib::rc::kNoReply: return "no reply";
    default: return "failed";
  }
}

void print_device_table(std::ostream& out, const std::vector<devlib::DeviceRecord>& devices) {
  TextTable table({"MAC", "IPv4", "STATUS", "MODEL", "NAME", "LOCATION", "FOUND BY", "IPv6", "INTERFACE"});
  for (const devlib::DeviceRecord& r : devices) {
    table.add_row({mac_text(r.mac_address), std::string(devlib::field_text(r.ipv4_address)),
                   reach_text(r), std::string(devlib::field_text(r.product_name)),
                   std::string(devlib::field_text(r.machine_name)), std::string(devlib::field_text(r.location)),
                   found_by_text(r), ipv6_text(r), heard_on_text(r)});
  }
  table.print(out);
}

void print_device_json(std::ostream& out, devlib::ResultCode result, const std::vector<devlib::DeviceRecord>& devices,
                       ops::SearchHint hint, bool one_line, ops::FirewallKind firewall) {
  // write_with_records looks for the first empty "devices" array in the text, so the array has to
  // stay empty and at the top level here. ordered_json keeps the order of insertion, which puts
  // "result" and "devices" ahead of the limits and the hint.
  nlohmann::ordered_json document;
  document["result"] = result;
  // Filled record by record as it is written.
  document["devices"] = nlohmann::ordered_json::array();
  // The limits one search keeps to: when one was reached, printers may be
  // missing or unchecked.
  document["limits"] = {{"finds_per_method", devlib::kMaxFindsPerList},
                        {"find_cap_reached", devlib::kvt_lib_search_find_cap_reached()},
                        {"requests", devlib::kSearchRequestCap},
                        {"request_cap_reached", devlib::kvt_lib_search_request_cap_reached()}};
  // The key is left out altogether when there is no hint, so a reader tests for its presence.
  if (hint != ops::SearchHint::kNone) {
    nlohmann::ordered_json& h = document["hint"];
    h["cause"] = "firewall";
    h["firewall"] = hint == ops::SearchHint::kFirewallActive ? "active" : "possible";
    h["text"] = ops::message_text(ops::search_hint_message(hint));
    h["commands"] = ops::firewall_ways_through(firewall);
    h["by_address"] = ops::search_by_address_way();
  }
  write_with_records(out, document, "devices", devices, one_line);
}

// With both streams on a terminal, --json-lines shows no count, but it does once stdout goes to a
// file; the table format shows it in both cases. A stderr that is no terminal gets none, which
// keeps the redraw sequences out of logs.
bool SearchCommand::shows_live_count() const {
  const Terminals terminals =
      terminals_ ? terminals_() : Terminals{isatty(STDOUT_FILENO) != 0, isatty(STDERR_FILENO) != 0};
  return terminals.err && !(json_lines_ && terminals.out);
}

// Probes nothing yet: that happens only when the returned function is called.
SearchCommand::FirewallCheck SearchCommand::system_firewall_check() {
  return [] { return ops::detect_firewall_kind(ops::system_firewall_probes()); };
}

std::string_view SearchCommand::summary() const {
  return "wake the printers, search with every method and list what was found";
}

std::vector<OptionSpec> SearchCommand::options() const {
  std::vector<OptionSpec> specs = search_option_specs();
  specs.push_back(search_address_spec());
  specs.push_back({"sequential-checks", "", "check the printers' addresses one after the other (for measurements)"});
  specs.push_back({"json", "",
                   "print {\"result\": CODE, \"devices\": [...]} with every field of every printer (and \"hint\" "
                   "when nothing at all answered)"});
  specs.push_back({"json-lines", "",
                   "print each printer as it is heard, one JSON object a line with the fields of --json and "
                   "\"heard\": true (not yet checked), then the result of --json on one line"});
  specs.push_back({"csv", "",
                   "print a CSV table (RFC 4180, UTF-8): a header row of the --json field names and one row per "
                   "printer; no password column"});
  return specs;
}

bool SearchCommand::configure(const ParsedOptions& options, std::string& error) {
  json_ = options.has("json");
  json_lines_ = options.has("json-lines");
  csv_ = options.has("csv");
  // Each flag counts as 0 or 1, so a sum of 2 or 3 is refused and 0 leaves the table.
  if (int{json_} + int{json_lines_} + int{csv_} > 1) {
    error = "--json, --json-lines and --csv exclude each other";
    return false;
  }
  sequential_checks_ = options.has("sequential-checks");
  return configure_search_options(options, settings_, error) && configure_search_addresses(options, settings_, error);
}

int SearchCommand::run(std::ostream& out, std::ostream& err) {
  // Set on each run, also to false, so that a choice made earlier in the process does not carry
  // over.
  devlib::set_search_checks_sequential(sequential_checks_);
  const devlib::DiscoveryChoice interfaces =
      devlib::choose_discovery_interfaces(devlib::list_interfaces(), settings_.interfaces);
  // An unknown name stops the run before the search starts, and only the first is named;
  // interfaces beyond the limit just cost a warning.
  if (!interfaces.unknown.empty()) {
    err << "search: no network interface named '" << interfaces.unknown.front() << "'\n";
    return kExitUsage;
  }
  if (!interfaces.skipped.empty()) {
    err << "search: only the first " << devlib::kMaxDiscoveryInterfaces
        << " interfaces are searched; left out: " << joined(interfaces.skipped) << '\n';
  }
  std::vector<devlib::DeviceRecord> found;
  devlib::SearchTally tally;
  HeardPrinters heard(json_lines_ ? &out : nullptr);
  const devlib::ResultCode result =
      search_with_progress(search_, settings_, found, tally, heard, shows_live_count(), err);
  heard.finish();  // every heard line goes before the result
  // Judged by the result, the number of printers kept and the tally of what was heard. The
  // firewall check goes in as a function, so it need not run when these already rule a hint out.
  const ops::FirewallHint seen = ops::firewall_hint({result, found.size(), tally.heard}, firewall_check_);
  const ops::SearchHint hint = seen.hint;
  const ops::FirewallKind firewall = seen.kind;
  // The findings are printed whatever the result code, so a cancelled or failed search still lists
  // what it got; the exit status is settled at the end.
  if (json_ || json_lines_) {
    print_device_json(out, result, found, hint, json_lines_, firewall);
  } else if (csv_) {
    out << ops::devices_csv(found);
  } else {
    print_device_table(out, found);
    out << found.size() << (found.size() == 1 ? " printer" : " printers") << " found\n";
  }
  // A refused settings file has its own message below, so the warnings are held back for it.
  if (result != devlib::rc::kSettingsFileRejected) print_settings_file_warnings(err, devlib::kvt_lib_settings_path());
  // The table stays clean for scripts; the hint is for the person reading.
  if (hint != ops::SearchHint::kNone) err << ops::search_hint_text(hint, firewall) << '\n';
  // Reaching a cap is told but does not change the exit status: a search that ends in kSuccess
  // still exits with kExitOk.
  if (devlib::kvt_lib_search_request_cap_reached()) {
    err << "search: stopped asking after " << devlib::kSearchRequestCap
        << " requests; some printers may be missing or unchecked\n";
  }
  if (devlib::kvt_lib_search_find_cap_reached()) {
    err << "search: a discovery method heard more than " << devlib::kMaxFindsPerList
        << " printers and kept that many; some printers may be missing\n";
  }
  if (result == devlib::rc::kSettingsFileRejected) {
    err << "search: " << settings_file_refusal(settings_) << " (result " << result << ")\n";
    return kExitUsage;
  }
  if (result != devlib::rc::kSuccess) {
    err << "search: " << result_text(result) << " (result " << result << ")\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace qolmax::cli
