/*
 * Translates the stable keys, values and codes of journal and tables into text for the user.
 * Lookups go through the window context to the language module, and nothing is stored here. Known
 * cases are tried in turn, and what matches none has a fallback: an unknown setting shows its key,
 * a value that is no switch shows as it is, an outcome without its own message reads as a failed
 * write, and an unknown kind gives a null string.
 */
#include "app/change_labels.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "devlib/core/device_record.h"
#include "ops/device_adapters.h"
#include "ops/journal_entry.h"
#include "ops/messages.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/resource_module.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

namespace out = ops::outcome;

// A text of a dialog template (a group title, which carries no accelerator
// and no colon), for names that exist only there.
QString template_text(const WindowContext& context, int template_number, const char* name) {
  // A null string when no module is loaded; of_part then still builds a label, with that part
  // blank.
  const ResourceModule* module = context.module();
  if (module == nullptr) return {};
  // The name is joined to the number, so "manual_group" is looked up as "template.", the page's
  // number, then ".manual_group". The temporary bytes behind the pointer live until the call has
  // returned.
  return module->text(QStringLiteral("template.%1.%2").arg(template_number).arg(QLatin1String(name)).toUtf8().constData());
}

// "IPv6: Default Gateway": a setting of one part of the printer.
QString of_part(const WindowContext& context, const QString& part, const QString& setting) {
  return context.string(res::str::kSettingOfPart).arg(part, setting);
}

QString ipv4(const WindowContext& context, const QString& setting) {
  return of_part(context, context.string(res::str::kFamilyIpv4), setting);
}
QString ipv6(const WindowContext& context, const QString& setting) {
  return of_part(context, context.string(res::str::kFamilyIpv6), setting);
}

// Protocol names read the same in every language, as on the settings pages.
QString protocol(const char* name) { return QString::fromLatin1(name); }

// Settings that are a switch, in the printers' convention.
constexpr std::array<std::string_view, 7> kSwitches{"ipv4_bootp",          "ipv4_rarp",      "ipv4_dhcp",
                                                    "ipv6_enabled",        "ipv6_manual_enabled", "dhcpv6_enabled",
                                                    "ipv6_stateless_enabled"};

// Off/On for a switch's value; null for any other value (kept as a number).
QString switch_word(const WindowContext& context, std::string_view key, const nlohmann::json& value) {
  // Only JSON integers qualify: a text "1" or a boolean true gives null and is shown as it stands.
  if (!value.is_number_integer()) return {};
  const auto v = value.get<std::int64_t>();
  bool on = false;
  if (key == "appletalk_state") {
    // AppleTalk has its own pair of constants, which is why it is not in kSwitches. A value
    // outside the pair gives null, so an unexpected number is shown rather than passed off as Off.
    if (v != devlib::kAppletalkStateOff && v != devlib::kAppletalkStateOn) return {};
    on = v == devlib::kAppletalkStateOn;
  } else if (std::find(kSwitches.begin(), kSwitches.end(), key) != kSwitches.end()) {
    if (v != devlib::kSwitchOff && v != devlib::kSwitchOn) return {};
    on = v == devlib::kSwitchOn;
  } else {
    return {};
  }
  // The AppleTalk page's two words serve for the other switches as well.
  return context.string(on ? res::str::kAppleTalkOn : res::str::kAppleTalkOff);
}

}  // namespace

// Keys are matched exactly, case included. Settings of one address family get the family in front,
// since a name such as the default gateway occurs in both; a new writable setting needs a line
// here, or the user sees its raw key.
QString setting_label(const WindowContext& context, std::string_view key) {
  using namespace res::str;
  if (key == "machine_name") return context.string(kColumnDeviceName);
  if (key == "location") return context.string(kColumnLocation);
  if (key == "appletalk_state") return context.string(kTabAppleTalk);
  if (key == "netware_frame_type") return context.string(kTabNetWare);
  if (key == "ipv4_method_flags") return ipv4(context, context.string(kColumnAddressMethod));
  if (key == "ipv4_address") return ipv4(context, context.string(kColumnIpAddress));
  if (key == "subnet_mask") return ipv4(context, context.string(kSettingSubnetMask));
  if (key == "default_gateway") return ipv4(context, context.string(kSettingDefaultGateway));
  if (key == "ipv4_bootp") return ipv4(context, protocol("BOOTP"));
  if (key == "ipv4_rarp") return ipv4(context, protocol("RARP"));
  if (key == "ipv4_dhcp") return ipv4(context, protocol("DHCP"));
  if (key == "ipv6_enabled") return context.string(kColumnIpv6Enabled);
  if (key == "ipv6_manual_enabled") return ipv6(context, template_text(context, res::tpl::kIpv6Page, "manual_group"));
  if (key == "ipv6_manual_address") return ipv6(context, context.string(kColumnIpAddress));
  if (key == "ipv6_manual_prefix_length") return ipv6(context, context.string(kSettingPrefixLength));
  if (key == "dhcpv6_enabled") return ipv6(context, protocol("DHCPv6"));
  if (key == "ipv6_stateless_enabled") return ipv6(context, template_text(context, res::tpl::kIpv6Page, "stateless_group"));
  if (key == "ipv6_gateway") return ipv6(context, context.string(kSettingDefaultGateway));
  // Nested twice, so it reads like "IPv6: Default Gateway: Prefix Length" and stays distinct from
  // the manual address's prefix length.
  if (key == "ipv6_gateway_prefix_length") {
    return ipv6(context, of_part(context, context.string(kSettingDefaultGateway), context.string(kSettingPrefixLength)));
  }
  // A string_view need not end in a zero byte, so the length is given.
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

QString setting_value_label(const WindowContext& context, std::string_view key, const nlohmann::json& value) {
  if (const QString word = switch_word(context, key, value); !word.isNull()) return word;
  // Text is taken out directly because dump() would put quotes around it: the name Lab shows as
  // Lab, and the number 64, through dump(), as 64.
  return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

// The codes named here are settled before the general lookup, so their wording in the history does
// not depend on settings_outcome_message.
QString outcome_label(const WindowContext& context, int code) {
  if (code == out::kDone) return context.string(res::str::kOutcomeWritten);
  if (code == out::kCancelled) return context.string(res::str::kOutcomeNotStarted);
  if (code == out::kNoAnswer) return context.string(res::msg::kNoAnswer);
  if (code == out::kNotThatPrinter) return context.string(res::msg::kNotThatPrinter);
  const int message = ops::settings_outcome_message(code);
  // kNone means the code has no message of its own; the general failure text keeps the outcome
  // from being blank.
  return context.string(message != ops::msg::kNone ? message : res::msg::kWriteFailed);
}

QString change_kind_label(const WindowContext& context, std::string_view kind) {
  if (kind == ops::journal_kind::kReset) return context.string(res::str::kChangeFactoryReset);
  // Borrows the title of the password dialog, so the entry bears the same name as the command's
  // window.
  if (kind == ops::journal_kind::kPassword) return template_text(context, res::tpl::kChangePassword, "title");
  return {};
}

}  // namespace qolmax
