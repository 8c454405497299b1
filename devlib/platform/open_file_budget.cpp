#include "devlib/platform/open_file_budget.h"

#include <algorithm>
#include <mutex>

namespace devlib {
namespace {

// Budgets held at once share one raise; the limit from before the first one
// comes back with the last.
std::mutex g_mutex;
std::size_t g_holders = 0;
bool g_raised = false;
rlim_t g_soft_before = 0;

std::size_t room_within(const rlimit& limit, std::size_t wanted) {
  if (limit.rlim_cur == RLIM_INFINITY) return wanted;
  const std::size_t soft = static_cast<std::size_t>(limit.rlim_cur);
  // Below the reserve, a quarter of the limit still lets a batch work.
  const std::size_t room = soft > kOpenFileReserve + kOpenFileMinimumBudget ? soft - kOpenFileReserve : soft / 4;
  return std::min(wanted, std::max(kOpenFileMinimumBudget, room));
}

}  // namespace

OpenFileBudget::OpenFileBudget(std::size_t wanted) {
  const std::lock_guard lock(g_mutex);
  ++g_holders;
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  const rlim_t needed = static_cast<rlim_t>(wanted) + kOpenFileReserve;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? needed : std::min(needed, limit.rlim_max);
    if (raised.rlim_cur > limit.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &raised) == 0) {
      if (!g_raised) g_soft_before = limit.rlim_cur;
      g_raised = true;
      limit = raised;
    }
  }
  size_ = room_within(limit, wanted);
}

OpenFileBudget::~OpenFileBudget() {
  const std::lock_guard lock(g_mutex);
  if (--g_holders != 0 || !g_raised) return;
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
    limit.rlim_cur = g_soft_before;
    (void)::setrlimit(RLIMIT_NOFILE, &limit);
  }
  g_raised = false;
}

}  // namespace devlib
