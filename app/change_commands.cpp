// The main window's commands on many printers at once: 127 (File > Apply
// Table) and 128 (Printer > History, whose Undo writes a plan too). The
// table and the history hand over change requests; PlanRun plans and
// writes them over the printers the window lists.

#include <optional>
#include <vector>

#include "app/apply_table.h"
#include "app/change_history.h"
#include "app/main_frame.h"
#include "app/plan_run.h"
#include "ops/record_json.h"

namespace qolmax {

void CMainFrame::apply_table() {
  if (const std::optional<std::vector<ops::ChangeRequest>> requests = ApplyTable::read(context_, this, hooks_.choose_table)) {
    PlanRun(*this, "apply").run(*requests);
  }
}

void CMainFrame::change_history() {
  const std::optional<devlib::DeviceRecord> device = selected_copy();
  if (!device) return;
  ChangeHistory::run(context_, this, ops::mac_text(device->mac_address),
                     [this](const std::vector<ops::ChangeRequest>& requests) { PlanRun(*this, "undo").run(requests); });
}

}  // namespace qolmax
