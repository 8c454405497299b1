/*
 * Runs a modeless progress window with an animation and a count of printers heard. Its hide button
 * and the posted close event both lead to destroy_window(), which hides the window and schedules
 * its deletion, so the object must live on the heap and the caller must not delete it again
 * afterwards. The animation follows the show and hide events.
 */
#include "dialogs/dlg_discover_progress.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/dialog_template.h"
#include "widgets/resource_module.h"
#include "dialogs/close_progress_event.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

cdlg_discover_progress::cdlg_discover_progress(const WindowContext& context, QWidget* parent) : ProgressDialogBase(context, parent) {
  setModal(false);
  if (build()) set_built();
}

bool cdlg_discover_progress::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kDiscoverProgress, *this);
  if (!form) return false;
  auto* animation = form->control<QLabel>(res::ctl::kAnimation);
  heard_ = form->control<QLabel>(res::ctl::kHeardCount);
  if (!form->complete()) return false;
  // Keeps Qt from guessing that a text is rich text and interpreting markup in it.
  heard_->setTextFormat(Qt::PlainText);
  attach_animation(animation);
  if (auto* hide = form->optional_control<QPushButton>(res::ctl::kDiscoverCancel)) {
    connect(hide, &QPushButton::clicked, this, &cdlg_discover_progress::destroy_window);
  }
  setWindowTitle(context_.string(res::str::kSearchProgressCaption));
  finish_build();
  return true;
}

void cdlg_discover_progress::destroy_window() {
  // The button and the close event can both arrive before the deletion happens; the second call
  // does nothing.
  if (destroying_) return;
  destroying_ = true;
  hide();
  // This can run inside the object's own event handler or button signal, so deletion waits for the
  // event loop.
  deleteLater();
}

void cdlg_discover_progress::set_heard_count(int count) {
  if (heard_ == nullptr) return;
  const ResourceModule* module = context_.module();
  // A count of 0 or less, or a missing module, empties the label.
  heard_->setText(count > 0 && module != nullptr ? module->count_string(res::str::kSearchHeardCount, count)
                                                 : QString());
}

QString cdlg_discover_progress::heard_text() const { return heard_ != nullptr ? heard_->text() : QString(); }

void cdlg_discover_progress::showEvent(QShowEvent* event) {
  ProgressDialogBase::showEvent(event);
  raise();
  play_animation();
}

void cdlg_discover_progress::hideEvent(QHideEvent* event) {
  ProgressDialogBase::hideEvent(event);
  stop_animation();
}

void cdlg_discover_progress::customEvent(QEvent* event) {
  if (event->type() == kCloseProgressEvent) {
    destroy_window();
    return;
  }
  ProgressDialogBase::customEvent(event);
}

}  // namespace qolmax
