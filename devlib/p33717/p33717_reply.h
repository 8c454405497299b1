#pragma once
// Reading a port-33717 reply into a DeviceRecord, and its status value.

#include <cstdint>
#include <span>

#include "devlib/core/device_record.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/core/result_code.h"

namespace devlib {

// High status byte x 100 + low status byte (40, 97 -> 4097); 0 when both are
// 0. A reply too short to carry both status bytes gives 212: it is no answer
// a printer sends, and reading it as 0 would report success.
ResultCode p33717_status(std::span<const std::uint8_t> reply);
inline ResultCode p33717_status(const P33717Datagram& reply) { return p33717_status(reply.received()); }

// IANA MIBenum of a character-set code pair: 3, 4, 5, 17 and 1000 are known,
// anything else gives 0xFFFF.
std::uint16_t p33717_charset(std::uint16_t code);

// Fills `record` (expected zeroed) from the reply: the common part, and with
// `whole` also the version 1.1 part. Version, command and status are not
// looked at. A field is filled only when all of its bytes arrived; fields of a
// short reply whose bytes are missing stay zero (and so do the switches
// derived from a missing flag byte).
void p33717_read_reply(std::span<const std::uint8_t> reply, DeviceRecord& record, bool whole);
inline void p33717_read_reply(const P33717Datagram& reply, DeviceRecord& record, bool whole) {
  p33717_read_reply(reply.received(), record, whole);
}

}  // namespace devlib
