/*
 * Reads typed address texts into bytes, sorts addresses by what they can name, and writes them
 * back as text. read_address picks the family by looking for a colon and hands over to one of two
 * readers. The IPv4 reader parses by hand, while the IPv6 reader leaves the address to inet_pton
 * and treats the zone itself, asking the system for the interface. Failures pass through refuse,
 * which gives the reason to callers that want one; on success the reason is not written.
 */
#include "devlib/platform/address_reader.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace devlib {
namespace {

std::optional<std::uint8_t> decimal_part(std::string_view part) {
  // Refusing an empty part rejects "1..2.3", and the three-digit limit keeps the sum at 999 or
  // less. "010" gives 10, but "0010" is refused.
  if (part.empty() || part.size() > 3) return std::nullopt;
  unsigned value = 0;
  for (const char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

// Tests the ten leading bits of fe80::/10, so the second byte may be 0x80 to 0xbf.
bool is_link_local(const std::array<std::uint8_t, 16>& a) { return a[0] == 0xfe && (a[1] & 0xc0) == 0x80; }

// The interface a zone names, by name or by index; nullopt when this
// computer has no such interface.
std::optional<std::pair<std::string, unsigned>> existing_interface(std::string_view zone) {
  // The limit leaves room for the terminator. An empty zone must stop here: it would pass the
  // all-digits test below, and std::stoul throws on empty text.
  if (zone.empty() || zone.size() >= IF_NAMESIZE) return std::nullopt;
  const std::string name(zone);
  // The name is tried first, so an interface really called "2" wins over the one with index 2.
  if (const unsigned index = ::if_nametoindex(name.c_str()); index != 0) return std::pair{name, index};
  // std::stoul would also take a sign, leading blanks or trailing text, so only pure digits reach
  // it.
  if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    char buffer[IF_NAMESIZE] = {};
    const unsigned long index = std::stoul(name);
    // The range is checked before narrowing; otherwise 4294967297 would become index 1. The
    // system's name is returned, so a zone typed as an index is later shown by name.
    if (index > 0 && index <= 0xFFFFFFFFul && ::if_indextoname(static_cast<unsigned>(index), buffer) != nullptr) {
      return std::pair{std::string(buffer), static_cast<unsigned>(index)};
    }
  }
  return std::nullopt;
}

std::nullopt_t refuse(AddressError* why, AddressError error) {
  if (why != nullptr) *why = error;
  return std::nullopt;
}

}  // namespace

std::string ReadAddress::text() const {
  char buffer[INET6_ADDRSTRLEN] = {};
  // Fails for a family that is neither AF_INET nor AF_INET6, such as the 0 of a default
  // ReadAddress, and the text is then empty.
  if (::inet_ntop(family, bytes.data(), buffer, sizeof buffer) == nullptr) return {};
  std::string out(buffer);
  if (!zone.empty()) out += "%" + zone;
  return out;
}

AddressUse address_use(const ReadAddress& a) {
  const auto& b = a.bytes;
  if (a.family == AF_INET) {
    if (b[0] == 0) return b[1] == 0 && b[2] == 0 && b[3] == 0 ? AddressUse::kUnspecified : AddressUse::kThisNetwork;
    if (b[0] == 127) return AddressUse::kLoopback;
    if (b[0] >= 224 && b[0] <= 239) return AddressUse::kMulticast;
    // Has to come before the test for 240 and above, which would call the broadcast address
    // reserved.
    if (b[0] == 255 && b[1] == 255 && b[2] == 255 && b[3] == 255) return AddressUse::kBroadcast;
    if (b[0] >= 240) return AddressUse::kReserved;
    return AddressUse::kHost;
  }
  in6_addr in6{};
  std::copy(b.begin(), b.end(), in6.s6_addr);
  // `::` and `::1` begin with twelve zero bytes, as IPv4-compatible addresses do, so they are
  // sorted out before that test. Link-local addresses fall through to kHost.
  if (IN6_IS_ADDR_UNSPECIFIED(&in6)) return AddressUse::kUnspecified;
  if (IN6_IS_ADDR_LOOPBACK(&in6)) return AddressUse::kLoopback;
  if (IN6_IS_ADDR_MULTICAST(&in6)) return AddressUse::kMulticast;
  if (IN6_IS_ADDR_V4MAPPED(&in6) || IN6_IS_ADDR_V4COMPAT(&in6)) return AddressUse::kReserved;
  return AddressUse::kHost;
}

std::optional<ReadAddress> read_ipv4_address(std::string_view text, AddressError* why) {
  ReadAddress out;
  out.family = AF_INET;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t dot = text.find('.');
    // The first three parts need a dot behind them and the fourth must have none: "1.2.3" fails at
    // its third part, "1.2.3.4.5" at its fourth.
    if ((i < 3) == (dot == std::string_view::npos)) return refuse(why, AddressError::kNotAnAddress);  // three dots
    const auto part = decimal_part(text.substr(0, dot));
    if (!part) return refuse(why, AddressError::kNotAnAddress);
    out.bytes[i] = *part;
    text.remove_prefix(dot == std::string_view::npos ? text.size() : dot + 1);
  }
  return out;
}

std::optional<ReadAddress> read_ipv6_address(std::string_view text, ZoneRule zones, AddressError* why) {
  const std::size_t percent = text.find('%');
  const std::string bare(text.substr(0, percent));
  ReadAddress out;
  out.family = AF_INET6;
  // The address is judged before the zone, so a bad address with a bad zone reports kNotAnAddress.
  if (bare.empty() || bare.size() >= INET6_ADDRSTRLEN || ::inet_pton(AF_INET6, bare.c_str(), out.bytes.data()) != 1) {
    return refuse(why, AddressError::kNotAnAddress);
  }
  if (percent == std::string_view::npos) return out;
  // A bare trailing "%" counts as a zone: it is refused here under kRefused, and as kUnknownZone
  // below where zones are allowed.
  if (zones != ZoneRule::kExistingInterface || !is_link_local(out.bytes)) {
    return refuse(why, AddressError::kZoneNotAllowed);
  }
  const auto interface = existing_interface(text.substr(percent + 1));
  if (!interface) return refuse(why, AddressError::kUnknownZone);
  out.zone = interface->first;
  out.scope_id = interface->second;
  return out;
}

std::optional<ReadAddress> read_address(std::string_view text, ZoneRule zones, AddressError* why) {
  return text.find(':') != std::string_view::npos ? read_ipv6_address(text, zones, why)
                                                  : read_ipv4_address(text, why);
}

}  // namespace devlib
