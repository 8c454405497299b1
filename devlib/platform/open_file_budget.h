#pragma once
// Room for many sockets at once. The usual soft limit on open files (1024)
// is far below what the hard limit allows and below what a large fleet's
// checks want open side by side. The limit is raised only while a batch
// needs it: a program started from this process later (the browser, say)
// must not inherit the raised limit.

#include <sys/resource.h>

#include <cstddef>

namespace devlib {

inline constexpr std::size_t kOpenFileReserve = 1024;
inline constexpr std::size_t kOpenFileMinimumBudget = 16;

// How many more descriptors its holder may open at once: the soft limit is
// raised toward the hard one as far as `wanted` needs, and kOpenFileReserve
// descriptors are always left for the rest of the process. At most
// `wanted`; below that, never less than kOpenFileMinimumBudget, so that a
// process near its limit still gets somewhere. When the last budget held at
// a time ends, the soft limit is put back to what it was before the first.
class OpenFileBudget {
 public:
  explicit OpenFileBudget(std::size_t wanted);
  ~OpenFileBudget();
  OpenFileBudget(const OpenFileBudget&) = delete;
  OpenFileBudget& operator=(const OpenFileBudget&) = delete;
  std::size_t size() const { return size_; }

 private:
  std::size_t size_ = kOpenFileMinimumBudget;
};

}  // namespace devlib
