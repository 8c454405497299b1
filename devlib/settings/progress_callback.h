#pragma once

namespace devlib {

// Receives the percentage done (0..100) of a long settings operation; may be null.
using ProgressCallback = void (*)(int percent);

}  // namespace devlib
