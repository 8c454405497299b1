#pragma once
// Asks for the current device password and a new one twice (template 141):
// edits 1071, 1072, 1073 (at most 7 characters each, never echoed). Any text
// change enables OK (1). OK accepts only digits (warning 38) and two equal
// new passwords (warning 67); after either warning all three edits are
// emptied and the dialog stays. Otherwise the current password goes into the
// main window's password_entry, the new one into new_password. Cancel (1104)
// leaves the buffer alone.

#include <QDialog>
#include <array>

#include "dialogs/password_buffers.h"

class QLineEdit;
class QPushButton;

namespace qolmax {

class WindowContext;

class CDlgChangePassword : public QDialog {
  Q_OBJECT

 public:
  CDlgChangePassword(const WindowContext& context, PasswordBuffers& buffers, QWidget* parent = nullptr);

  bool built() const { return ok_ != nullptr; }
  int exec() override;  // Rejected without showing when not built

  QLineEdit* current_edit() const { return edits_[0]; }
  QLineEdit* new_edit() const { return edits_[1]; }
  QLineEdit* again_edit() const { return edits_[2]; }
  QPushButton* ok_button() const { return ok_; }

 public slots:
  void accept() override;

 private:
  const WindowContext& context_;
  bool build();
  void clear_edits();

  PasswordBuffers& buffers_;
  std::array<QLineEdit*, 3> edits_{};
  QPushButton* ok_ = nullptr;
};

}  // namespace qolmax
