#pragma once
// An SLP find carries little more than identity and IPv4 address; the search
// reads the rest of its settings over SNMP before listing it.

#include <cstdint>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_build.h"

namespace devlib {

inline constexpr std::uint16_t kSlpCompletionTimeout = 3;

// Requests to the record's ipv4_address, 3-second time-out each. 719 (not of
// the family) or 1000 (silent) from the kind check, with the record
// untouched; else 1, with fields whose value did not arrive left zero.
ResultCode slp_complete_over_snmp(DeviceRecord& record, std::uint16_t port = kSnmpPort);

}  // namespace devlib
