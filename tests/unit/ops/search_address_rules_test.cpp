// What the Addresses page lets the user add while typing, and the message
// each refusal shows.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ops/messages.h"
#include "ops/search_address_rules.h"

namespace ops {
namespace {

TEST(SearchAddressRules, TypedTextAgainstTheList) {
  const std::vector<std::string> listed{"198.18.0.0/20", "198.18.16.0/20", "198.18.32.0/20", "198.18.48.0/21",
                                        "198.18.56.0/22", "198.18.60.0/23", "198.19.1.1"};
  struct Case {
    const char* typed;
    AddressEntry expected;
    int message;
  };
  const Case cases[] = {
      {"", AddressEntry::kEmpty, msg::kNone},
      {"198.19", AddressEntry::kNotAnAddress, msg::kAddressNotValid},  // still being typed
      {"198.19.2.7", AddressEntry::kAcceptable, msg::kNone},
      {"2001:db8::9", AddressEntry::kAcceptable, msg::kNone},
      {"198.19.1.1", AddressEntry::kAlreadyListed, msg::kAddressAlreadyListed},
      {"198.19.0.0/16", AddressEntry::kPrefixTooLarge, msg::kAddressPrefixTooLarge},
      // 4094 + 4094 + 4094 + 2046 + 1022 + 510 + 1 listed: a /22 more passes
      // 16384, a /24 does not.
      {"198.19.8.0/22", AddressEntry::kTooManyAddresses, msg::kAddressesTooMany},
      {"198.19.8.0/24", AddressEntry::kAcceptable, msg::kNone},
      // The same network or address written another way.
      {"198.18.16.77/20", AddressEntry::kAlreadyListed, msg::kAddressAlreadyListed},
      {"198.18.1.5/20", AddressEntry::kAlreadyListed, msg::kAddressAlreadyListed},
      // Addresses of no printer on any computer: the page does not add them.
      {"127.0.0.1", AddressEntry::kNotSearchable, msg::kAddressNotSearchable},
      {"224.0.0.0/24", AddressEntry::kNotSearchable, msg::kAddressNotSearchable},
      {"ff02::1", AddressEntry::kNotSearchable, msg::kAddressNotSearchable},
  };
  for (const Case& c : cases) {
    const AddressEntry got = check_address_entry(listed, c.typed);
    EXPECT_EQ(got, c.expected) << c.typed;
    EXPECT_EQ(address_entry_message(got), c.message) << c.typed;
    if (c.message != msg::kNone) {
      EXPECT_STRNE(message_text(c.message), "") << c.typed;
    }
  }
}

TEST(SearchAddressRules, EntriesAreListedInTheirUsualForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"198.18.1.5/24", "198.18.1.0/24"},
      {"198.18.1.0/24", "198.18.1.0/24"},
      {"198.18.255.255/20", "198.18.240.0/20"},
      {"198.18.1.5/32", "198.18.1.5/32"},
      {"198.18.1.5", "198.18.1.5"},
      {"2001:DB8:0:0::9", "2001:db8::9"},
      {"2001:db8::9", "2001:db8::9"},
      {"198.18.1.5/33", "198.18.1.5/33"},  // not a prefix: as typed
      {"198.18.1.5/2x", "198.18.1.5/2x"},
      {"printer", "printer"},
      {"", ""},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(canonical_address_entry(typed), expected) << typed;
}

}  // namespace
}  // namespace ops
