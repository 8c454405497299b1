#pragma once
// The search dialog (template 149): shown, modeless, while a printer search
// runs; plays clip 137 while it is visible and tells how many printers the
// search has heard so far. The search worker ends it with
// the close request; its own cancel command (id 2) ends it too, without
// touching the search. Either way the object deletes itself once its window
// is gone, and every QPointer to it reads null from then on.

#include "dialogs/progress_dialog_base.h"

class QLabel;

namespace qolmax {

class WindowContext;

class cdlg_discover_progress : public ProgressDialogBase {
  Q_OBJECT

 public:
  explicit cdlg_discover_progress(const WindowContext& context, QWidget* parent);

  // Hides the window and deletes the object once control is back in the
  // event loop.
  void destroy_window();
  // "%n printers heard so far" (string 92); nothing while none is heard.
  void set_heard_count(int count);
  QString heard_text() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  bool build();
  bool destroying_ = false;
  QLabel* heard_ = nullptr;
};

}  // namespace qolmax
