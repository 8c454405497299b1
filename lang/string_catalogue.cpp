// The English source text of every text the program names by number or
// by a platform name, in the form lupdate reads: lupdate takes these and
// the dialog templates into every lang/ts/qolmar_XX.ts (cmake --build build
// --target qolmax_lupdate). Never compiled. The numbers are those of
// resources/string_numbers.h and resources/message_table.h, whose English
// texts the messages here repeat word for word; "//:" lines are notes for
// translators.

//: Status column: the printer answered at its address
//% "Ready"
QT_TRID_NOOP("string.1");
//: Address method column: an automatic method (BOOTP, RARP or DHCP) is on
//% "Automatic"
QT_TRID_NOOP("string.2");
//: Status column: the printer did not answer
//% "No answer"
QT_TRID_NOOP("string.3");
//: Status column: another device uses the same address
//% "Address in use"
QT_TRID_NOOP("string.4");
//: Status column: settings were written or reset from this program since the last search
//% "Changed"
QT_TRID_NOOP("string.5");
//: List column header
//% "MAC Address"
QT_TRID_NOOP("string.6");
//: List column header
//% "Product Name"
QT_TRID_NOOP("string.7");
//: List column header
//% "Status"
QT_TRID_NOOP("string.8");
//: List column header
//% "IP Address"
QT_TRID_NOOP("string.9");
//: Address method column: fixed address
//% "Fixed"
QT_TRID_NOOP("string.11");
//: List column header
//% "Method"
QT_TRID_NOOP("string.12");
//: Status bar text while a search runs
//% "Searching for printers..."
QT_TRID_NOOP("string.13");
//: Status bar text after a search; %n is the number of printers shown
//% "%n printer(s) found"
QT_TRID_N_NOOP("string.14");
//: List status of a printer a running search has heard but not yet checked
//% "Searching…"
QT_TRID_NOOP("string.91");
//: Search dialog: how many printers the running search has heard so far
//% "%n printer(s) heard so far"
QT_TRID_N_NOOP("string.92");
//: Information message
//% "The operation has completed."
QT_TRID_NOOP("string.15");
//: Question before a factory reset (Yes/No)
//% "Reset the network settings of the selected printer to the factory defaults?"
QT_TRID_NOOP("string.16");
//: Warning: the printer reported status 4098 for a settings write
//% "The printer refused the settings (status 4098)."
QT_TRID_NOOP("string.17");
//: Warning: the printer reported status 4097 for a settings write
//% "The printer refused the settings (status 4097)."
QT_TRID_NOOP("string.18");
//: Warning: the printer reported status 4100 for a settings write
//% "The printer refused the settings (status 4100)."
QT_TRID_NOOP("string.19");
//: Start-up error
//% "No usable network connection was found. Connect this computer to the network and start the program again."
QT_TRID_NOOP("string.23");
//: Caption of every warning
//% "Warning"
QT_TRID_NOOP("string.24");
//: Caption of information and confirmation boxes
//% "Information"
QT_TRID_NOOP("string.25");
//: Warning
//% "The settings could not be written to the printer."
QT_TRID_NOOP("string.26");
//: AppleTalk page list entry
//% "Off"
QT_TRID_NOOP("string.27");
//: AppleTalk page list entry
//% "On"
QT_TRID_NOOP("string.28");
//: Warning
//% "An address is not valid."
QT_TRID_NOOP("string.30");
//: Warning
//% "A password may hold only the digits 0 to 9."
QT_TRID_NOOP("string.38");
//: Warning
//% "The new address is already used by another device."
QT_TRID_NOOP("string.40");
//: Warning
//% "Nothing was changed."
QT_TRID_NOOP("string.41");
//: Warning
//% "The printer does not answer."
QT_TRID_NOOP("string.42");
//: List column header
//% "Device Name"
QT_TRID_NOOP("string.44");
//: List column header
//% "Location"
QT_TRID_NOOP("string.45");
//: Tree item and filter text
//% "IPv4"
QT_TRID_NOOP("string.46");
//: Tree item and filter text
//% "IPv6"
QT_TRID_NOOP("string.47");
//: Tree root item
//% "Network"
QT_TRID_NOOP("string.48");
//: List column header, IPv6 list only
//% "IPv6 Enabled"
QT_TRID_NOOP("string.49");
//: IPv6 enabled column
//% "Yes"
QT_TRID_NOOP("string.50");
//: IPv6 enabled column
//% "No"
QT_TRID_NOOP("string.51");
//: Warning
//% "Automatic addressing is selected, but no method is ticked."
QT_TRID_NOOP("string.52");
//: Caption of the search progress dialog
//% "Searching"
QT_TRID_NOOP("string.53");
//: Caption of the settings progress dialog
//% "Writing Settings"
QT_TRID_NOOP("string.54");
//: Tab label of the search settings dialog
//% "Multicast"
QT_TRID_NOOP("string.56");
//: Tab label of the search settings dialog: the addresses every search also asks directly
//% "Addresses"
QT_TRID_NOOP("string.86");
//: Addresses page of the search settings: the typed text is no address or prefix
//% "Type an IPv4 or IPv6 address, or an IPv4 prefix such as 198.18.4.0/22."
QT_TRID_NOOP("string.87");
//: Addresses page of the search settings: the typed prefix stands for too many addresses
//% "A prefix may stand for at most 4096 addresses (/20 or longer)."
QT_TRID_NOOP("string.88");
//: Addresses page of the search settings: the list would stand for more addresses than one search asks
//% "The list would stand for more than 16384 addresses; remove some or use smaller prefixes."
QT_TRID_NOOP("string.89");
//: Addresses page of the search settings: the typed address is listed already
//% "This address is already in the list."
QT_TRID_NOOP("string.90");
//: IPv6 page: a prefix length that is not a number from 0 to 128
//% "A prefix length is a whole number from 0 to 128."
QT_TRID_NOOP("string.105");
//: Protocol settings: a device name or location with control characters or invalid text
//% "A device name or location may not hold control characters or bytes that are not valid text."
QT_TRID_NOOP("string.106");
//: Protocol settings: a device name or location longer than its 32-byte field
//% "A device name or location may be at most 32 bytes long; a character beyond the basic Latin letters takes 2 to 4 bytes."
QT_TRID_NOOP("string.107");
//: Protocol settings, below the reason a value is refused; the value as typed follows on the next line
//% "Value refused:"
QT_TRID_NOOP("string.140");
//: Status bar after a search: a value of the settings file is malformed; the file, section and key follow
//% "A value in the settings file is not written as it should be:"
QT_TRID_NOOP("string.108");
//: Addresses page of the search settings: the typed address can be no printer's
//% "This address names no printer: loopback, this computer, multicast or broadcast, 0.0.0.0/8, a network's own or broadcast address, or a link-local address without its interface (fe80::1%eth0)."
QT_TRID_NOOP("string.109");
//: Firewall warning after a search that heard nothing: the way that opens nothing, below the commands
//% "Or leave the firewall closed: enter the printers' addresses or networks on the Addresses page of Search Settings (File menu), and every search asks them directly."
QT_TRID_NOOP("string.135");
//: Warning
//% "The password is wrong, or the password could not be changed."
QT_TRID_NOOP("string.67");
//: Warning
//% "The password is wrong."
QT_TRID_NOOP("string.71");
//: Context menu item
//% "Protocol Settings..."
QT_TRID_NOOP("string.72");
//: Context menu item
//% "Change Password..."
QT_TRID_NOOP("string.73");
//: Context menu item
//% "Open Web Page"
QT_TRID_NOOP("string.74");
//: Warning (code 1231)
//% "The IPv6 network cannot be reached."
QT_TRID_NOOP("string.75");
//: Warning before protocol settings of a printer whose settings could not be read
//% "The settings of this printer could not be read. The dialog shows default values."
QT_TRID_NOOP("string.76");
//: Start-up error
//% "The program could not start its component layer."
QT_TRID_NOOP("string.100");
//: Tab label
//% "IPv4"
QT_TRID_NOOP("string.120");
//: IPv4 page: the only protocol entry
//% "TCP/IP"
QT_TRID_NOOP("string.126");
//: IPv4 page: addressing
//% "Fixed address"
QT_TRID_NOOP("string.127");
//: IPv4 page: addressing
//% "Automatic"
QT_TRID_NOOP("string.128");
//: Tab label
//% "IPv6"
QT_TRID_NOOP("string.130");
//: Tab label
//% "NetWare"
QT_TRID_NOOP("string.150");
//: NetWare frame type list
//% "Off"
QT_TRID_NOOP("string.152");
//: NetWare frame type list (record bit 16)
//% "Automatic"
QT_TRID_NOOP("string.153");
//: NetWare frame type list (record bit 4)
//% "Ethernet II"
QT_TRID_NOOP("string.154");
//: NetWare frame type list (record bit 2)
//% "Ethernet 802.3"
QT_TRID_NOOP("string.155");
//: NetWare frame type list (record bit 1)
//% "Ethernet 802.2"
QT_TRID_NOOP("string.156");
//: NetWare frame type list (record bit 8)
//% "Ethernet SNAP"
QT_TRID_NOOP("string.157");
//: Tab label
//% "AppleTalk"
QT_TRID_NOOP("string.160");
//: Caption of the help window
//% "Zelvantic Network Setup Help"
QT_TRID_NOOP("string.58");
//: Shown inside the help window when the help file is missing; the file's path follows on the next line
//% "The help file could not be found:"
QT_TRID_NOOP("string.59");
//: Main window title
//% "Zelvantic Network Setup"
QT_TRID_NOOP("string.57344");
//: Standard button of message boxes
//% "OK"
QT_TRID_NOOP("platform.ok");
//: Standard button of message boxes
//% "&Yes"
QT_TRID_NOOP("platform.yes");
//: Standard button of message boxes
//% "&No"
QT_TRID_NOOP("platform.no");
//: Warning: the device answering at the printer's address is another one; nothing was sent to it
//% "This address is not that printer: another device answers there. Search again; nothing was changed."
QT_TRID_NOOP("string.80");
//: Warning: no ICMP echo may be sent (ping sockets and raw sockets refused), so a new address cannot be checked; nothing was written
//% "You may not send an ICMP echo (ping) from this computer, so whether the new address is free cannot be checked; nothing was changed. Ask the administrator to include your group in net.ipv4.ping_group_range."
QT_TRID_NOOP("string.81");
//: Warning after a search that heard no reply at all, when a firewall was seen active on this computer; the commands that open it follow on lines of their own
//% "No printer answered the search on any network interface, and a firewall is active on this computer: it most likely drops the printers' replies to the search's broadcasts and multicasts. To let them in, run one of these commands as root, then search again. Help explains the rules and what they open."
QT_TRID_NOOP("string.82");
//: Warning after a search that heard no reply at all, when the program cannot tell whether a firewall is active; the commands that open it follow on lines of their own
//% "No printer answered the search on any network interface. A firewall on this computer may be dropping the printers' replies to the search's broadcasts and multicasts. If one is active, run one of these commands as root to let them in, then search again. Help explains the rules and what they open."
QT_TRID_NOOP("string.83");
//: Warning after a search that reached its limit of requests: some printers were not asked or not checked
//% "The search stopped asking printers after its limit of requests. Some printers may be missing from the list or shown without their addresses checked."
QT_TRID_NOOP("string.85");
//: Warning after a search in which a search method heard more printers than its list keeps: printers may be missing
//% "The search heard more printers than it can list (8192 for one search method) and left the others out, so some printers may be missing from the list. So many answers can also mean that a host on the network answers for printers that do not exist."
QT_TRID_NOOP("string.131");
//: Warning at start: qolmal.ini exists but this user may not read it, so the printers' default SNMP communities apply
//% "The library settings file qolmal.ini cannot be read by this user, so the printers' factory communities are used and printers set up with other communities will not answer. Ask the administrator to add you to the group qolmax, then log in again."
QT_TRID_NOOP("string.84");
//: Standard cancel button of dialogs
//% "Cancel"
QT_TRID_NOOP("platform.cancel");
//: Standard help button of message boxes
//% "&Help"
QT_TRID_NOOP("platform.help");
//: Status bar text while the filter field over the list is set; %1 is the number of printers the filter shows, %n the number of printers found
//% "%1 of %n printer(s)"
QT_TRID_N_NOOP("string.93");
//: Hint in the empty filter field above the printer list; each word typed must match one of these columns
//% "Filter by device name, product name, location, address or MAC (Ctrl+F)"
QT_TRID_NOOP("string.94");
//: Caption of the file dialog of File > Export List
//% "Export List"
QT_TRID_NOOP("string.95");
//: File type in the export's file dialog (comma-separated values for spreadsheets)
//% "CSV table"
QT_TRID_NOOP("string.96");
//: File type in the export's file dialog
//% "JSON document"
QT_TRID_NOOP("string.97");
//: Warning: the exported list could not be written (read-only folder, full disk); no file was left under the chosen name
//% "The list could not be written there: the folder may be read-only or the disk full. No file was left under that name; choose another folder or make room, then export again."
QT_TRID_NOOP("string.98");
//: Label of the file name field in the export's file dialog
//% "File name:"
QT_TRID_NOOP("string.99");
//: Label of the folder chooser in the export's file dialog
//% "Look in:"
QT_TRID_NOOP("string.101");
//: Label of the file type chooser in the export's file dialog
//% "File type:"
QT_TRID_NOOP("string.102");
//: Accept button of the export's file dialog
//% "Export"
QT_TRID_NOOP("string.103");
//: Question (Yes/No) when the file chosen for the exported list exists already
//% "A file of that name already exists. Replace it?"
QT_TRID_NOOP("string.104");
//: Caption of the file dialog of File > Apply Table, and its accept button
//% "Apply Table"
QT_TRID_NOOP("string.110");
//: Column of the plan dialog: the printer (MAC and model)
//% "Printer"
QT_TRID_NOOP("string.111");
//: Column of the plan dialog: the setting a row changes
//% "Setting"
QT_TRID_NOOP("string.112");
//: Column of the plan dialog (now → new) and of the history window (each setting before → after)
//% "Change"
QT_TRID_NOOP("string.113");
//: Column of the plan dialog and of the history window: how the write ended
//% "Outcome"
QT_TRID_NOOP("string.114");
//: Plan dialog: the printer will be written
//% "To write"
QT_TRID_NOOP("string.115");
//: Plan dialog: the printer already holds every value of its row
//% "Unchanged"
QT_TRID_NOOP("string.116");
//: Plan dialog and summary: the printer is not written (not found, marked as a conflict, another model, settings unreadable; the tooltip says which)
//% "Skipped"
QT_TRID_NOOP("string.117");
//: Outcome: the printer took the new settings
//% "Written"
QT_TRID_NOOP("string.118");
//: Summary after the writes: printers whose write failed
//% "Failed"
QT_TRID_NOOP("string.119");
//: Outcome: the password typed once is not this printer's (or none was typed)
//% "Its password differs; skipped"
QT_TRID_NOOP("string.121");
//: Outcome: the writes were stopped (or refused) before this printer
//% "Not started"
QT_TRID_NOOP("string.122");
//: Column of the history window: when the change was made (UTC)
//% "Time"
QT_TRID_NOOP("string.123");
//: Warning; the lines of the table at fault follow, one a line
//% "The table cannot be applied, so nothing was written:"
QT_TRID_NOOP("string.124");
//: Warning before a write; why the journal file cannot be written follows
//% "The journal of changes cannot be written, so nothing was changed:"
QT_TRID_NOOP("string.125");
//: Warning after Undo on a password change in the history window
//% "A password change is recorded without the password, so it cannot be undone."
QT_TRID_NOOP("string.129");
//: Name of a setting in the plan dialog and the history window (IPv4 subnet mask)
//% "Subnet Mask"
QT_TRID_NOOP("string.170");
//: Name of a setting in the plan dialog and the history window (IPv4 or IPv6 gateway)
//% "Default Gateway"
QT_TRID_NOOP("string.171");
//: Name of a setting in the plan dialog and the history window (IPv6 prefix length)
//% "Prefix Length"
QT_TRID_NOOP("string.172");
//: A setting of one part of the printer in the plan dialog and the history window: %1 the part (IPv4, IPv6), %2 the setting; only the order and the separator are the language's
//% "%1: %2"
QT_TRID_NOOP("string.173");
//: History window: the entry was a reset of the network settings to the factory defaults
//% "Factory Reset"
QT_TRID_NOOP("string.174");
