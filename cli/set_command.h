#pragma once
// `set MAC`: change what the protocol settings dialog edits (IPv4 method,
// address, mask and gateway; IPv6 switches, manual address, gateway and
// prefixes; NetWare frame type; AppleTalk; device name and location), after
// the same checks: valid input, the password when the printer has one, and
// that a newly typed fixed address is not already in use.

#include <optional>
#include <string>

#include "cli/change_journal.h"
#include "cli/device_command.h"
#include "ops/protocol_pages.h"

namespace qolmax::cli {

// The edits the command line asks for; unset fields keep the printer's value.
struct SettingsEdits {
  std::optional<bool> ipv4_automatic;
  std::optional<bool> rarp, bootp, dhcp;
  std::optional<std::string> address, mask, gateway;
  std::optional<bool> ipv6, ipv6_stateless, ipv6_manual, dhcpv6;
  std::optional<std::string> ipv6_address, ipv6_prefix, ipv6_gateway, ipv6_gateway_prefix;
  std::optional<int> netware_index;
  std::optional<bool> appletalk;
  std::optional<std::string> name, location;

  bool any() const;  // anything to change at all
  bool touches_ipv6() const;
};

// Reads the options into edits, each value by its field's rule
// (ops/value_rules.h; addresses read strictly and kept as canonical text).
// The message number of a value the pages refuse whatever the printer holds,
// 0, or -1 for a malformed command line (nothing to change included); on
// anything but 0 `error` names the option and the value.
int parse_settings_edits(const ParsedOptions& options, SettingsEdits& edits, std::string& error);

// The form as the printer's record fills it, with the edits laid over it.
ops::ProtocolForm edited_form(const devlib::DeviceRecord& record, const SettingsEdits& edits);

class SetCommand : public DeviceCommand {
 public:
  using DeviceCommand::DeviceCommand;

  std::string_view name() const override { return "set"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

 private:
  SettingsEdits edits_;
  ChangeJournal journal_{"set"};
};

}  // namespace qolmax::cli
