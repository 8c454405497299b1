/*
 * Offers AppleTalk off or on in one list, preselected from the printer's record, and hands the
 * dialog the chosen index.
 */
#include "dialogs/page_protocol_appletalk.h"

#include <QComboBox>

#include "widgets/dialog_template.h"
#include "widgets/resource_module.h"
#include "ops/protocol_pages.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

CPageProtocolAppleTalk::CPageProtocolAppleTalk(const WindowContext& context, const devlib::DeviceRecord& record, QWidget* parent) : QWidget(parent), context_(context) {
  if (!build()) {
    // The list may have been found although the template is incomplete, and built() tests only
    // this pointer.
    list_ = nullptr;
    return;
  }
  // The order of these two calls gives the index its meaning: 0 is off, 1 is on.
  list_->addItem(context_.string(res::str::kAppleTalkOff));
  list_->addItem(context_.string(res::str::kAppleTalkOn));
  list_->setCurrentIndex(ops::appletalk_index_from_state(record.appletalk_state));
}

bool CPageProtocolAppleTalk::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kAppleTalkPage, *this);
  if (!form) return false;
  list_ = form->control<QComboBox>(res::ctl::kAppleTalkState);
  return form->complete();
}

// Call only when built() is true; list_ is null otherwise.
int CPageProtocolAppleTalk::selected_index() const { return list_->currentIndex(); }

}  // namespace qolmax
