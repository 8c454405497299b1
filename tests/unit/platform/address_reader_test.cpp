// The strict reader of typed addresses: what it takes, the text it gives
// back, what it refuses and why, and what an address names.
#include <sys/socket.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "devlib/platform/address_reader.h"

namespace devlib {
namespace {

// One accepted spelling with the text it must come back as. An empty canonical marks a spelling
// that must be refused, so a near miss can stand beside the forms it resembles.
struct Taken {
  const char* typed;
  ZoneRule zones;
  const char* canonical;
};

// Each row goes through read_address under its own zone rule, and the text of the result is
// compared, not its bytes. What comes back is normalised: leading zeros go, hex digits turn to
// lower case, zero groups are shortened to "::", and an interface given by number comes back by
// name, so "fe80::1%1" gives "fe80::1%lo".
TEST(AddressReader, TakesNumericAddressesAndGivesTheirCanonicalText) {
  const Taken cases[] = {
      {"198.18.1.1", ZoneRule::kRefused, "198.18.1.1"},
      {"010.1.1.1", ZoneRule::kRefused, "10.1.1.1"},  // decimal, never octal 8.1.1.1
      {"0306.022.1.1", ZoneRule::kRefused, ""},       // a four-digit part is no part
      {"000.000.000.000", ZoneRule::kRefused, "0.0.0.0"},
      {"255.255.255.255", ZoneRule::kRefused, "255.255.255.255"},
      {"2001:DB8::0:1", ZoneRule::kRefused, "2001:db8::1"},
      {"::ffff:198.18.1.1", ZoneRule::kRefused, "::ffff:198.18.1.1"},
      {"fe80::1%lo", ZoneRule::kExistingInterface, "fe80::1%lo"},
      {"fe80::1%1", ZoneRule::kExistingInterface, "fe80::1%lo"},  // loopback is interface 1 in every namespace
  };
  for (const Taken& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto read = read_address(c.typed, c.zones);
    // Tested before the result is used: a refused row has no value to take text from, so it ends
    // here with continue.
    if (*c.canonical == '\0') {
      EXPECT_FALSE(read.has_value());
      continue;
    }
    // ASSERT, because the next line dereferences the result. A failure leaves the whole test, so
    // the rows after it are not run.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text(), c.canonical);
  }
}

TEST(AddressReader, OctalLookingPartsAreDecimal) {
  const auto read = read_ipv4_address("010.001.099.007");
  ASSERT_TRUE(read);
  // Compares bytes, so the formatting of the text plays no part. In octal 010 would be 8 and 099
  // would be no number at all; 007 is 7 either way.
  EXPECT_EQ(read->ipv4(), (std::array<std::uint8_t, 4>{10, 1, 99, 7}));
}

// One refused spelling and the reason that must be reported for it under the given zone rule.
struct Refused {
  const char* typed;
  ZoneRule zones;
  AddressError why;
};

// The text must be an address as a whole: missing or extra parts, blanks, signs, a newline, a
// prefix length or a host name all give kNotAnAddress. Shortened and one-number forms matter most,
// since a resolver accepts them as some other address: 3322544385 is 198 * 2^24 + 10 * 2^16 + 257,
// or 198.10.1.1. Zone faults have reasons of their own, and which one applies depends on the zone
// rule and on whether the address is link-local.
TEST(AddressReader, RefusesWhatTheResolverWouldReadOtherwise) {
  const Refused cases[] = {
      {"", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"1.2.3", ZoneRule::kRefused, AddressError::kNotAnAddress},        // shortened, 1.2.0.3 to the resolver
      {"198.18.257", ZoneRule::kRefused, AddressError::kNotAnAddress},   // shortened, 198.18.1.1 to the resolver
      {"3322544385", ZoneRule::kRefused, AddressError::kNotAnAddress},   // a bare number
      {"0xc6.18.1.1", ZoneRule::kRefused, AddressError::kNotAnAddress},  // hex
      {"999.1.1.1", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"256.1.1.1", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"1.2.3.4.5", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"1.2.3.4.", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"1..3.4", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {" 1.2.3.4", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"1.2.3.4 ", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"+1.2.3.4", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"198.18.0.0/24", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"printer.example", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"localhost", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"1.2.3.4\n", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"2001:db8::1::2", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"2001:db8::/64", ZoneRule::kRefused, AddressError::kNotAnAddress},
      {"fe80::1%lo", ZoneRule::kRefused, AddressError::kZoneNotAllowed},  // a printer's setting holds no zone
      {"2001:db8::1%lo", ZoneRule::kExistingInterface, AddressError::kZoneNotAllowed},  // zone on a global address
      {"fe80::1%", ZoneRule::kExistingInterface, AddressError::kUnknownZone},
      {"fe80::1%no-such-if0", ZoneRule::kExistingInterface, AddressError::kUnknownZone},
      {"fe80::1%99999", ZoneRule::kExistingInterface, AddressError::kUnknownZone},
      {"fe80::1%aaaaaaaaaaaaaaaaaaaaaaaaa", ZoneRule::kExistingInterface, AddressError::kUnknownZone},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.typed);
    // The zone rows expect something other than this starting value, so they show that the reader
    // writes its reason through the pointer.
    AddressError why = AddressError::kNotAnAddress;
    EXPECT_FALSE(read_address(c.typed, c.zones, &why).has_value());
    EXPECT_EQ(why, c.why);
  }
}

// The readers for one family refuse the other family's text and do not convert it; read_address
// takes either and records in family which one it found.
TEST(AddressReader, FamilyIsAsAsked) {
  EXPECT_FALSE(read_ipv4_address("2001:db8::1"));
  EXPECT_FALSE(read_ipv6_address("198.18.1.1"));
  EXPECT_EQ(read_address("198.18.1.1")->family, AF_INET);
  EXPECT_EQ(read_address("::1")->family, AF_INET6);
}

TEST(AddressReader, TellsWhatAnAddressNames) {
  const std::pair<const char*, AddressUse> cases[] = {
      {"198.18.1.1", AddressUse::kHost},          {"0.0.0.0", AddressUse::kUnspecified},
      {"0.1.2.3", AddressUse::kThisNetwork},      {"127.0.0.1", AddressUse::kLoopback},
      {"127.255.0.9", AddressUse::kLoopback},     {"224.0.0.1", AddressUse::kMulticast},
      {"239.255.255.253", AddressUse::kMulticast}, {"255.255.255.255", AddressUse::kBroadcast},
      {"240.0.0.1", AddressUse::kReserved},       {"223.255.255.254", AddressUse::kHost},
      {"2001:db8::1", AddressUse::kHost},         {"fe80::1", AddressUse::kHost},
      {"::", AddressUse::kUnspecified},           {"::1", AddressUse::kLoopback},
      {"ff02::1", AddressUse::kMulticast},        {"::ffff:198.18.1.1", AddressUse::kReserved},
  };
  for (const auto& [typed, use] : cases) {
    SCOPED_TRACE(typed);
    const auto read = read_address(typed);
    ASSERT_TRUE(read);
    EXPECT_EQ(address_use(*read), use);
  }
}

}  // namespace
}  // namespace devlib
