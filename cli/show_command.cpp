/*
 * Reads one printer over SNMP at a typed IPv4 address and prints the record as a table or as JSON.
 * configure must succeed first, since it stores the address and the times that run hands to the
 * reader. The reader is a replaceable function; the default one asks for the settings and then for
 * the identity.
 */
#include "cli/show_command.h"

#include <vector>

#include "cli/exit_status.h"
#include "cli/search_command.h"
#include "cli/typed_address.h"
#include "devlib/settings/settings_read.h"
#include "devlib/snmp/snmp_transport.h"

namespace qolmax::cli {
namespace {

devlib::ResultCode library_read(const std::string& address, std::uint16_t wait, std::uint16_t timeout,
                                devlib::DeviceRecord& record) {
  devlib::set_field_text(record.ipv4_address, address);
  // wait goes to the settings read only, while timeout serves both requests. A failure here ends
  // the read before identity is asked for.
  const devlib::ResultCode r = devlib::device_read_settings_snmp(address.c_str(), &record, wait, timeout);
  if (r != devlib::rc::kSuccess) return r;
  // The settings read leaves identity to its caller: take it from the
  // identification request (a printer that does not answer it shows none).
  devlib::IdentityEntry entry{};
  // A failure of this request is not reported: r still holds the success of the settings read, and
  // the identity fields are simply not filled from it.
  if (devlib::snmp_identify_v4(address.c_str(), timeout, entry) == devlib::rc::kSuccess) {
    record.mac_address = entry.mac_address;
    devlib::set_field_text(record.product_name, devlib::field_text(entry.product_name));
    devlib::set_padded_text(record.machine_name, devlib::field_text(entry.machine_name));
    devlib::set_padded_text(record.location, devlib::field_text(entry.location));
    record.address_status = devlib::kReachAnswers;
  }
  return r;
}

std::optional<unsigned long> seconds_option(const ParsedOptions& options, const char* name, std::string& error) {
  const auto text = options.value(name);
  if (!text) return std::nullopt;
  const auto value = parse_unsigned(*text, 1, 3600);
  // An earlier message is kept, so with both --wait 0 and --timeout 0 the user hears about --wait.
  if (!value && error.empty()) error = std::string("--") + name + " needs whole seconds from 1 to 3600, not '" + *text + "'";
  return value;
}

}  // namespace

ShowCommand::ShowCommand() : reader_(library_read) {}

std::string_view ShowCommand::summary() const { return "read one printer's settings over SNMP and show them"; }

std::vector<OptionSpec> ShowCommand::options() const {
  return {
      {"ipv4", "ADDRESS", "the printer's IPv4 address (required)"},
      {"wait", "S", "seconds to wait before the one retry after a silence, 1 to 3600 (default 10)"},
      {"timeout", "S", "seconds each request waits for its reply, 1 to 3600 (default 3)"},
      {"json", "", "print {\"result\": CODE, \"devices\": [...]} as search does"},
  };
}

bool ShowCommand::configure(const ParsedOptions& options, std::string& error) {
  const auto typed = options.value("ipv4");
  if (!typed) {
    error = "--ipv4 ADDRESS is required";
    return false;
  }
  const auto address = read_typed_ipv4(*typed, "--ipv4", error);
  if (!address) return false;
  if (const char* why = not_one_host(*address, true)) {
    error = "--ipv4 '" + *typed + "' is " + why + ", not one printer's address";
    return false;
  }
  address_ = address->text();
  // The upper limit of 3600 fits in 16 bits, so the cast loses nothing. An option not given leaves
  // the member's default in place.
  if (const auto v = seconds_option(options, "wait", error)) wait_ = static_cast<std::uint16_t>(*v);
  if (const auto v = seconds_option(options, "timeout", error)) timeout_ = static_cast<std::uint16_t>(*v);
  json_ = options.has("json");
  // error doubles as the verdict on the two times, so it must be empty when configure is called.
  return error.empty();
}

int ShowCommand::run(std::ostream& out, std::ostream& err) {
  devlib::DeviceRecord record{};
  const devlib::ResultCode r = reader_(address_, wait_, timeout_, record);
  std::vector<devlib::DeviceRecord> devices;
  if (r == devlib::rc::kSuccess) devices.push_back(record);
  // JSON is printed after a failure too, with the result code and an empty device list; the
  // failure sentence goes to err, which keeps out parseable.
  if (json_) {
    print_device_json(out, r, devices);
  } else if (!devices.empty()) {
    print_device_table(out, devices);
  }
  if (r != devlib::rc::kSuccess) {
    err << "show: reading " << address_ << " failed: " << result_text(r) << " (result " << r << ")\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace qolmax::cli
