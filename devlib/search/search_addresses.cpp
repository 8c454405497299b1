#include "devlib/search/search_addresses.h"

#include <arpa/inet.h>
#include <sys/socket.h>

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

// A numeric IPv6 address; a zone only on a link-local one, naming one of
// this computer's interfaces: the search sends there itself.
std::optional<ReadAddress> ipv6_of(std::string_view text) {
  return read_ipv6_address(text, ZoneRule::kExistingInterface);
}

std::string ipv4_text(std::uint32_t host_order) {
  in_addr a{htonl(host_order)};
  std::array<char, INET_ADDRSTRLEN> text{};
  ::inet_ntop(AF_INET, &a, text.data(), text.size());
  return text.data();
}

// The hosts of a prefix: a network's own address and its broadcast address
// are no printer's.
void append_hosts(const Prefix4& prefix, std::vector<SearchTarget>& out) {
  std::uint64_t first = prefix.network;
  std::uint64_t last = prefix.network + prefix.size() - 1;
  if (prefix.length <= 30) {
    ++first;
    --last;
  }
  for (std::uint64_t a = first; a <= last; ++a) out.push_back({AF_INET, ipv4_text(static_cast<std::uint32_t>(a))});
}

}  // namespace

SearchAddressCheck search_address_check(std::string_view text) {
  if (ipv6_of(text)) return SearchAddressCheck::kOk;
  const auto prefix = prefix_of(text);
  if (!prefix) return SearchAddressCheck::kNotAnAddress;
  return prefix->size() > kSearchPrefixAddressLimit ? SearchAddressCheck::kPrefixTooLarge : SearchAddressCheck::kOk;
}

SearchAddressCheck search_targets_of(const std::vector<std::string>& texts, std::vector<SearchTarget>& targets,
                                     std::string* bad) {
  targets.clear();
  std::vector<SearchTarget> all;
  std::unordered_set<std::string> seen;
  const auto fail = [&](SearchAddressCheck why, const std::string& text) {
    if (bad != nullptr) *bad = text;
    return why;
  };
  for (const std::string& text : texts) {
    if (const SearchAddressCheck c = search_address_check(text); c != SearchAddressCheck::kOk) return fail(c, text);
    std::vector<SearchTarget> of_text;
    if (const auto v6 = ipv6_of(text)) {
      of_text.push_back({AF_INET6, v6->text()});
    } else {
      append_hosts(*prefix_of(text), of_text);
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
