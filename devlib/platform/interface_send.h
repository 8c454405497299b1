#pragma once
// Sending a broadcast or a multicast through the interfaces discovery uses
// (devlib/platform/discovery_interfaces.h) instead of the default route's.

#include <netinet/in.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"

namespace devlib {

// Sends `message` to `to` from a socket bound by udp_setup_broadcast. A
// single-host or directed-broadcast destination gets one plain send. The
// limited broadcast and IPv4 multicast go out once through each discovery
// interface able to carry them (IP_PKTINFO with its index), or, while an
// AimedAt is alive on this thread, through its interface only. When no
// interface can carry them they go the default way, as before. 1 when a
// copy left; 208 when none did or the aimed-at interface is gone.
ResultCode udp_send_fanned(int fd, std::span<const std::uint8_t> message, const sockaddr_in& to);

// While alive, the broadcasts and multicasts this thread sends are aimed at
// one printer and leave through the interface it was heard on (none named:
// every interface, as for a printer never heard).
class AimedAt {
 public:
  explicit AimedAt(std::string_view interface_name);
  explicit AimedAt(const DeviceRecord& record) : AimedAt(field_text(record.heard_on)) {}
  ~AimedAt();
  AimedAt(const AimedAt&) = delete;
  AimedAt& operator=(const AimedAt&) = delete;

 private:
  std::string previous_;
};

// The interface broadcasts of this thread are aimed at; empty: every one.
std::string aimed_interface();

// Stores the name of the interface with `index` into the record (left as it
// was for 0 or an index no longer in use).
void note_heard_on(DeviceRecord& record, unsigned index);

}  // namespace devlib
