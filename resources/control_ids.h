#pragma once
// Identifiers of the controls inside the dialog templates. A template names
// a control by giving its widget the object name "id_<number>" (see
// control_object_name); the code finds it by the number alone.

#include <string>

namespace res::ctl {

// A number may serve several templates (1, 2, 1104, 1105); each template
// names it on its own, so a name says where the control lives.

// Version dialog (128)
inline constexpr int kVersionOk = 1;
inline constexpr int kVersionText = 1010;
inline constexpr int kCopyYearText = 1011;

// Change password dialog (141)
inline constexpr int kChangePasswordOk = 1;
inline constexpr int kCurrentPassword = 1071;
inline constexpr int kNewPassword = 1072;
inline constexpr int kNewPasswordAgain = 1073;
inline constexpr int kChangePasswordCancel = 1104;

// Certify password dialog (142)
inline constexpr int kCertifyOk = 1;
inline constexpr int kCertifyCancel = 2;  // the platform's cancel command
inline constexpr int kCertifyPassword = 1077;

// Protocol settings dialog (147)
inline constexpr int kProtocolOk = 1020;
inline constexpr int kProtocolCancel = 1104;
inline constexpr int kProtocolHelp = 1105;
inline constexpr int kMachineName = 1114;
inline constexpr int kLocation = 1115;
inline constexpr int kProtocolTabs = 1116;

// IPv4 page (143)
inline constexpr int kIpv4Protocol = 1111;
inline constexpr int kIpv4Addressing = 1112;
inline constexpr int kRarp = 1028;
inline constexpr int kBootp = 1029;
inline constexpr int kDhcp = 1030;
inline constexpr int kIpv4Address = 1162;
inline constexpr int kIpv4AddressLabel = 1110;
inline constexpr int kSubnetMask = 1164;
inline constexpr int kSubnetMaskLabel = 1109;
inline constexpr int kDefaultGateway = 1186;
inline constexpr int kDefaultGatewayLabel = 1108;

// IPv6 page (144)
inline constexpr int kIpv6On = 1079;
inline constexpr int kIpv6Off = 1080;
inline constexpr int kStatelessOn = 1081;
inline constexpr int kStatelessOff = 1082;
inline constexpr int kStatelessAddresses = 1019;
inline constexpr int kManualOn = 1083;
inline constexpr int kManualOff = 1084;
inline constexpr int kManualAddress = 1089;
inline constexpr int kManualPrefixLength = 1091;
inline constexpr int kIpv6Gateway = 1090;
inline constexpr int kIpv6GatewayPrefixLength = 1092;
inline constexpr int kDhcpv6On = 1085;
inline constexpr int kDhcpv6Off = 1086;
inline constexpr int kDhcpv6Address = 1087;
inline constexpr int kLinkLocalAddress = 1088;

// NetWare (145) and AppleTalk (146) pages
inline constexpr int kNetWareFrameType = 1113;
inline constexpr int kAppleTalkState = 1105;

// Search settings dialog (148) and its multicast page (138)
inline constexpr int kSearchOk = 1;
inline constexpr int kSearchCancel = 1104;
inline constexpr int kSearchTabs = 1117;
inline constexpr int kHops = 1066;
inline constexpr int kWaitSeconds = 1061;
// Its Addresses page (139)
inline constexpr int kAddressEdit = 1190;
inline constexpr int kAddressAdd = 1191;
inline constexpr int kAddressList = 1192;
inline constexpr int kAddressRemove = 1193;
inline constexpr int kAddressProblem = 1194;
inline constexpr int kAddressHelp = 1196;

// Progress dialogs (149, 150, 151)
inline constexpr int kAnimation = 1118;
// The search dialog's (149) cancel command: hides the dialog, the search goes on
inline constexpr int kDiscoverCancel = 2;
inline constexpr int kProgressBar = 1174;
// The search dialog's count of the printers heard so far
inline constexpr int kHeardCount = 1195;

// The plan dialog (152): the plan with its outcome column, the bar, the
// summary, and Apply, Cancel (which also stops the writes) and Close
inline constexpr int kPlanList = 1330;
inline constexpr int kPlanProgress = 1331;
inline constexpr int kPlanSummary = 1332;
inline constexpr int kPlanApply = 1333;
inline constexpr int kPlanCancel = 1334;
inline constexpr int kPlanClose = 1335;
// The history window (153)
inline constexpr int kHistoryList = 1336;
inline constexpr int kHistoryUndo = 1337;
inline constexpr int kHistoryClose = 1338;

// The object name a template gives the control with this identifier.
inline std::string control_object_name(int id) { return "id_" + std::to_string(id); }

}  // namespace res::ctl
