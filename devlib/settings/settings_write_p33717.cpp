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

// One request and the named printer's reply: the reply's status, or -1.
ResultCode exchange(const DeviceRecord& record, std::uint16_t timeout, const P33717Message& request,
                    P33717Datagram& reply, const sockaddr_in& destination) {
  UniqueFd fd = open_broadcast_socket();
  if (!fd) return rc::kExchangeFailed;
  if (p33717_send_to(fd.get(), request.wire(), destination) != rc::kSuccess) return rc::kExchangeFailed;
  if (p33717_receive_for(fd.get(), timeout, reply, &record, &request) != rc::kSuccess) return rc::kExchangeFailed;
  return p33717_status(reply);
}

}  // namespace

ResultCode p33717_read_settings(const DeviceRecord& record, std::uint16_t timeout, P33717Datagram& image,
                                P33717Version version, const sockaddr_in& destination) {
  image.clear();
  const P33717Message request = p33717_build_request(version, P33717Command::read, record.mac_address);
  const ResultCode status = exchange(record, timeout, request, image, destination);
  if (status == 0 && image.length < p33717_length(version)) return rc::kExchangeFailed;
  return status;
}

ResultCode p33717_write_settings(const DeviceRecord& record, std::uint16_t timeout, P33717Message& image,
                                 const sockaddr_in& destination) {
  image.bytes[p33717_offset::kCommand] = static_cast<std::uint8_t>(P33717Command::write);
  P33717Datagram reply;
  return exchange(record, timeout, image, reply, destination);
}

ResultCode p33717_close_settings(const DeviceRecord& record, P33717Version version, const sockaddr_in& destination) {
  UniqueFd fd = open_broadcast_socket();
  if (fd) {
    const P33717Message request = p33717_build_request(version, P33717Command::after_write, record.mac_address);
    (void)p33717_send_to(fd.get(), request.wire(), destination);
  }
  return rc::kExchangeFailed;
}

}  // namespace devlib
