#pragma once
// How a long settings operation reports the percentage done (0..100).

#include <functional>

namespace devlib {

// The C-compatible form an embedding program passes; may be null.
using ProgressCallback = void (*)(int percent);

// The form the library's C++ callers pass: it can carry its own state, so
// no global is needed to reach the display. May be empty.
using ProgressReporter = std::function<void(int percent)>;

}  // namespace devlib
