/*
 * Clears the cancel flag at startup, sets it on request, waits on it with a time limit, and runs
 * the registered hooks at shutdown.
 */
#include "devlib/core/library.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "devlib/core/cancel_flag.h"

namespace devlib {
namespace {

std::mutex g_shutdown_mutex;
// Built on first call, so a hook can be registered even during static initialisation.
std::vector<ShutdownHook>& shutdown_hooks() {
  static std::vector<ShutdownHook> hooks;
  return hooks;
}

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
    // Hooks run from this copy with the mutex released, so one may call register_shutdown_hook
    // without deadlock.
    hooks = shutdown_hooks();
  }
  for (ShutdownHook hook : hooks) hook();
  return rc::kSuccess;
}

void kvt_lib_cancel() { request_cancel(); }


void register_shutdown_hook(ShutdownHook hook) {
  std::lock_guard lock(g_shutdown_mutex);
  auto& hooks = shutdown_hooks();
  if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void kvt_lib_wait_pumping(std::uint16_t seconds) {
  if (cancel_requested()) return;
  wait_for_cancel_until(std::chrono::steady_clock::now() + std::chrono::seconds(seconds));
}

}  // namespace devlib
