/*
 * Finds the printers a datagram is meant for and keeps the address index in step with their
 * settings. The constructor indexes each printer; recipients asks that index first and tries
 * multicast and broadcast only when nobody owns the address. refresh_addresses has to follow a
 * change to a printer's addresses, since find_by_address reads the index and not the printer; it
 * also tells the hook what the interface gains or loses.
 */
#include "sim/fleet.h"

#include <algorithm>

namespace sim {

// Packs the octets big-endian into one integer for the hash map: 02:80:92:00:00:01 becomes
// 0x028092000001.
std::uint64_t mac_key(const MacAddress& mac) {
  std::uint64_t k = 0;
  for (auto b : mac) k = (k << 8) | b;
  return k;
}

Fleet::Fleet(std::vector<Printer> printers) : printers_(std::move(printers)) {
  indexed_.resize(printers_.size());
  for (std::size_t i = 0; i < printers_.size(); ++i) {
    // emplace keeps the first index if two printers share a MAC.
    by_mac_.emplace(mac_key(printers_[i].mac), i);
    index_printer(i);
    for (const auto& a : indexed_[i]) on_interface_[a] = true;
  }
}

std::optional<std::size_t> Fleet::find_by_mac(const MacAddress& mac) const {
  auto it = by_mac_.find(mac_key(mac));
  if (it == by_mac_.end()) return std::nullopt;
  return it->second;
}

const std::vector<std::size_t>& Fleet::find_by_address(const IpAddress& address) const {
  static const std::vector<std::size_t> none;
  auto it = by_address_.find(address);
  return it == by_address_.end() ? none : it->second;
}

namespace {
bool is_directed_broadcast_of(const Ipv4Bytes& dst, const Ipv4Settings& s) {
  if (s.mask == Ipv4Bytes{} || s.address == Ipv4Bytes{}) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto host = static_cast<std::uint8_t>(~s.mask[i]);
    if ((dst[i] & s.mask[i]) != (s.address[i] & s.mask[i])) return false;
    if ((dst[i] & host) != host) return false;
  }
  return true;
}
}  // namespace

namespace {

std::vector<std::size_t> addressed(const IpAddress& dst, const std::vector<std::size_t>& owners,
                                   const std::vector<Printer>& printers) {
  // An exact owner wins, so the scan over all printers is left to addresses nobody holds.
  if (!owners.empty()) return owners;
  std::vector<std::size_t> all;
  const bool limited = !dst.v6 && dst.v4() == Ipv4Bytes{255, 255, 255, 255};
  const bool multicast6 = dst.v6 && dst.bytes[0] == 0xff;
  const bool multicast4 = !dst.v6 && (dst.bytes[0] & 0xf0) == 0xe0;
  if (limited || multicast6 || multicast4) {
    all.resize(printers.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
  }
  if (dst.v6) return all;
  const Ipv4Bytes d = dst.v4();
  for (std::size_t i = 0; i < printers.size(); ++i)
    if (is_directed_broadcast_of(d, printers[i].ipv4)) all.push_back(i);
  return all;
}

}  // namespace

std::vector<std::size_t> Fleet::recipients(const IpAddress& dst) const {
  std::vector<std::size_t> reached = addressed(dst, find_by_address(dst), printers_);
  if (lose_percent_ > 0) {
    // Each printer gets its own draw from 0 to 99; a share of 100 therefore drops them all.
    std::erase_if(reached, [this](std::size_t) { return lose_random_() % 100 < lose_percent_; });
  }
  return reached;
}

std::vector<IpAddress> Fleet::all_addresses() const {
  std::vector<IpAddress> out;
  std::unordered_map<IpAddress, bool, IpAddressHash> seen;
  for (const auto& list : indexed_)
    for (const auto& a : list)
      if (seen.emplace(a, true).second) out.push_back(a);
  return out;
}

void Fleet::index_printer(std::size_t index) {
  indexed_[index] = printers_[index].addresses();
  for (const auto& a : indexed_[index]) by_address_[a].push_back(index);
}

void Fleet::unindex_printer(std::size_t index) {
  for (const auto& a : indexed_[index]) {
    auto it = by_address_.find(a);
    if (it == by_address_.end()) continue;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), index), v.end());
    if (v.empty()) by_address_.erase(it);
  }
  indexed_[index].clear();
}

void Fleet::keep_addresses(const std::vector<IpAddress>& kept) {
  // Overwrites the true set by the constructor, so a printer's address can be marked as the
  // interface's own too.
  for (const auto& a : kept) on_interface_[a] = false;
}

void Fleet::refresh_addresses(std::size_t index) {
  // A copy, because unindex_printer clears the list it is taken from.
  const std::vector<IpAddress> before = indexed_[index];
  unindex_printer(index);
  index_printer(index);
  std::vector<IpAddress> added;
  for (const auto& a : indexed_[index])
    if (on_interface_.emplace(a, true).second) added.push_back(a);
  std::vector<IpAddress> removed;
  for (const auto& a : before) {
    // Still held, by this printer or by another one in an address conflict, so the interface must
    // keep it.
    if (by_address_.contains(a)) continue;
    auto it = on_interface_.find(a);
    if (it == on_interface_.end() || !it->second) continue;
    on_interface_.erase(it);
    removed.push_back(a);
  }
  if ((!added.empty() || !removed.empty()) && hook_) hook_(added, removed);
}

}  // namespace sim
