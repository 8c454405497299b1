#include <chrono>
#include <thread>

#include "ops/library_calls.h"

namespace ops {

// The commands that retry run on workers, so the pause simply sleeps.
void wait_ten_seconds() { std::this_thread::sleep_for(std::chrono::seconds(10)); }

}  // namespace ops
