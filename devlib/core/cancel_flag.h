#pragma once
// The process-wide stop request that every long library operation obeys.

namespace devlib {

bool cancel_requested();
void clear_cancel();
void request_cancel();  // what kvt_lib_cancel does; also used by the search itself

}  // namespace devlib
