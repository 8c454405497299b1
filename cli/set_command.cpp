#include "cli/set_command.h"

#include <iostream>

#include "cli/exit_status.h"
#include "cli/printer_write.h"
#include "devlib/core/address_family.h"
#include "ops/messages.h"

namespace qolmax::cli {
namespace {

std::optional<bool> on_off(const ParsedOptions& options, const char* name, std::string& error) {
  const auto text = options.value(name);
  if (!text) return std::nullopt;
  if (*text == "on") return true;
  if (*text == "off") return false;
  error = std::string("--") + name + " takes 'on' or 'off'";
  return std::nullopt;
}

std::optional<int> netware_choice(const ParsedOptions& options, std::string& error) {
  const auto text = options.value("netware");
  if (!text) return std::nullopt;
  if (*text == "off") return 0;
  for (int index = 1; index < static_cast<int>(ops::kNetwareChoices); ++index) {
    if (*text == std::to_string(ops::netware_frame_type_from_index(index))) return index;
  }
  error = "--netware takes 'off' or a frame type 16, 4, 2, 1 or 8";
  return std::nullopt;
}

std::optional<std::string> device_text(const ParsedOptions& options, const char* name, std::string& error) {
  auto text = options.value(name);
  if (text && text->size() > ops::kDeviceTextLimit) {
    error = std::string("--") + name + " takes at most 32 characters";
    return std::nullopt;
  }
  return text;
}

}  // namespace

bool SettingsEdits::touches_ipv6() const {
  return ipv6 || ipv6_stateless || ipv6_manual || dhcpv6 || ipv6_address || ipv6_prefix || ipv6_gateway ||
         ipv6_gateway_prefix;
}

int parse_settings_edits(const ParsedOptions& options, SettingsEdits& e, std::string& error) {
  if (const auto method = options.value("ipv4-method")) {
    if (*method != "fixed" && *method != "auto") {
      error = "--ipv4-method takes 'fixed' or 'auto'";
      return -1;
    }
    e.ipv4_automatic = *method == "auto";
  }
  e.rarp = on_off(options, "rarp", error);
  e.bootp = on_off(options, "bootp", error);
  e.dhcp = on_off(options, "dhcp", error);
  e.ipv6 = on_off(options, "ipv6", error);
  e.ipv6_stateless = on_off(options, "ipv6-stateless", error);
  e.ipv6_manual = on_off(options, "ipv6-manual", error);
  e.dhcpv6 = on_off(options, "dhcpv6", error);
  e.appletalk = on_off(options, "appletalk", error);
  e.netware_index = netware_choice(options, error);
  e.name = device_text(options, "name", error);
  e.location = device_text(options, "location", error);
  e.address = options.value("address");
  e.mask = options.value("mask");
  e.gateway = options.value("gateway");
  e.ipv6_address = options.value("ipv6-address");
  e.ipv6_prefix = options.value("ipv6-prefix");
  e.ipv6_gateway = options.value("ipv6-gateway");
  e.ipv6_gateway_prefix = options.value("ipv6-gateway-prefix");
  if (!error.empty()) return -1;

  const bool any_box_on = e.rarp.value_or(false) || e.bootp.value_or(false) || e.dhcp.value_or(false);
  if (e.ipv4_automatic == false && any_box_on) {
    error = "--rarp, --bootp and --dhcp apply to --ipv4-method auto only";
    return -1;
  }
  // A method switched on means automatic addressing, as ticking it does.
  if (!e.ipv4_automatic && any_box_on) e.ipv4_automatic = true;

  for (const auto* text : {&e.address, &e.mask, &e.gateway}) {
    if (*text && !ops::parse_address_entry(**text)) return ops::msg::kAddressInvalid;
  }
  for (const auto* text : {&e.ipv6_address, &e.ipv6_gateway}) {
    if (*text && !ops::ipv6_address_text_acceptable(**text)) return ops::msg::kAddressInvalid;
  }
  if (e.ipv4_automatic == true && e.rarp == false && e.bootp == false && e.dhcp == false) {
    return ops::msg::kNoMethodTicked;
  }
  return ops::msg::kNone;
}

namespace {
// Lays an option given on the command line over the field it edits.
template <typename Field, typename Value>
void overlay(Field& field, const std::optional<Value>& value) {
  if (value) field = *value;
}
}  // namespace

ops::ProtocolForm edited_form(const devlib::DeviceRecord& record, const SettingsEdits& e) {
  ops::ProtocolForm form = ops::protocol_form_fill(record);
  auto& v4 = form.ipv4;
  if (e.ipv4_automatic) {
    v4.automatic = *e.ipv4_automatic;
    if (!v4.automatic) v4.rarp = v4.bootp = v4.dhcp = false;  // the fixed choice unticks them
  }
  if (v4.automatic) {
    overlay(v4.rarp, e.rarp);
    overlay(v4.bootp, e.bootp);
    overlay(v4.dhcp, e.dhcp);
  }
  overlay(v4.address, e.address);
  overlay(v4.mask, e.mask);
  overlay(v4.gateway, e.gateway);
  if (form.ipv6) {
    auto& v6 = *form.ipv6;
    overlay(v6.enabled, e.ipv6);
    overlay(v6.stateless, e.ipv6_stateless);
    overlay(v6.manual, e.ipv6_manual);
    overlay(v6.dhcpv6, e.dhcpv6);
    overlay(v6.manual_address, e.ipv6_address);
    overlay(v6.manual_prefix, e.ipv6_prefix);
    overlay(v6.gateway, e.ipv6_gateway);
    overlay(v6.gateway_prefix, e.ipv6_gateway_prefix);
  }
  overlay(form.netware_index, e.netware_index);
  if (e.appletalk) form.appletalk_index = *e.appletalk ? ops::kAppletalkIndexOn : ops::kAppletalkIndexOff;
  overlay(form.machine_name, e.name);
  overlay(form.location, e.location);
  return form;
}

std::string_view SetCommand::summary() const {
  return "change a printer's network settings, name or location (set MAC [OPTIONS])";
}

std::vector<OptionSpec> SetCommand::options() const {
  std::vector<OptionSpec> specs{
      {"ipv4-method", "fixed|auto", "how the printer gets its IPv4 address"},
      {"rarp", "on|off", "RARP (automatic addressing)"},
      {"bootp", "on|off", "BOOTP (automatic addressing)"},
      {"dhcp", "on|off", "DHCP (automatic addressing)"},
      {"address", "A.B.C.D", "fixed IPv4 address"},
      {"mask", "A.B.C.D", "subnet mask"},
      {"gateway", "A.B.C.D", "default gateway"},
      {"ipv6", "on|off", "IPv6"},
      {"ipv6-stateless", "on|off", "stateless address autoconfiguration"},
      {"ipv6-manual", "on|off", "manually set IPv6 address"},
      {"ipv6-address", "ADDR", "manual IPv6 address (numeric)"},
      {"ipv6-prefix", "N", "prefix length of the manual address"},
      {"ipv6-gateway", "ADDR", "IPv6 gateway (numeric)"},
      {"ipv6-gateway-prefix", "N", "prefix length of the gateway"},
      {"dhcpv6", "on|off", "DHCPv6"},
      {"netware", "off|16|4|2|1|8", "NetWare off, or its frame type"},
      {"appletalk", "on|off", "AppleTalk"},
      {"name", "TEXT", "device name (at most 32 characters)"},
      {"location", "TEXT", "location (at most 32 characters)"},
  };
  for (auto& spec : device_option_specs()) specs.push_back(std::move(spec));
  specs.push_back(ChangeJournal::option_spec());
  return specs;
}

bool SetCommand::configure(const ParsedOptions& options, std::string& error) {
  journal_.configure(options);
  if (!session_.configure(options, error)) return false;
  edits_ = SettingsEdits{};
  const int message = parse_settings_edits(options, edits_, error);
  if (message > 0) {
    error = "message " + std::to_string(message) + ": " + ops::message_text(message);
    return false;
  }
  return message == 0;
}

int SetCommand::run(std::ostream& out, std::ostream& err) {
  if (!journal_.open(err)) return kExitFailure;
  int status = kExitFailure;
  if (!session_.find(err, status)) return status;
  const devlib::DeviceRecord stored = session_.record();
  if (stored.address_status == devlib::kReachSlpSilent) {
    print_message(err, ops::msg::kSettingsUnreadable);
    return kExitFailure;
  }

  const ops::ProtocolForm form = edited_form(stored, edits_);
  if (edits_.touches_ipv6() && !form.ipv6) {
    err << "this printer has no IPv6 settings\n";
    return kExitUsage;
  }
  if (const int message = ops::protocol_form_check(form); message != ops::msg::kNone) {
    print_message(err, message);
    return kExitUsage;
  }

  SecretSource secrets(std::cin, stdin_is_terminal(), err);
  if (!session_.password_precheck(secrets, err, status)) return status;

  devlib::DeviceRecord edited = stored;
  if (const int message = ops::protocol_form_apply(form, edited); message != ops::msg::kNone) {
    print_message(err, message);
    return kExitUsage;
  }
  if (edited == stored) {
    print_message(err, ops::msg::kNothingChanged);
    return kExitFailure;
  }

  CliDocument document(out, session_.show_progress());
  ops::DeviceAdapters adapters = session_.adapters();
  const int result = write_printer_settings(adapters, stored, edited, document);
  // A cancel may come after part of the settings went out: that is recorded too.
  const bool journaled =
      journal_.record(ops::journal_kind::kSettings, stored, edited, result, outcome_text(result), err);
  if (result == ops::outcome::kDone) {
    print_message(out, ops::msg::kCompleted);
    return journaled ? kExitOk : kExitFailure;
  }
  if (result == ops::outcome::kCancelled) {
    err << "cancelled\n";
    return kExitFailure;
  }
  if (result == ops::outcome::kNotThatPrinter) {
    print_message(err, ops::msg::kNotThatPrinter);
    return kExitNotThatPrinter;
  }
  if (const int message = ops::settings_outcome_message(result); message != ops::msg::kNone) {
    print_message(err, message);
  } else {
    err << "the settings were not written (" << result << ")\n";
  }
  return kExitFailure;
}

}  // namespace qolmax::cli
