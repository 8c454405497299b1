/*
 * Shows planned printer changes as a tree and then follows their writing, which it leaves to
 * others: the apply button emits apply_requested, and progress comes back through set_running,
 * set_outcome and set_finished. running_ links these steps, since it decides whether a cancel
 * closes the dialog or becomes a stop request. The show and set methods use the controls
 * unchecked, so built() must be true before they are called.
 */
#include "dialogs/dlg_apply_plan.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/dialog_template.h"
#include "widgets/owner_modality.h"
#include "widgets/resource_module.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

// Same order as the header labels set in build(); the column fitting in show_plan() relies on
// kOutcome being last.
enum Column { kPrinter, kSetting, kChange, kOutcome };

}  // namespace

CDlgApplyPlan::CDlgApplyPlan(const WindowContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  // build() can fail after list_ was found, so it is nulled here for built() to report the
  // failure.
  if (!build()) list_ = nullptr;
}

bool CDlgApplyPlan::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kApplyPlan, *this);
  if (!form) return false;
  list_ = form->control<QTreeWidget>(res::ctl::kPlanList);
  bar_ = form->control<QProgressBar>(res::ctl::kPlanProgress);
  summary_ = form->control<QLabel>(res::ctl::kPlanSummary);
  apply_ = form->control<QPushButton>(res::ctl::kPlanApply);
  cancel_ = form->control<QPushButton>(res::ctl::kPlanCancel);
  close_ = form->control<QPushButton>(res::ctl::kPlanClose);
  if (!form->complete()) return false;
  list_->setHeaderLabels({context_.string(res::str::kPlanColumnPrinter), context_.string(res::str::kPlanColumnSetting),
                          context_.string(res::str::kPlanColumnChange), context_.string(res::str::kPlanColumnOutcome)});
  list_->header()->setStretchLastSection(true);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  bar_->hide();
  close_->hide();
  connect(apply_, &QPushButton::clicked, this, [this] {
    if (apply_->isEnabled() && !running_) emit apply_requested();
  });
  connect(cancel_, &QPushButton::clicked, this, &CDlgApplyPlan::reject);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  return true;
}

int CDlgApplyPlan::exec() {
  if (!built()) return QDialog::Rejected;
  block_owner_only(*this);
  return QDialog::exec();
}

void CDlgApplyPlan::show_plan(const std::vector<Printer>& printers, bool can_apply) {
  list_->clear();
  for (const Printer& printer : printers) {
    auto* top = new QTreeWidgetItem(list_);
    top->setText(kPrinter, printer.name);
    top->setText(kOutcome, printer.state);
    top->setToolTip(kOutcome, printer.detail);
    for (const Change& change : printer.changes) {
      auto* row = new QTreeWidgetItem(top);
      row->setText(kSetting, change.setting);
      row->setText(kChange, change.now + QStringLiteral(" \u2192 ") + change.fresh);
    }
  }
  list_->expandAll();
  for (int column = kPrinter; column < kOutcome; ++column) list_->resizeColumnToContents(column);
  apply_->setEnabled(can_apply);
}

void CDlgApplyPlan::set_running(int total) {
  running_ = true;
  apply_->setEnabled(false);
  // With a total of 3 the bar is full once handled reaches 3; a total of 0 makes Qt show a busy
  // indicator.
  bar_->setRange(0, total);
  bar_->setValue(0);
  bar_->show();
}

void CDlgApplyPlan::set_outcome(int printer, const QString& text, int handled) {
  // The index is the printer's position in the vector given to show_plan(). An index without a row
  // gives null, and then only the bar moves.
  if (QTreeWidgetItem* top = list_->topLevelItem(printer)) {
    top->setText(kOutcome, text);
    list_->scrollToItem(top);
  }
  bar_->setValue(handled);
}

void CDlgApplyPlan::set_finished(const QString& summary) {
  running_ = false;
  summary_->setText(summary);
  apply_->hide();
  cancel_->hide();
  close_->show();
  close_->setDefault(true);
  close_->setFocus();
}

void CDlgApplyPlan::reject() {
  // The printer in hand is finished; the dialog stays until the writes end.
  if (running_) {
    // A repeated Esc or close during the writes is swallowed without a second signal. The flag is
    // not cleared later, so stop_asked() still answers after set_finished().
    if (!stop_asked_) {
      stop_asked_ = true;
      cancel_->setEnabled(false);
      emit stop_requested();
    }
    return;
  }
  QDialog::reject();
}

}  // namespace qolmax
