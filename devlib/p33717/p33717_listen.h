#pragma once
// The two port-33717 discovery listeners of a search pass: broadcast the
// discover request of one version and collect every reply into a list, one
// node per MAC address, until no reply has come for the reply wait.

#include <netinet/in.h>

#include <cstdint>

#include "devlib/core/found_list.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/core/result_code.h"

namespace devlib {

// Both return 1 when the replies ended with a silence of `reply_wait`
// seconds; 612 when CancelFlag stopped them; 201 no socket, 206 bind failed,
// 208 send failed; 210 or 212 when a wait or receive failed. The records
// collected so far stay in the list in every case. found_by is not set.
// The version 1.0 listener reads only the common part of each reply.
ResultCode p33717_v10_listen(FoundDevice** head, std::uint16_t reply_wait);
ResultCode p33717_v11_listen(FoundDevice** head, std::uint16_t reply_wait);

// The listener behind both, with the destination of its discover request
// given (the broadcast destination in the two above).
ResultCode p33717_listen(P33717Version version, FoundDevice** head, std::uint16_t reply_wait,
                         const sockaddr_in& destination);

}  // namespace devlib
