/*
 * Decides whether a typed address may join the search list. check_address_entry has the library
 * judge the form, then looks for a duplicate, then tests the list as a whole, and
 * address_entry_message gives the message for the result. Duplicates are found by comparing
 * canonical_address_entry of both sides, so two spellings of one address count as the same.
 */
#include "ops/search_address_rules.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "devlib/search/search_addresses.h"
#include "ops/messages.h"

namespace ops {
namespace {

std::string ipv4_text(std::uint32_t host_order) {
  in_addr address{};
  address.s_addr = htonl(host_order);
  char text[INET_ADDRSTRLEN] = {};
  return inet_ntop(AF_INET, &address, text, sizeof text) != nullptr ? std::string(text) : std::string();
}

}  // namespace

// Whatever cannot be parsed comes back as typed, so this never rejects an entry. With a slash only
// IPv4 is rewritten; an IPv6 prefix is returned unchanged.
std::string canonical_address_entry(std::string_view typed) {
  const std::string text(typed);
  if (const std::size_t slash = text.find('/'); slash != std::string::npos) {
    const std::string address = text.substr(0, slash);
    const std::string_view length(text.data() + slash + 1, text.size() - slash - 1);
    int bits = -1;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bits);
    in_addr parsed{};
    // The test on end refuses trailing characters such as "24x", and an empty length fails in
    // from_chars.
    if (error != std::errc() || end != length.data() + length.size() || bits < 0 || bits > 32 ||
        inet_pton(AF_INET, address.c_str(), &parsed) != 1) {
      return text;
    }
    // Length 0 is set apart because shifting a 32-bit value by 32 is undefined. For /24 the shift
    // is 8 and the mask 0xFFFFFF00, so entries that differ only in the last octet name the same
    // network.
    const std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits);
    const std::string network = ipv4_text(ntohl(parsed.s_addr) & mask);
    return network.empty() ? text : network + '/' + std::to_string(bits);
  }
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
    const std::string shown = ipv4_text(ntohl(v4.s_addr));
    return shown.empty() ? text : shown;
  }
  in6_addr v6{};
  char shown[INET6_ADDRSTRLEN] = {};
  // Parsing and printing again brings capitals and written-out zeros to a single spelling.
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1 && inet_ntop(AF_INET6, &v6, shown, sizeof shown) != nullptr) {
    return shown;
  }
  return text;
}

AddressEntry check_address_entry(const std::vector<std::string>& listed, std::string_view typed) {
  if (typed.empty()) return AddressEntry::kEmpty;
  switch (devlib::search_address_check(typed)) {
    case devlib::SearchAddressCheck::kOk: break;
    case devlib::SearchAddressCheck::kPrefixTooLarge: return AddressEntry::kPrefixTooLarge;
    case devlib::SearchAddressCheck::kNotSearchable: return AddressEntry::kNotSearchable;
    default: return AddressEntry::kNotAnAddress;
  }
  const std::string canonical = canonical_address_entry(typed);
  // The list holds entries as they were typed, so each one is brought to canonical form here as
  // well.
  if (std::any_of(listed.begin(), listed.end(),
                  [&](const std::string& entry) { return canonical_address_entry(entry) == canonical; })) {
    return AddressEntry::kAlreadyListed;
  }
  std::vector<std::string> all = listed;
  all.emplace_back(typed);
  std::vector<devlib::SearchTarget> targets;
  // Only the verdict on the combined list matters; the targets are discarded. Running after the
  // duplicate test, it lets a repeated entry be reported as already listed.
  if (devlib::search_targets_of(all, targets) != devlib::SearchAddressCheck::kOk) {
    return AddressEntry::kTooManyAddresses;
  }
  return AddressEntry::kAcceptable;
}

int address_entry_message(AddressEntry entry) {
  switch (entry) {
    case AddressEntry::kNotAnAddress: return msg::kAddressNotValid;
    case AddressEntry::kPrefixTooLarge: return msg::kAddressPrefixTooLarge;
    case AddressEntry::kTooManyAddresses: return msg::kAddressesTooMany;
    case AddressEntry::kAlreadyListed: return msg::kAddressAlreadyListed;
    case AddressEntry::kNotSearchable: return msg::kAddressNotSearchable;
    // An empty entry gives no message, just like an acceptable one, so callers have to look at the
    // AddressEntry itself to tell them apart.
    case AddressEntry::kEmpty:
    case AddressEntry::kAcceptable: break;
  }
  return msg::kNone;
}

}  // namespace ops
