#pragma once
// An end for the listening of a group of threads that is no cancel.
//
// The early look listens while the search waits for sleeping printers to
// wake; whatever it still hears when that wait is over, the passes hear
// again, so it must not hold the search up: its listeners would otherwise
// wait out a reply wait of silence after the last reply, which a large
// fleet keeps pushing back. A cancel would end the whole search, so the
// look's threads carry an end of their own: while an EndsListening scope is
// alive on a thread, udp_wait_readable there also watches the end's
// descriptor and, once it is ended, returns kNoReply as if the replies were
// over. Threads without the mark wait exactly as before.

#include <atomic>
#include <chrono>
#include <utility>

#include "devlib/platform/unique_fd.h"

namespace devlib {

class ListenEnd {
 public:
  ListenEnd();
  ListenEnd(const ListenEnd&) = delete;
  ListenEnd& operator=(const ListenEnd&) = delete;

  // Ends every marked wait now and later; stays ended.
  void end();
  bool ended() const { return ended_.load(std::memory_order_acquire); }
  // Readable once ended (never read from it); -1 when the system gave no
  // descriptor, and waits then notice the end only at their own time-out.
  int descriptor() const { return fd_.get(); }
  // Waits until the deadline, the end or a cancel, whichever comes first.
  void wait_until(std::chrono::steady_clock::time_point deadline) const;

 private:
  std::atomic<bool> ended_{false};
  UniqueFd fd_;
};

class EndsListening {
 public:
  // null: the thread's waits end on nothing of this kind for the scope's life.
  explicit EndsListening(const ListenEnd* end);
  ~EndsListening();  // puts back what the thread had before
  EndsListening(const EndsListening&) = delete;
  EndsListening& operator=(const EndsListening&) = delete;

 private:
  const ListenEnd* previous_;
};

// The end the calling thread's waits obey, or null.
const ListenEnd* thread_listen_end();

// Whether the calling thread's listening has been ended.
bool listening_ended();

// `task` wrapped so that it runs, on whichever thread calls it, with the end
// of the thread that wrapped it.
template <class Task>
auto carry_listen_end(Task task) {
  return [end = thread_listen_end(), task = std::move(task)]() mutable {
    const EndsListening mark(end);
    task();
  };
}

}  // namespace devlib
