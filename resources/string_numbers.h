#pragma once
// The string table of the language modules: every text the window shows that
// is no message of resources/message_table.h, written here once with its
// number, its name in code, its kind, the note for translators and the English
// text. The code names the numbers; the build writes from this table the
// catalogue lupdate reads, so the English source of every .ts comes from here
// (lang/README.md). Plain C++ without any GUI toolkit.

namespace res {

// How a text is built, and what the language modules are checked for.
enum class StringKind {
  kText,                // plain text, translated in every language
  kSame,                // may read the same in every language (protocol names)
  kCount,               // one %n count placeholder, which picks the plural form
  kCountWithArgument,   // %n and one more number as %1
  kSameTwoArguments,    // %1 and %2 once each, may read the same in every language
};

constexpr bool is_count_text(StringKind kind) {
  return kind == StringKind::kCount || kind == StringKind::kCountWithArgument;
}

}  // namespace res

// X(number, name, kind, note for translators, English text) for every string.
#define QOLMAX_STRINGS(X) \
  /* Printer list: status column */ \
  X(1, kStatusAnswers, kText, "Status column: the printer answered at its address", "Ready") \
  X(3, kStatusNoAnswer, kText, "Status column: the printer did not answer", "No answer") \
  X(4, kStatusAddressShared, kText, "Status column: another device uses the same address", "Address in use") \
  X(5, kStatusWritten, kText, \
    "Status column: settings were written or reset from this program since the last search", \
    "Changed") \
  /* Printer list: address method column */ \
  X(2, kMethodAutomatic, kText, "Address method column: an automatic method (BOOTP, RARP or DHCP) is on", "Automatic") \
  X(11, kMethodFixed, kText, "Address method column: fixed address", "Fixed") \
  /* Printer list: column headers */ \
  X(6, kColumnMacAddress, kText, "List column header", "MAC Address") \
  X(7, kColumnProductName, kText, "List column header", "Product Name") \
  X(8, kColumnStatus, kText, "List column header", "Status") \
  X(9, kColumnIpAddress, kText, "List column header", "IP Address") \
  X(12, kColumnAddressMethod, kText, "List column header", "Method") \
  X(44, kColumnDeviceName, kText, "List column header", "Device Name") \
  X(45, kColumnLocation, kText, "List column header", "Location") \
  X(49, kColumnIpv6Enabled, kText, "List column header, IPv6 list only", "IPv6 Enabled") \
  X(50, kIpv6EnabledYes, kText, "IPv6 enabled column", "Yes") \
  X(51, kIpv6EnabledNo, kText, "IPv6 enabled column", "No") \
  /* Status bar */ \
  X(13, kStatusBarSearching, kText, "Status bar text while a search runs", "Searching for printers...") \
  X(14, kStatusBarPrintersShown, kCount, \
    "Status bar text after a search; %n is the number of printers shown", \
    "%n printer(s) found") \
  X(91, kStatusSearching, kText, \
    "List status of a printer a running search has heard but not yet checked", \
    "Searching…") \
  /* Message box captions (the messages are in resources/message_table.h) */ \
  X(24, kWarningCaption, kText, "Caption of every warning", "Warning") \
  X(25, kInformationCaption, kText, "Caption of information and confirmation boxes", "Information") \
  /* Address family tree */ \
  X(46, kFamilyIpv4, kSame, "Tree item and filter text", "IPv4") \
  X(47, kFamilyIpv6, kSame, "Tree item and filter text", "IPv6") \
  X(48, kTreeRoot, kText, "Tree root item", "Network") \
  /* Printer list context menu */ \
  X(72, kContextProtocolSettings, kText, "Context menu item", "Protocol Settings...") \
  X(73, kContextChangePassword, kText, "Context menu item", "Change Password...") \
  X(74, kContextOpenWebPage, kText, "Context menu item", "Open Web Page") \
  /* Progress dialogs */ \
  X(53, kSearchProgressCaption, kText, "Caption of the search progress dialog", "Searching") \
  X(92, kSearchHeardCount, kCount, \
    "Search dialog: how many printers the running search has heard so far", \
    "%n printer(s) heard so far") \
  X(54, kSettingProgressCaption, kText, "Caption of the settings progress dialog", "Writing Settings") \
  /* Protocol settings dialog and its pages */ \
  X(120, kTabIpv4, kSame, "Tab label", "IPv4") \
  X(130, kTabIpv6, kSame, "Tab label", "IPv6") \
  X(150, kTabNetWare, kSame, "Tab label", "NetWare") \
  X(160, kTabAppleTalk, kSame, "Tab label", "AppleTalk") \
  X(126, kIpv4ProtocolEntry, kSame, "IPv4 page: the only protocol entry", "TCP/IP") \
  X(127, kAddressingFixed, kText, "IPv4 page: addressing", "Fixed address") \
  X(128, kAddressingAutomatic, kText, "IPv4 page: addressing", "Automatic") \
  X(27, kAppleTalkOff, kText, "AppleTalk page list entry", "Off") \
  X(28, kAppleTalkOn, kText, "AppleTalk page list entry", "On") \
  X(152, kNetWareOff, kText, "NetWare frame type list", "Off") \
  X(153, kNetWareFrameBit16, kText, "NetWare frame type list (record bit 16)", "Automatic") \
  X(154, kNetWareFrameBit4, kSame, "NetWare frame type list (record bit 4)", "Ethernet II") \
  X(155, kNetWareFrameBit2, kSame, "NetWare frame type list (record bit 2)", "Ethernet 802.3") \
  X(156, kNetWareFrameBit1, kSame, "NetWare frame type list (record bit 1)", "Ethernet 802.2") \
  X(157, kNetWareFrameBit8, kSame, "NetWare frame type list (record bit 8)", "Ethernet SNAP") \
  /* Search settings dialog */ \
  X(56, kMulticastTab, kText, "Tab label of the search settings dialog", "Multicast") \
  X(86, kAddressesTab, kText, \
    "Tab label of the search settings dialog: the addresses every search also asks directly", \
    "Addresses") \
  /* Help window */ \
  X(58, kHelpWindowCaption, kText, "Caption of the help window", "Zelvantic Network Setup Help") \
  X(59, kHelpFileMissing, kText, \
    "Shown inside the help window when the help file is missing; the file's path follows on the next line", \
    "The help file could not be found:") \
  /* Main window title */ \
  X(57344, kAppTitle, kText, "Main window title", "Zelvantic Network Setup") \
  /* The filter field over the printer list, and the list's export */ \
  X(93, kStatusBarPrintersFiltered, kCountWithArgument, \
    "Status bar text while the filter field over the list is set; %1 is the number of printers the filter shows, " \
    "%n the number of printers found", \
    "%1 of %n printer(s)") \
  X(94, kFilterPlaceholder, kText, \
    "Hint in the empty filter field above the printer list; each word typed must match one of these columns", \
    "Filter by device name, product name, location, address or MAC (Ctrl+F)") \
  /* The export's file dialog: caption, file types, labels, accept button */ \
  X(95, kExportCaption, kText, "Caption of the file dialog of File > Export List", "Export List") \
  X(96, kExportTypeCsv, kText, \
    "File type in the export's file dialog (comma-separated values for spreadsheets)", \
    "CSV table") \
  X(97, kExportTypeJson, kText, "File type in the export's file dialog", "JSON document") \
  X(99, kExportFileName, kText, "Label of the file name field in the export's file dialog", "File name:") \
  X(101, kExportLookIn, kText, "Label of the folder chooser in the export's file dialog", "Look in:") \
  X(102, kExportFileType, kText, "Label of the file type chooser in the export's file dialog", "File type:") \
  X(103, kExportAccept, kText, "Accept button of the export's file dialog", "Export") \
  /* Apply Table and the change history */ \
  X(110, kApplyTableCaption, kText, \
    "Caption of the file dialog of File > Apply Table, and its accept button", \
    "Apply Table") \
  /* The plan dialog's and the history window's columns */ \
  X(111, kPlanColumnPrinter, kText, "Column of the plan dialog: the printer (MAC and model)", "Printer") \
  X(112, kPlanColumnSetting, kText, "Column of the plan dialog: the setting a row changes", "Setting") \
  X(113, kPlanColumnChange, kText, \
    "Column of the plan dialog (now → new) and of the history window (each setting before → after)", \
    "Change") \
  X(114, kPlanColumnOutcome, kText, \
    "Column of the plan dialog and of the history window: how the write ended", \
    "Outcome") \
  /* A printer's state in the plan, its outcome, and the summary's counts */ \
  X(115, kPlanToWrite, kText, "Plan dialog: the printer will be written", "To write") \
  X(116, kPlanUnchanged, kText, "Plan dialog: the printer already holds every value of its row", "Unchanged") \
  X(117, kPlanSkipped, kText, \
    "Plan dialog and summary: the printer is not written (not found, marked as a conflict, another model, " \
    "settings unreadable; the tooltip says which)", \
    "Skipped") \
  X(118, kOutcomeWritten, kText, "Outcome: the printer took the new settings", "Written") \
  X(119, kOutcomeFailed, kText, "Summary after the writes: printers whose write failed", "Failed") \
  X(121, kOutcomePasswordDiffers, kText, \
    "Outcome: the password typed once is not this printer's (or none was typed)", \
    "Its password differs; skipped") \
  X(122, kOutcomeNotStarted, kText, \
    "Outcome: the writes were stopped (or refused) before this printer", \
    "Not started") \
  X(123, kHistoryColumnTime, kText, "Column of the history window: when the change was made (UTC)", "Time") \
  /* The plan dialog and the history window: the names of settings no list */ \
  /* column or settings page names already; a setting of one part ("IPv6: ..."); */ \
  /* the kind of a history entry that was a factory reset */ \
  X(170, kSettingSubnetMask, kText, \
    "Name of a setting in the plan dialog and the history window (IPv4 subnet mask)", "Subnet Mask") \
  X(171, kSettingDefaultGateway, kText, \
    "Name of a setting in the plan dialog and the history window (IPv4 or IPv6 gateway)", "Default Gateway") \
  X(172, kSettingPrefixLength, kText, \
    "Name of a setting in the plan dialog and the history window (IPv6 prefix length)", "Prefix Length") \
  X(173, kSettingOfPart, kSameTwoArguments, \
    "A setting of one part of the printer in the plan dialog and the history window: %1 the part (IPv4, IPv6), %2 the setting; only the order and the separator are the language's", \
    "%1: %2") \
  X(174, kChangeFactoryReset, kText, \
    "History window: the entry was a reset of the network settings to the factory defaults", "Factory Reset")

// Texts the platform itself would supply (standard buttons of message boxes),
// kept in the modules under the ID "platform.<name>" instead of a number.
// X(name, note for translators, English text)
#define QOLMAX_PLATFORM_STRINGS(X) \
  X(ok, "Standard button of message boxes", "OK") \
  X(yes, "Standard button of message boxes", "&Yes") \
  X(no, "Standard button of message boxes", "&No") \
  X(cancel, "Standard cancel button of dialogs", "Cancel") \
  X(help, "Standard help button of message boxes", "&Help")

namespace res::str {

#define QOLMAX_STRING_NUMBER(number, name, kind, note, english) inline constexpr int name = number;
QOLMAX_STRINGS(QOLMAX_STRING_NUMBER)
#undef QOLMAX_STRING_NUMBER

}  // namespace res::str
