#pragma once
// Room for many sockets at once. The usual soft limit on open files (1024)
// is far below what the hard limit allows and below what a large fleet's
// checks want open side by side.

#include <cstddef>

namespace devlib {

// How many more descriptors a caller may open at once: the soft limit is
// raised toward the hard one as far as `wanted` needs, and kOpenFileReserve
// descriptors are always left for the rest of the process. At most
// `wanted`; below that, never less than kOpenFileMinimumBudget, so that a
// process near its limit still gets somewhere.
inline constexpr std::size_t kOpenFileReserve = 1024;
inline constexpr std::size_t kOpenFileMinimumBudget = 16;
std::size_t open_file_budget(std::size_t wanted);

}  // namespace devlib
