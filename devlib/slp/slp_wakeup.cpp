#include "devlib/slp/slp_wakeup.h"

#include "devlib/slp/slp_messages.h"
#include "devlib/slp/slp_socket.h"

namespace devlib {

ResultCode kvt_lib_wakeup(std::int32_t ttl) { return slp_wakeup_to(slp_group_address(), ttl); }

ResultCode slp_wakeup_to(const sockaddr_in& to, std::int32_t ttl) {
  UniqueFd fd;
  if (const ResultCode opened = slp_open_socket(ttl, fd); opened != rc::kSuccess) return opened;
  return slp_send(fd.get(), slp_wakeup_request(), to);
}

}  // namespace devlib
