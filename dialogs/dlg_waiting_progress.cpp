/*
 * Runs a modal wait that ends on a close-request event, with the animation started and stopped as
 * the dialog is shown and hidden.
 */
#include "dialogs/dlg_waiting_progress.h"

#include <QLabel>

#include "widgets/dialog_template.h"
#include "dialogs/close_progress_event.h"
#include "resources/control_ids.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

cdlg_waiting_progress::cdlg_waiting_progress(const WindowContext& context, QWidget* parent) : ProgressDialogBase(context, parent) {
  if (build()) set_built();
}

bool cdlg_waiting_progress::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kWaitingProgress, *this);
  if (!form) return false;
  auto* animation = form->control<QLabel>(res::ctl::kAnimation);
  if (!form->complete()) return false;
  attach_animation(animation);
  finish_build();
  return true;
}

int cdlg_waiting_progress::exec() {
  if (!built()) return QDialog::Rejected;
  return ProgressDialogBase::exec();
}

void cdlg_waiting_progress::showEvent(QShowEvent* event) {
  ProgressDialogBase::showEvent(event);
  raise();
  play_animation();
}

// Also reached through done, which hides the dialog, so the end of the wait needs no stop of its
// own.
void cdlg_waiting_progress::hideEvent(QHideEvent* event) {
  ProgressDialogBase::hideEvent(event);
  stop_animation();
}

void cdlg_waiting_progress::customEvent(QEvent* event) {
  if (event->type() == kCloseProgressEvent) {
    // done(0) ends exec; a request that arrives while the dialog is hidden is consumed without
    // effect. 0 equals QDialog::Rejected, which exec also returns after a failed build.
    if (isVisible()) done(0);
    return;
  }
  ProgressDialogBase::customEvent(event);
}

}  // namespace qolmax
