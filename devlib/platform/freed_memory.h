#pragma once
// Memory a search freed, given back to the system.
//
// A search runs its listeners, gap requests and checks on threads of their
// own, and the allocator gives threads arenas of their own: what a thread
// freed stays with its arena, between blocks still in use, resident until
// the arena happens to reuse it. A window left open all day searches again
// and again; the free pages go back when each search is over instead.
// Called when a search is over.

namespace devlib {

void give_back_freed_memory();

}  // namespace devlib
