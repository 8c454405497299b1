#pragma once
// Who sent a datagram, as the finds of a search remember it: the whole
// address, IPv4 or IPv6. 0.0.0.0 is an address like any other here (a
// printer that has none answers from it); only a sender nobody heard is
// unknown.

#include <sys/socket.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "devlib/core/device_record.h"

namespace devlib {

struct SenderAddress {
  int family = AF_UNSPEC;  // AF_UNSPEC: not known
  std::array<std::uint8_t, 16> bytes{};

  bool known() const { return family != AF_UNSPEC; }
  friend bool operator==(const SenderAddress&, const SenderAddress&) = default;
};

// An IPv4 sender from its address in network order (0 is 0.0.0.0).
SenderAddress ipv4_sender(std::uint32_t network_order);
// From numeric text as a find stores it (a zone suffix is ignored); unknown
// for empty or unreadable text.
SenderAddress sender_from_text(std::string_view text);
// The numeric text a find stores; empty for an unknown sender.
Ipv6Text sender_text(const SenderAddress& sender);

// Two senders that cannot both be the one printer: both known, of one
// family, at different addresses. A printer asked at its IPv6 address and
// heard over IPv4 is two families, not a disagreement by that alone.
bool senders_disagree(const SenderAddress& a, const SenderAddress& b);

struct SenderAddressHash {
  std::size_t operator()(const SenderAddress& s) const;
};

}  // namespace devlib
