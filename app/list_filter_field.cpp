/*
 * A line edit that handles plain Esc itself in two stages, first clearing the text, then emitting
 * done().
 */
#include "app/list_filter_field.h"

#include <QKeyEvent>


namespace qolmax {

ListFilterField::ListFilterField(const QString& hint, QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("list_filter"));
  setPlaceholderText(hint);
  setClearButtonEnabled(true);
}

void ListFilterField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (text().isEmpty()) {
      emit done();
    } else {
      clear();
    }
    // Accepted in both cases, so this Esc does not go on to the parent widget.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace qolmax
