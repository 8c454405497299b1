#pragma once
// Builds the SNMPv1 requests sent to printers: GET/GETNEXT and SET from arrays
// of variable codes, the standalone text SET for a name or location, and the
// fixed six-variable identification request. Communities come from the
// library configuration; every enclosing length follows their length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "devlib/core/device_record.h"
#include "devlib/snmp/snmp_var_code.h"

namespace devlib {

inline constexpr std::uint16_t kSnmpPort = 161;
inline constexpr std::size_t kSnmpBufferSize = 512;
using SnmpBuffer = std::array<std::uint8_t, kSnmpBufferSize>;

// Largest text a name or location write carries.
inline constexpr std::size_t kSnmpMaxTextSet = 32;

// GetNextRequest, or GetRequest when a code that names an exact instance
// (40, 52, 53, 56) is present. The buffer is zeroed first; returns the
// message length, or 0 (buffer left zeroed) when it would not fit.
std::size_t snmp_build_get(std::span<const SnmpVarCode> codes, SnmpBuffer& out);

// SetRequest. `record` supplies the values of codes that write a record
// field; it may be null when only constant codes are given (codes needing it
// then add nothing). Lengths use the one-byte long form and switch to the
// two-byte form only when a length does not fit one byte. Returns the
// message length, or 0 (buffer zeroed) when it would not fit.
std::size_t snmp_build_set(std::span<const SnmpVarCode> codes, const DeviceRecord* record, SnmpBuffer& out);

// Standalone SetRequest of the machine name (kMachineName) or the location
// (kLocation); at most 32 text bytes are sent. Empty for any other code.
std::vector<std::uint8_t> snmp_build_text_set(SnmpVarCode which, std::string_view text);

// GetRequest for ifPhysAddress.1, sysObjectID.0, model name, configured IPv4
// address, device name and sysLocation.0, in that order (146 bytes with the
// default community). Discovery broadcasts it; unicast callers send it too.
std::vector<std::uint8_t> snmp_build_identify_request();

// GetRequest for the first four variables of the identification request
// with the given community (110 bytes with a 6-character one). The wake-up
// broadcast sends it with the read community; its answers are not read.
// Empty when the community does not fit a one-byte length.
std::vector<std::uint8_t> snmp_build_wakeup_request(std::string_view community);

}  // namespace devlib
