// Feeds arbitrary datagrams to the SLP attribute reply reader, once at their
// exact length (a read past the data is caught) and once inside a zeroed
// receive-sized buffer, which must read the same.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "devlib/slp/slp_attribute_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  devlib::DeviceRecord record;
  const std::span<const std::uint8_t> input(data, size);
  const devlib::ResultCode direct = devlib::slp_read_attribute_reply(input, 0x0100007F, record);
  if (direct != devlib::rc::kSuccess && direct != devlib::rc::kVariableMissing) __builtin_trap();
  if (direct == devlib::rc::kSuccess && record.product_name[0] == '\0') __builtin_trap();

  if (size > devlib::kSlpReplyBufferSize) return 0;  // the listener never reads such a datagram
  std::array<std::uint8_t, devlib::kSlpReplyBufferSize> buffer{};
  if (size != 0) std::memcpy(buffer.data(), data, size);
  devlib::DeviceRecord buffered;
  const devlib::ResultCode via_buffer = devlib::slp_read_attribute_reply(buffer, 0x0100007F, buffered);
  // Reading the whole zero-filled buffer must give what reading the datagram gives.
  if (via_buffer != direct || !(buffered == record)) __builtin_trap();
  return 0;
}
