#pragma once
// Printer > History...: the selected printer's journal entries, newest
// first, in the history window; Undo writes back what the chosen entry
// replaced through `undo`, a PlanRun (the plan, the checks and the outcomes of any
// table applied). A password change says it cannot be undone. Damaged
// journal lines are passed over, as the command line does.

#include <functional>
#include <string>
#include <vector>

#include "dialogs/dlg_change_history.h"
#include "ops/change_plan.h"
#include "ops/journal_file.h"

namespace qolmax {

class WindowContext;

class ChangeHistory {
 public:
  // What undoing an entry writes, as a plan's requests.
  using UndoRun = std::function<void(const std::vector<ops::ChangeRequest>&)>;
  // The history window of the printer with this MAC ("AA:BB:...").
  static void run(const WindowContext& context, QWidget* owner, const std::string& mac, const UndoRun& undo);

  // The rows of one printer's entries ("AA:BB:..."), newest first.
  static std::vector<CDlgChangeHistory::Entry> rows(const WindowContext& context, const ops::JournalContents& contents,
                                                    const std::string& mac);
};

}  // namespace qolmax
