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

// The "ip" batch lines that take `addresses` off interface `ifname`.
std::string address_removal_batch(const std::vector<IpAddress>& addresses, const std::string& ifname);

// Adds `added` to the interface and takes `removed` off it, test-range
// addresses only, in one run of ip; returns "" on success, else what went
// wrong or which addresses were left out.
std::string change_interface_addresses(const std::vector<IpAddress>& added, const std::vector<IpAddress>& removed,
                                       const std::string& ifname);

// Removing the first address of a subnet takes every other address of that
// subnet with it unless the kernel promotes the next one; the printers' /15
// addresses share one subnet, so the interface is told to promote.
std::string promote_secondary_addresses(const std::string& ifname);

// The addresses interface `ifname` holds now.
std::vector<IpAddress> interface_addresses_now(const std::string& ifname);

}  // namespace sim
