#pragma once
// Start, stop, cancel and the responsive wait of the device library.

#include <chrono>
#include <cstdint>

#include "devlib/core/result_code.h"

namespace devlib {

ResultCode kvt_lib_startup();
ResultCode kvt_lib_shutdown();
void kvt_lib_cancel();

// Waits up to `seconds`, ending early when CancelFlag is set. Every caller
// waits on a thread of its own (the window hands searches and device
// commands to workers), so the wait blocks on the cancel signal and hands no
// events anywhere.
void kvt_lib_wait_pumping(std::uint16_t seconds);

// Registered by modules that hold process-wide resources (the wake-up timer)
// so that kvt_lib_shutdown can release them without the frame knowing them.
using ShutdownHook = void (*)();
void register_shutdown_hook(ShutdownHook hook);

}  // namespace devlib
