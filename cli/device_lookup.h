#pragma once
// Finding the printer a command acts on by its MAC address: in the result of
// a fresh search, or in the JSON of an earlier `search --json` (--from FILE).

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_parser.h"
#include "cli/record_json.h"
#include "devlib/config/model_lists.h"
#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/search/search.h"
#include "ops/search_run.h"

namespace qolmax::cli {

struct LookupSettings {
  std::optional<std::string> from_file;
  std::vector<std::string> interfaces;  // searched through (--interface); empty: every one
  std::string settings_file{ops::kSearchSettingsFile};
  int passes = ops::kSearchPassCount;
  std::uint16_t wake_wait = ops::kSearchWakeWait;
  std::uint16_t reply_wait = ops::kSearchReplyWait;
  int hops = ops::kSearchHops;
  std::uint16_t slp_wait = ops::kSearchWaitSeconds;
  std::vector<std::string> addresses;  // asked directly as well (--address)
};

// Runs a search with the settings into `found`; the search's result code.
// `tally`, when not null, gets what the search heard before filtering;
// `heard`, when not empty, each printer as it is heard (kvt_lib_search_heard).
using DeviceSearch = std::function<devlib::ResultCode(const LookupSettings&, std::vector<devlib::DeviceRecord>& found,
                                                      devlib::SearchTally* tally, const devlib::HeardReport& heard)>;
DeviceSearch library_search();

// One line on `err` for each malformed value of the settings file at
// `path` and of the library's qolmal.ini (devlib/config/settings_file_warnings.h);
// nothing for good files.
void print_settings_file_warnings(std::ostream& err, const std::string& path);

// What a search that refused its settings file (606) tells: the path the
// name resolved to and what is taken there.
std::string settings_file_refusal(const LookupSettings& settings);

// The search options shared by `search` and the commands that find their
// printer by a search: --settings, --passes, --wake-wait, --reply-wait,
// --hops, --slp-wait, --interface. A value out of range sets `error` naming the option.
std::vector<OptionSpec> search_option_specs();
bool configure_search_options(const ParsedOptions& options, LookupSettings& settings, std::string& error);
// --address (repeatable) of `search`; the commands that find their printer
// by a search take it as --search-address, since they use --address for what
// they write. Every text is checked, with the limits, before anything is sent.
inline constexpr const char* kSearchAddressOption = "address";
inline constexpr const char* kLookupAddressOption = "search-address";
OptionSpec search_address_spec(const char* name = kSearchAddressOption);
bool configure_search_addresses(const ParsedOptions& options, LookupSettings& settings, std::string& error,
                                const char* name = kSearchAddressOption);
// The search options plus --from and --search-address.
std::vector<OptionSpec> lookup_option_specs();
bool configure_lookup(const ParsedOptions& options, LookupSettings& settings, std::string& error);

// What --from reads at most: the JSON of the largest fleet a search lists
// with room to spare, and nesting far deeper than a search writes.
inline constexpr std::size_t kRecordFileLimit = 64u * 1024 * 1024;
inline constexpr int kRecordFileDepthLimit = 32;

// Every record in a JSON document: each object carrying "mac_address", at
// any depth up to kRecordFileDepthLimit (a list of records, or lists under
// named keys). `error` is set for a text that is no JSON or nests deeper.
std::vector<devlib::DeviceRecord> records_from_json_text(std::string_view text, std::string& error);

// Every printer the search (or the --from file) lists; nullopt with the
// reason written to `err` and `status` set.
std::optional<std::vector<devlib::DeviceRecord>> find_devices(const LookupSettings& settings, const DeviceSearch& search,
                                                              std::ostream& err, int& status);

// The record of the printer with the MAC, or nullopt with the reason written
// to `err`. `status` gets the exit status for that case.
std::optional<devlib::DeviceRecord> lookup_device(const LookupSettings& settings, const devlib::MacAddress& mac,
                                                  const DeviceSearch& search, std::ostream& err, int& status);

}  // namespace qolmax::cli
