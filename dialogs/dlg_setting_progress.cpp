/*
 * Shows a modeless progress bar that opens at 20, moves with set_percent and goes away through
 * destroy_window.
 */
#include "dialogs/dlg_setting_progress.h"

#include <QProgressBar>

#include "widgets/dialog_template.h"
#include "widgets/resource_module.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

static_assert(cdlg_setting_progress::kTemplate == res::tpl::kSettingProgress);

cdlg_setting_progress::cdlg_setting_progress(const WindowContext& context, QWidget* owner) : ProgressDialogBase(context, owner) {
  setModal(false);
  setAttribute(Qt::WA_ShowWithoutActivating);
  if (build()) set_built();
}

bool cdlg_setting_progress::build() {
  auto form = DialogTemplate::load(context_.module(), kTemplate, *this);
  if (!form) return false;
  auto* bar = form->control<QProgressBar>(res::ctl::kProgressBar);
  if (!form->complete()) return false;
  bar_ = bar;
  bar_->setRange(0, 100);
  bar_->setValue(kStartPercent);
  setWindowTitle(context_.string(res::str::kSettingProgressCaption));
  finish_build();
  return true;
}

// QProgressBar ignores values outside its range of 0 to 100, so 120 leaves the bar where it was.
void cdlg_setting_progress::set_percent(int percent) {
  if (bar_ != nullptr) bar_->setValue(percent);
}

// -1 lies outside the bar's range and so marks a dialog without a bar.
int cdlg_setting_progress::percent() const { return bar_ != nullptr ? bar_->value() : -1; }

void cdlg_setting_progress::destroy_window() {
  // A repeated call does nothing; deleteLater keeps the object alive until control is back in the
  // event loop.
  if (destroying_) return;
  destroying_ = true;
  hide();
  deleteLater();
}

}  // namespace qolmax
