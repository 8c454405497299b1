#pragma once
// Takes requested values out of a GET reply. The reply is not parsed as a
// tree: each variable is found by the bytes of its OID (with instance) and
// the value after it is read. Only the received bytes are ever looked at.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_value_block.h"
#include "devlib/snmp/snmp_var_code.h"

namespace devlib {

// Position of the first byte of the first occurrence of `pattern` in
// `datagram`, or nullopt (also for an empty pattern).
std::optional<std::size_t> snmp_find_oid(std::span<const std::uint8_t> datagram,
                                         std::span<const std::uint8_t> pattern);

// The bytes the decoder searches for a code: the OID with instance from the
// enterprise part onward for the maker's variables, the whole encoded OID for
// MIB-2 ones, the family's sysObjectID value for the kind check. Empty for a
// code the decoder does not know.
std::vector<std::uint8_t> snmp_reply_pattern(SnmpVarCode code);

// Decodes one requested code from the received datagram into the block.
// 1 found (or a code without a reply side); 722 absent, or its value cut off
// by the end of the datagram (block unchanged); 719 for the kind check when
// the family's sysObjectID is not in the reply. A printer without IPv6
// settings lacks code 30: that decodes as 1 with ipv6_enabled = 3.
ResultCode snmp_decode_var(SnmpVarCode code, std::span<const std::uint8_t> datagram, SnmpValueBlock& block);

}  // namespace devlib
