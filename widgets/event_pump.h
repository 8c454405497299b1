#pragma once
// The device library waits without returning to the event loop (settings
// writes, password checks, the ten-second retry pause). The pump hook keeps
// the windows alive meanwhile: it hands the window thread's pending events
// to Qt and sleeps in the event dispatcher while none are pending.

#include <chrono>

namespace qolmax {

// Installs the hook into the device library; done once at start-up, on the
// window thread.
void install_event_pump();

// The hook itself: on the window thread, handles pending events and blocks
// for at most `max_wait` waiting for more; on any other thread it sleeps
// for `max_wait`, since only the window thread has windows to keep alive.
void pump_events(std::chrono::milliseconds max_wait);

}  // namespace qolmax
