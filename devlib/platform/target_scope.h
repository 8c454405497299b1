#pragma once
// Where the requests that follow a discovery may go. Their addresses come
// from what printers (or anyone on the LAN) said in a reply, so an address is
// used only when a printer can be there: on the link of one of this
// computer's interfaces, or the very address a reply came from. Loopback,
// 0.0.0.0/8, multicast, broadcast (also a subnet's), the unspecified address,
// this computer's own addresses and, over IPv6, addresses outside every
// interface's prefix are refused before anything is sent.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "devlib/platform/interfaces.h"

namespace devlib {

class TargetScope {
 public:
  // Every address allowed, loopback too: what tests that fake the network
  // on this computer use.
  static TargetScope everywhere();
  // The links of the interfaces listed (loopback and down ones left out),
  // of those named in `only` when it is not empty. The addresses of every
  // interface listed stay this computer's own and are never a target.
  static TargetScope of_interfaces(const InterfaceListing& listing, const std::vector<std::string>& only = {});
  // The links of this computer's interfaces now, of those the discovery is
  // limited to when it is (kvt_lib_select_interfaces).
  static TargetScope of_this_computer();

  // A reply came from this IPv4 address (network order): it may be asked.
  void allow_sender(std::uint32_t ipv4);

  // Numeric address texts; anything that does not parse is refused. A
  // link-local IPv6 text may carry its zone.
  bool allows_ipv4(std::string_view text) const;
  bool allows_ipv6(std::string_view text) const;
  // One host, but on no link searched and no sender allowed: a reply from
  // there came through a router, and nothing is asked there unless the
  // user named it.
  bool off_link_ipv4(std::string_view text) const;

 private:
  enum class Reach { kAllowed, kOffLink, kNoHost };
  Reach reach4(std::uint32_t host) const;
  struct Net4 {
    std::uint32_t address = 0;  // host order
    int prefix = 32;
  };
  struct Net6 {
    std::array<std::uint8_t, 16> address{};
    int prefix = 128;
  };
  bool everywhere_ = false;
  bool link_local_ = false;  // an interface has an IPv6 link-local address
  bool own4(std::uint32_t host) const;
  bool own6(const std::array<std::uint8_t, 16>& address) const;
  std::vector<Net4> nets4_;
  std::vector<Net6> nets6_;
  std::vector<std::uint32_t> own4_;  // host order
  std::vector<std::array<std::uint8_t, 16>> own6_;
  std::unordered_set<std::uint32_t> senders_;  // network order
};

}  // namespace devlib
