/*
 * Collects the current password and a new one typed twice, and passes them on through the shared
 * PasswordBuffers. accept() takes all three texts, has ops::check_change_password_form judge them,
 * and either warns and starts over or fills the buffers and closes. The edits are emptied on both
 * paths.
 */
#include "dialogs/dlg_change_password.h"

#include <QLineEdit>
#include <QPushButton>

#include "widgets/owner_modality.h"
#include "widgets/dialog_template.h"
#include "dialogs/typed_password.h"
#include "ops/messages.h"
#include "ops/password_rules.h"
#include "resources/control_ids.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

CDlgChangePassword::CDlgChangePassword(const WindowContext& context, PasswordBuffers& buffers, QWidget* parent)
    : QDialog(parent), context_(context), buffers_(buffers) {
  // built() tests ok_, which may already be set when build() fails, so it is nulled here.
  if (!build()) ok_ = nullptr;
}

bool CDlgChangePassword::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kChangePassword, *this);
  if (!form) return false;
  edits_ = {form->control<QLineEdit>(res::ctl::kCurrentPassword), form->control<QLineEdit>(res::ctl::kNewPassword),
            form->control<QLineEdit>(res::ctl::kNewPasswordAgain)};
  ok_ = form->control<QPushButton>(res::ctl::kChangePasswordOk);
  auto* cancel = form->control<QPushButton>(res::ctl::kChangePasswordCancel);
  if (!form->complete()) return false;
  for (QLineEdit* edit : edits_) {
    make_password_edit(*edit, static_cast<int>(ops::kPasswordTypedLimit));
    // Whatever is typed, even emptying all three again, OK becomes usable.
    connect(edit, &QLineEdit::textChanged, ok_, [this] { ok_->setEnabled(true); });
  }
  connect(ok_, &QPushButton::clicked, this, &CDlgChangePassword::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  return true;
}

int CDlgChangePassword::exec() {
  if (!built()) return QDialog::Rejected;
  block_owner_only(*this);
  return QDialog::exec();
}

void CDlgChangePassword::clear_edits() {
  // Emptying an edit that holds text emits textChanged, whose handler enables OK, so the button
  // stays usable after a warning.
  for (QLineEdit* edit : edits_) edit->clear();
}

void CDlgChangePassword::accept() {
  if (!built() || !ok_->isEnabled()) return;
  const TypedPassword current(*edits_[0]);
  const TypedPassword fresh(*edits_[1]);
  const TypedPassword again(*edits_[2]);
  // The result is a message number; kNone means the form passed.
  const int warning = ops::check_change_password_form(current.view(), fresh.view(), again.view());
  if (warning != ops::msg::kNone) {
    context_.boxes().warning_box(this, warning);
    clear_edits();
    edits_[0]->setFocus();
    return;
  }
  // The buffers are written after the check has passed, so a refused form leaves them as they
  // were. Both copies are done before accept() ends exec().
  current.copy_to(buffers_.password_entry);
  fresh.copy_to(buffers_.new_password);
  clear_edits();
  QDialog::accept();
}

}  // namespace qolmax
