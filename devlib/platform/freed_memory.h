#pragma once
// Memory a search freed, given back to the system.
//
// A search runs its listeners, gap requests and checks on threads of their
// own, and the allocator gives threads arenas of their own: what a thread
// freed stays with its arena, between blocks still in use. Worse, the
// allocator raises its threshold for mapping a large block on its own
// whenever such a block is freed, so that the next ones (the lists and
// vectors of records, 0.5-6 MB at a thousand printers) are carved out of the
// arenas, whose holes then grow with every search: a long-lived process (a
// window left open all day) grew by 10-15 MB a search.

namespace devlib {

// Keeps large blocks in mappings of their own, returned whole when freed.
// Process-wide; the first call sets it, later ones do nothing.
void keep_large_blocks_mapped();

// Gives the free pages of every arena back; called when a search is over.
void give_back_freed_memory();

}  // namespace devlib
