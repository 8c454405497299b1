#pragma once
// `search`: the library's full printer search (wake-up, listener passes,
// merge, address checks), listed as a table or as JSON.

#include <ostream>
#include <vector>

#include "cli/command.h"
#include "cli/device_lookup.h"
#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"

namespace qolmax::cli {

class SearchCommand : public Command {
 public:
  SearchCommand() : search_(library_search()) {}
  explicit SearchCommand(DeviceSearch search) : search_(std::move(search)) {}

  std::string_view name() const override { return "search"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

  const LookupSettings& settings() const { return settings_; }

 private:
  DeviceSearch search_;
  LookupSettings settings_;
  bool json_ = false;
  bool sequential_checks_ = false;
};

// The table `search` and `show` print: one row per printer.
void print_device_table(std::ostream& out, const std::vector<devlib::DeviceRecord>& devices);
// {"result": <code>, "devices": [<record>...]}
void print_device_json(std::ostream& out, devlib::ResultCode result, const std::vector<devlib::DeviceRecord>& devices);
// A short name for a result code in messages ("cancelled", ...).
const char* result_text(devlib::ResultCode result);

}  // namespace qolmax::cli
