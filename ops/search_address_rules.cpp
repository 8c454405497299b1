#include "ops/search_address_rules.h"

#include <algorithm>

#include "devlib/search/search_addresses.h"
#include "ops/messages.h"

namespace ops {

AddressEntry check_address_entry(const std::vector<std::string>& listed, std::string_view typed) {
  if (typed.empty()) return AddressEntry::kEmpty;
  switch (devlib::search_address_check(typed)) {
    case devlib::SearchAddressCheck::kOk: break;
    case devlib::SearchAddressCheck::kPrefixTooLarge: return AddressEntry::kPrefixTooLarge;
    case devlib::SearchAddressCheck::kNotSearchable: return AddressEntry::kNotSearchable;
    default: return AddressEntry::kNotAnAddress;
  }
  if (std::find(listed.begin(), listed.end(), typed) != listed.end()) return AddressEntry::kAlreadyListed;
  std::vector<std::string> all = listed;
  all.emplace_back(typed);
  std::vector<devlib::SearchTarget> targets;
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
    case AddressEntry::kEmpty:
    case AddressEntry::kAcceptable: break;
  }
  return msg::kNone;
}

}  // namespace ops
