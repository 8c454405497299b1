/*
 * Stacks the filter field above the printer list and links them: typed text goes straight to the
 * list, and leaving the field hands the keyboard focus back to it.
 */
#include "app/list_pane.h"

#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/list_filter_field.h"
#include "app/printer_list_view.h"

namespace qolmax {

ListPane::ListPane(CPrinterListView* list, const QString& filter_hint, QWidget* parent) : QWidget(parent), list_(list) {
  setObjectName(QStringLiteral("list_pane"));
  field_ = new ListFilterField(filter_hint, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(field_);
  // Adding the list makes this pane its parent, and its stretch of 1 against the field's 0 gives
  // it the spare height.
  layout->addWidget(list_, 1);
  connect(field_, &QLineEdit::textChanged, list_, &CPrinterListView::set_filter_text);
  connect(field_, &ListFilterField::done, list_, [this] { list_->setFocus(Qt::ShortcutFocusReason); });
  // Enter in the field goes on to the rows it leaves.
  connect(field_, &QLineEdit::returnPressed, list_, [this] { list_->setFocus(Qt::ShortcutFocusReason); });
}

void ListPane::add_focus_shortcuts(QWidget* window) {
  for (const QKeySequence& keys : {QKeySequence(QKeySequence::Find), QKeySequence(Qt::Key_Slash)}) {
    auto* shortcut = new QShortcut(keys, window);
    // Fires whichever child of the window has the focus, not just `window` itself.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &ListPane::focus_filter);
  }
}

void ListPane::focus_filter() {
  field_->setFocus(Qt::ShortcutFocusReason);
  // With the old text selected, the next typed character replaces the previous filter.
  field_->selectAll();
}

}  // namespace qolmax
