#include "devlib/core/cancel_flag.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace devlib {
namespace {

std::atomic<int> g_cancel_flag{0};

// Lets a plain timed wait end at once when a cancel arrives, instead of
// polling the flag.
std::mutex g_cancel_mutex;
std::condition_variable g_cancel_signal;

// The flag as a descriptor, for socket waits. It lives as long as the
// process: waits on other threads may hold it at any time.
int cancel_fd() {
  static const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return fd;
}

// Called with g_cancel_mutex held, so that the descriptor's state follows the
// flag's order of changes.
void set_event(bool on) {
  const int fd = cancel_fd();
  if (fd < 0) return;
  std::uint64_t value = 0;
  if (on) {
    // Already readable from an earlier request: leave the count at one.
    if (::read(fd, &value, sizeof value) < 0) value = 0;
    value = 1;
    (void)!::write(fd, &value, sizeof value);
  } else {
    (void)!::read(fd, &value, sizeof value);
  }
}

}  // namespace

bool cancel_requested() { return g_cancel_flag.load(std::memory_order_acquire) != 0; }

void clear_cancel() {
  std::lock_guard lock(g_cancel_mutex);
  g_cancel_flag.store(0, std::memory_order_release);
  set_event(false);
}

void request_cancel() {
  {
    std::lock_guard lock(g_cancel_mutex);
    g_cancel_flag.store(1, std::memory_order_release);
    set_event(true);
  }
  g_cancel_signal.notify_all();
}

void wait_for_cancel_until(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(g_cancel_mutex);
  g_cancel_signal.wait_until(lock, deadline, [] { return cancel_requested(); });
}

int cancel_event_fd() { return cancel_fd(); }

}  // namespace devlib
