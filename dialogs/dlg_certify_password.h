#pragma once
// Asks for the device password of the selected printer (template 142): edit
// 1077 (at most 7 characters, any characters, never echoed), OK (1) enabled
// exactly while the edit holds text. OK copies the text into the main
// window's password_entry; cancel leaves the buffer alone.

#include <QDialog>

#include "dialogs/password_buffers.h"

class QLineEdit;
class QPushButton;

namespace qolmax {

class WindowContext;

class CDlgCertifyPassword : public QDialog {
  Q_OBJECT

 public:
  CDlgCertifyPassword(const WindowContext& context, PasswordBuffers& buffers, QWidget* parent = nullptr);

  bool built() const { return password_ != nullptr; }
  int exec() override;  // Rejected without showing when not built

  QLineEdit* password_edit() const { return password_; }
  QPushButton* ok_button() const { return ok_; }

 public slots:
  void accept() override;

 private:
  const WindowContext& context_;
  bool build();

  PasswordBuffers& buffers_;
  QLineEdit* password_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace qolmax
