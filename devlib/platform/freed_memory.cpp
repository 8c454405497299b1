#include "devlib/platform/freed_memory.h"

#include <malloc.h>

#include <mutex>

namespace devlib {
namespace {
// The allocator's own default; setting it also ends its raising the
// threshold after each free.
constexpr int kMapBlocksFrom = 128 * 1024;
}  // namespace

void keep_large_blocks_mapped() {
  static std::once_flag once;
  std::call_once(once, [] { (void)::mallopt(M_MMAP_THRESHOLD, kMapBlocksFrom); });
}

// Every arena, not only the main one: free pages inside them go back too.
void give_back_freed_memory() { (void)::malloc_trim(0); }

}  // namespace devlib
