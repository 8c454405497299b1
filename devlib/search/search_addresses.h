#pragma once
// The addresses a search asks directly, for printers its broadcasts and
// multicasts cannot reach (behind a router, on another subnet): single IPv4
// and IPv6 addresses and IPv4 prefixes, each turned into the list of
// addresses the identification request goes to.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "devlib/platform/interfaces.h"

namespace devlib {

// Addresses one prefix may stand for (a /20): a typing slip such as /2 for
// /24 must not send millions of requests.
inline constexpr std::size_t kSearchPrefixAddressLimit = 4096;
// Addresses one search asks at most, all texts together.
inline constexpr std::size_t kSearchAddressLimit = 16384;

struct SearchTarget {
  int family = 0;       // AF_INET or AF_INET6
  std::string address;  // numeric; a link-local IPv6 address may carry its zone
  bool operator==(const SearchTarget&) const = default;
};

enum class SearchAddressCheck {
  kOk,
  kNotAnAddress,     // neither an address nor an IPv4 prefix
  kPrefixTooLarge,   // a prefix of more than kSearchPrefixAddressLimit addresses
  kTooManyAddresses,  // the texts together stand for more than kSearchAddressLimit
  kNotSearchable      // names no printer to ask (search_address_refusal.h)
};

// Whether one text is an address or prefix a search can take, alone;
// against this computer's interfaces now, or those listed.
SearchAddressCheck search_address_check(std::string_view text);
SearchAddressCheck search_address_check(std::string_view text, const InterfaceListing& listing);

// The addresses of every text in order, each once. A prefix stands for its
// hosts: without its network and broadcast addresses, except /31 and /32,
// and without those no search asks (this computer's own, the on-link
// network's own two). On anything but kOk `targets` is left empty and `bad`
// names the text.
SearchAddressCheck search_targets_of(const std::vector<std::string>& texts, std::vector<SearchTarget>& targets,
                                     std::string* bad = nullptr);
SearchAddressCheck search_targets_of(const std::vector<std::string>& texts, std::vector<SearchTarget>& targets,
                                     std::string* bad, const InterfaceListing& listing);

}  // namespace devlib
