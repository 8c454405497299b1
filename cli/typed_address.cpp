/*
 * Wraps the library's address readers for the command line, turning a refused text into a sentence
 * that quotes it. A second step, not_one_host, judges an address that was read well but may not
 * stand for a single host. The readers write error only on failure, so callers can go on using the
 * same string.
 */
#include "cli/typed_address.h"

namespace qolmax::cli {
namespace {

std::string refusal(devlib::AddressError why, std::string_view typed, std::string_view what) {
  const std::string head = (what.empty() ? "" : std::string(what) + ": ") + "'" + std::string(typed) + "' ";
  switch (why) {
    case devlib::AddressError::kZoneNotAllowed:
      return head + "has a zone (%NAME), which goes only with a link-local IPv6 address (fe80::/10) that this "
                    "computer sends to";
    case devlib::AddressError::kUnknownZone:
      return head + "names a network interface this computer does not have";
    // Leaves the switch for the general sentence at the end, which shows the accepted forms.
    case devlib::AddressError::kNotAnAddress: break;
  }
  return head + "is not an address: give four decimal parts from 0 to 255 (198.18.1.1) or a numeric IPv6 address";
}

}  // namespace

std::optional<devlib::ReadAddress> read_typed_address(std::string_view typed, devlib::ZoneRule zones,
                                                      std::string_view what, std::string& error) {
  // The reader replaces this reason when it refuses the text; it is looked at only when no address
  // came back.
  devlib::AddressError why = devlib::AddressError::kNotAnAddress;
  auto address = devlib::read_address(typed, zones, &why);
  if (!address) error = refusal(why, typed, what);
  return address;
}

std::optional<devlib::ReadAddress> read_typed_ipv4(std::string_view typed, std::string_view what, std::string& error) {
  auto address = devlib::read_ipv4_address(typed);
  if (!address) {
    error = std::string(what) + ": '" + std::string(typed) +
            "' is not an IPv4 address: give four decimal parts from 0 to 255 (198.18.1.1)";
  }
  return address;
}

// The results are string literals, so callers may keep the pointer, and they are worded to follow
// "is" in a sentence.
const char* not_one_host(const devlib::ReadAddress& address, bool loopback_is_host) {
  switch (devlib::address_use(address)) {
    case devlib::AddressUse::kHost: return nullptr;
    case devlib::AddressUse::kLoopback: return loopback_is_host ? nullptr : "a loopback address";
    case devlib::AddressUse::kUnspecified: return "the unspecified address";
    case devlib::AddressUse::kThisNetwork: return "an address of 0.0.0.0/8 (this network)";
    case devlib::AddressUse::kMulticast: return "a multicast address";
    case devlib::AddressUse::kBroadcast: return "the broadcast address";
    case devlib::AddressUse::kReserved: return "a reserved address";
  }
  return "not a unicast address";
}

}  // namespace qolmax::cli
