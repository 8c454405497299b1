// The positional identification reply readers (unicast and read-back) on
// arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "devlib/snmp/snmp_identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> datagram(data, data + size);
  devlib::IdentityEntry entry{};
  (void)devlib::snmp_parse_identity_reply(datagram, entry);
  devlib::ReadbackEntry readback{};
  (void)devlib::snmp_parse_identity_readback(datagram, readback);
  return 0;
}
