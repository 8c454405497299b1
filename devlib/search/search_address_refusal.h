#pragma once
// Addresses a search never asks although they read as addresses: none of
// them can be a printer's. Loopback (127/8, ::1, ::ffff:127.x), this
// computer's own addresses, multicast, the limited broadcast and everything
// from 224/4 up, 0/8 and ::, a link-local IPv6 address without a zone that
// names one of this computer's interfaces, and a network's own and broadcast
// address: of the on-link prefix a single IPv4 address falls in (a typed
// prefix leaves its own two out when it is expanded).

#include <array>
#include <cstdint>
#include <string_view>

#include "devlib/platform/interfaces.h"

namespace devlib {

// A single IPv4 address, host order.
bool ipv4_search_refused(std::uint32_t host, const InterfaceListing& listing);
// An IPv4 prefix (network in host order, its length): refused when its block
// lies in 0/8, 127/8 or from 224/4 up. Its hosts are refused one by one.
bool ipv4_prefix_search_refused(std::uint32_t network, int length);
// An IPv6 address and the zone typed after its '%' (empty: none).
bool ipv6_search_refused(const std::array<std::uint8_t, 16>& address, std::string_view zone,
                         const InterfaceListing& listing);

}  // namespace devlib
