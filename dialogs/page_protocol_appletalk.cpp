#include "dialogs/page_protocol_appletalk.h"

#include <QComboBox>

#include "widgets/dialog_template.h"
#include "widgets/resource_module.h"
#include "ops/protocol_pages.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"

namespace qolmax {

CPageProtocolAppleTalk::CPageProtocolAppleTalk(const devlib::DeviceRecord& record, QWidget* parent) : QWidget(parent) {
  if (!build()) {
    list_ = nullptr;
    return;
  }
  list_->addItem(load_string(res::str::kAppleTalkOff));
  list_->addItem(load_string(res::str::kAppleTalkOn));
  list_->setCurrentIndex(ops::appletalk_index_from_state(record.appletalk_state));
}

bool CPageProtocolAppleTalk::build() {
  auto form = DialogTemplate::load(res::tpl::kAppleTalkPage, *this);
  if (!form) return false;
  list_ = form->control<QComboBox>(res::ctl::kAppleTalkState);
  return form->complete();
}

int CPageProtocolAppleTalk::selected_index() const { return list_->currentIndex(); }

}  // namespace qolmax
