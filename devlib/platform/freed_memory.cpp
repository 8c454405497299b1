#include "devlib/platform/freed_memory.h"

#include <malloc.h>

namespace devlib {

// Every arena, not only the main one: free pages inside them go back too.
void give_back_freed_memory() { (void)::malloc_trim(0); }

}  // namespace devlib
