#pragma once
// A name that only one process at a time may hold, released by the kernel
// when the holder closes it or ends (also when it crashes). Held as an
// abstract unix socket address, so no file is left behind; the scope is the
// network namespace, which is the scope the held name guards (broadcasts of
// one network).

#include <string_view>

#include "devlib/platform/unique_fd.h"

namespace devlib {

enum class NameClaim { kHeld, kTaken, kFailed };

struct ExclusiveName {
  UniqueFd fd;  // valid while held
  NameClaim claim = NameClaim::kFailed;
};

// Names longer than the socket address allows are cut to fit.
ExclusiveName claim_exclusive_name(std::string_view name);

}  // namespace devlib
