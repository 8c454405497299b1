#pragma once
// `search`: the library's full printer search (wake-up, listener passes,
// merge, address checks), listed as a table, as JSON or as CSV.

#include <functional>
#include <ostream>
#include <vector>

#include "cli/command.h"
#include "cli/device_lookup.h"
#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "ops/search_hint.h"

namespace qolmax::cli {

class SearchCommand : public Command {
 public:
  // Tells whether a firewall is active, asked only after a search that
  // heard nothing.
  using FirewallCheck = std::function<ops::FirewallKind()>;

  SearchCommand() : search_(library_search()), firewall_check_(system_firewall_check()) {}
  SearchCommand(DeviceSearch search, FirewallCheck firewall_check)
      : search_(std::move(search)), firewall_check_(std::move(firewall_check)) {}

  std::string_view name() const override { return "search"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

  const LookupSettings& settings() const { return settings_; }

  // Which of stdout and stderr are terminals; tests pretend.
  struct Terminals {
    bool out = false;
    bool err = false;
  };
  void set_terminals(std::function<Terminals()> terminals) { terminals_ = std::move(terminals); }

 private:
  static FirewallCheck system_firewall_check();
  // The live count goes to a terminal's stderr, but not over JSON lines
  // that go to the same screen (they tell the same news themselves).
  bool shows_live_count() const;

  DeviceSearch search_;
  FirewallCheck firewall_check_;
  LookupSettings settings_;
  std::function<Terminals()> terminals_;
  bool json_ = false;
  bool json_lines_ = false;
  bool csv_ = false;
  bool sequential_checks_ = false;
};

// The table `search` and `show` print: one row per printer.
void print_device_table(std::ostream& out, const std::vector<devlib::DeviceRecord>& devices);
// {"result": <code>, "devices": [<record>...]}, and after a search that
// heard nothing "hint": {"cause": "firewall", "firewall": "active" or
// "possible", "text": <the message>, "commands": [<way through `firewall`>...]}.
// `one_line`: all of it on one line (the last line of --json-lines).
void print_device_json(std::ostream& out, devlib::ResultCode result, const std::vector<devlib::DeviceRecord>& devices,
                       ops::SearchHint hint = ops::SearchHint::kNone, bool one_line = false,
                       ops::FirewallKind firewall = ops::FirewallKind::kNone);
// A short name for a result code in messages ("cancelled", ...).
const char* result_text(devlib::ResultCode result);

}  // namespace qolmax::cli
