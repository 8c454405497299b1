#pragma once
// The waiting dialog (template 151): run modally while a worker finds out
// whether the selected printer needs its password; plays clip 137. It ends
// with result 0 on the worker's close request. The object belongs to the
// main frame, which discards it after the modal run.

#include "dialogs/progress_dialog_base.h"

namespace qolmax {

class WindowContext;

class cdlg_waiting_progress : public ProgressDialogBase {
  Q_OBJECT

 public:
  explicit cdlg_waiting_progress(const WindowContext& context, QWidget* parent);

  // The modal run; Rejected at once when the template could not be built.
  int exec() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  bool build();
};

}  // namespace qolmax
