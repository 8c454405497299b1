#pragma once
// Printer > History...: the selected printer's journal entries, newest
// first, in the history window; Undo writes back what the chosen entry
// replaced through PlanRun (the plan, the checks and the outcomes of any
// table applied). A password change says it cannot be undone. Damaged
// journal lines are passed over, as the command line does.

#include <vector>

#include "dialogs/dlg_change_history.h"
#include "ops/journal_file.h"

namespace qolmax {

class CMainFrame;

class ChangeHistory {
 public:
  static void run(CMainFrame& frame);

  // The rows of one printer's entries ("AA:BB:..."), newest first.
  static std::vector<CDlgChangeHistory::Entry> rows(const ops::JournalContents& contents, const std::string& mac);
};

}  // namespace qolmax
