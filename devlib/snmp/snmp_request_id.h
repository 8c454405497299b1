#pragma once
// A fresh, unguessable request-id for every unicast request. Printers echo
// whatever id they are sent, so an id nobody else can predict is what keeps
// a forged reply from being taken for the printer's: a connected socket
// alone leaves only the source port to guess. The broadcast discovery and
// wake-up requests keep their fixed ids (anyone may answer a broadcast).

#include <cstdint>
#include <span>
#include <vector>

namespace devlib {

// Ids are drawn from [kSnmpRequestIdLowest, kSnmpRequestIdHighest]: always
// four value bytes in BER's shortest form, always positive.
inline constexpr std::uint32_t kSnmpRequestIdLowest = 0x00800000;
inline constexpr std::uint32_t kSnmpRequestIdHighest = 0x7FFFFFFF;

// A random id from the kernel's generator, in the range above.
std::uint32_t snmp_fresh_request_id();

// The request with its request-id replaced by `id`; the message and PDU
// lengths follow (each in the form it had, or the next longer one when the
// value no longer fits), every other byte is kept. Empty when the message is
// not a readable request or `id` is outside the range above.
std::vector<std::uint8_t> snmp_with_request_id(std::span<const std::uint8_t> message, std::uint32_t id);

// The same with a fresh id.
std::vector<std::uint8_t> snmp_with_fresh_request_id(std::span<const std::uint8_t> message);

}  // namespace devlib
