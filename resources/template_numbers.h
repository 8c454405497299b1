#pragma once
// Numbers of the dialog templates and of the main window's menu resource.

namespace res::tpl {

inline constexpr int kMainMenu = 117;  // menu and accelerators of the main window
inline constexpr int kVersion = 128;
inline constexpr int kMulticastPage = 138;
inline constexpr int kAddressesPage = 139;
inline constexpr int kChangePassword = 141;
inline constexpr int kCertifyPassword = 142;
inline constexpr int kIpv4Page = 143;
inline constexpr int kIpv6Page = 144;
inline constexpr int kNetWarePage = 145;
inline constexpr int kAppleTalkPage = 146;
inline constexpr int kProtocolSettings = 147;
inline constexpr int kSearchSettings = 148;
inline constexpr int kDiscoverProgress = 149;
inline constexpr int kSettingProgress = 150;
inline constexpr int kWaitingProgress = 151;
inline constexpr int kApplyPlan = 152;      // the plan of a table or an undo, and its writes
inline constexpr int kChangeHistory = 153;  // a printer's journal entries

}  // namespace res::tpl
