#include "app/list_filter_field.h"

#include <QKeyEvent>

#include "resources/string_numbers.h"
#include "widgets/resource_module.h"

namespace qolmax {

ListFilterField::ListFilterField(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("list_filter"));
  setPlaceholderText(load_string(res::str::kFilterPlaceholder));
  setClearButtonEnabled(true);
}

void ListFilterField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (text().isEmpty()) {
      emit done();
    } else {
      clear();
    }
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace qolmax
