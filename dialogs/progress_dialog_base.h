#pragma once
// What the three progress dialogs share: the user cannot end them. Enter and
// Esc are swallowed wherever the focus is, and the window's close command
// (close box, Alt+F4, the window menu) is refused; only the code that runs
// the operation closes them.

#include <QDialog>

class QLabel;
class QMovie;

namespace qolmax {

class WindowContext;

class ProgressDialogBase : public QDialog {
  Q_OBJECT

 public:
  explicit ProgressDialogBase(const WindowContext& context, QWidget* parent);

  bool built() const { return built_; }

 protected:
  // After the template is built: the key filter goes onto every control.
  void finish_build();
  void set_built() { built_ = true; }

  // The looping clip 137 of the current module in `label`; a module without
  // it leaves the label blank.
  void attach_animation(QLabel* label);
  // From the first frame, looping; and stopped.
  void play_animation();
  void stop_animation();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  const WindowContext& context_;

 private:
  bool built_ = false;
  QMovie* movie_ = nullptr;  // child of the dialog
};

// Enter, Return or Esc: the keys a progress dialog never acts on.
bool is_swallowed_key(const QEvent* event);

}  // namespace qolmax
