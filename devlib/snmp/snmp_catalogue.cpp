/*
 * Holds the table that ties each variable code to its GET, reply and SET data, with the small
 * accessors that fetch SET values from a DeviceRecord. A builder looks up an entry by code, sends
 * its OID and, for a record field, calls the accessor stored there; replies are matched through
 * the OID and kind in the same entry. The table is constant and the accessors only read the
 * record, so lookups change no state. A new writable field needs an accessor, a row and a set kind
 * that fits the accessor's type.
 */
#include "devlib/snmp/snmp_catalogue.h"

#include <algorithm>
#include <array>

namespace devlib {
namespace {

using V = SnmpVarCode;
using G = SnmpGetValue;
using R = SnmpReplyKind;
using S = SnmpSetKind;

// Text fields of 32 bytes may be full without a terminator; field_text stops
// at the width either way.
std::string_view machine_name_text(const DeviceRecord& r) { return field_text(r.machine_name); }
// The view points into the record, so the record must outlive its use; append_set_varbind copies
// the text at once.
std::string_view location_text(const DeviceRecord& r) { return field_text(r.location); }
// The field goes out as it is stored, already scrambled; no step between here and the message
// transforms it.
std::string_view password_text(const DeviceRecord& r) { return field_text(r.password_scrambled); }
// Dotted text. The kIpAddressField kind turns it into four bytes, and a text that does not convert
// is sent as 0.0.0.0.
std::string_view ipv4_address_text(const DeviceRecord& r) { return field_text(r.ipv4_address); }
std::string_view default_gateway_text(const DeviceRecord& r) { return field_text(r.default_gateway); }
std::string_view subnet_mask_text(const DeviceRecord& r) { return field_text(r.subnet_mask); }
// IPv6 text, sent as 16 raw bytes. The prefix length belongs to another code, so writing the
// address alone sends no prefix.
std::string_view manual_address_text(const DeviceRecord& r) { return field_text(r.ipv6_manual_address); }
// Shared by two rows, kIpv6Gateway and kIpv6GatewayNoInstance, whose OIDs differ only in the
// trailing .1; a change here affects both writes.
std::string_view ipv6_gateway_text(const DeviceRecord& r) { return field_text(r.ipv6_gateway); }

// This accessor and the next also supply kIpv6StatelessDhcpv6Pair, whose row has no OID or
// accessor of its own and is expanded into these two codes.
int stateless_enabled(const DeviceRecord& r) { return r.ipv6_stateless_enabled; }
int dhcpv6_enabled(const DeviceRecord& r) { return r.dhcpv6_enabled; }
int manual_enabled(const DeviceRecord& r) { return r.ipv6_manual_enabled; }
// The row for this value is the one that uses the 30 81 nn header in both directions; kIpv6Enabled
// uses it for SET only, and the remaining rows use 30 82.
int manual_prefix(const DeviceRecord& r) { return r.ipv6_manual_prefix_length; }
int ipv6_enabled(const DeviceRecord& r) { return r.ipv6_enabled; }
// Written unchanged to the column ending in .2.1. The on and off codes write constants 1 and 2 to
// the neighbouring column .1.1 and need no record.
int appletalk_state(const DeviceRecord& r) { return r.appletalk_state; }
// The one integer accessor that translates: the record keeps the frame type as a bit, while the
// variable takes a code. The others pass their field on as it is.
int netware_code(const DeviceRecord& r) { return netware_snmp_code_from_bit(r.netware_frame_type); }
// Independent of the gateway address: a SET carries both only when both codes are listed.
int gateway_prefix(const DeviceRecord& r) { return r.ipv6_gateway_prefix_length; }
// DHCP, BOOTP and RARP are three separate variables. Writing one adds nothing for the others, so a
// caller that moves from one method to another has to list each code it wants changed.
int ipv4_dhcp(const DeviceRecord& r) { return r.ipv4_dhcp; }
int ipv4_bootp(const DeviceRecord& r) { return r.ipv4_bootp; }
int ipv4_rarp(const DeviceRecord& r) { return r.ipv4_rarp; }

// Marks a side that a row does not have. In the rows below, a get_oid without instance suits
// GetNextRequest, which returns the next variable: asking for a column ending in .3.1.4 yields
// .3.1.4.1, the reply_oid. Rows whose get_oid already names the instance set forces_get_request,
// because GetNext would step past it. kRestart and kFactoryReset share one OID and differ only in
// the constant, 4 against 6. The array size must follow the number of rows: a surplus row does not
// compile, and a missing one leaves a zeroed entry.
constexpr std::string_view kNone;

// clang-format off
const std::array<SnmpVarSpec, 37> kCatalogue{{
  {V::kStatelessAddress, "1.3.6.1.4.1.1602.1.3.3.1.2.6.1.3", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.6.1.3.1.1", R::kAddress16, kNone, S::kNone, false, 0, nullptr, nullptr},
  {V::kDhcpv6Address, "1.3.6.1.4.1.1602.1.3.3.1.2.7.1.3", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.7.1.3.1.1", R::kAddress16, kNone, S::kNone, false, 0, nullptr, nullptr},
  {V::kProductName, "1.3.6.1.4.1.1602.1.1.1.1", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.1.1.1.0", R::kText, "1.3.6.1.4.1.1602.1.1.1.1", S::kNullEcho, false, 0, nullptr, nullptr},
  {V::kIpv6StatelessEnabled, "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.4", G::kIntegerZero, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.4.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.4.1", S::kIntegerField, false, 0, stateless_enabled, nullptr},
  {V::kDhcpv6Enabled, "1.3.6.1.4.1.1602.1.3.3.1.10.2.1.1", G::kEmptyOctets, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.10.2.1.1.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.10.2.1.1.1", S::kIntegerField, false, 0, dhcpv6_enabled, nullptr},
  {V::kIpv6StatelessDhcpv6Pair, kNone, G::kNull, false, false, kNone, R::kNone,
   kNone, S::kPair, false, 0, nullptr, nullptr},
  {V::kIpv6ManualEnabled, "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.3", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.3.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.3.1", S::kIntegerField, false, 0, manual_enabled, nullptr},
  {V::kIpv6ManualAddress, "1.3.6.1.4.1.1602.1.3.3.1.2.5.1.3", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.5.1.3.1.1", R::kAddress16,
   "1.3.6.1.4.1.1602.1.3.3.1.2.5.1.3.1.1", S::kAddress16Field, false, 0, nullptr, manual_address_text},
  {V::kIpv6ManualPrefixLength, "1.3.6.1.4.1.1602.1.3.3.1.2.5.1.4", G::kEmptyOctets, false, true,
   "1.3.6.1.4.1.1602.1.3.3.1.2.5.1.4.1.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.2.5.1.4.1.1", S::kIntegerField, true, 0, manual_prefix, nullptr},
  {V::kIpv6GatewayNoInstance, kNone, G::kNull, false, false, kNone, R::kNone,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.5", S::kAddress16Field, false, 0, nullptr, ipv6_gateway_text},
  {V::kIpv6Enabled, "1.3.6.1.4.1.1602.1.3.3.1.1.4.1.1", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.1.4.1.1.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.1.4.1.1.1", S::kIntegerField, true, 0, ipv6_enabled, nullptr},
  {V::kDefaultGateway, "1.3.6.1.2.1.4.21.1.7", G::kNull, false, false,
   "1.3.6.1.2.1.4.21.1.7.0.0.0.0", R::kIpAddress,
   "1.3.6.1.2.1.4.21.1.7.0.0.0.0", S::kIpAddressField, false, 0, nullptr, default_gateway_text},
  {V::kSubnetMask, "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.3", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.3.1", R::kIpAddress,
   "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.3.1", S::kIpAddressField, false, 0, nullptr, subnet_mask_text},
  {V::kAppletalkRaw, "1.3.6.1.4.1.1602.1.3.3.3.1.1.1.2", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.3.1.1.1.2.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.3.1.1.1.2.1", S::kIntegerField, false, 0, appletalk_state, nullptr},
  {V::kNetwareFrameCode, "1.3.6.1.4.1.1602.1.3.3.2.1.1.1.2", G::kOneZeroOctet, false, false,
   "1.3.6.1.4.1.1602.1.3.3.2.1.1.1.2.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.2.1.1.1.2.1", S::kIntegerField, false, 0, netware_code, nullptr},
  {V::kInterfaceInfo, "1.3.6.1.4.1.1602.1.3.1.1.1.5", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.1.1.1.5", R::kInterfaceInfo, kNone, S::kNone, false, 0, nullptr, nullptr},
  {V::kExtValue, "1.3.6.1.4.1.1602.1.5.1.5.2.2.1.2", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.5.1.5.2.2.1.2.1", R::kInteger, kNone, S::kNone, false, 0, nullptr, nullptr},
  {V::kIpv6LinkLocalAddress, "1.3.6.1.4.1.1602.1.3.3.1.2.4.1.3", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.4.1.3.1.1", R::kAddress16, kNone, S::kNone, false, 0, nullptr, nullptr},
  {V::kIpv6Gateway, "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.5", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.5.1", R::kAddress16,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.5.1", S::kAddress16Field, false, 0, nullptr, ipv6_gateway_text},
  {V::kIpv6GatewayPrefixLength, "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.6", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.6.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.2.3.1.6.1", S::kIntegerField, false, 0, gateway_prefix, nullptr},
  {V::kKindCheck, "1.3.6.1.2.1.1.2.0", G::kNull, true, false,
   kFamilySysObjectId, R::kKindCheck, kNone, S::kNone, false, 0, nullptr, nullptr},
  {V::kIpv4Dhcp, "1.3.6.1.4.1.1602.1.3.3.1.10.1.1.1", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.10.1.1.1.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.10.1.1.1.1", S::kIntegerField, false, 0, ipv4_dhcp, nullptr},
  {V::kIpv4Bootp, "1.3.6.1.4.1.1602.1.3.3.1.6.1.1.1", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.6.1.1.1.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.6.1.1.1.1", S::kIntegerField, false, 0, ipv4_bootp, nullptr},
  {V::kIpv4Rarp, "1.3.6.1.4.1.1602.1.3.3.1.5.1.1.1", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.5.1.1.1.1", R::kInteger,
   "1.3.6.1.4.1.1602.1.3.3.1.5.1.1.1.1", S::kIntegerField, false, 0, ipv4_rarp, nullptr},
  {V::kIpv4Address, "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1", R::kIpAddress,
   "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1", S::kIpAddressField, false, 0, nullptr, ipv4_address_text},
  {V::kRestart, kNone, G::kNull, false, false, kNone, R::kNone,
   "1.3.6.1.4.1.1602.1.3.1.1.1.6.1", S::kIntegerConst, false, 4, nullptr, nullptr},
  {V::kFactoryReset, kNone, G::kNull, false, false, kNone, R::kNone,
   "1.3.6.1.4.1.1602.1.3.1.1.1.6.1", S::kIntegerConst, false, 6, nullptr, nullptr},
  {V::kMachineName, "1.3.6.1.4.1.1602.1.1.1.2.0", G::kNull, true, false,
   "1.3.6.1.4.1.1602.1.1.1.2.0", R::kText,
   "1.3.6.1.4.1.1602.1.1.1.2.0", S::kTextField, false, 0, nullptr, machine_name_text},
  {V::kLocation, "1.3.6.1.2.1.1.6.0", G::kNull, true, false,
   "1.3.6.1.2.1.1.6.0", R::kText, "1.3.6.1.2.1.1.6.0", S::kTextField, false, 0, nullptr, location_text},
  {V::kPassword, "1.3.6.1.4.1.1602.1.2.2.4", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.2.2.4.0", R::kText,
   "1.3.6.1.4.1.1602.1.2.2.4.0", S::kTextField, false, 0, nullptr, password_text},
  {V::kMacAddress, "1.3.6.1.2.1.2.2.1.6.1", G::kNull, true, false,
   "1.3.6.1.2.1.2.2.1.6.1", R::kMac, kNone, S::kNone, false, 0, nullptr, nullptr},
  {V::kNetwareOn, kNone, G::kNull, false, false, kNone, R::kNone,
   "1.3.6.1.4.1.1602.1.3.3.2.1.1.1.1.1", S::kIntegerConst, false, 1, nullptr, nullptr},
  {V::kNetwareOff, kNone, G::kNull, false, false, kNone, R::kNone,
   "1.3.6.1.4.1.1602.1.3.3.2.1.1.1.1.1", S::kIntegerConst, false, 2, nullptr, nullptr},
  {V::kAppletalkOn, kNone, G::kNull, false, false, kNone, R::kNone,
   "1.3.6.1.4.1.1602.1.3.3.3.1.1.1.1.1", S::kIntegerConst, false, 1, nullptr, nullptr},
  {V::kAppletalkOff, kNone, G::kNull, false, false, kNone, R::kNone,
   "1.3.6.1.4.1.1602.1.3.3.3.1.1.1.1.1", S::kIntegerConst, false, 2, nullptr, nullptr},
  {V::kAppletalk, "1.3.6.1.4.1.1602.1.3.3.3.1.1.1.1", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.3.1.1.1.1.1", R::kInteger, kNone, S::kNone, false, 0, nullptr, nullptr},
  {V::kNetwareEnabled, "1.3.6.1.4.1.1602.1.3.3.2.1.1.1.1", G::kNull, false, false,
   "1.3.6.1.4.1.1602.1.3.3.2.1.1.1.1.1", R::kInteger, kNone, S::kNone, false, 0, nullptr, nullptr},
}};
// clang-format on

}  // namespace

// Codes are matched by value, not used as an index, so the numbering may have gaps and the order
// of rows does not affect the result. Callers that take codes from outside must handle the null.
const SnmpVarSpec* snmp_var_spec(SnmpVarCode code) {
  // The first match wins, so a second row with the same code would never be found.
  const auto* it = std::find_if(kCatalogue.begin(), kCatalogue.end(),
                                [code](const SnmpVarSpec& s) { return s.code == code; });
  // The pointer refers to the constant table itself: it stays valid for the life of the program,
  // and the caller must not free it.
  return it == kCatalogue.end() ? nullptr : &*it;
}

// A view of the table, not a copy. It includes rows with no GET or no reply side, such as
// kRestart, so a loop over it has to check the OID or kind before using a row.
std::span<const SnmpVarSpec> snmp_catalogue() { return kCatalogue; }

}  // namespace devlib
