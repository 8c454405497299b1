#pragma once
// One SNMP request to one printer: a fresh UDP socket, one datagram to port
// 161, one wait for the reply, socket closed. No retransmission. Anyone on
// the LAN can see the request and answer it, so the socket never broadcasts
// (broadcast, multicast and unspecified targets are refused with 224 before
// anything is sent), is connected to the target so that only the target's
// datagrams arrive, and takes only a GetResponse carrying the request's own
// request-id, a fresh random one per request (snmp_request_id.h); anything
// else is dropped without lengthening the wait.
// Retrying after 1000 is the caller's decision.
//
// The trailing `port` exists for tests that run a fake agent on loopback;
// every caller in the product uses the default.

#include <cstddef>
#include <cstdint>
#include <span>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_identity.h"
#include "devlib/snmp/snmp_value_block.h"
#include "devlib/snmp/snmp_var_code.h"

namespace devlib {

// Receive area of a request; a longer datagram is a failed receive (212).
inline constexpr std::size_t kSnmpReceiveSize = 512;

// GET (or GETNEXT) of the codes; every requested code is decoded in order
// into the block, stopping after a 719. Result of the last decode (1, 722),
// 719, or 200 (no address / request too large), 201, 206, 208, 210, 212, 1000.
ResultCode snmp_get_v4(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                       SnmpValueBlock& block, std::uint16_t port = kSnmpPort);
// The decoding half of a GET: every code, in order, from the reply into the
// block, stopping after a 719; the result of the last decode.
ResultCode snmp_decode_get_reply(std::span<const SnmpVarCode> codes, std::span<const std::uint8_t> reply,
                                 SnmpValueBlock& block);
// As above over IPv6, plus 202, 204, 214 (address text not numeric).
ResultCode snmp_get_v6(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                       SnmpValueBlock& block, std::uint16_t port = kSnmpPort);

// SET of the codes with values from the record (null for constant codes):
// 1 when the reply's error-status is 0; 758 when it is not, or when the
// datagram is no readable SNMP reply; else the transport codes as for GET.
ResultCode snmp_set_v4(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                       const DeviceRecord* record, std::uint16_t port = kSnmpPort);
ResultCode snmp_set_v6(const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                       const DeviceRecord* record, std::uint16_t port = kSnmpPort);

// The identification request; the reply parsed into the entry (1, or 310
// with the entry unchanged). Over IPv6 a successful reply's sender address
// (numeric, with zone for link-local) becomes the entry's ipv6_access_address.
ResultCode snmp_identify_v4(const char* address, std::uint16_t timeout, IdentityEntry& entry,
                            std::uint16_t port = kSnmpPort);
ResultCode snmp_identify_v6(const char* address, std::uint16_t timeout, IdentityEntry& entry,
                            std::uint16_t port = kSnmpPort);

// Whether a SET's reply confirms the SET: a readable SNMP reply whose
// error-status is 0. A datagram that is no readable reply confirms nothing.
bool snmp_set_reply_accepted(std::span<const std::uint8_t> reply);
// The exchange under every IPv4 request, for callers that read the reply
// themselves: the reply's bytes into `area`, their number into `received`.
// 1; 208 no dotted IPv4 text or send failed; 224 no single host; 201, 206,
// 210, 1000.
ResultCode snmp_request_v4(const char* address, std::span<const std::uint8_t> message, std::uint16_t timeout,
                           std::span<std::uint8_t> area, std::size_t& received, std::uint16_t port = kSnmpPort);

// Sends the message to the dotted IPv4 address. 1, or 208 when the send
// fails or the text is no dotted IPv4 address (nothing is sent then: a bad
// text must not turn into a broadcast).
ResultCode snmp_send_v4(int fd, const char* address, std::span<const std::uint8_t> message,
                        std::uint16_t port = kSnmpPort);

}  // namespace devlib
