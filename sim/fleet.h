#pragma once
// All printers of one simulator run, indexed by MAC and by address so that a
// datagram finds its printer without a walk over a thousand entries.

#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

#include "sim/ip_address.h"
#include "sim/printer_state.h"

namespace sim {

class Fleet {
 public:
  // Addresses the interface is to gain, and addresses it is to lose.
  using AddressHook = std::function<void(const std::vector<IpAddress>& added, const std::vector<IpAddress>& removed)>;

  Fleet() = default;
  explicit Fleet(std::vector<Printer> printers);

  std::size_t size() const { return printers_.size(); }
  Printer& at(std::size_t index) { return printers_.at(index); }
  const Printer& at(std::size_t index) const { return printers_.at(index); }
  std::vector<Printer>& printers() { return printers_; }
  const std::vector<Printer>& printers() const { return printers_; }

  std::optional<std::size_t> find_by_mac(const MacAddress& mac) const;
  // Printers answering on `address`: normally one, several when the fleet
  // holds an address conflict on purpose.
  const std::vector<std::size_t>& find_by_address(const IpAddress& address) const;

  // Printers a datagram sent to `dst` reaches: the owners of a unicast
  // address; every printer for 255.255.255.255, for an IPv6 multicast, and
  // for the directed broadcast of a printer's own subnet (then only the
  // printers of that subnet). Empty for an address nobody has.
  // With a loss share set, each printer is left out at random, on its own:
  // every call stands for one datagram received.
  std::vector<std::size_t> recipients(const IpAddress& dst) const;
  void set_lose_percent(unsigned percent) { lose_percent_ = percent; }

  // Every distinct address of the fleet, in printer order.
  std::vector<IpAddress> all_addresses() const;

  // Re-reads a printer's addresses after a settings change. Addresses that
  // no printer had before are handed to the hook as added (the interface
  // gets them); addresses the printer gave up no longer lead to it, and those
  // no printer holds any more are handed over as removed, so that a moved
  // printer stops answering at its old address and the address is free again.
  void refresh_addresses(std::size_t index);
  void set_address_hook(AddressHook hook) { hook_ = std::move(hook); }
  // Addresses the interface had before the simulator added any (the
  // namespace's own): never handed over as removed.
  void keep_addresses(const std::vector<IpAddress>& kept);

 private:
  void index_printer(std::size_t index);
  void unindex_printer(std::size_t index);

  std::vector<Printer> printers_;
  std::unordered_map<std::uint64_t, std::size_t> by_mac_;
  std::unordered_map<IpAddress, std::vector<std::size_t>, IpAddressHash> by_address_;
  // What each printer was indexed under, so a refresh can remove exactly that.
  std::vector<std::vector<IpAddress>> indexed_;
  // Addresses on the interface: true for those the simulator put there
  // (and may take away again), false for the interface's own.
  std::unordered_map<IpAddress, bool, IpAddressHash> on_interface_;
  AddressHook hook_;
  unsigned lose_percent_ = 0;
  mutable std::minstd_rand lose_random_{std::random_device{}()};
};

std::uint64_t mac_key(const MacAddress& mac);

}  // namespace sim
