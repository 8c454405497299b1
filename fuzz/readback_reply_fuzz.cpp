// The identity read-back on arbitrary bytes: the first two input bytes
// (high byte first) say how many of the rest are the SNMP identification
// reply; what follows is the port-33717 status reply that completes the same
// entry, so the physical-address comparison sees entries filled both ways.
// The SET reply check walks the SNMP part as well.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "devlib/core/byte_reader.h"
#include "devlib/settings/device_writes.h"
#include "devlib/snmp/snmp_ber.h"
#include "devlib/snmp/snmp_identity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t wanted = (static_cast<std::size_t>(data[0]) << 8) | data[1];
  const std::span<const std::uint8_t> rest(data + 2, size - 2);
  const std::size_t split = std::min(wanted, rest.size());
  // Exact-size copies, so a read past either reply is caught.
  const std::vector<std::uint8_t> snmp(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(split));
  const std::vector<std::uint8_t> p33717(rest.begin() + static_cast<std::ptrdiff_t>(split), rest.end());

  devlib::ByteReader reader(snmp);
  (void)devlib::snmp_walk_reply_header(reader);

  devlib::ReadbackEntry entry{};
  (void)devlib::snmp_parse_identity_readback(snmp, entry);
  (void)devlib::readback_complete_from_p33717(p33717, entry);
  return 0;
}
