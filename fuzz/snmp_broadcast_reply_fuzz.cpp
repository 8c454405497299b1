// Discovery's reading of a broadcast reply into a DeviceRecord, on arbitrary
// bytes; an accepted record's texts stay terminated within their fields.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "devlib/snmp/snmp_identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> datagram(data, data + size);
  devlib::DeviceRecord record{};
  if (devlib::snmp_parse_broadcast_reply(datagram, record)) {
    if (record.product_name.back() != '\0' || record.machine_name.back() != '\0' || record.location.back() != '\0') {
      std::abort();
    }
  }
  return 0;
}
