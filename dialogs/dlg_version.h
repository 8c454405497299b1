#pragma once
// The About box (template 128): the version and copy_year texts of the
// product information file in controls 1010 and 1011. Modal; closes through
// OK (control 1) and cancel (Esc, close box).

#include <QDialog>
#include <QString>

class QLabel;

namespace qolmax {

class WindowContext;

class CDlgVersion : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgVersion(const WindowContext& context, QString ini_path, QWidget* parent = nullptr);

  // False when the module lacks the template or one of its controls; the
  // dialog is then never shown.
  bool built() const { return version_ != nullptr && copy_year_ != nullptr; }
  int exec() override;

 private:
  const WindowContext& context_;
  bool build();
  void fill();

  QString ini_path_;
  QLabel* version_ = nullptr;
  QLabel* copy_year_ = nullptr;
};

}  // namespace qolmax
