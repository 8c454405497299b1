/*
 * Keeps a progress dialog open against the user's keys and close command, and plays its clip. Keys
 * are caught in two places, both asking is_swallowed_key(): the filter that finish_build() puts on
 * the controls, and keyPressEvent() for keys that reach the dialog itself. A derived dialog
 * therefore creates its controls first and calls finish_build() after that.
 */
#include "dialogs/progress_dialog_base.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>

#include "widgets/resource_module.h"
#include "resources/icon_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

bool is_swallowed_key(const QEvent* event) {
  // Qt sends ShortcutOverride ahead of a key press, so both types count; the check also makes the
  // cast below valid.
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

ProgressDialogBase::ProgressDialogBase(const WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {}

void ProgressDialogBase::finish_build() {
  // Covers the children that exist now, at any depth; one created later gets no filter.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void ProgressDialogBase::attach_animation(QLabel* label) {
  const ResourceModule* module = context_.module();
  if (module == nullptr || label == nullptr) return;
  std::unique_ptr<QMovie> movie = module->animation(res::anim::kSearching, this);
  if (!movie) return;
  movie_ = movie.release();  // the dialog owns it as its child
  label->setMovie(movie_);
}

void ProgressDialogBase::play_animation() {
  if (movie_ == nullptr) return;
  movie_->stop();
  movie_->jumpToFrame(0);
  movie_->start();
}

void ProgressDialogBase::stop_animation() {
  if (movie_ != nullptr) movie_->stop();
}

bool ProgressDialogBase::eventFilter(QObject* watched, QEvent* event) {
  if (is_swallowed_key(event)) {
    event->accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ProgressDialogBase::keyPressEvent(QKeyEvent* event) {
  if (is_swallowed_key(event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ProgressDialogBase::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace qolmax
