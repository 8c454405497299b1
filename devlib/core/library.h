#pragma once
// Start, stop, cancel and the responsive wait of the device library.

#include <chrono>
#include <cstdint>

#include "devlib/core/result_code.h"

namespace devlib {

ResultCode kvt_lib_startup();
ResultCode kvt_lib_shutdown();
void kvt_lib_cancel();

// Waits up to `seconds`, ending early when CancelFlag is set. While it waits
// the installed pump hook (if any) handles the calling thread's GUI events.
void kvt_lib_wait_pumping(std::uint16_t seconds);

// A pump hook dispatches pending events of the calling thread and may block
// for at most `max_wait` while none are pending. The window layer installs
// one at start-up; without one the wait blocks on the cancel signal.
using PumpHook = void (*)(std::chrono::milliseconds max_wait);
void set_pump_hook(PumpHook hook);
// The hook in force (null when none), for waits outside the library that
// must keep the GUI alive the same way.
PumpHook pump_hook();

// Registered by modules that hold process-wide resources (the wake-up timer)
// so that kvt_lib_shutdown can release them without the frame knowing them.
using ShutdownHook = void (*)();
void register_shutdown_hook(ShutdownHook hook);

}  // namespace devlib
