#pragma once
// Addresses typed on the command line, read by the one strict reader, and
// the sentences that say why one was not taken.

#include <optional>
#include <string>
#include <string_view>

#include "devlib/platform/address_reader.h"

namespace qolmax::cli {

// The address, or nullopt with `error` naming `what` (the option; empty for
// a command's operand) and the text.
std::optional<devlib::ReadAddress> read_typed_address(std::string_view typed, devlib::ZoneRule zones,
                                                      std::string_view what, std::string& error);
// Only an IPv4 address (options that name an IPv4 field).
std::optional<devlib::ReadAddress> read_typed_ipv4(std::string_view typed, std::string_view what, std::string& error);

// What the address is when it cannot be one host ("the broadcast address",
// "a multicast address", ...), or null for a host's address. Loopback counts
// as a host only when `loopback_is_host`.
const char* not_one_host(const devlib::ReadAddress& address, bool loopback_is_host);

}  // namespace qolmax::cli
