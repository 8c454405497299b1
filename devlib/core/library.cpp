#include "devlib/core/library.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "devlib/core/cancel_flag.h"

namespace devlib {
namespace {

std::atomic<PumpHook> g_pump_hook{nullptr};

std::mutex g_shutdown_mutex;
std::vector<ShutdownHook>& shutdown_hooks() {
  static std::vector<ShutdownHook> hooks;
  return hooks;
}

// With a pump hook the thread must keep handing events to the GUI; short
// slices bound how late a cancel or the deadline is noticed.
constexpr std::chrono::milliseconds kPumpSlice{20};

}  // namespace

ResultCode kvt_lib_startup() {
  // Linux sockets need no start-up handshake; the granted version is always
  // the one asked for.
  clear_cancel();
  return rc::kSuccess;
}

ResultCode kvt_lib_shutdown() {
  std::vector<ShutdownHook> hooks;
  {
    std::lock_guard lock(g_shutdown_mutex);
    hooks = shutdown_hooks();
  }
  for (ShutdownHook hook : hooks) hook();
  return rc::kSuccess;
}

void kvt_lib_cancel() { request_cancel(); }

void set_pump_hook(PumpHook hook) { g_pump_hook.store(hook); }

PumpHook pump_hook() { return g_pump_hook.load(); }

void register_shutdown_hook(ShutdownHook hook) {
  std::lock_guard lock(g_shutdown_mutex);
  auto& hooks = shutdown_hooks();
  if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void kvt_lib_wait_pumping(std::uint16_t seconds) {
  if (cancel_requested()) return;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(seconds);

  if (PumpHook hook = g_pump_hook.load()) {
    // Events are handed over before the deadline is looked at, so a zero
    // wait still empties the queue once.
    do {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      hook(std::clamp(left, std::chrono::milliseconds{0}, kPumpSlice));
    } while (!cancel_requested() && Clock::now() < deadline);
    return;
  }

  wait_for_cancel_until(deadline);
}

}  // namespace devlib
