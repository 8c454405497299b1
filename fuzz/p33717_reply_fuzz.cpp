// The reply reader, the status value, the write image and the targeted
// match all look at bytes a peer chose; none may read past them.

#include <cstddef>
#include <cstdint>
#include <span>

#include "devlib/p33717/p33717_message.h"
#include "devlib/p33717/p33717_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> reply(data, size);
  for (const bool whole : {false, true}) {
    devlib::DeviceRecord record{};
    devlib::p33717_read_reply(reply, record, whole);
    // Text fields must stay terminated within their width wherever the reader
    // writes text (the 32-byte name and location carry none by design).
    if (record.ipv4_address.back() != '\0' || record.ipv6_gateway.back() != '\0' ||
        record.product_name.back() != '\0') {
      __builtin_trap();
    }
  }
  (void)devlib::p33717_status(reply);
  if (size <= devlib::kP33717ReceiveSize) {
    devlib::P33717Datagram datagram;
    for (std::size_t i = 0; i < size; ++i) datagram.bytes[i] = data[i];
    datagram.length = size;
    const auto write = devlib::p33717_build_write(devlib::P33717Version::v11, datagram);
    if (write.bytes[devlib::p33717_offset::kCommand] != 0) __builtin_trap();
  }
  return 0;
}
