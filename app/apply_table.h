#pragma once
// File > Apply Table...: a table of settings (a CSV file by MAC, the list's
// own export included) chosen in a file dialog, read with the command
// line's reader and rules, then planned and written by PlanRun. A table
// that cannot be read or holds a bad row is refused with its lines, and
// nothing is written.

#include <QString>
#include <functional>

class QWidget;

namespace qolmax {

class CMainFrame;

class ApplyTable {
 public:
  static void run(CMainFrame& frame);

  // Tests choose the file instead of the file dialog: the path, or empty
  // for a cancelled choice. An empty chooser brings the dialog back.
  using PathChooser = std::function<QString(QWidget* owner)>;
  static void set_path_chooser(PathChooser chooser);
};

}  // namespace qolmax
