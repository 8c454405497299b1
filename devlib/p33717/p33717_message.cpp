/*
 * Builds outgoing port-33717 messages over zeroed storage: requests get just a version, a command
 * and, where one is given, a target MAC, while a write image starts as a copy of the reply to an
 * earlier read.
 */
#include "devlib/p33717/p33717_message.h"

#include <algorithm>

#include "devlib/core/byte_reader.h"

namespace devlib {
namespace {

P33717Message header_only(P33717Version version, P33717Command command) {
  P33717Message message;
  message.version = version;
  message.bytes[p33717_offset::kVersion] = static_cast<std::uint8_t>(version);
  message.bytes[p33717_offset::kCommand] = static_cast<std::uint8_t>(command);
  return message;
}

}  // namespace

P33717Message p33717_build_discover(P33717Version version) {
  return header_only(version, P33717Command::discover);
}

P33717Message p33717_build_request(P33717Version version, P33717Command command, const MacAddress& target) {
  P33717Message message = header_only(version, command);
  std::copy(target.begin(), target.end(), message.bytes.begin() + p33717_offset::kMacAddress);
  return message;
}

P33717Message p33717_build_write(P33717Version version, const P33717Datagram& reply) {
  P33717Message message;
  message.version = version;
  // Every byte the printer sent is kept, including those this program does
  // not understand: the printer expects them back unchanged.
  ByteReader reader(reply.received());
  // Bounded by both sides: a 456-byte reply gives a version 1.0 image its first 58 bytes, and a
  // 40-byte reply gives 40.
  const std::size_t carried = std::min(reader.size(), message.length());
  if (auto view = reader.view_at(0, carried)) std::copy(view->begin(), view->end(), message.bytes.begin());
  // Has to follow the copy, which put the reply's own command into byte 3. Byte 0 stays as the
  // reply sent it.
  message.bytes[p33717_offset::kCommand] = static_cast<std::uint8_t>(P33717Command::write);
  message.reader = reply.sender;
  return message;
}

}  // namespace devlib
