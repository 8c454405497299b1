#pragma once
// Puts the printers' addresses on the interface of the printers' network
// namespace: "ip -batch -" started without a shell, the commands on its
// standard input. IPv4 addresses as /15, IPv6 as /64 without duplicate
// address detection, so that they are usable at once.

#include <string>
#include <vector>

#include "sim/ip_address.h"

namespace sim {

// The "ip" batch lines for `addresses` on interface `ifname`.
std::string address_batch(const std::vector<IpAddress>& addresses, const std::string& ifname);

// Runs the batch for the addresses inside the test ranges; returns "" on
// success, else what went wrong or which addresses were left out.
std::string add_interface_addresses(const std::vector<IpAddress>& addresses, const std::string& ifname);

}  // namespace sim
