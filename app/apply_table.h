#pragma once
// File > Apply Table...: a table of settings (a CSV file by MAC, the list's
// own export included) chosen in a file dialog, read with the command
// line's reader and rules, as change requests for PlanRun. A table that
// cannot be read or holds a bad row is refused with its lines (message
// 124), and nothing is written.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "ops/change_plan.h"

class QWidget;

namespace qolmax {

class WindowContext;

class ApplyTable {
 public:
  // The chosen table's requests; nullopt when the choice was cancelled or
  // the table refused (the user has been told why).
  // `chooser` picks the file instead of the file dialog (tests): the path,
  // or empty for a cancelled choice; when empty the dialog asks.
  using PathChooser = std::function<QString(QWidget* owner)>;
  static std::optional<std::vector<ops::ChangeRequest>> read(const WindowContext& context, QWidget* owner,
                                                             const PathChooser& chooser = {});
};

}  // namespace qolmax
