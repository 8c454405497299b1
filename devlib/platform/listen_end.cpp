/*
 * Joins a flag that stays set with an eventfd, so an end reaches both threads that check and
 * threads asleep in poll. A thread-local pointer names the end a thread obeys; EndsListening
 * scopes swap it and put it back, so they nest if destroyed in reverse order.
 */
#include "devlib/platform/listen_end.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "devlib/core/cancel_flag.h"

namespace devlib {
namespace {
thread_local const ListenEnd* t_listen_end = nullptr;
}  // namespace

ListenEnd::ListenEnd() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void ListenEnd::end() {
  // Only the first caller goes on to write. The flag is set before the descriptor turns readable,
  // so a waiter woken by it finds ended() true.
  if (ended_.exchange(true, std::memory_order_acq_rel)) return;
  if (!fd_) return;
  const std::uint64_t one = 1;
  (void)!::write(fd_.get(), &one, sizeof one);
}

void ListenEnd::wait_until(std::chrono::steady_clock::time_point deadline) const {
  using Clock = std::chrono::steady_clock;
  for (;;) {
    if (ended() || cancel_requested()) return;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return;
    // poll skips a negative descriptor: without one, only the deadline ends the wait.
    std::array<pollfd, 2> p{{{fd_.get(), POLLIN, 0}, {cancel_event_fd(), POLLIN, 0}}};
    if (::poll(p.data(), p.size(), static_cast<int>(left)) < 0 && errno != EINTR) return;
  }
}

EndsListening::EndsListening(const ListenEnd* end) : previous_(t_listen_end) { t_listen_end = end; }

EndsListening::~EndsListening() { t_listen_end = previous_; }

const ListenEnd* thread_listen_end() { return t_listen_end; }

bool listening_ended() { return t_listen_end != nullptr && t_listen_end->ended(); }

}  // namespace devlib
