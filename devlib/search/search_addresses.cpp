#include "devlib/search/search_addresses.h"

#include "devlib/search/search_address_refusal.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "devlib/platform/address_reader.h"

namespace devlib {
namespace {

struct Prefix4 {
  std::uint32_t network = 0;  // host order, host bits cleared
  int length = 32;
  std::uint64_t size() const { return std::uint64_t{1} << (32 - length); }
};

std::optional<std::uint32_t> ipv4_of(std::string_view text) {
  const auto read = read_ipv4_address(text);
  if (!read) return std::nullopt;
  const auto b = read->ipv4();
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

std::optional<Prefix4> prefix_of(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    const auto a = ipv4_of(text);
    if (!a) return std::nullopt;
    return Prefix4{*a, 32};
  }
  const auto a = ipv4_of(text.substr(0, slash));
  const std::string_view bits = text.substr(slash + 1);
  int length = -1;
  const auto [end, error] = std::from_chars(bits.data(), bits.data() + bits.size(), length);
  if (!a || bits.empty() || bits.size() > 2 || error != std::errc() || end != bits.data() + bits.size() ||
      length < 0 || length > 32) {
    return std::nullopt;
  }
  const std::uint32_t mask = length == 0 ? 0 : ~std::uint32_t{0} << (32 - length);
  return Prefix4{*a & mask, length};
}

bool zone_text_fits(std::string_view zone) {
  if (zone.empty() || zone.size() >= IF_NAMESIZE) return false;
  return std::none_of(zone.begin(), zone.end(), [](char c) { return c == '/' || c == '%' || c <= ' ' || c == 0x7f; });
}

// A numeric IPv6 address, with a zone only on a link-local one. Whether the
// zone names one of this computer's interfaces is the refusal's to judge,
// against the interfaces the search itself uses.
std::optional<ReadAddress> ipv6_of(std::string_view text) {
  const std::size_t percent = text.find('%');
  std::optional<ReadAddress> read = read_ipv6_address(text.substr(0, percent));
  if (!read || percent == std::string_view::npos) return read;
  const std::string_view zone = text.substr(percent + 1);
  const bool link_local = read->bytes[0] == 0xfe && (read->bytes[1] & 0xc0) == 0x80;
  if (!link_local || !zone_text_fits(zone)) return std::nullopt;
  read->zone = std::string(zone);
  return read;
}

std::string ipv4_text(std::uint32_t host_order) {
  in_addr a{htonl(host_order)};
  std::array<char, INET_ADDRSTRLEN> text{};
  ::inet_ntop(AF_INET, &a, text.data(), text.size());
  return text.data();
}

// The hosts of a prefix: a network's own address and its broadcast address
// are no printer's.
void append_hosts(const Prefix4& prefix, const InterfaceListing& listing, std::vector<SearchTarget>& out) {
  std::uint64_t first = prefix.network;
  std::uint64_t last = prefix.network + prefix.size() - 1;
  if (prefix.length <= 30) {
    ++first;
    --last;
  }
  for (std::uint64_t a = first; a <= last; ++a) {
    const auto host = static_cast<std::uint32_t>(a);
    if (prefix.length < 32 && ipv4_search_refused(host, listing)) continue;
    out.push_back({AF_INET, ipv4_text(host)});
  }
}

// Whether a text that reads as an address or prefix names none to ask.
bool refused(std::string_view text, const InterfaceListing& listing) {
  if (const auto v6 = ipv6_of(text)) return ipv6_search_refused(v6->bytes, v6->zone, listing);
  const auto prefix = prefix_of(text);
  if (!prefix) return false;
  return prefix->length == 32 ? ipv4_search_refused(prefix->network, listing)
                              : ipv4_prefix_search_refused(prefix->network, prefix->length);
}

}  // namespace

SearchAddressCheck search_address_check(std::string_view text) { return search_address_check(text, list_interfaces()); }

SearchAddressCheck search_address_check(std::string_view text, const InterfaceListing& listing) {
  if (!ipv6_of(text)) {
    const auto prefix = prefix_of(text);
    if (!prefix) return SearchAddressCheck::kNotAnAddress;
    if (prefix->size() > kSearchPrefixAddressLimit) return SearchAddressCheck::kPrefixTooLarge;
  }
  return refused(text, listing) ? SearchAddressCheck::kNotSearchable : SearchAddressCheck::kOk;
}

SearchAddressCheck search_targets_of(const std::vector<std::string>& texts, std::vector<SearchTarget>& targets,
                                     std::string* bad) {
  return search_targets_of(texts, targets, bad, list_interfaces());
}

SearchAddressCheck search_targets_of(const std::vector<std::string>& texts, std::vector<SearchTarget>& targets,
                                     std::string* bad, const InterfaceListing& listing) {
  targets.clear();
  std::vector<SearchTarget> all;
  std::unordered_set<std::string> seen;
  const auto fail = [&](SearchAddressCheck why, const std::string& text) {
    if (bad != nullptr) *bad = text;
    return why;
  };
  for (const std::string& text : texts) {
    if (const SearchAddressCheck c = search_address_check(text, listing); c != SearchAddressCheck::kOk) {
      return fail(c, text);
    }
    std::vector<SearchTarget> of_text;
    if (const auto v6 = ipv6_of(text)) {
      of_text.push_back({AF_INET6, v6->text()});
    } else {
      append_hosts(*prefix_of(text), listing, of_text);
    }
    for (SearchTarget& t : of_text) {
      if (!seen.insert(t.address).second) continue;
      if (all.size() == kSearchAddressLimit) return fail(SearchAddressCheck::kTooManyAddresses, text);
      all.push_back(std::move(t));
    }
  }
  targets = std::move(all);
  return SearchAddressCheck::kOk;
}

}  // namespace devlib
