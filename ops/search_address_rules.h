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

AddressEntry check_address_entry(const std::vector<std::string>& listed, std::string_view typed);

// The message number (msg::) that explains a refusal; msg::kNone for
// kEmpty and kAcceptable.
int address_entry_message(AddressEntry entry);

}  // namespace ops
