#pragma once
// Before anything is written to a printer at an address, the device that
// answers there must be the printer that was selected: any host of the LAN
// can have answered a discovery request in its name.

#include <cstdint>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_build.h"

namespace devlib {

// GET of the physical address (ifPhysAddress.1) from the address over IPv4
// (family 2) or IPv6 (23), compared with the record's mac_address. 1 the
// same printer; 222 another device answers there; 200 bad family or no
// address; else the GET's result (1000 silent, 224, ...).
ResultCode device_confirm_mac(int family, const char* address, const DeviceRecord& record, std::uint16_t timeout,
                              std::uint16_t port = kSnmpPort);

}  // namespace devlib
