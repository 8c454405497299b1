// Large blocks stay in mappings of their own once the search has set the
// allocator up: left to itself, the allocator raises its mapping threshold
// when a large mapped block is freed, and every later block of records up to
// that size is carved out of the arenas, whose holes grew search by search.
#include <malloc.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "devlib/platform/freed_memory.h"

namespace devlib {
namespace {

// Whether a block of `size` bytes, allocated after a larger one was freed,
// is a mapping of its own.
bool mapped_after_a_larger_free(std::size_t size) {
  void* larger = std::malloc(4 * size);
  EXPECT_NE(larger, nullptr);
  std::memset(larger, 1, 4 * size);
  std::free(larger);
  const std::size_t before = ::mallinfo2().hblks;
  void* block = std::malloc(size);
  EXPECT_NE(block, nullptr);
  const bool mapped = ::mallinfo2().hblks > before;
  std::free(block);
  return mapped;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;  // the sanitizer's allocator has neither threshold nor figures
#else
constexpr bool kOwnAllocator = false;
#endif

TEST(FreedMemory, LargeBlocksStayMappedAfterALargerOneWasFreed) {
  if (kOwnAllocator) GTEST_SKIP() << "the C library's allocator is replaced in this build";
  keep_large_blocks_mapped();
  keep_large_blocks_mapped();  // a second call changes nothing
  for (const std::size_t size : {std::size_t{512} * 1024, std::size_t{1536} * 1024, std::size_t{6} * 1024 * 1024}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(mapped_after_a_larger_free(size));
  }
  give_back_freed_memory();
}

}  // namespace
}  // namespace devlib
