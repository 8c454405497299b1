#pragma once
// Reading a printer's current settings over SNMP into a DeviceRecord, the
// IPv4 address-assignment switches of an SLP find, and the identification
// refresh over IPv4 (who is at this address, which IPv6 address answers).
//
// The trailing `port` exists for tests against a fake agent on loopback.

#include <array>
#include <cstdint>
#include <span>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/platform/target_scope.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_identity.h"
#include "devlib/snmp/snmp_value_block.h"
#include "devlib/snmp/snmp_var_code.h"

namespace devlib {

// Thirteen GETs at most to the IPv4 address, each with `timeout`. Only the
// first (the kind check) decides the result: 719 not of the family (nothing
// read), 1000 silent twice (after a wake-up wait of `wake_wait` seconds that
// ends early on CancelFlag), 200 no record or address, a transport code
// (201..212) when the kind check could not be sent or received; otherwise 1,
// with the
// fields of later GETs that failed left at zero (switches derived from them
// become 2). Writes only the settings fields; identity, found_by,
// address_status, charsets and ipv6_access_address stay as the caller set.
ResultCode device_read_settings_snmp(const char* ipv4_address, DeviceRecord* record, std::uint16_t wake_wait,
                                     std::uint16_t timeout, std::uint16_t port = kSnmpPort);

// The GETs of the settings read in the order they are sent; the first is the
// kind check that decides the result.
std::span<const std::span<const SnmpVarCode>> settings_read_gets();

// The settings fields of a record from what those GETs read into the block.
void settings_fill_record(const SnmpValueBlock& block, DeviceRecord& record);

// DHCP, BOOTP and RARP switches with a 3-second time-out. On success sets the
// record's three switches (1 on, 2 otherwise) and ipv4_method_flags
// (4 DHCP + 1 BOOTP + 2 RARP) and returns the flags; 0 when the read failed
// (record unchanged) - the same value as a static address.
std::uint16_t snmp_read_ipv4_methods(const char* ipv4_address, DeviceRecord& record,
                                     std::uint16_t port = kSnmpPort);
// The same from a block that already holds the three switches (a GET of
// kIpv4MethodCodes that returned 1).
inline constexpr std::array kIpv4MethodCodes{SnmpVarCode::kIpv4Dhcp, SnmpVarCode::kIpv4Bootp, SnmpVarCode::kIpv4Rarp};
std::uint16_t ipv4_methods_from(const SnmpValueBlock& block, DeviceRecord& record);

// Identifies the printer at the IPv4 address and looks for an IPv6 address
// of it that answers (stateless, DHCPv6, manual, link-local). 200 missing
// argument, 224 address unusable (0.x or 255.x or not dotted); the
// identification's own result when it fails (output untouched); else the
// result of the last GET made (1 when all went well) with the entry filled.
// The IPv6 addresses come from the printer's reply, which anyone may have
// sent: only those this computer's links allow (TargetScope) are asked.
ResultCode device_identify_refresh_v4(const char* ipv4_address, std::uint16_t wake_wait, std::uint16_t timeout,
                                      IdentityEntry* entry, std::uint16_t port = kSnmpPort);
// The same with the IPv6 addresses asked only where `ipv6_scope` allows.
ResultCode device_identify_refresh_v4_within(const TargetScope& ipv6_scope, const char* ipv4_address,
                                             std::uint16_t wake_wait, std::uint16_t timeout, IdentityEntry* entry,
                                             std::uint16_t port = kSnmpPort);

}  // namespace devlib
