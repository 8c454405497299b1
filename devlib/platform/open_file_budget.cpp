#include "devlib/platform/open_file_budget.h"

#include <sys/resource.h>

#include <algorithm>
#include <mutex>

namespace devlib {

std::size_t open_file_budget(std::size_t wanted) {
  // One raise at a time: two threads must not undo each other's.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return kOpenFileMinimumBudget;
  const rlim_t needed = static_cast<rlim_t>(wanted) + kOpenFileReserve;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? needed : std::min(needed, limit.rlim_max);
    if (raised.rlim_cur > limit.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  if (limit.rlim_cur == RLIM_INFINITY) return wanted;
  const std::size_t soft = static_cast<std::size_t>(limit.rlim_cur);
  // Below the reserve, a quarter of the limit still lets a batch work.
  const std::size_t room = soft > kOpenFileReserve + kOpenFileMinimumBudget ? soft - kOpenFileReserve : soft / 4;
  return std::min(wanted, std::max(kOpenFileMinimumBudget, room));
}

}  // namespace devlib
