#pragma once
// Memory a search freed, given back to the system.
//
// A search runs its listeners, gap requests and checks on threads of their
// own, and the allocator gives threads arenas of their own: what a thread
// freed stays with its arena, between blocks still in use, and the
// process's resident memory keeps every arena's high-water mark. A window
// left open all day, searching again and again, grew that way by several MB
// a search. Called when a search is over.

namespace devlib {

void give_back_freed_memory();

}  // namespace devlib
