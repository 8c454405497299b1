#pragma once
// Numbers of the string table of the language modules. The window layer
// never carries a user-visible text of its own: it names one of these, or a
// message of resources/message_table.h.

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

// Message box captions; the message texts are numbered in
// resources/message_table.h
inline constexpr int kWarningCaption = 24;
inline constexpr int kInformationCaption = 25;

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
// Its Addresses page
inline constexpr int kAddressesTab = 86;

// Help window: its caption, and the text it shows when the help file of the
// language is missing (the file's path follows on a line of its own)
inline constexpr int kHelpWindowCaption = 58;
inline constexpr int kHelpFileMissing = 59;

// Main window title
inline constexpr int kAppTitle = 57344;

// The filter field over the printer list, and the list's export
// Status text while the filter is set: %1 the printers the filter shows,
// %n (the count placeholder, which picks the plural form) those found.
inline constexpr int kStatusBarPrintersFiltered = 93;
// The empty filter field's hint
inline constexpr int kFilterPlaceholder = 94;
// The export's file dialog: caption, file types, labels, accept button
inline constexpr int kExportCaption = 95;
inline constexpr int kExportTypeCsv = 96;
inline constexpr int kExportTypeJson = 97;
inline constexpr int kExportFileName = 99;
inline constexpr int kExportLookIn = 101;
inline constexpr int kExportFileType = 102;
inline constexpr int kExportAccept = 103;

// Apply Table and the change history (120, 126, 127 and 128 are taken above)
// The file dialog's caption
inline constexpr int kApplyTableCaption = 110;
// The plan dialog's columns; the history window shows 113 and 114 too
inline constexpr int kPlanColumnPrinter = 111;
inline constexpr int kPlanColumnSetting = 112;
inline constexpr int kPlanColumnChange = 113;
inline constexpr int kPlanColumnOutcome = 114;
// A printer's state in the plan, its outcome, and the summary's counts
inline constexpr int kPlanToWrite = 115;
inline constexpr int kPlanUnchanged = 116;
inline constexpr int kPlanSkipped = 117;
inline constexpr int kOutcomeWritten = 118;
inline constexpr int kOutcomeFailed = 119;
inline constexpr int kOutcomePasswordDiffers = 121;
inline constexpr int kOutcomeNotStarted = 122;
// The history window's time column
inline constexpr int kHistoryColumnTime = 123;
// Names of settings the plan and the history show where no list column or
// settings page names them already; a setting of one part ("IPv6: ...");
// the kind of a history entry that was a factory reset
inline constexpr int kSettingSubnetMask = 170;
inline constexpr int kSettingDefaultGateway = 171;
inline constexpr int kSettingPrefixLength = 172;
inline constexpr int kSettingOfPart = 173;
inline constexpr int kChangeFactoryReset = 174;

}  // namespace res::str
