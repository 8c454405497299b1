#include <algorithm>
#include <chrono>
#include <thread>

#include "devlib/core/library.h"
#include "ops/library_calls.h"

namespace ops {

void wait_ten_seconds() {
  using Clock = std::chrono::steady_clock;
  using std::chrono::milliseconds;
  constexpr milliseconds kLength{10000};
  constexpr milliseconds kSlice{20};
  const auto start = Clock::now();
  for (;;) {
    const auto elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    if (elapsed >= kLength) return;
    const milliseconds left = kLength - elapsed;
    if (devlib::PumpHook hook = devlib::pump_hook()) {
      hook(std::min(left, kSlice));
    } else {
      std::this_thread::sleep_for(left);
    }
  }
}

}  // namespace ops
