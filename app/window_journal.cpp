#include "app/window_journal.h"

#include <QtGlobal>
#include <string>

#include "ops/printer_write.h"
#include "resources/message_table.h"
#include "widgets/message_boxes.h"

namespace qolmax {

bool WindowJournal::open(const MessageBoxes& boxes, QWidget* owner) {
  std::string error;
  if (recorder_.open(error)) return true;
  boxes.detail_warning_box(owner, res::msg::kJournalUnwritable, {QString::fromStdString(error)});
  return false;
}

void WindowJournal::record(std::string_view kind, const devlib::DeviceRecord& before,
                           const devlib::DeviceRecord& after, int outcome) {
  std::string error;
  if (!recorder_.record(kind, before, after, outcome, ops::outcome_text(outcome), error)) {
    qWarning("the change was not recorded in the journal: %s", error.c_str());
  }
}

}  // namespace qolmax
