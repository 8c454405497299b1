// What the Addresses page lets the user add while typing, and the message
// each refusal shows.

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
}  // namespace ops
