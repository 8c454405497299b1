#pragma once
// Numbers of the string table of the language modules. The window layer
// never carries a user-visible text of its own: it names one of these.

namespace res::str {

// Printer list: status column
inline constexpr int kStatusAnswers = 1;
inline constexpr int kStatusNoAnswer = 3;
inline constexpr int kStatusAddressShared = 4;
inline constexpr int kStatusWritten = 5;

// Printer list: address method column
inline constexpr int kMethodAutomatic = 2;
inline constexpr int kMethodFixed = 11;

// Printer list: column headers
inline constexpr int kColumnMacAddress = 6;
inline constexpr int kColumnProductName = 7;
inline constexpr int kColumnStatus = 8;
inline constexpr int kColumnIpAddress = 9;
inline constexpr int kColumnAddressMethod = 12;
inline constexpr int kColumnDeviceName = 44;
inline constexpr int kColumnLocation = 45;
inline constexpr int kColumnIpv6Enabled = 49;
inline constexpr int kIpv6EnabledYes = 50;
inline constexpr int kIpv6EnabledNo = 51;

// Status bar
inline constexpr int kStatusBarSearching = 13;
// Format template: exactly one count placeholder (%n), the printers shown.
inline constexpr int kStatusBarPrintersShown = 14;
// A row's status while the search that heard the printer still runs
inline constexpr int kStatusSearching = 91;

// Message box texts and captions
inline constexpr int kInfoCompleted = 15;
inline constexpr int kConfirmFactoryReset = 16;
inline constexpr int kWarnDeviceStatus4098 = 17;
inline constexpr int kWarnDeviceStatus4097 = 18;
inline constexpr int kWarnDeviceStatus4100 = 19;
inline constexpr int kNoUsableNetwork = 23;
inline constexpr int kWarningCaption = 24;
inline constexpr int kInformationCaption = 25;
inline constexpr int kWarnWriteFailed = 26;
inline constexpr int kWarnAddressInvalid = 30;
inline constexpr int kWarnPasswordDigitsOnly = 38;
inline constexpr int kWarnAddressInUse = 40;
inline constexpr int kWarnNothingChanged = 41;
inline constexpr int kWarnNoAnswer = 42;
inline constexpr int kWarnNoAutomaticMethod = 52;
inline constexpr int kWarnPasswordChangeFailed = 67;
inline constexpr int kWarnPasswordWrong = 71;
inline constexpr int kWarnIpv6Unreachable = 75;
inline constexpr int kWarnSettingsNotRead = 76;
inline constexpr int kWarnNotThatPrinter = 80;
inline constexpr int kWarnEchoNotPermitted = 81;
// After a search that heard nothing at all: a firewall is active here, or
// may be; the commands that open it follow the text.
inline constexpr int kWarnFirewallActive = 82;
inline constexpr int kWarnFirewallPossible = 83;
// After a search that reached its limit of requests.
inline constexpr int kWarnSearchRequestCap = 85;
inline constexpr int kWarnLibrarySettingsUnreadable = 84;
inline constexpr int kComponentLayerFailed = 100;

// Address family tree
inline constexpr int kFamilyIpv4 = 46;
inline constexpr int kFamilyIpv6 = 47;
inline constexpr int kTreeRoot = 48;

// Printer list context menu
inline constexpr int kContextProtocolSettings = 72;
inline constexpr int kContextChangePassword = 73;
inline constexpr int kContextOpenWebPage = 74;

// Progress dialog captions
inline constexpr int kSearchProgressCaption = 53;
// The search dialog: how many printers were heard so far (%n)
inline constexpr int kSearchHeardCount = 92;
inline constexpr int kSettingProgressCaption = 54;

// Protocol settings dialog and its pages
inline constexpr int kTabIpv4 = 120;
inline constexpr int kTabIpv6 = 130;
inline constexpr int kTabNetWare = 150;
inline constexpr int kTabAppleTalk = 160;
inline constexpr int kIpv4ProtocolEntry = 126;
inline constexpr int kAddressingFixed = 127;
inline constexpr int kAddressingAutomatic = 128;
inline constexpr int kAppleTalkOff = 27;
inline constexpr int kAppleTalkOn = 28;
inline constexpr int kNetWareOff = 152;
inline constexpr int kNetWareFrameBit16 = 153;
inline constexpr int kNetWareFrameBit4 = 154;
inline constexpr int kNetWareFrameBit2 = 155;
inline constexpr int kNetWareFrameBit1 = 156;
inline constexpr int kNetWareFrameBit8 = 157;

// Search settings dialog
inline constexpr int kMulticastTab = 56;
// Its Addresses page: the tab, and why a typed address cannot be added
inline constexpr int kAddressesTab = 86;
inline constexpr int kAddressNotValid = 87;
inline constexpr int kAddressPrefixTooLarge = 88;
inline constexpr int kAddressesTooMany = 89;
inline constexpr int kAddressAlreadyListed = 90;

// Help window: its caption, and the text it shows when the help file of the
// language is missing (the file's path follows on a line of its own)
inline constexpr int kHelpWindowCaption = 58;
inline constexpr int kHelpFileMissing = 59;

// Main window title
inline constexpr int kAppTitle = 57344;

}  // namespace res::str
