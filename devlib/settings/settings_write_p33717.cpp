/*
 * Carries out the read, write and close steps of a settings change as UDP broadcasts, each call on
 * a socket of its own that closes on return. Read and write share one path that sends the request,
 * picks a reply and turns it into a status; close only sends. The write image is built from the
 * datagram the read filled, so the read comes first.
 */
#include "devlib/settings/settings_write_p33717.h"

#include <sys/socket.h>

#include "devlib/p33717/p33717_reply.h"
#include "devlib/platform/udp_socket.h"

namespace devlib {
namespace {

UniqueFd open_broadcast_socket() {
  UniqueFd fd = udp_open(AF_INET);
  if (fd && udp_setup_broadcast(fd.get()) != rc::kSuccess) fd.reset();
  return fd;
}

// Who the exchange takes its reply from: the read listens for anyone that
// answers for the MAC; a write for the sender that answered its read.
ResultCode receive_reply(int fd, const DeviceRecord& record, std::uint16_t timeout, const P33717Message& request,
                         P33717Datagram& reply) {
  // The request's own command byte picks the rule, so it has to be set before the exchange starts.
  if (request.bytes[p33717_offset::kCommand] == static_cast<std::uint8_t>(P33717Command::read)) {
    return p33717_receive_sole(fd, timeout, reply, record, request);
  }
  if (request.reader.known()) return p33717_receive_from(fd, timeout, reply, record, request, request.reader);
  return p33717_receive_for(fd, timeout, reply, &record, &request);
}

// One request and the named printer's reply: the reply's status; -2 when
// two senders answered a read for the MAC; else -1.
ResultCode exchange(const DeviceRecord& record, std::uint16_t timeout, const P33717Message& request,
                    P33717Datagram& reply, const sockaddr_in& destination) {
  UniqueFd fd = open_broadcast_socket();
  if (!fd) return rc::kExchangeFailed;
  if (p33717_send_to(fd.get(), request.wire(), destination) != rc::kSuccess) return rc::kExchangeFailed;
  const ResultCode got = receive_reply(fd.get(), record, timeout, request, reply);
  // Kept apart from the other failures because the write sequence stops at once on it, whereas -1
  // makes it wake the printer and read again.
  if (got == rc::kP33717Claimed) return got;
  if (got != rc::kSuccess) return rc::kExchangeFailed;
  return p33717_status(reply);
}

}  // namespace

ResultCode p33717_read_settings(const DeviceRecord& record, std::uint16_t timeout, P33717Datagram& image,
                                P33717Version version, const sockaddr_in& destination) {
  image.clear();
  const P33717Message request = p33717_build_request(version, P33717Command::read, record.mac_address);
  const ResultCode status = exchange(record, timeout, request, image, destination);
  // Only a status of 0 is held to the full length; a short refusal keeps its own status. A 58-byte
  // reply with status 0 to a version 1.1 read, whose image is 456 bytes, gives -1.
  if (status == 0 && image.length < p33717_length(version)) return rc::kExchangeFailed;
  return status;
}

ResultCode p33717_write_settings(const DeviceRecord& record, std::uint16_t timeout, P33717Message& image,
                                 const sockaddr_in& destination) {
  image.bytes[p33717_offset::kCommand] = static_cast<std::uint8_t>(P33717Command::write);
  P33717Datagram reply;
  return exchange(record, timeout, image, reply, destination);
}

// A failed open or send is passed over, and the write sequence discards the result either way.
ResultCode p33717_close_settings(const DeviceRecord& record, P33717Version version, const sockaddr_in& destination) {
  UniqueFd fd = open_broadcast_socket();
  if (fd) {
    const P33717Message request = p33717_build_request(version, P33717Command::after_write, record.mac_address);
    (void)p33717_send_to(fd.get(), request.wire(), destination);
  }
  return rc::kExchangeFailed;
}

}  // namespace devlib
