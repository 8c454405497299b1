#pragma once
// Keeping the windows alive while the window thread waits for a worker to
// end (the frame's close waits for its search worker): pending events are
// handed to Qt, and while none are pending the thread sleeps in the event
// dispatcher instead of spinning. The device library itself never calls
// into the window layer: its waits run on the workers.

#include <chrono>

namespace qolmax {

// On the window thread, handles pending events and blocks for at most
// `max_wait` waiting for more; on any other thread it sleeps for
// `max_wait`, since only the window thread has windows to keep alive.
void pump_events(std::chrono::milliseconds max_wait);

}  // namespace qolmax
