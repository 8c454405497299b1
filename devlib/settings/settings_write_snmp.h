#pragma once
// Writing a printer's settings over SNMP: only the variables whose edited
// value differs from the printer's current one are set, in three groups
// (NetWare/AppleTalk, IPv4, IPv6), and a restart request follows when any
// group was sent.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_var_code.h"

namespace devlib {

using SnmpCodeGroup = std::vector<SnmpVarCode>;

// The requests the write sends, in order: the non-empty groups, then the
// restart alone when any group is there. Empty when nothing differs.
std::vector<SnmpCodeGroup> snmp_settings_requests(const DeviceRecord& edited, const DeviceRecord& current);

// Sends one SET of the codes with values from the record; its result is not
// looked at by the write.
using SnmpSetSender =
    std::function<ResultCode(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                             const DeviceRecord& values)>;

// 1; 200 when an argument is missing; 758 when the printer answered a
// settings group with an error-status (every request is still sent, so the
// groups it took are applied by the restart). Silence is not looked at: a
// printer may already be applying what it took.
ResultCode snmp_write_settings(const char* ipv4_address, const DeviceRecord* edited, const DeviceRecord* current,
                               std::uint16_t timeout, const SnmpSetSender& send);
ResultCode snmp_write_settings(const char* ipv4_address, const DeviceRecord* edited, const DeviceRecord* current,
                               std::uint16_t timeout, std::uint16_t port = kSnmpPort);

}  // namespace devlib
