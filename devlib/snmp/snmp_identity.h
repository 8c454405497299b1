#pragma once
// Readers of the reply to the six-variable identification request. The reply
// is read at fixed positions, assuming the printer answers the variables in
// request order with one-byte lengths inside each binding; a reply whose walk
// or copies would reach past the received bytes is refused, never over-read.

#include <array>
#include <cstdint>
#include <span>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"

namespace devlib {

// A printer's identity from the identification reply, completed by the
// identification refresh.
struct IdentityEntry {
  MacAddress mac_address{};
  std::array<char, 64> product_name{};  // a 64-character name fills it without terminator
  std::array<char, 34> machine_name{};
  std::array<char, 34> location{};
  std::uint8_t address_status = 0;
  Ipv4Text ipv4_address{};
  std::uint8_t ipv6_enabled = 0;
  std::uint8_t ipv6_reach = 0;
  Ipv6Text ipv6_access_address{};

  friend bool operator==(const IdentityEntry&, const IdentityEntry&) = default;
};

// The summary that confirms a name or location write.
inline constexpr std::uint8_t kReadbackComplete = 2;

struct ReadbackEntry {
  MacAddress mac_address{};
  std::uint8_t state = 0;  // kReadbackComplete once complete (set by the read-back)
  std::array<char, 128> product_name{};
  std::array<char, 32> machine_name{};
  std::array<std::uint8_t, 4> ipv4_address{};
  std::array<std::uint8_t, 8> mask_and_gateway{};
  std::array<char, 32> location{};
  std::uint16_t ipv4_method_flags = 0;
  std::uint16_t appletalk_state = 0;
  std::uint16_t netware_frame_type = 0;
  std::uint16_t aux_byte = 0;
  std::uint16_t aux_word = 0;

  friend bool operator==(const ReadbackEntry&, const ReadbackEntry&) = default;
};

// 1 filled; 310 the reply carries a non-zero error-status or does not hold
// the six bindings within its bytes. The entry is unchanged unless 1.
ResultCode snmp_parse_identity_reply(std::span<const std::uint8_t> datagram, IdentityEntry& entry);

// As above into a ReadbackEntry: the IPv4 address as 4 raw bytes, the machine
// name and location without their last byte (the printers count a
// terminating zero in them). Other fields are left as they are.
ResultCode snmp_parse_identity_readback(std::span<const std::uint8_t> datagram, ReadbackEntry& entry);

// Discovery's reading of a broadcast reply into a zero-filled record: MAC,
// model, reported IPv4 address, name and location, each text cut to its
// field's width minus one. true when accepted; the record is only written
// then.
bool snmp_parse_broadcast_reply(std::span<const std::uint8_t> datagram, DeviceRecord& record);

}  // namespace devlib
