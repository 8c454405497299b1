/*
 * Builds the modal dialog that edits the caller's search settings on two tabs. Both pages work on
 * the same settings reference, and their store methods run only from accept, so rejecting the
 * dialog calls neither. Callers construct the dialog and then run exec, which refuses when the
 * template or either page failed to build. The settings object is held by reference and has to
 * outlive the dialog.
 */
#include "dialogs/dlg_search_setting.h"

#include <QPushButton>
#include <QTabWidget>

#include "widgets/owner_modality.h"
#include "widgets/dialog_template.h"
#include "widgets/resource_module.h"
#include "dialogs/page_search_set_addresses.h"
#include "dialogs/page_search_set_multicast.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

CDlgSearchSetting::CDlgSearchSetting(const WindowContext& context, ops::SearchSettings& settings, QWidget* parent)
    : QDialog(parent), context_(context), settings_(settings) {
  build();
}

bool CDlgSearchSetting::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kSearchSettings, *this);
  if (!form) return false;
  auto* tabs = form->control<QTabWidget>(res::ctl::kSearchTabs);
  auto* ok = form->control<QPushButton>(res::ctl::kSearchOk);
  auto* cancel = form->control<QPushButton>(res::ctl::kSearchCancel);
  if (!form->complete()) return false;
  auto* page = new CPageSearchSetMultiCast(context_, settings_, tabs);  // the tab control owns it
  if (!page->built()) {
    delete page;
    return false;
  }
  auto* addresses = new CPageSearchSetAddresses(context_, settings_, tabs);  // the tab control owns it
  if (!addresses->built()) {
    // Both pages are already children of the tab control, so they are deleted here rather than
    // left in it without a tab.
    delete page;
    delete addresses;
    return false;
  }
  tabs->addTab(page, context_.string(res::str::kMulticastTab));
  tabs->addTab(addresses, context_.string(res::str::kAddressesTab));
  tabs->setCurrentIndex(0);
  // Enter in a spin box reaches the dialog, whose default button is OK.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &CDlgSearchSetting::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(addresses, &CPageSearchSetAddresses::help_requested, this, &CDlgSearchSetting::help_requested);
  // Set last, because built() tests these two pointers: every earlier return leaves both null, and
  // exec then answers Rejected.
  page_ = page;
  addresses_page_ = addresses;
  return true;
}

int CDlgSearchSetting::exec() {
  if (!built()) return QDialog::Rejected;
  block_owner_only(*this);
  return QDialog::exec();
}

void CDlgSearchSetting::accept() {
  if (page_ != nullptr) page_->store();
  if (addresses_page_ != nullptr) addresses_page_->store();
  QDialog::accept();
}

}  // namespace qolmax
