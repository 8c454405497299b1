#pragma once
// Nodes taken from one found list into another, and whole lists copied: a
// step that turns the records of one list into another's moves them instead
// of holding each printer twice.

#include <memory>

#include "devlib/core/found_list.h"

namespace devlib {

// Takes `node` out of the list at *head (it must be in it) and hands it over.
std::unique_ptr<FoundDevice> found_list_unlink(FoundDevice** head, FoundDevice* node);

// found_list_append_unique for a node that is already made: it joins the
// end of the list as it is, or gives its record to the node with the same
// mac_address and goes.
void found_list_adopt(FoundDevice** head, std::unique_ptr<FoundDevice> node);

// A list of copies of the records of `head`, in its order.
FoundList found_list_copy(const FoundDevice* head);

}  // namespace devlib
