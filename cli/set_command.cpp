/*
 * Changes the settings of one printer from the options of a command line. parse_settings_edits()
 * turns the options into SettingsEdits, where an unset member means the printer's value stays;
 * edited_form() lays them over a form filled from the found record, and run() checks that form,
 * applies it to a copy of the record and hands both records to the writer. Values are judged
 * twice: alone while parsing, then together with the printer's own before the password is asked
 * for. The writer's result is journaled before it becomes a message and an exit status.
 */
#include "cli/set_command.h"

#include <iostream>

#include "cli/exit_status.h"
#include "ops/printer_write.h"
#include "devlib/core/address_family.h"
#include "devlib/platform/address_reader.h"
#include "ops/messages.h"
#include "ops/value_rules.h"

namespace qolmax::cli {
namespace {

// An empty result means either not given or refused; only `error` tells them apart. An accepted or
// absent option leaves `error` alone, so a caller can read several in a row and look once.
std::optional<bool> on_off(const ParsedOptions& options, const char* name, std::string& error) {
  const auto text = options.value(name);
  if (!text) return std::nullopt;
  if (*text == "on") return true;
  if (*text == "off") return false;
  error = std::string("--") + name + " takes 'on' or 'off'";
  return std::nullopt;
}

// Gives the index, not the frame type typed: 0 is off, and for "16" the loop returns the index
// whose frame type prints as 16. Only the exact decimal text matches, so "016" is refused.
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

// Sets `error` to the option, the value as given (control characters shown
// escaped) and the page's message; gives the message number.
int refuse(const char* option, std::string_view value, int message, std::string& error) {
  error = std::string("--") + option + " " + shown_value(value) + ": message " + std::to_string(message) + ": " +
          ops::message_text(message);
  return message;
}

// An IPv4 field: read strictly (decimal parts, nothing shortened), then
// judged by the field's rule; the edit keeps the canonical text.
int ipv4_edit(const ParsedOptions& options, const char* option, ops::SettingField field,
              std::optional<std::string>& edit, std::string& error) {
  const auto text = options.value(option);
  if (!text) return ops::msg::kNone;
  const auto address = devlib::read_ipv4_address(*text);
  if (!address) return refuse(option, *text, ops::msg::kAddressInvalid, error);
  // The rule judges the canonical text, while a refusal quotes what was typed.
  edit = address->text();
  if (const int message = ops::setting_value_rule(field, *edit); message != ops::msg::kNone) {
    return refuse(option, *text, message, error);
  }
  return ops::msg::kNone;
}

// Unlike in ipv4_edit, the rule comes first and sees the text as typed: an empty value reads as no
// address and still has to get through, to clear the field.
int ipv6_edit(const ParsedOptions& options, const char* option, ops::SettingField field,
              std::optional<std::string>& edit, std::string& error) {
  const auto text = options.value(option);
  if (!text) return ops::msg::kNone;
  if (const int message = ops::setting_value_rule(field, *text); message != ops::msg::kNone) {
    return refuse(option, *text, message, error);
  }
  const auto address = devlib::read_ipv6_address(*text);
  edit = address ? address->text() : *text;  // empty clears the field
  return ops::msg::kNone;
}

// A prefix, name or location: taken as given once its rule passes.
int text_edit(const ParsedOptions& options, const char* option, ops::SettingField field,
              std::optional<std::string>& edit, std::string& error) {
  const auto text = options.value(option);
  if (!text) return ops::msg::kNone;
  if (const int message = ops::setting_value_rule(field, *text); message != ops::msg::kNone) {
    return refuse(option, *text, message, error);
  }
  edit = *text;
  return ops::msg::kNone;
}

}  // namespace

// Asks whether options were given, not what they say: --dhcp off alone counts as a change.
bool SettingsEdits::any() const {
  return ipv4_automatic || rarp || bootp || dhcp || address || mask || gateway || netware_index || appletalk ||
         name || location || touches_ipv6();
}

bool SettingsEdits::touches_ipv6() const {
  return ipv6 || ipv6_stateless || ipv6_manual || dhcpv6 || ipv6_address || ipv6_prefix || ipv6_gateway ||
         ipv6_gateway_prefix;
}

// Gives kNone when all is accepted, the page's message number when a value breaks a rule, and -1
// for mistakes that have no such number; `error` is set in both refusals. It must come in empty,
// because the switches are checked by looking at it.
int parse_settings_edits(const ParsedOptions& options, SettingsEdits& e, std::string& error) {
  if (const auto method = options.value("ipv4-method")) {
    if (*method != "fixed" && *method != "auto") {
      error = "--ipv4-method takes 'fixed' or 'auto'";
      return -1;
    }
    e.ipv4_automatic = *method == "auto";
  }
  // All switches are read before the check below, each refusal overwriting the last: with --rarp x
  // --dhcp y the message names --dhcp.
  e.rarp = on_off(options, "rarp", error);
  e.bootp = on_off(options, "bootp", error);
  e.dhcp = on_off(options, "dhcp", error);
  e.ipv6 = on_off(options, "ipv6", error);
  e.ipv6_stateless = on_off(options, "ipv6-stateless", error);
  e.ipv6_manual = on_off(options, "ipv6-manual", error);
  e.dhcpv6 = on_off(options, "dhcpv6", error);
  e.appletalk = on_off(options, "appletalk", error);
  e.netware_index = netware_choice(options, error);
  if (!error.empty()) return -1;

  const bool any_box_on = e.rarp.value_or(false) || e.bootp.value_or(false) || e.dhcp.value_or(false);
  // An unset method does not compare equal to false, so --dhcp on alone passes and --ipv4-method
  // fixed --dhcp on is refused, while fixed with --dhcp off is let through.
  if (e.ipv4_automatic == false && any_box_on) {
    error = "--rarp, --bootp and --dhcp apply to --ipv4-method auto only";
    return -1;
  }
  // A method switched on means automatic addressing, as ticking it does.
  if (!e.ipv4_automatic && any_box_on) e.ipv4_automatic = true;

  // Each value by its field's rule, in the order of the options' help; the
  // first refusal is the one named.
  using ops::SettingField;
  using Reader = int (*)(const ParsedOptions&, const char*, SettingField, std::optional<std::string>&, std::string&);
  // Each row holds a reference into `e`, so the readers fill the result directly although the
  // table is const. The three readers share one signature to fit the same column.
  const struct {
    const char* option;
    SettingField field;
    Reader read;
    std::optional<std::string>& edit;
  } values[] = {
      {"address", SettingField::kIpv4Address, ipv4_edit, e.address},
      {"mask", SettingField::kSubnetMask, ipv4_edit, e.mask},
      {"gateway", SettingField::kDefaultGateway, ipv4_edit, e.gateway},
      {"ipv6-address", SettingField::kIpv6Address, ipv6_edit, e.ipv6_address},
      {"ipv6-prefix", SettingField::kIpv6Prefix, text_edit, e.ipv6_prefix},
      {"ipv6-gateway", SettingField::kIpv6Gateway, ipv6_edit, e.ipv6_gateway},
      {"ipv6-gateway-prefix", SettingField::kIpv6GatewayPrefix, text_edit, e.ipv6_gateway_prefix},
      {"name", SettingField::kMachineName, text_edit, e.name},
      {"location", SettingField::kLocation, text_edit, e.location},
  };
  for (const auto& v : values) {
    if (const int message = v.read(options, v.option, v.field, v.edit, error); message != ops::msg::kNone) {
      return message;
    }
  }
  // Needs all three switches given as off. With one left out the outcome depends on the printer's
  // own setting, which is not known until run() has its record.
  if (e.ipv4_automatic == true && e.rarp == false && e.bootp == false && e.dhcp == false) {
    error = "--ipv4-method auto with --rarp, --bootp and --dhcp all off: message " +
            std::to_string(ops::msg::kNoMethodTicked) + ": " + ops::message_text(ops::msg::kNoMethodTicked);
    return ops::msg::kNoMethodTicked;
  }
  if (!e.any()) {
    error = "nothing to change: give at least one setting ('qolmax-cli set --help' lists them)";
    return -1;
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

// Starts from the printer's own values, so what no option names keeps its present state.
ops::ProtocolForm edited_form(const devlib::DeviceRecord& record, const SettingsEdits& e) {
  ops::ProtocolForm form = ops::protocol_form_fill(record);
  auto& v4 = form.ipv4;
  // The method goes first because the switches depend on it. A printer on automatic with DHCP on,
  // given --ipv4-method fixed, ends with all three unticked; one on fixed, given only --dhcp off,
  // skips the block below and keeps its method settings.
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
  // For a printer without IPv6 settings these edits are skipped here; run() refuses them
  // afterwards.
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

// The names have to match those parse_settings_edits() looks up, and the order is the one in which
// it checks the values.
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
      {"ipv6-prefix", "N", "prefix length of the manual address, 0 to 128"},
      {"ipv6-gateway", "ADDR", "IPv6 gateway (numeric)"},
      {"ipv6-gateway-prefix", "N", "prefix length of the gateway, 0 to 128"},
      {"dhcpv6", "on|off", "DHCPv6"},
      {"netware", "off|16|4|2|1|8", "NetWare off, or its frame type"},
      {"appletalk", "on|off", "AppleTalk"},
      {"name", "TEXT", "device name (at most 32 bytes of UTF-8, no control characters)"},
      {"location", "TEXT", "location (at most 32 bytes of UTF-8, no control characters)"},
  };
  for (auto& spec : device_option_specs()) specs.push_back(std::move(spec));
  specs.push_back(ChangeJournal::option_spec());
  return specs;
}

bool SetCommand::configure(const ParsedOptions& options, std::string& error) {
  journal_.configure(options);
  if (!session_.configure(options, error)) return false;
  // Cleared first because parse_settings_edits() sets the method and the text values only when
  // given; those of an earlier call would stay otherwise.
  edits_ = SettingsEdits{};
  return parse_settings_edits(options, edits_, error) == ops::msg::kNone;
}

int SetCommand::run(std::ostream& out, std::ostream& err) {
  // Opened before the search, so that no printer is changed when the journal cannot be opened.
  if (!journal_.open(err)) return kExitFailure;
  int status = kExitFailure;
  if (!session_.find(err, status)) return status;
  // Kept unedited to the end: it is the base of the form, the state to compare with and the
  // journal's "before".
  const devlib::DeviceRecord stored = session_.record();
  // An edit needs the printer's present values to start from, and for this status they were not
  // read.
  if (stored.address_status == devlib::kReachSlpSilent) {
    print_message(err, ops::msg::kSettingsUnreadable);
    return kExitFailure;
  }

  const ops::ProtocolForm form = edited_form(stored, edits_);
  if (edits_.touches_ipv6() && !form.ipv6) {
    err << "this printer has no IPv6 settings\n";
    return kExitUsage;
  }
  // The whole edit, the printer's own values included, by the pages' rules;
  // then what it would write. Both before the password is asked for.
  if (const ops::ValueRefusal refusal = ops::check_settings_edit(stored, form)) {
    err << ops::setting_field_name(refusal.field) << ' ' << shown_value(refusal.value) << ": ";
    print_message(err, refusal.message);
    return kExitUsage;
  }
  devlib::DeviceRecord edited = stored;
  if (const int message = ops::protocol_form_apply(form, edited); message != ops::msg::kNone) {
    print_message(err, message);
    return kExitUsage;
  }
  // Giving a setting the value it already has ends here with kExitFailure, before the password is
  // asked for or anything is written.
  if (edited == stored) {
    print_message(err, ops::msg::kNothingChanged);
    return kExitFailure;
  }

  SecretSource secrets(std::cin, stdin_is_terminal(), err);
  if (!session_.password_precheck(secrets, err, status)) return status;

  CliDocument document(out, session_.show_progress());
  ops::DeviceAdapters adapters = session_.adapters();
  const int result = ops::write_printer_settings(adapters, stored, edited, document);
  // A cancel may come after part of the settings went out: that is recorded too.
  const bool journaled =
      journal_.record(ops::journal_kind::kSettings, stored, edited, result, ops::outcome_text(result), err);
  // A journal entry that failed gives kExitFailure although the printer has taken the settings.
  if (result == ops::outcome::kDone) {
    print_message(out, ops::msg::kCompleted);
    return journaled ? kExitOk : kExitFailure;
  }
  if (result == ops::outcome::kCancelled) {
    err << "cancelled\n";
    return kExitFailure;
  }
  if (result == ops::outcome::kNotThatPrinter) {
    print_not_that_printer(err, session_.record());
    return kExitNotThatPrinter;
  }
  // Results without a message of their own are printed by number.
  if (const int message = ops::settings_outcome_message(result); message != ops::msg::kNone) {
    print_message(err, message);
  } else {
    err << "the settings were not written (" << result << ")\n";
  }
  return kExitFailure;
}

}  // namespace qolmax::cli
