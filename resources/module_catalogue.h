#pragma once
// What every language module must hold: each string number with the count
// placeholders its text carries, each template with the controls the code
// looks up in it, each icon and the animation. The module build's
// completeness check walks these tables, so a number the code starts to use
// goes here in the same change.

#include <array>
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

inline constexpr std::array kModuleStrings = {
    StringEntry{str::kStatusAnswers},
    StringEntry{str::kMethodAutomatic},
    StringEntry{str::kStatusNoAnswer},
    StringEntry{str::kStatusAddressShared},
    StringEntry{str::kStatusWritten},
    StringEntry{str::kColumnMacAddress},
    StringEntry{str::kColumnProductName},
    StringEntry{str::kColumnStatus},
    StringEntry{str::kColumnIpAddress},
    StringEntry{str::kMethodFixed},
    StringEntry{str::kColumnAddressMethod},
    StringEntry{str::kStatusBarSearching},
    StringEntry{str::kStatusBarPrintersShown, 1},
    StringEntry{str::kStatusSearching},
    StringEntry{str::kSearchHeardCount, 1},
    StringEntry{msg::kCompleted},
    StringEntry{msg::kConfirmFactoryReset},
    StringEntry{msg::kStatus4098},
    StringEntry{msg::kStatus4097},
    StringEntry{msg::kStatus4100},
    StringEntry{msg::kNoUsableNetwork},
    StringEntry{str::kWarningCaption},
    StringEntry{str::kInformationCaption},
    StringEntry{msg::kWriteFailed},
    StringEntry{str::kAppleTalkOff},
    StringEntry{str::kAppleTalkOn},
    StringEntry{msg::kAddressInvalid},
    StringEntry{msg::kPasswordDigitsOnly},
    StringEntry{msg::kAddressInUse},
    StringEntry{msg::kNothingChanged},
    StringEntry{msg::kNoAnswer},
    StringEntry{str::kColumnDeviceName},
    StringEntry{str::kColumnLocation},
    StringEntry{str::kFamilyIpv4, 0, true},
    StringEntry{str::kFamilyIpv6, 0, true},
    StringEntry{str::kTreeRoot},
    StringEntry{str::kColumnIpv6Enabled},
    StringEntry{str::kIpv6EnabledYes},
    StringEntry{str::kIpv6EnabledNo},
    StringEntry{msg::kNoMethodTicked},
    StringEntry{str::kSearchProgressCaption},
    StringEntry{str::kSettingProgressCaption},
    StringEntry{str::kMulticastTab},
    StringEntry{str::kAddressesTab},
    StringEntry{msg::kAddressNotValid},
    StringEntry{msg::kAddressPrefixTooLarge},
    StringEntry{msg::kAddressesTooMany},
    StringEntry{msg::kAddressAlreadyListed},
    StringEntry{msg::kPrefixLengthInvalid},
    StringEntry{msg::kDeviceTextInvalid},
    StringEntry{msg::kDeviceTextTooLong},
    StringEntry{msg::kValueRefused},
    StringEntry{msg::kSettingsFileMalformed},
    StringEntry{msg::kAddressNotSearchable},
    StringEntry{msg::kPasswordWrongOrChangeFailed},
    StringEntry{msg::kPasswordWrong},
    StringEntry{str::kContextProtocolSettings},
    StringEntry{str::kContextChangePassword},
    StringEntry{str::kContextOpenWebPage},
    StringEntry{msg::kIpv6Unreachable},
    StringEntry{msg::kSettingsUnreadable},
    StringEntry{msg::kNotThatPrinter},
    StringEntry{msg::kEchoNotPermitted},
    StringEntry{msg::kFirewallActive},
    StringEntry{msg::kFirewallPossible},
    StringEntry{msg::kSearchByAddressInstead},
    StringEntry{msg::kSearchRequestCap},
    StringEntry{msg::kSearchFindCap},
    StringEntry{msg::kLibrarySettingsUnreadable},
    StringEntry{msg::kComponentLayerFailed},
    StringEntry{str::kTabIpv4, 0, true},
    StringEntry{str::kIpv4ProtocolEntry, 0, true},
    StringEntry{str::kAddressingFixed},
    StringEntry{str::kAddressingAutomatic},
    StringEntry{str::kTabIpv6, 0, true},
    StringEntry{str::kTabNetWare, 0, true},
    StringEntry{str::kNetWareOff},
    StringEntry{str::kNetWareFrameBit16},
    StringEntry{str::kNetWareFrameBit4, 0, true},
    StringEntry{str::kNetWareFrameBit2, 0, true},
    StringEntry{str::kNetWareFrameBit1, 0, true},
    StringEntry{str::kNetWareFrameBit8, 0, true},
    StringEntry{str::kTabAppleTalk, 0, true},
    StringEntry{str::kHelpWindowCaption},
    StringEntry{str::kHelpFileMissing},
    StringEntry{str::kAppTitle},
    // The filter field and the export
    StringEntry{str::kStatusBarPrintersFiltered, 1, false, true},
    StringEntry{str::kFilterPlaceholder},
    StringEntry{str::kExportCaption},
    StringEntry{str::kExportTypeCsv},
    StringEntry{str::kExportTypeJson},
    StringEntry{str::kExportFileName},
    StringEntry{str::kExportLookIn},
    StringEntry{str::kExportFileType},
    StringEntry{str::kExportAccept},
    StringEntry{msg::kListNotWritten},
    StringEntry{msg::kReplaceExportFile},
    // Apply Table and the change history
    StringEntry{str::kApplyTableCaption},
    StringEntry{str::kPlanColumnPrinter},
    StringEntry{str::kPlanColumnSetting},
    StringEntry{str::kPlanColumnChange},
    StringEntry{str::kPlanColumnOutcome},
    StringEntry{str::kPlanToWrite},
    StringEntry{str::kPlanUnchanged},
    StringEntry{str::kPlanSkipped},
    StringEntry{str::kOutcomeWritten},
    StringEntry{str::kOutcomeFailed},
    StringEntry{str::kOutcomePasswordDiffers},
    StringEntry{str::kOutcomeNotStarted},
    StringEntry{str::kHistoryColumnTime},
    StringEntry{str::kSettingSubnetMask},
    StringEntry{str::kSettingDefaultGateway},
    StringEntry{str::kSettingPrefixLength},
    // Only the order and the separator are the language's.
    StringEntry{.number = str::kSettingOfPart, .same_in_every_language = true, .arguments = 2},
    StringEntry{str::kChangeFactoryReset},
    StringEntry{msg::kTableRefused},
    StringEntry{msg::kJournalUnwritable},
    StringEntry{msg::kPasswordChangeNoUndo},
};

// Texts the platform itself would supply (standard buttons of message
// boxes), kept in the modules under names instead of numbers.
inline constexpr std::array kModulePlatformStrings = {"platform.ok", "platform.yes", "platform.no", "platform.cancel",
                                                      "platform.help"};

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
