#pragma once
// The settings exchange over the port-33717 protocol: read one printer's
// settings image, write the merged image back, and send the closing request.
// Requests are broadcast and name the printer by MAC; only that printer's
// reply is taken.
//
// The trailing destination exists for tests with a fake printer on loopback;
// every caller in the product uses the broadcast destination.

#include <netinet/in.h>

#include <cstdint>

#include "devlib/core/device_record.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/core/result_code.h"

namespace devlib {

// Sends the read request of the version and listens `timeout` seconds for
// the named printer's reply into `image` (its sender kept with it). 0 with
// the image filled; the printer's non-zero status; -2 when a second sender
// answered for the MAC (one of them is not the printer); -1 when the
// socket, the send or the wait failed, or the reply is shorter than the
// version's image (writing such a reply back would overwrite settings the
// printer never sent).
ResultCode p33717_read_settings(const DeviceRecord& record, std::uint16_t timeout, P33717Datagram& image,
                                P33717Version version,
                                const sockaddr_in& destination = p33717_broadcast_destination());

// Sends the image (byte 3 set to the write command, the version's length)
// and waits for the named printer's status reply, taken only from the
// image's reader when it names one: 0, its status, or -1.
ResultCode p33717_write_settings(const DeviceRecord& record, std::uint16_t timeout, P33717Message& image,
                                 const sockaddr_in& destination = p33717_broadcast_destination());

// Sends the closing request after a write; nothing is awaited. Always -1,
// as the exchange has no answer to report.
ResultCode p33717_close_settings(const DeviceRecord& record, P33717Version version,
                                 const sockaddr_in& destination = p33717_broadcast_destination());

}  // namespace devlib
