#pragma once
// Command numbers of the main window's menu (resource 117) and of the
// printer list's context menu. A menu template names the action of a
// command "id_<number>", as controls are named.

namespace res::cmd {

inline constexpr int kProtocolSettings = 105;
inline constexpr int kFactoryReset = 106;
inline constexpr int kOpenWebPage = 108;
inline constexpr int kOpenHelp = 111;
inline constexpr int kAbout = 112;
inline constexpr int kSearchAgain = 121;
inline constexpr int kChangePassword = 124;
inline constexpr int kSearchSettings = 125;
// File > Export List...: the list shown (or its selected rows) to a CSV or
// JSON file.
inline constexpr int kExportList = 126;
// File > Apply Table...: a table of settings, its plan, then the writes.
inline constexpr int kApplyTable = 127;
// Printer > History...: the selected printer's journal, with undo.
inline constexpr int kChangeHistory = 128;
inline constexpr int kExit = 57665;

// Context menu items of the printer list; each forwards to a command above.
inline constexpr int kContextProtocolSettings = 207;
inline constexpr int kContextChangePassword = 208;
inline constexpr int kContextOpenWebPage = 209;

}  // namespace res::cmd
