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

}  // namespace devlib
