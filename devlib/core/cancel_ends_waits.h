#pragma once
// Which socket waits end the moment a cancel is requested.
//
// A cancel has always been noticed between steps: after a receive has timed
// out or a datagram has arrived. For the search that costs up to a whole
// reply wait per step. Its waits should end at once instead, but the very
// same receives (targeted port-33717 reads, SNMP exchanges) also serve the
// settings operations, which keep their own rhythm: they test the flag
// between steps and answer 619. So the search marks its own threads: while a
// CancelEndsWaits scope is alive on a thread, udp_wait_readable there also
// watches cancel_event_fd() and ends with 612 (a search cancelled) on a
// cancel. Every other thread waits exactly as before.
//
// A mark per thread rather than a flag passed down: the waits sit several
// calls below the search (listeners, gap requests, completions, checks) in
// transports whose signatures the settings operations share, and a
// process-wide switch would also cut short a settings operation that runs
// beside a search. Threads a marked thread starts do not inherit the mark
// by themselves; starting them through carry_cancel_mark() passes it on.

#include <utility>

namespace devlib {

class CancelEndsWaits {
 public:
  // `on` false unmarks the thread for the scope's life.
  explicit CancelEndsWaits(bool on = true);
  ~CancelEndsWaits();  // puts back the mark the thread had before
  CancelEndsWaits(const CancelEndsWaits&) = delete;
  CancelEndsWaits& operator=(const CancelEndsWaits&) = delete;

 private:
  bool previous_;
};

// Whether the calling thread's socket waits end on a cancel.
bool cancel_ends_waits();

// `task` wrapped so that it runs, on whichever thread calls it, with the
// mark of the thread that wrapped it.
template <class Task>
auto carry_cancel_mark(Task task) {
  return [marked = cancel_ends_waits(), task = std::move(task)]() mutable {
    const CancelEndsWaits mark(marked);
    task();
  };
}

}  // namespace devlib
