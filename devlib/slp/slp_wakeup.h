#pragma once
// Wakes sleeping printers with one SLP Service Request for the wake-up
// service type; printers leave power saving on it and do not answer.

#include <netinet/in.h>

#include <cstdint>

#include "devlib/core/result_code.h"

namespace devlib {

// 1; 201 no socket; 206 an option was refused or binding failed; 208 send failed.
ResultCode kvt_lib_wakeup(std::int32_t ttl);

// The same request sent to `to` instead of the SLP group.
ResultCode slp_wakeup_to(const sockaddr_in& to, std::int32_t ttl);

}  // namespace devlib
