#include "devlib/platform/process_dump_guard.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace devlib {

bool forbid_core_dumps() {
  const bool undumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
  // The hard limit too, so that nothing later in the process raises it again.
  const rlimit none{0, 0};
  const bool no_core = ::setrlimit(RLIMIT_CORE, &none) == 0;
  return undumpable && no_core;
}

}  // namespace devlib
