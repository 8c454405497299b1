/*
 * Lists journal entries in a tree and emits undo_requested with the number of the chosen one; the
 * undo itself is left to the receiver. Each row carries its entry number, and update_undo() looks
 * that number up in entries_ to decide whether the button is usable. It runs on each change of the
 * current row, so entries_ and the rows have to agree. The column widths are fitted after filling
 * and again on showing.
 */
#include "dialogs/dlg_change_history.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <algorithm>

#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/dialog_template.h"
#include "widgets/owner_modality.h"
#include "widgets/resource_module.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

enum Column { kTime, kChange, kOutcome };
constexpr int kEntryRole = Qt::UserRole;

}  // namespace

CDlgChangeHistory::CDlgChangeHistory(const WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  // A failed build() may leave list_ set, and built() tests that pointer.
  if (!build()) list_ = nullptr;
}

bool CDlgChangeHistory::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kChangeHistory, *this);
  if (!form) return false;
  list_ = form->control<QTreeWidget>(res::ctl::kHistoryList);
  undo_ = form->control<QPushButton>(res::ctl::kHistoryUndo);
  auto* close = form->control<QPushButton>(res::ctl::kHistoryClose);
  if (!form->complete()) return false;
  list_->setHeaderLabels({context_.string(res::str::kHistoryColumnTime), context_.string(res::str::kPlanColumnChange),
                          context_.string(res::str::kPlanColumnOutcome)});
  list_->header()->setStretchLastSection(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list_, &QTreeWidget::currentItemChanged, this, &CDlgChangeHistory::update_undo);
  connect(undo_, &QPushButton::clicked, this, [this] {
    // Entry number 0 stands for no chosen row, so it is not emitted.
    if (const int entry = chosen_entry(); entry != 0 && undo_->isEnabled()) emit undo_requested(entry);
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  update_undo();
  return true;
}

int CDlgChangeHistory::exec() {
  if (!built()) return QDialog::Rejected;
  block_owner_only(*this);
  return QDialog::exec();
}

void CDlgChangeHistory::show_entries(const std::vector<Entry>& entries) {
  // Stored before the rows change, because clear() and the new rows can move the current item and
  // so call update_undo(), which reads entries_.
  entries_ = entries;
  list_->clear();
  for (const Entry& entry : entries_) {
    auto* row = new QTreeWidgetItem(list_);
    row->setText(kTime, entry.time);
    row->setText(kChange, entry.change);
    row->setToolTip(kChange, entry.change);
    row->setText(kOutcome, entry.outcome);
    row->setData(kTime, kEntryRole, entry.line);
  }
  fit_columns();
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  // Needed for an empty list, where no row is made current and the button must end up disabled.
  update_undo();
}

void CDlgChangeHistory::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The viewport may get its real width only when the dialog is laid out for showing, so the
  // earlier fit is repeated.
  fit_columns();
}

// A long list of changed settings would push the outcome out of sight: the
// change column takes what the time and the outcome leave (its full text is
// the row's tool tip).
void CDlgChangeHistory::fit_columns() {
  for (int column = kTime; column <= kOutcome; ++column) list_->resizeColumnToContents(column);
  const int room = list_->viewport()->width() - list_->columnWidth(kTime) - list_->columnWidth(kOutcome);
  const int least = list_->header()->sectionSizeHint(kChange);
  // With a viewport of 600 and 120 and 100 taken by the other columns, room is 380: a change
  // column of 900 shrinks to 380, one of 200 stays. If room is below the header's size hint, or
  // negative, the hint wins.
  list_->setColumnWidth(kChange, std::max(least, std::min(list_->columnWidth(kChange), room)));
}

int CDlgChangeHistory::chosen_entry() const {
  const QTreeWidgetItem* row = list_->currentItem();
  return row != nullptr ? row->data(kTime, kEntryRole).toInt() : 0;
}

void CDlgChangeHistory::update_undo() {
  const int chosen = chosen_entry();
  bool undoable = false;
  for (const Entry& entry : entries_) {
    // No match leaves undo disabled; if two entries shared a number, the later one would decide.
    if (entry.line == chosen) undoable = entry.undoable;
  }
  undo_->setEnabled(undoable);
}

}  // namespace qolmax
