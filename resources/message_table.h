#pragma once
// The messages a printer operation, a form check, a search or the start can
// lead to: number, name, note for translators and English text, written here
// once. The window shows the language module's text of the number, the
// command line prints the English text; the build writes the catalogue
// lupdate reads from this table and the string table, so every .ts takes its
// English source from here, and a test holds the English module to it.
// Plain C++ without any GUI toolkit, shared by ops/ and the window layer.

#include <array>

// X(number, name, note for translators, English text) for every message.
#define QOLMAX_MESSAGES(X) \
  /* Outcomes of an operation on a printer */ \
  X(15, kCompleted, "Information message", "The operation has completed.") \
  X(16, kConfirmFactoryReset, \
    "Question before a factory reset (Yes/No)", \
    "Reset the network settings of the selected printer to the factory defaults?") \
  X(17, kStatus4098, \
    "Warning: the printer reported status 4098 for a settings write", \
    "The printer refused the settings (status 4098).") \
  X(18, kStatus4097, \
    "Warning: the printer reported status 4097 for a settings write", \
    "The printer refused the settings (status 4097).") \
  X(19, kStatus4100, \
    "Warning: the printer reported status 4100 for a settings write", \
    "The printer refused the settings (status 4100).") \
  X(26, kWriteFailed, "Warning", "The settings could not be written to the printer.") \
  X(40, kAddressInUse, "Warning", "The new address is already used by another device.") \
  X(41, kNothingChanged, "Warning", "Nothing was changed.") \
  X(42, kNoAnswer, "Warning", "The printer does not answer.") \
  X(75, kIpv6Unreachable, "Warning (code 1231)", "The IPv6 network cannot be reached.") \
  X(76, kSettingsUnreadable, \
    "Warning before protocol settings of a printer whose settings could not be read", \
    "The settings of this printer could not be read. The dialog shows default values.") \
  X(80, kNotThatPrinter, \
    "Warning: the device answering at the printer's address is another one; nothing was sent to it", \
    "This address is not that printer: another device answers there. Search again; nothing was changed.") \
  X(81, kEchoNotPermitted, \
    "Warning: no ICMP echo may be sent (ping sockets and raw sockets refused), so a new address cannot be " \
    "checked; nothing was written", \
    "You may not send an ICMP echo (ping) from this computer, so whether the new address is free cannot be " \
    "checked; nothing was changed. Ask the administrator to include your group in net.ipv4.ping_group_range.") \
  /* What the settings and password forms refuse */ \
  X(30, kAddressInvalid, "Warning", "An address is not valid.") \
  X(38, kPasswordDigitsOnly, "Warning", "A password may hold only the digits 0 to 9.") \
  X(52, kNoMethodTicked, "Warning", "Automatic addressing is selected, but no method is ticked.") \
  X(67, kPasswordWrongOrChangeFailed, "Warning", "The password is wrong, or the password could not be changed.") \
  X(71, kPasswordWrong, "Warning", "The password is wrong.") \
  /* After a search that heard nothing (a firewall is or may be active), or hit its limit of requests */ \
  X(82, kFirewallActive, \
    "Warning after a search that heard no reply at all, when a firewall was seen active on this computer; the " \
    "commands that open it follow on lines of their own", \
    "No printer answered the search on any network interface, and a firewall is active on this computer: it most " \
    "likely drops the printers' replies to the search's broadcasts and multicasts. To let them in, run one of " \
    "these commands as root, then search again. Help explains the rules and what they open.") \
  X(83, kFirewallPossible, \
    "Warning after a search that heard no reply at all, when the program cannot tell whether a firewall is " \
    "active; the commands that open it follow on lines of their own", \
    "No printer answered the search on any network interface. A firewall on this computer may be dropping the " \
    "printers' replies to the search's broadcasts and multicasts. If one is active, run one of these commands as " \
    "root to let them in, then search again. Help explains the rules and what they open.") \
  X(135, kSearchByAddressInstead, \
    "Firewall warning after a search that heard nothing: the way that opens nothing, below the commands", \
    "Or leave the firewall closed: enter the printers' addresses or networks on the Addresses page of Search " \
    "Settings (File menu), and every search asks them directly.") \
  X(85, kSearchRequestCap, \
    "Warning after a search that reached its limit of requests: some printers were not asked or not checked", \
    "The search stopped asking printers after its limit of requests. Some printers may be missing from the list " \
    "or shown without their addresses checked.") \
  X(131, kSearchFindCap, \
    "Warning after a search in which a search method heard more printers than its list keeps: printers may be " \
    "missing", \
    "The search heard more printers than it can list (8192 for one search method) and left the others out, so " \
    "some printers may be missing from the list. So many answers can also mean that a host on the network " \
    "answers for printers that do not exist.") \
  /* Why an address typed on the search settings' Addresses page cannot be added */ \
  X(87, kAddressNotValid, \
    "Addresses page of the search settings: the typed text is no address or prefix", \
    "Type an IPv4 or IPv6 address, or an IPv4 prefix such as 198.18.4.0/22.") \
  X(88, kAddressPrefixTooLarge, \
    "Addresses page of the search settings: the typed prefix stands for too many addresses", \
    "A prefix may stand for at most 4096 addresses (/20 or longer).") \
  X(89, kAddressesTooMany, \
    "Addresses page of the search settings: the list would stand for more addresses than one search asks", \
    "The list would stand for more than 16384 addresses; remove some or use smaller prefixes.") \
  X(90, kAddressAlreadyListed, \
    "Addresses page of the search settings: the typed address is listed already", \
    "This address is already in the list.") \
  /* What the protocol settings refuse besides addresses */ \
  X(105, kPrefixLengthInvalid, \
    "IPv6 page: a prefix length that is not a number from 0 to 128", \
    "A prefix length is a whole number from 0 to 128.") \
  X(106, kDeviceTextInvalid, \
    "Protocol settings: a device name or location with control characters or invalid text", \
    "A device name or location may not hold control characters or bytes that are not valid text.") \
  X(107, kDeviceTextTooLong, \
    "Protocol settings: a device name or location longer than its 32-byte field", \
    "A device name or location may be at most 32 bytes long; a character beyond the basic Latin letters takes 2 " \
    "to 4 bytes.") \
  /* Below a refusal of the protocol settings; the refused value follows on its own line */ \
  X(140, kValueRefused, \
    "Protocol settings, below the reason a value is refused; the value as typed follows on the next line", \
    "Value refused:") \
  /* After a search */ \
  X(108, kSettingsFileMalformed, \
    "Status bar after a search: a value of the settings file is malformed; the file, section and key follow", \
    "A value in the settings file is not written as it should be:") \
  /* The export of the printer list */ \
  X(98, kListNotWritten, \
    "Warning: the exported list could not be written (read-only folder, full disk); no file was left under the " \
    "chosen name", \
    "The list could not be written there: the folder may be read-only or the disk full. No file was left under " \
    "that name; choose another folder or make room, then export again.") \
  X(104, kReplaceExportFile, \
    "Question (Yes/No) when the file chosen for the exported list exists already", \
    "A file of that name already exists. Replace it?") \
  X(109, kAddressNotSearchable, \
    "Addresses page of the search settings: the typed address can be no printer's", \
    "This address names no printer: loopback, this computer, multicast or broadcast, 0.0.0.0/8, a network's own " \
    "or broadcast address, or a link-local address without its interface (fe80::1%eth0).") \
  /* Apply Table and the journal of changes */ \
  X(124, kTableRefused, \
    "Warning; the lines of the table at fault follow, one a line", \
    "The table cannot be applied, so nothing was written:") \
  X(125, kJournalUnwritable, \
    "Warning before a write; why the journal file cannot be written follows", \
    "The journal of changes cannot be written, so nothing was changed:") \
  X(129, kPasswordChangeNoUndo, \
    "Warning after Undo on a password change in the history window", \
    "A password change is recorded without the password, so it cannot be undone.") \
  /* At start-up */ \
  X(23, kNoUsableNetwork, \
    "Start-up error", \
    "No usable network connection was found. Connect this computer to the network and start the program again.") \
  X(84, kLibrarySettingsUnreadable, \
    "Warning at start: qolmal.ini exists but this user may not read it, so the printers' default SNMP " \
    "communities apply", \
    "The library settings file qolmal.ini cannot be read by this user, so the printers' factory communities are " \
    "used and printers set up with other communities will not answer. Ask the administrator to add you to the " \
    "group qolmax, then log in again.") \
  X(100, kComponentLayerFailed, "Start-up error", "The program could not start its component layer.")

namespace res::msg {

// No message: what a check gives when it has nothing to object to.
inline constexpr int kNone = 0;

#define QOLMAX_MESSAGE_NUMBER(number, name, note, english) inline constexpr int name = number;
QOLMAX_MESSAGES(QOLMAX_MESSAGE_NUMBER)
#undef QOLMAX_MESSAGE_NUMBER

struct MessageEntry {
  int number;
  const char* name;
  const char* english;
};

#define QOLMAX_MESSAGE_ENTRY(number, name, note, english) MessageEntry{number, #name, english},
inline constexpr std::array kMessages = {QOLMAX_MESSAGES(QOLMAX_MESSAGE_ENTRY)};
#undef QOLMAX_MESSAGE_ENTRY

// The table's entry of a number, or null when the number is no message.
constexpr const MessageEntry* find_message(int number) {
  for (const MessageEntry& entry : kMessages) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

}  // namespace res::msg
