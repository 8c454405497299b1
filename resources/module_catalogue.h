#pragma once
// What every language module must hold: each string and message number with
// the count placeholders its text carries (taken from the string table and the
// message table), each template with the controls the code looks up in it,
// each icon and the animation. The module build's completeness check walks
// these tables, so a template, control or icon the code starts to use goes
// here in the same change.

#include <array>
#include <cstddef>
#include <span>

#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/icon_numbers.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"

namespace res {

struct StringEntry {
  int number;
  // How many "%n" count placeholders the text carries; texts without any
  // must carry no placeholder at all.
  int count_placeholders = 0;
  // The text may read the same in every language (protocol names), so a
  // translation equal to the English text is not a forgotten one.
  bool same_in_every_language = false;
  // Beside %n, a count text may carry one more number as %1.
  bool has_argument = false;
  // A text without a count may carry this many arguments, %1 to %k, each once.
  int arguments = 0;
};

constexpr StringEntry string_entry(int number, StringKind kind) {
  return StringEntry{number, is_count_text(kind) ? 1 : 0,
                     kind == StringKind::kSame || kind == StringKind::kSameTwoArguments,
                     kind == StringKind::kCountWithArgument, kind == StringKind::kSameTwoArguments ? 2 : 0};
}

// Every string of the string table and every message: one number space.
#define QOLMAX_MODULE_STRING(number, name, kind, note, english) string_entry(number, StringKind::kind),
#define QOLMAX_MODULE_MESSAGE(number, name, note, english) string_entry(number, StringKind::kText),
inline constexpr std::array kModuleStrings = {QOLMAX_STRINGS(QOLMAX_MODULE_STRING)
                                                  QOLMAX_MESSAGES(QOLMAX_MODULE_MESSAGE)};
#undef QOLMAX_MODULE_MESSAGE
#undef QOLMAX_MODULE_STRING

constexpr bool numbers_unique(std::span<const StringEntry> entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[i].number == entries[j].number) return false;
    }
  }
  return true;
}
// Two branches that each took the same free number meet here at their merge.
static_assert(numbers_unique(kModuleStrings), "a number is given to two strings or messages");

// The platform texts, by their ID in the modules.
#define QOLMAX_MODULE_PLATFORM_STRING(name, note, english) "platform." #name,
inline constexpr std::array kModulePlatformStrings = {QOLMAX_PLATFORM_STRINGS(QOLMAX_MODULE_PLATFORM_STRING)};
#undef QOLMAX_MODULE_PLATFORM_STRING

inline constexpr std::array kVersionControls = {ctl::kVersionText, ctl::kCopyYearText};
inline constexpr std::array kSearchSettingsControls = {ctl::kSearchTabs, ctl::kSearchOk, ctl::kSearchCancel};
inline constexpr std::array kMulticastPageControls = {ctl::kHops, ctl::kWaitSeconds};
inline constexpr std::array kAddressesPageControls = {ctl::kAddressEdit, ctl::kAddressAdd, ctl::kAddressList,
                                                      ctl::kAddressRemove, ctl::kAddressProblem, ctl::kAddressHelp};
inline constexpr std::array kAnimationControls = {ctl::kAnimation};
inline constexpr std::array kDiscoverProgressControls = {ctl::kAnimation, ctl::kHeardCount};
inline constexpr std::array kSettingProgressControls = {ctl::kProgressBar};
inline constexpr std::array kChangePasswordControls = {ctl::kCurrentPassword, ctl::kNewPassword, ctl::kNewPasswordAgain,
                                                       ctl::kChangePasswordOk, ctl::kChangePasswordCancel};
inline constexpr std::array kCertifyPasswordControls = {ctl::kCertifyPassword, ctl::kCertifyOk, ctl::kCertifyCancel};
inline constexpr std::array kIpv4PageControls = {
    ctl::kIpv4Protocol,    ctl::kIpv4Addressing, ctl::kRarp,       ctl::kBootp,          ctl::kDhcp,
    ctl::kIpv4Address,     ctl::kIpv4AddressLabel, ctl::kSubnetMask, ctl::kSubnetMaskLabel, ctl::kDefaultGateway,
    ctl::kDefaultGatewayLabel,
};
inline constexpr std::array kIpv6PageControls = {
    ctl::kIpv6On,     ctl::kIpv6Off,      ctl::kStatelessOn,         ctl::kStatelessOff,
    ctl::kStatelessAddresses, ctl::kManualOn, ctl::kManualOff,   ctl::kManualAddress,
    ctl::kManualPrefixLength, ctl::kIpv6Gateway, ctl::kIpv6GatewayPrefixLength, ctl::kDhcpv6On,
    ctl::kDhcpv6Off,  ctl::kDhcpv6Address, ctl::kLinkLocalAddress,
};
inline constexpr std::array kNetWarePageControls = {ctl::kNetWareFrameType};
inline constexpr std::array kAppleTalkPageControls = {ctl::kAppleTalkState};
inline constexpr std::array kApplyPlanControls = {ctl::kPlanList,  ctl::kPlanProgress, ctl::kPlanSummary,
                                                  ctl::kPlanApply, ctl::kPlanCancel,   ctl::kPlanClose};
inline constexpr std::array kChangeHistoryControls = {ctl::kHistoryList, ctl::kHistoryUndo, ctl::kHistoryClose};
inline constexpr std::array kProtocolSettingsControls = {ctl::kMachineName, ctl::kLocation, ctl::kProtocolTabs,
                                                         ctl::kProtocolOk,  ctl::kProtocolCancel, ctl::kProtocolHelp};

struct TemplateEntry {
  int number;
  std::span<const int> controls;
};

inline constexpr std::array kModuleTemplates = {
    TemplateEntry{tpl::kVersion, kVersionControls},
    TemplateEntry{tpl::kSearchSettings, kSearchSettingsControls},
    TemplateEntry{tpl::kMulticastPage, kMulticastPageControls},
    TemplateEntry{tpl::kAddressesPage, kAddressesPageControls},
    TemplateEntry{tpl::kDiscoverProgress, kDiscoverProgressControls},
    TemplateEntry{tpl::kSettingProgress, kSettingProgressControls},
    TemplateEntry{tpl::kWaitingProgress, kAnimationControls},
    TemplateEntry{tpl::kChangePassword, kChangePasswordControls},
    TemplateEntry{tpl::kCertifyPassword, kCertifyPasswordControls},
    TemplateEntry{tpl::kIpv4Page, kIpv4PageControls},
    TemplateEntry{tpl::kIpv6Page, kIpv6PageControls},
    TemplateEntry{tpl::kNetWarePage, kNetWarePageControls},
    TemplateEntry{tpl::kAppleTalkPage, kAppleTalkPageControls},
    TemplateEntry{tpl::kProtocolSettings, kProtocolSettingsControls},
    TemplateEntry{tpl::kApplyPlan, kApplyPlanControls},
    TemplateEntry{tpl::kChangeHistory, kChangeHistoryControls},
};

inline constexpr std::array kMainMenuCommands = {
    cmd::kSearchAgain,  cmd::kSearchSettings, cmd::kProtocolSettings, cmd::kFactoryReset, cmd::kChangePassword,
    cmd::kOpenWebPage, cmd::kOpenHelp,       cmd::kAbout,            cmd::kExit,
    cmd::kExportList,   cmd::kApplyTable,     cmd::kChangeHistory,
};

inline constexpr std::array kModuleIcons = {
    icon::kMainWindow, icon::kTreeFamily, icon::kListImage0, icon::kListImage1, icon::kListImage2, icon::kListImage3,
};

inline constexpr std::array kModuleAnimations = {anim::kSearching};

}  // namespace res
