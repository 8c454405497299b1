#pragma once
// The setting dialog (template 150): shown, modeless and not activated, while
// settings are written to a printer or reset. Its bar starts at 20 and then
// follows the percentages the device library reports. The main frame closes
// it when the operation returns.

#include "dialogs/progress_dialog_base.h"

class QProgressBar;

namespace qolmax {

class WindowContext;

class cdlg_setting_progress : public ProgressDialogBase {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 150;
  static constexpr int kStartPercent = 20;

  explicit cdlg_setting_progress(const WindowContext& context, QWidget* owner);

  void set_percent(int percent);
  int percent() const;
  void destroy_window();

 private:
  bool build();
  QProgressBar* bar_ = nullptr;
  bool destroying_ = false;
};

}  // namespace qolmax
