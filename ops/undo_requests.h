#pragma once
// What undoing journal entries writes: for each printer the settings its
// entry replaced, as a change request of the plan (so an undo passes the
// same checks as any table applied). A password change holds no secret and
// cannot be undone; only completed writes are undone.

#include <string>
#include <vector>

#include "ops/change_plan.h"
#include "ops/journal_entry.h"

namespace ops {

struct UndoRequests {
  std::vector<ChangeRequest> requests;
  // "entry N ..." for every entry left out, and why.
  std::vector<std::string> notes;
};

// Of several entries for one printer the earliest counts: what it held
// before the command.
UndoRequests undo_requests(const std::vector<JournalEntry>& entries);

}  // namespace ops
