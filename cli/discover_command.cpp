/*
 * Asks for printers with one or two versions of the port-33717 broadcast and prints the answers as
 * a table or as JSON. configure picks the versions, the wait and the output form; run then starts
 * a listener for each chosen version, waits for both, merges their lists by MAC address and prints
 * the result. Each listener writes to its own list and result code, so the two share nothing they
 * change here. A failed listener affects the exit status but does not suppress the printers that
 * were found.
 */
#include "cli/discover_command.h"

#include <algorithm>
#include <thread>

#include "cli/exit_status.h"
#include "cli/record_json.h"
#include "cli/text_table.h"
#include "devlib/p33717/p33717_listen.h"

namespace qolmax::cli {
namespace {

using devlib::P33717Version;

devlib::ResultCode library_listener(P33717Version version, devlib::FoundDevice** head, std::uint16_t wait) {
  return version == P33717Version::v10 ? devlib::p33717_v10_listen(head, wait)
                                       : devlib::p33717_v11_listen(head, wait);
}

void append_new(std::vector<DiscoveredPrinter>& out, const devlib::FoundDevice* list, P33717Version version) {
  for (const devlib::FoundDevice* node = list; node != nullptr; node = node->next) {
    // The scan covers everything gathered so far, including earlier nodes of the same list, so a
    // printer that answers twice in one version also appears once.
    const bool seen = std::any_of(out.begin(), out.end(), [node](const DiscoveredPrinter& p) {
      return p.record.mac_address == node->record.mac_address;
    });
    if (!seen) out.push_back({node->record, version});
  }
}

void print_table(std::ostream& out, const std::vector<DiscoveredPrinter>& printers) {
  TextTable table({"MAC", "IPv4", "MODEL", "NAME", "LOCATION", "VERSION"});
  for (const DiscoveredPrinter& p : printers) {
    const devlib::DeviceRecord& r = p.record;
    table.add_row({mac_text(r.mac_address), std::string(devlib::field_text(r.ipv4_address)),
                   std::string(devlib::field_text(r.product_name)), std::string(devlib::field_text(r.machine_name)),
                   std::string(devlib::field_text(r.location)), version_text(p.version)});
  }
  table.print(out);
  out << printers.size() << (printers.size() == 1 ? " printer" : " printers") << " found\n";
}

void print_json(std::ostream& out, const std::vector<DiscoveredPrinter>& printers) {
  auto list = nlohmann::ordered_json::array();
  for (const DiscoveredPrinter& p : printers) {
    auto j = record_to_json(p.record);
    // Added after the record's own fields, and the ordered JSON type keeps it there, at the end of
    // each object.
    j["protocol_version"] = version_text(p.version);
    list.push_back(std::move(j));
  }
  out << json_text(list) << '\n';
}

}  // namespace

std::string version_text(P33717Version version) { return version == P33717Version::v10 ? "1.0" : "1.1"; }

// The order of the two calls decides which record survives. If 1.1 heard A and B, and 1.0 heard B
// and C, the result is A and B as version 1.1, then C as version 1.0.
std::vector<DiscoveredPrinter> merge_by_mac(const devlib::FoundDevice* v11, const devlib::FoundDevice* v10) {
  std::vector<DiscoveredPrinter> out;
  append_new(out, v11, P33717Version::v11);
  append_new(out, v10, P33717Version::v10);
  return out;
}

DiscoverCommand::DiscoverCommand() : listener_(library_listener) {}

std::string_view DiscoverCommand::summary() const {
  return "find printers with the port-33717 discover broadcast and list them";
}

std::vector<OptionSpec> DiscoverCommand::options() const {
  return {
      {"version", "1.0|1.1|both", "protocol version to ask with (default both: 1.1 and 1.0 together)"},
      {"reply-wait", "S",
       "seconds of silence after which the replies are over (default " + std::to_string(ops::kSearchReplyWait) + ")"},
      {"json", "", "print every field of every printer as JSON"},
  };
}

bool DiscoverCommand::configure(const ParsedOptions& options, std::string& error) {
  if (const auto v = options.value("version")) {
    // "both" sets the two flags, and a value that sets neither is the error case, so run has at
    // least one listener to start.
    want_v10_ = *v == "1.0" || *v == "both";
    want_v11_ = *v == "1.1" || *v == "both";
    if (!want_v10_ && !want_v11_) {
      error = "--version must be 1.0, 1.1 or both, not '" + *v + "'";
      return false;
    }
  }
  if (const auto w = options.value("reply-wait")) {
    // No wait at all would end the listeners before any printer can answer.
    const auto seconds = parse_unsigned(*w, 1, 65535);
    if (!seconds) {
      error = "--reply-wait must be whole seconds from 1 to 65535, not '" + *w + "'";
      return false;
    }
    // The range check above ends at 65535, the largest 16-bit value, so the cast loses nothing.
    reply_wait_ = static_cast<std::uint16_t>(*seconds);
  }
  json_ = options.has("json");
  return true;
}

int DiscoverCommand::run(std::ostream& out, std::ostream& err) {
  // The lists and results are declared outside the block below because the thread writes to them
  // by reference and must have ended before they are read or destroyed.
  devlib::FoundList v11_found;
  devlib::FoundList v10_found;
  devlib::ResultCode v11_result = devlib::rc::kSuccess;
  devlib::ResultCode v10_result = devlib::rc::kSuccess;
  {
    // Both listeners run at once, as in a search pass, each with its own
    // socket and list.
    std::jthread v11_thread;
    // With 1.1 not wanted the thread object stays empty and there is nothing to join. Otherwise
    // its destructor joins at the end of the block, even if the other listener throws.
    if (want_v11_) {
      v11_thread = std::jthread(
          [&] { v11_result = listener_(P33717Version::v11, v11_found.head_address(), reply_wait_); });
    }
    // Version 1.0 runs on the calling thread, so with both wanted the listener function is called
    // from two threads at once and has to allow that. The total wait is that of the slower
    // listener, not the sum.
    if (want_v10_) v10_result = listener_(P33717Version::v10, v10_found.head_address(), reply_wait_);
  }
  int status = kExitOk;
  // A version that was not asked for still holds the initial success and so reports nothing.
  for (const auto& [version, result] : {std::pair{P33717Version::v11, v11_result},
                                        std::pair{P33717Version::v10, v10_result}}) {
    if (result != devlib::rc::kSuccess) {
      err << "discover: the version " << version_text(version) << " listener stopped with result " << result
          << '\n';
      status = kExitFailure;
    }
  }
  // Runs only after the block has joined the thread. Listener failures went to the error stream,
  // so the JSON on the output stays parseable.
  const auto printers = merge_by_mac(v11_found.head(), v10_found.head());
  if (json_) {
    print_json(out, printers);
  } else {
    print_table(out, printers);
  }
  return status;
}

}  // namespace qolmax::cli
