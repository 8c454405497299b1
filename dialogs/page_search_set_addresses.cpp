/*
 * Edits the search addresses in a list widget that serves as working copy, and replaces the
 * settings' vector only in store. Each text change checks the entry against the rows already
 * listed, and the result drives both the Add button and the problem text. Adding clears the field,
 * which runs the check again; removing calls it directly, since the text has not changed. The
 * settings are held by reference and must outlive the page.
 */
#include "dialogs/page_search_set_addresses.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "widgets/dialog_template.h"
#include "widgets/resource_module.h"
#include "ops/messages.h"
#include "ops/search_address_rules.h"
#include "resources/control_ids.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

CPageSearchSetAddresses::CPageSearchSetAddresses(const WindowContext& context, ops::SearchSettings& settings, QWidget* parent)
    : QWidget(parent), context_(context), settings_(settings) {
  build();
}

bool CPageSearchSetAddresses::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kAddressesPage, *this);
  if (!form) return false;
  auto* edit = form->control<QLineEdit>(res::ctl::kAddressEdit);
  auto* add = form->control<QPushButton>(res::ctl::kAddressAdd);
  auto* list = form->control<QListWidget>(res::ctl::kAddressList);
  auto* remove = form->control<QPushButton>(res::ctl::kAddressRemove);
  auto* problem = form->control<QLabel>(res::ctl::kAddressProblem);
  auto* help = form->control<QPushButton>(res::ctl::kAddressHelp);
  if (!form->complete()) return false;
  help_ = help;
  edit_ = edit;
  add_ = add;
  remove_ = remove;
  problem_ = problem;
  // The complaint's room is kept while there is none, so that the list below
  // does not move each time one comes or goes (two lines: it wraps).
  problem_->setMinimumHeight(2 * problem_->fontMetrics().lineSpacing());
  for (const std::string& a : settings_.addresses) list->addItem(QString::fromStdString(a));
  list_ = list;
  // Inside a dialog a push button is autoDefault from the start and would take over Enter when
  // focused; switching that off leaves Enter to the dialog's own default.
  add_->setAutoDefault(false);
  remove_->setAutoDefault(false);
  help_->setAutoDefault(false);
  connect(help_, &QPushButton::clicked, this, &CPageSearchSetAddresses::help_requested);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textChanged, this, &CPageSearchSetAddresses::on_text_changed);
  connect(add_, &QPushButton::clicked, this, &CPageSearchSetAddresses::on_add);
  connect(remove_, &QPushButton::clicked, this, &CPageSearchSetAddresses::on_remove);
  connect(list_, &QListWidget::currentRowChanged, this, &CPageSearchSetAddresses::update_remove);
  on_text_changed();
  update_remove();
  return true;
}

bool CPageSearchSetAddresses::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter is consumed even when the entry is refused, so it cannot go on to the dialog's default
    // button and close it. Key_Enter is the keypad's key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      on_add();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

std::vector<std::string> CPageSearchSetAddresses::listed() const {
  std::vector<std::string> out;
  for (int i = 0; list_ != nullptr && i < list_->count(); ++i) out.push_back(list_->item(i)->text().toStdString());
  return out;
}

void CPageSearchSetAddresses::on_text_changed() {
  const ops::AddressEntry entry = ops::check_address_entry(listed(), edit_->text().trimmed().toStdString());
  add_->setEnabled(entry == ops::AddressEntry::kAcceptable);
  const int message = ops::address_entry_message(entry);
  problem_->setText(message == ops::msg::kNone ? QString() : context_.string(message));
}

void CPageSearchSetAddresses::on_add() {
  // Enter reaches this method without a click, so the button's state is tested as the last check's
  // result.
  if (!add_->isEnabled()) return;
  list_->addItem(QString::fromStdString(ops::canonical_address_entry(edit_->text().trimmed().toStdString())));
  list_->setCurrentRow(list_->count() - 1);
  // Cleared after the row is added, so the check this sets off already counts the new address.
  edit_->clear();
}

void CPageSearchSetAddresses::on_remove() {
  const int row = list_->currentRow();
  if (row < 0) return;
  // takeItem hands the item over to the caller, who has to delete it.
  delete list_->takeItem(row);
  // What was refused as already listed or as one too many may fit now.
  on_text_changed();
  update_remove();
}

void CPageSearchSetAddresses::update_remove() { remove_->setEnabled(list_->currentRow() >= 0); }

void CPageSearchSetAddresses::store() const {
  // Without this test an unbuilt page would replace the addresses with the empty result of
  // listed().
  if (!built()) return;
  settings_.addresses = listed();
}

}  // namespace qolmax
