#pragma once
// The process-wide stop request that every long library operation obeys.

#include <chrono>

namespace devlib {

bool cancel_requested();
void clear_cancel();
void request_cancel();  // what kvt_lib_cancel does; also used by the search itself

// Blocks until the deadline or until a cancel is requested, whichever comes
// first; returns at once when one already is.
void wait_for_cancel_until(std::chrono::steady_clock::time_point deadline);

// A descriptor that is readable exactly while a cancel is requested, for
// waits on sockets that should end the moment a cancel arrives (poll or
// epoll it beside the sockets; never read it). -1 when the system gave none;
// such waits then notice a cancel only at their own time-out.
int cancel_event_fd();

}  // namespace devlib
