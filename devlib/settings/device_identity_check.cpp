/*
 * Asks the device at an address for its physical address in one SNMP GET and compares the answer
 * with the selected record's, changing neither side.
 */
#include "devlib/settings/device_identity_check.h"

#include "devlib/core/address_family.h"
#include "devlib/snmp/snmp_transport.h"
#include "devlib/snmp/snmp_value_block.h"

namespace devlib {

ResultCode device_confirm_mac(int family_code, const char* address, const DeviceRecord& record,
                              std::uint16_t timeout, std::uint16_t port) {
  const auto family = family_from_code(family_code);
  if (!family || address == nullptr) return rc::kInvalidArgument;
  SnmpValueBlock block{};
  const SnmpVarCode codes[] = {SnmpVarCode::kMacAddress};
  const ResultCode r = *family == AddressFamily::kIpv4 ? snmp_get_v4(address, codes, timeout, block, port)
                                                       : snmp_get_v6(address, codes, timeout, block, port);
  if (r != rc::kSuccess) return r;
  // Reached only after a successful GET, so a silent device yields the GET's own code and not a
  // mismatch.
  return block.mac_address == record.mac_address ? rc::kSuccess : rc::kWrongDevice;
}

}  // namespace devlib
