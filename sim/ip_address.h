#pragma once
// Address values of the simulated printers. IPv4 and IPv6 share one type so
// that a single index can map any address a printer answers on to its owner.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

using Ipv4Bytes = std::array<std::uint8_t, 4>;
using Ipv6Bytes = std::array<std::uint8_t, 16>;
using MacAddress = std::array<std::uint8_t, 6>;

struct IpAddress {
  bool v6 = false;
  // IPv4 in the first four bytes, the rest zero.
  Ipv6Bytes bytes{};

  static IpAddress from_v4(const Ipv4Bytes& a);
  static IpAddress from_v6(const Ipv6Bytes& a);
  Ipv4Bytes v4() const;
  bool is_unspecified() const;
  bool is_link_local() const;  // fe80::/10
  friend bool operator==(const IpAddress&, const IpAddress&) = default;
};

struct IpAddressHash {
  std::size_t operator()(const IpAddress& a) const noexcept;
};

// Where a datagram came from or goes to. scope_id matters for link-local.
struct Endpoint {
  IpAddress address;
  std::uint16_t port = 0;
  std::uint32_t scope_id = 0;
};

std::optional<Ipv4Bytes> parse_ipv4(std::string_view text);
std::optional<Ipv6Bytes> parse_ipv6(std::string_view text);
// Either family; the text decides.
std::optional<IpAddress> parse_ip(std::string_view text);
std::string ipv4_text(const Ipv4Bytes& a);
std::string ipv6_text(const Ipv6Bytes& a);
std::string ip_text(const IpAddress& a);
inline bool is_zero(const Ipv6Bytes& a) { return a == Ipv6Bytes{}; }

// 198.18.0.0/15, 2001:db8::/32 or fe80::/10: the only addresses the
// simulator ever puts on an interface.
bool in_test_ranges(const IpAddress& a);

// "02:80:92:00:00:01" (':' or '-' separators, either case).
std::optional<MacAddress> parse_mac(std::string_view text);
// Upper case with ':' separators, as the log and the state dump show it.
std::string mac_text(const MacAddress& mac);
// Twelve upper-case hex digits without separators.
std::string mac_hex(const MacAddress& mac);

}  // namespace sim
