#pragma once
// The single-purpose writes beside the settings write: device name and
// location over IPv4 (confirmed by reading the printer's identity back when
// the printer stays silent after the SET), the read-back itself, and the
// reset of a printer's network settings to the factory defaults.
//
// The trailing ports exist for tests against fake peers on loopback; every
// caller in the product uses the defaults.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "devlib/p33717/p33717_message.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_identity.h"

namespace devlib {

using Ipv4Bytes = std::array<std::uint8_t, 4>;

struct WritePorts {
  std::uint16_t snmp = kSnmpPort;
  std::uint16_t p33717 = kP33717Port;
};

// Seconds the name and location writes wait for the SET's reply, and the
// read-back's time-out when they confirm a silent SET.
inline constexpr std::uint16_t kTextSetWait = 2;

// Writes at most 32 characters of `text` (its first `length` bytes, up to a
// NUL). 1; 200 no address; 201, 206 socket; 614 the SET could not be sent;
// 616 (name) / 618 (location) refused, or silent and the read-back did not
// show the text; 210, 212 when the wait or receive failed. `answered_no`
// (if given) tells a refusal the printer answered (an error-status) apart
// from a silent write the read-back did not confirm.
ResultCode device_set_name_v4(const Ipv4Bytes* address, const char* text, std::size_t length,
                              WritePorts ports = {}, bool* answered_no = nullptr);
ResultCode device_set_location_v4(const Ipv4Bytes* address, const char* text, std::size_t length,
                                  WritePorts ports = {}, bool* answered_no = nullptr);

// Identification over SNMP completed by a port-33717 status query to the same
// address. 1 (entry state 2); 201, 206 socket; 208 send; 210, 212, 1000 wait
// or receive of either reply; 222 the port-33717 answer came from another
// printer than the SNMP one.
ResultCode device_readback_v4(ReadbackEntry* entry, const Ipv4Bytes* address, std::uint16_t timeout,
                              WritePorts ports = {});

// Completes a read-back entry from the bytes of a port-33717 status reply:
// the 16-bit copies of the settings bytes, the IPv4 address when the SNMP
// part left it all zero, mask and gateway bytes, and the physical address
// (taken when the entry has none, else it must match). 1; 212 the reply is
// too short to carry the physical address; 222 another printer's address.
// The entry may be partly written when the result is not 1.
ResultCode readback_complete_from_p33717(std::span<const std::uint8_t> reply, ReadbackEntry& entry);

// SET of the factory-defaults request over IPv4 (family 2) or IPv6 (23).
// Clears the cancel request first. 1; 200 bad family or no address; else the
// SET's result (1000 silent, 758 refused, ...).
ResultCode device_reset_to_defaults(int family, const char* address, std::uint16_t timeout,
                                    std::uint16_t port = kSnmpPort);

}  // namespace devlib
