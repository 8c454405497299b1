#include "devlib/core/cancel_flag.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace devlib {
namespace {

std::atomic<int> g_cancel_flag{0};

// Lets a plain timed wait end at once when a cancel arrives, instead of
// polling the flag.
std::mutex g_cancel_mutex;
std::condition_variable g_cancel_signal;

}  // namespace

bool cancel_requested() { return g_cancel_flag.load(std::memory_order_acquire) != 0; }

void clear_cancel() { g_cancel_flag.store(0, std::memory_order_release); }

void request_cancel() {
  {
    std::lock_guard lock(g_cancel_mutex);
    g_cancel_flag.store(1, std::memory_order_release);
  }
  g_cancel_signal.notify_all();
}

void wait_for_cancel_until(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(g_cancel_mutex);
  g_cancel_signal.wait_until(lock, deadline, [] { return cancel_requested(); });
}

}  // namespace devlib
