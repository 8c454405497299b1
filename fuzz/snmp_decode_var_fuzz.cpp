// Every catalogue code decoded from arbitrary bytes: nothing may be read
// outside the datagram, whatever its OIDs and lengths claim.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "devlib/snmp/snmp_catalogue.h"
#include "devlib/snmp/snmp_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> datagram(data, data + size);
  devlib::SnmpValueBlock block{};
  for (const devlib::SnmpVarSpec& spec : devlib::snmp_catalogue()) {
    (void)devlib::snmp_decode_var(spec.code, datagram, block);
  }
  return 0;
}
