/*
 * Takes one typed password from a template-built dialog and hands it to the caller through the
 * shared PasswordBuffers. The text edit drives the OK button, and accept() checks that button
 * again before it copies the text, empties the edit and closes.
 */
#include "dialogs/dlg_certify_password.h"

#include <QLineEdit>
#include <QPushButton>

#include "widgets/owner_modality.h"
#include "widgets/dialog_template.h"
#include "dialogs/typed_password.h"
#include "ops/password_rules.h"
#include "resources/control_ids.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

CDlgCertifyPassword::CDlgCertifyPassword(const WindowContext& context, PasswordBuffers& buffers, QWidget* parent)
    : QDialog(parent), context_(context), buffers_(buffers) {
  if (!build()) password_ = nullptr;
}

bool CDlgCertifyPassword::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kCertifyPassword, *this);
  if (!form) return false;
  password_ = form->control<QLineEdit>(res::ctl::kCertifyPassword);
  ok_ = form->control<QPushButton>(res::ctl::kCertifyOk);
  if (!form->complete()) return false;
  make_password_edit(*password_, static_cast<int>(ops::kPasswordTypedLimit));
  // textChanged fires on a change, not for the initial empty edit, so the starting state is set by
  // hand.
  ok_->setEnabled(false);
  password_->setCursorPosition(0);
  password_->setFocus();
  connect(password_, &QLineEdit::textChanged, this, [this](const QString& text) { ok_->setEnabled(!text.isEmpty()); });
  connect(ok_, &QPushButton::clicked, this, &CDlgCertifyPassword::accept);
  // Looked up as optional after complete() was tested, so a template without this button still
  // builds.
  if (auto* cancel = form->optional_control<QPushButton>(res::ctl::kCertifyCancel)) {
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
  return true;
}

int CDlgCertifyPassword::exec() {
  if (!built()) return QDialog::Rejected;
  block_owner_only(*this);
  return QDialog::exec();
}

void CDlgCertifyPassword::accept() {
  // Enter reaches here through the default button only while it is enabled.
  if (!built() || !ok_->isEnabled()) return;
  // The copy must come before clear(), which empties the edit and, through textChanged, also
  // disables OK.
  TypedPassword(*password_).copy_to(buffers_.password_entry);
  password_->clear();
  QDialog::accept();
}

}  // namespace qolmax
