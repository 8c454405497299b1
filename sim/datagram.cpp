#include "sim/datagram.h"

namespace sim {

std::optional<IpAddress> reply_source(const Printer& p, const Datagram& d) {
  const auto own = p.addresses();
  for (const auto& a : own)
    if (a == d.to) return a;
  const bool want_v6 = d.from.address.v6;
  if (!want_v6) {
    if (p.ipv4.address == Ipv4Bytes{}) return std::nullopt;
    return IpAddress::from_v4(p.ipv4.address);
  }
  // A link-local peer is answered from the link-local address, any other
  // from the first address of wider scope.
  const bool link_local_peer = d.from.address.is_link_local();
  std::optional<IpAddress> any6;
  for (const auto& a : own) {
    if (!a.v6) continue;
    if (a.is_link_local() == link_local_peer) return a;
    if (!any6) any6 = a;
  }
  return any6;
}

}  // namespace sim
