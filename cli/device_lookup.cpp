/*
 * Turns command-line options into search settings and produces the printer records a command works
 * on. The option specs and the configure functions fill a LookupSettings, which find_devices then
 * resolves either from a saved JSON file or by running the DeviceSearch it is given. lookup_device
 * narrows that result to one MAC address. Configuration reports problems through a shared error
 * string that has to be empty on entry, while the lookup functions write to the error stream and
 * set an exit status. library_search supplies the search that runs over the device library and
 * copies its linked list into a vector.
 */
#include "cli/device_lookup.h"

#include <nlohmann/json.hpp>

#include "cli/exit_status.h"
#include "cli/record_json.h"
#include "devlib/config/settings_file_warnings.h"
#include "devlib/core/found_list.h"
#include "devlib/platform/bounded_file.h"
#include "devlib/platform/discovery_interfaces.h"
#include "devlib/platform/program_folder.h"
#include "devlib/search/search.h"
#include "devlib/slp/slp_search_options.h"

namespace qolmax::cli {
namespace {

using nlohmann::json;

// Walks the document depth first, so records come out in document order, whether they sit in one
// list or in lists under named keys. The recursion has no limit of its own and relies on the depth
// guard of records_from_json_text.
void collect(const json& j, std::vector<devlib::DeviceRecord>& out) {
  if (j.is_object() && j.contains("mac_address")) {
    // An object that carries the key but does not convert is dropped without an error. Either way
    // the walk stops here, so nothing nested inside a record is taken for another printer.
    if (auto r = record_from_json(j)) out.push_back(*r);
    return;
  }
  if (j.is_object() || j.is_array()) {
    for (const auto& child : j) collect(child, out);
  }
}

// An absent option and a bad one both give nullopt; only error tells them apart. Callers therefore
// keep the default on nullopt and test error once at the end.
std::optional<unsigned long> number_option(const ParsedOptions& options, const char* name, unsigned long low,
                                           unsigned long high, std::string& error) {
  const auto text = options.value(name);
  if (!text) return std::nullopt;
  const auto value = parse_unsigned(*text, low, high);
  // Only the first problem is kept, so a later bad option does not overwrite the message about an
  // earlier one.
  if (!value && error.empty()) {
    error = std::string("--") + name + " needs a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + *text + "'";
  }
  return value;
}

// The text is the address the check stopped at, and option is the name as typed, so the same
// messages serve both --address and --search-address.
std::string address_error(devlib::SearchAddressCheck check, const std::string& text, const std::string& option) {
  switch (check) {
    case devlib::SearchAddressCheck::kNotAnAddress:
      return option + " needs an IPv4 or IPv6 address or an IPv4 prefix (198.18.4.0/22), not '" + text + "'";
    case devlib::SearchAddressCheck::kPrefixTooLarge:
      return option + " '" + text + "' stands for more than " + std::to_string(devlib::kSearchPrefixAddressLimit) +
             " addresses; give a prefix of /20 or longer";
    case devlib::SearchAddressCheck::kTooManyAddresses:
      return option + ": the addresses given stand for more than " +
             std::to_string(devlib::kSearchAddressLimit) + " addresses (reached at '" + text +
             "'); give fewer or smaller prefixes";
    case devlib::SearchAddressCheck::kNotSearchable:
      return option + " '" + text + "' names no printer to ask (loopback, this computer, multicast or broadcast, "
             "0.0.0.0/8, a network's own or broadcast address, or link-local without an interface of this computer)";
    case devlib::SearchAddressCheck::kOk: break;
  }
  return {};
}

}  // namespace

std::vector<devlib::DeviceRecord> records_from_json_text(std::string_view text, std::string& error) {
  std::vector<devlib::DeviceRecord> records;
  // A search's JSON is a few levels deep; a file nested thousands deep is
  // refused while it is read, before anything recurses through it.
  struct TooDeep {};
  // The parser counts the outermost object or array as depth 0. With a limit of 32, depths 0 to 31
  // pass and the 33rd nested level throws. Throwing ends the parse at once, whereas returning
  // false would only discard that value and read on.
  const json::parser_callback_t depth_guard = [](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kRecordFileDepthLimit) {
      throw TooDeep{};
    }
    return true;
  };
  json document;
  try {
    // The last argument turns off the parser's own exceptions, so a syntax error comes back as a
    // discarded value. TooDeep is thrown by the callback and still gets through to the catch
    // below.
    document = json::parse(text.begin(), text.end(), depth_guard, false);
  } catch (const TooDeep&) {
    error = "nested more than " + std::to_string(kRecordFileDepthLimit) + " levels deep";
    return records;
  }
  if (document.is_discarded()) {
    error = "not a JSON document";
    return records;
  }
  collect(document, records);
  return records;
}

void print_settings_file_warnings(std::ostream& err, const std::string& path) {
  for (const auto& warning : devlib::settings_warnings_in_force(path)) err << "warning: " << warning.text() << '\n';
}

// Called once a search has already refused the file, so the check is repeated only for the path it
// resolves and its result is ignored.
std::string settings_file_refusal(const LookupSettings& settings) {
  std::string path;
  (void)devlib::settings_file_acceptable_in(devlib::program_folder(), settings.settings_file.c_str(), path);
  return "cannot read the settings file '" + path + "' (--settings '" + settings.settings_file +
         "'): it must be a readable qolmax.ini or qolmal.ini in the program's folder or a folder above it";
}

DeviceSearch library_search() {
  return [](const LookupSettings& settings, std::vector<devlib::DeviceRecord>& found, devlib::SearchTally* tally,
            const devlib::HeardReport& heard) {
    // The interface choice is made before the search starts, and a failure here returns its code
    // with found untouched.
    if (const devlib::ResultCode chosen = devlib::kvt_lib_select_interfaces(settings.interfaces);
        chosen != devlib::rc::kSuccess) {
      return chosen;
    }
    // The option counts hops while SLP takes a time-to-live, which is one more: --hops 0 gives 1
    // and --hops 254 gives 255, the largest value a TTL can hold.
    const devlib::SlpSearchOptions slp{settings.hops + 1, settings.slp_wait};
    devlib::FoundList list;
    std::vector<const char*> addresses;
    // These pointers borrow the strings in settings.addresses, which must stay unchanged until the
    // search call returns.
    for (const std::string& a : settings.addresses) addresses.push_back(a.c_str());
    const devlib::ResultCode r = devlib::kvt_lib_search_heard(
        settings.settings_file.c_str(), settings.passes, settings.wake_wait, settings.reply_wait, &slp,
        addresses.data(), addresses.size(), list.head_address(), tally, heard);
    // Sized once: growing by doubling would hold up to three copies at the peak.
    found.reserve(found.size() + static_cast<std::size_t>(list.count()));
    // Records are appended whatever the result code is, so a caller can still use what a failed
    // search heard. find_devices chooses to drop them.
    for (const devlib::FoundDevice* node = list.head(); node != nullptr; node = node->next) {
      found.push_back(node->record);
    }
    return r;
  };
}

namespace {

// Supplies the closing parenthesis, so the help text passed in has to end with an open "(default
// ".
std::string with_default(const char* help, long value) { return help + std::to_string(value) + ")"; }

}  // namespace

// The ranges in these help texts are repeated as numbers in configure_search_options; change both
// together.
std::vector<OptionSpec> search_option_specs() {
  return {
      {"settings", "FILE",
       std::string("settings file of the search, next to the program (default ") + ops::kSearchSettingsFile + ")"},
      {"passes", "N", with_default("discovery passes of the search, 1 to 100 (default ", ops::kSearchPassCount)},
      {"wake-wait", "S",
       with_default("seconds between wake-up and the first pass, 3 to 3600 (default ", ops::kSearchWakeWait)},
      {"reply-wait", "S",
       with_default("seconds each search receive and check waits, 1 to 3600 (default ", ops::kSearchReplyWait)},
      {"hops", "N",
       "multicast hops of SLP, 0 to 254 (default " + std::to_string(ops::kSearchHops) +
           "; the search uses N + 1, a wake-up before a retry N)"},
      {"slp-wait", "S", with_default("seconds the SLP listener waits, 1 to 3600 (default ", ops::kSearchWaitSeconds)},
      {"interface", "NAME", "search through this network interface only; repeat for more (default: every one)",
       true},
  };
}

// Options are read in turn even after one fails, so settings may be partly updated when this
// returns false. The upper limit of 3600 on the waits keeps the casts to 16 bits lossless.
bool configure_search_options(const ParsedOptions& options, LookupSettings& settings, std::string& error) {
  if (const auto file = options.value("settings")) settings.settings_file = *file;
  if (const auto v = number_option(options, "passes", 1, 100, error)) settings.passes = static_cast<int>(*v);
  if (const auto v = number_option(options, "wake-wait", 3, 3600, error)) settings.wake_wait = static_cast<std::uint16_t>(*v);
  if (const auto v = number_option(options, "reply-wait", 1, 3600, error)) settings.reply_wait = static_cast<std::uint16_t>(*v);
  // The SLP time-to-live is hops + 1 and must stay a valid TTL.
  if (const auto v = number_option(options, "hops", 0, 254, error)) settings.hops = static_cast<int>(*v);
  if (const auto v = number_option(options, "slp-wait", 1, 3600, error)) settings.slp_wait = static_cast<std::uint16_t>(*v);
  settings.interfaces = options.values("interface");
  for (const std::string& name : settings.interfaces) {
    // The size limit leaves one place for the terminating null, so the longest name accepted is
    // kInterfaceNameSize - 1 characters. An empty name is refused as well.
    if ((name.empty() || name.size() >= devlib::kInterfaceNameSize) && error.empty()) {
      error = "--interface needs an interface name of 1 to " + std::to_string(devlib::kInterfaceNameSize - 1) +
              " characters, not '" + name + "'";
    }
  }
  return error.empty();
}

OptionSpec search_address_spec(const char* name) {
  return {name, "ADDRESS|PREFIX",
          "also ask this IPv4 or IPv6 address, or every host of this IPv4 prefix (at most 4096 addresses), "
          "directly: printers behind a router; may be repeated",
          true};
}

// The expanded targets serve only to check the texts and are thrown away; settings keeps the
// addresses as they were typed, and those are what the search is given.
bool configure_search_addresses(const ParsedOptions& options, LookupSettings& settings, std::string& error,
                                const char* name) {
  settings.addresses = options.values(name);
  std::vector<devlib::SearchTarget> targets;
  std::string bad;
  if (const auto check = devlib::search_targets_of(settings.addresses, targets, &bad);
      check != devlib::SearchAddressCheck::kOk && error.empty()) {
    error = address_error(check, bad, std::string("--") + name);
  }
  return error.empty();
}

std::vector<OptionSpec> lookup_option_specs() {
  std::vector<OptionSpec> specs{
      {"from", "FILE", "take the printer from the JSON of an earlier 'search --json' instead of searching"}};
  for (auto& spec : search_option_specs()) specs.push_back(std::move(spec));
  // A printer behind a router is found only by asking its address, for a
  // write as much as for a search.
  specs.push_back(search_address_spec(kLookupAddressOption));
  return specs;
}

// The addresses are looked at only when the search options were good, so after a failure there
// settings.addresses keeps its earlier value.
bool configure_lookup(const ParsedOptions& options, LookupSettings& settings, std::string& error) {
  settings.from_file = options.value("from");
  return configure_search_options(options, settings, error) && configure_search_addresses(options, settings, error, kLookupAddressOption);
}

std::optional<std::vector<devlib::DeviceRecord>> find_devices(const LookupSettings& settings, const DeviceSearch& search,
                                                              std::ostream& err, int& status) {
  // Failure is the preset, and it is left in place even when records are returned. The status
  // means something only to a caller that ends up without a printer, which is how lookup_device
  // gets its own status for a MAC that is not listed.
  status = kExitFailure;
  std::vector<devlib::DeviceRecord> found;
  // A file takes precedence over searching: with --from the search function is not called, even if
  // one is present.
  if (settings.from_file) {
    const devlib::BoundedRead file = devlib::read_bounded_file(*settings.from_file, kRecordFileLimit);
    if (file.error != devlib::FileReadError::kNone) {
      err << "cannot read '" << *settings.from_file << "': " << devlib::file_read_error_text(file, kRecordFileLimit)
          << '\n';
      status = kExitUsage;
      return std::nullopt;
    }
    std::string error;
    found = records_from_json_text(file.bytes, error);
    if (!error.empty()) {
      err << *settings.from_file << ": " << error << '\n';
      status = kExitUsage;
      return std::nullopt;
    }
    // A file without records is a usage error, since the wrong file was probably named. A search
    // that hears nobody is not an error here and returns an empty list.
    if (found.empty()) {
      err << "no printer records in '" << *settings.from_file << "'\n";
      status = kExitUsage;
      return std::nullopt;
    }
  } else if (!search) {
    err << "this build has no search to find the printer with; give --from FILE\n";
    status = kExitUsage;
    return std::nullopt;
  } else {
    // No tally and no report of printers as they are heard; only the finished list matters for a
    // lookup.
    const devlib::ResultCode r = search(settings, found, nullptr, {});
    if (r == devlib::rc::kSettingsFileRejected) {
      err << settings_file_refusal(settings) << '\n';
      status = kExitUsage;
      return std::nullopt;
    }
    // The status stays at the preset failure, because the command line was acceptable and the
    // search itself went wrong. Records found before the failure are not returned.
    if (r != devlib::rc::kSuccess) {
      err << "search failed (" << r << ")\n";
      return std::nullopt;
    }
  }
  return found;
}

std::optional<devlib::DeviceRecord> lookup_device(const LookupSettings& settings, const devlib::MacAddress& mac,
                                                  const DeviceSearch& search, std::ostream& err, int& status) {
  const auto found = find_devices(settings, search, err, status);
  if (!found) return std::nullopt;
  for (const auto& record : *found) {
    // The first record with the MAC wins, so if a file lists the same printer twice, the earlier
    // entry is used.
    if (record.mac_address == mac) return record;
  }
  err << "no printer with MAC " << mac_text(mac) << " was found\n";
  return std::nullopt;
}

}  // namespace qolmax::cli
