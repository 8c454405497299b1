#pragma once
// The one reader of address texts that people type (options, fields, files
// handed to the program). It is strict on purpose: the resolver's own
// reading takes "010.1.1.1" as octal 8.1.1.1 and "1.2.3" as 1.2.0.3, so a
// typo would silently aim at another host. Here an IPv4 address is four
// decimal parts 0..255 (a leading zero changes nothing: "010" is 10, as the
// window's four-field entry reads it), and an IPv6 address is numeric, with
// a zone only where the caller sends to a link-local address itself.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devlib {

enum class ZoneRule {
  kRefused,            // a value stored in a printer or compared as text: no zone
  kExistingInterface,  // this computer sends there: a link-local address may name one of its interfaces
};

struct ReadAddress {
  int family = 0;                       // AF_INET or AF_INET6
  std::array<std::uint8_t, 16> bytes{};  // network order; IPv4 in the first four
  std::string zone;                     // the interface a link-local IPv6 address was typed with
  unsigned scope_id = 0;                // that interface's index, 0 without a zone

  // The canonical numeric text: "10.1.1.1", "2001:db8::1", "fe80::1%eth0".
  std::string text() const;
  std::array<std::uint8_t, 4> ipv4() const { return {bytes[0], bytes[1], bytes[2], bytes[3]}; }
};

// What an address names, for the rules that refuse what cannot be one host.
enum class AddressUse {
  kHost,         // a unicast address another host may hold
  kUnspecified,  // 0.0.0.0, ::
  kThisNetwork,  // 0.0.0.0/8 besides 0.0.0.0
  kLoopback,     // 127.0.0.0/8, ::1
  kMulticast,    // 224.0.0.0/4, ff00::/8
  kBroadcast,    // 255.255.255.255
  kReserved,     // 240.0.0.0/4 besides the broadcast; IPv4-mapped and -compatible IPv6
};
AddressUse address_use(const ReadAddress& address);

// Why a text was not taken.
enum class AddressError {
  kNotAnAddress,    // not a numeric address of the family asked for
  kZoneNotAllowed,  // a zone where none may be: not link-local, or a value kept as text
  kUnknownZone,     // a zone naming no interface of this computer
};

// Four decimal parts 0..255 of one to three digits each, nothing else (no
// blanks, signs, hex, shortened forms or bare numbers).
std::optional<ReadAddress> read_ipv4_address(std::string_view text, AddressError* why = nullptr);
// A numeric IPv6 address; a zone as the rule allows (ZoneRule).
std::optional<ReadAddress> read_ipv6_address(std::string_view text, ZoneRule zones = ZoneRule::kRefused,
                                             AddressError* why = nullptr);
// Either family: a text with a colon is read as IPv6, any other as IPv4.
std::optional<ReadAddress> read_address(std::string_view text, ZoneRule zones = ZoneRule::kRefused,
                                        AddressError* why = nullptr);

}  // namespace devlib
