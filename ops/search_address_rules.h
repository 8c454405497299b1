#pragma once
// What the Addresses page of the search settings accepts as the user types:
// an IPv4 or IPv6 address or an IPv4 prefix the search can ask, that is not
// listed yet and keeps the whole list within what one search asks.

#include <string>
#include <string_view>
#include <vector>

namespace ops {

enum class AddressEntry {
  kEmpty,         // nothing typed yet: no complaint
  kAcceptable,
  kNotAnAddress,
  kPrefixTooLarge,
  kTooManyAddresses,
  kAlreadyListed,
  kNotSearchable,  // loopback, this computer, multicast, broadcast, ... (devlib)
};

// An entry is already listed when it stands for what a listed one stands
// for, however it is written (198.18.1.5/24 is 198.18.1.0/24).
AddressEntry check_address_entry(const std::vector<std::string>& listed, std::string_view typed);

// The form an entry is compared and listed in: an IPv4 prefix as its
// network (198.18.1.5/24 becomes 198.18.1.0/24), an IPv4 or IPv6 address
// in its usual numeric text; anything else as it is.
std::string canonical_address_entry(std::string_view typed);

// The message number (msg::) that explains a refusal; msg::kNone for
// kEmpty and kAcceptable.
int address_entry_message(AddressEntry entry);

}  // namespace ops
