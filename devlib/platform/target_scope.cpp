/*
 * Judges address texts against a snapshot of the interfaces' addresses and prefixes. of_interfaces
 * records own addresses from every interface but subnets only from the searched ones; the queries
 * read these lists and never refresh them. allow_sender can widen the IPv4 reach later, so it has
 * to run before the query that depends on it. A scope from everywhere() skips all of this and asks
 * only that the text parses.
 */
#include "devlib/platform/target_scope.h"

#include "devlib/platform/discovery_interfaces.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace devlib {
namespace {

bool prefix_matches(const std::uint8_t* a, const std::uint8_t* b, int prefix) {
  const int whole = prefix / 8;
  if (std::memcmp(a, b, static_cast<std::size_t>(whole)) != 0) return false;
  const int rest = prefix % 8;
  // Leaving here also keeps a /128 from reading a[16], one past the address.
  if (rest == 0) return true;
  // For a /10, whole is 1 and rest is 2, so the mask is 0xC0 and the second byte counts only with
  // its top two bits.
  const auto mask = static_cast<std::uint8_t>(0xFF << (8 - rest));
  return (a[whole] & mask) == (b[whole] & mask);
}

// This is fe80::/10, so fe80 through febf.
bool is_link_local6(const std::array<std::uint8_t, 16>& a) { return a[0] == 0xFE && (a[1] & 0xC0) == 0x80; }

// Host order; false for anything but a dotted IPv4 text.
bool parse4(std::string_view text, std::uint32_t& out) {
  if (text.empty() || text.size() > 15) return false;
  const std::string zero_terminated(text);
  in_addr a{};
  if (::inet_pton(AF_INET, zero_terminated.c_str(), &a) != 1) return false;
  out = ntohl(a.s_addr);
  return true;
}

bool parse6(std::string_view text, std::array<std::uint8_t, 16>& out) {
  // The zone is dropped and plays no part in the verdict. Without a '%', find gives npos and
  // substr takes the whole text.
  const std::size_t zone = text.find('%');
  const std::string bare(text.substr(0, zone));
  if (bare.empty() || bare.size() >= INET6_ADDRSTRLEN) return false;
  return ::inet_pton(AF_INET6, bare.c_str(), out.data()) == 1;
}

}  // namespace

TargetScope TargetScope::everywhere() {
  TargetScope scope;
  scope.everywhere_ = true;
  return scope;
}

TargetScope TargetScope::of_interfaces(const InterfaceListing& listing, const std::vector<std::string>& only) {
  TargetScope scope;
  for (const NetInterface& n : listing.interfaces) {
    const bool searched = !n.loopback && n.oper_up &&
                          (only.empty() || std::find(only.begin(), only.end(), n.name) != only.end());
    for (const InterfaceAddress& a : n.addresses) {
      if (a.family == AF_INET) {
        std::uint32_t host = 0;
        std::memcpy(&host, a.bytes.data(), 4);
        scope.own4_.push_back(ntohl(host));
        // An out-of-range length becomes /32, which covers just the interface's own address and so
        // opens no neighbour as a target.
        const int prefix = a.prefix_length < 0 || a.prefix_length > 32 ? 32 : a.prefix_length;
        if (searched) scope.nets4_.push_back({ntohl(host), prefix});
      } else if (a.family == AF_INET6) {
        scope.own6_.push_back(a.bytes);
        if (!searched) continue;
        const int prefix = a.prefix_length < 0 || a.prefix_length > 128 ? 128 : a.prefix_length;
        if (is_link_local6(a.bytes)) scope.link_local_ = true;
        scope.nets6_.push_back({a.bytes, prefix});
      }
    }
  }
  return scope;
}

TargetScope TargetScope::of_this_computer() { return of_interfaces(list_interfaces(), selected_interface_names()); }

bool TargetScope::own4(std::uint32_t host) const {
  return std::find(own4_.begin(), own4_.end(), host) != own4_.end();
}

bool TargetScope::own6(const std::array<std::uint8_t, 16>& address) const {
  return std::find(own6_.begin(), own6_.end(), address) != own6_.end();
}

void TargetScope::allow_sender(std::uint32_t ipv4) { senders_.insert(ipv4); }

TargetScope::Reach TargetScope::reach4(std::uint32_t host) const {
  // Never one host: 0.0.0.0/8, loopback, multicast and the reserved block
  // with the limited broadcast.
  if ((host >> 24) == 0 || (host >> 24) == 127 || host >= 0xE0000000u) return Reach::kNoHost;
  // This computer first: a reply that names it as its sender (forged, or
  // from a program here) must not send a request back here.
  if (own4(host)) return Reach::kNoHost;
  // The set holds network order, while host is in host order here.
  const bool sender = senders_.count(htonl(host)) != 0;
  bool on_link = false;
  for (const Net4& net : nets4_) {
    if (host == net.address) return Reach::kNoHost;  // this computer
    // A zero-length prefix would put every address on the link.
    if (net.prefix == 0) continue;
    const std::uint32_t mask = net.prefix >= 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> net.prefix);
    if ((host & mask) != (net.address & mask)) continue;
    // A subnet's own network and broadcast addresses name no one host.
    if (!sender && net.prefix <= 30 && ((host & ~mask) == 0 || (host & ~mask) == ~mask)) return Reach::kNoHost;
    on_link = true;
  }
  return on_link || sender ? Reach::kAllowed : Reach::kOffLink;
}

bool TargetScope::allows_ipv4(std::string_view text) const {
  std::uint32_t host = 0;
  if (!parse4(text, host)) return false;
  return everywhere_ || reach4(host) == Reach::kAllowed;
}

// False also covers texts that do not parse and kNoHost addresses, so it does not by itself mean
// the host is on a link.
bool TargetScope::off_link_ipv4(std::string_view text) const {
  std::uint32_t host = 0;
  return parse4(text, host) && !everywhere_ && reach4(host) == Reach::kOffLink;
}

bool TargetScope::allows_ipv6(std::string_view text) const {
  std::array<std::uint8_t, 16> a{};
  if (!parse6(text, a)) return false;
  if (everywhere_) return true;
  const auto* in6 = reinterpret_cast<const in6_addr*>(a.data());
  // Mapped and compatible forms carry an IPv4 address, which would otherwise pass here without
  // reach4's rules.
  if (IN6_IS_ADDR_UNSPECIFIED(in6) || IN6_IS_ADDR_LOOPBACK(in6) || IN6_IS_ADDR_MULTICAST(in6) ||
      IN6_IS_ADDR_V4MAPPED(in6) || IN6_IS_ADDR_V4COMPAT(in6)) {
    return false;
  }
  if (own6(a)) return false;
  bool on_link = false;
  for (const Net6& net : nets6_) {
    // Link-local and other prefixes are matched only with their own kind, so a short global prefix
    // cannot take in a link-local target.
    if (is_link_local6(net.address) != is_link_local6(a)) continue;
    if (net.prefix > 0 && prefix_matches(a.data(), net.address.data(), net.prefix)) on_link = true;
  }
  // Link-local targets go out with the zone of this computer's link.
  return on_link || (is_link_local6(a) && link_local_);
}

}  // namespace devlib
