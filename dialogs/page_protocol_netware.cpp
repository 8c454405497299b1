/*
 * Offers NetWare off and five frame types in one list, preselected from the record, and returns
 * the chosen row for the dialog to use.
 */
#include "dialogs/page_protocol_netware.h"

#include <QComboBox>

#include "widgets/dialog_template.h"
#include "widgets/resource_module.h"
#include "ops/protocol_pages.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

// Row texts in list order: off, then the frame-type bits 16, 4, 2, 1, 8.
constexpr std::array<int, ops::kNetwareChoices> kRowTexts{
    res::str::kNetWareOff,       res::str::kNetWareFrameBit16, res::str::kNetWareFrameBit4,
    res::str::kNetWareFrameBit2, res::str::kNetWareFrameBit1,  res::str::kNetWareFrameBit8,
};

}  // namespace

CPageProtocolNetWare::CPageProtocolNetWare(const WindowContext& context, const devlib::DeviceRecord& record, QWidget* parent)
    : QWidget(parent), context_(context), record_(record) {
  if (!build()) {
    // A list found in an incomplete template must not count, as built() looks only at this
    // pointer.
    list_ = nullptr;
    return;
  }
  // Rows follow the table, not the numeric order of the bits: row 1 stands for bit 16 and row 5
  // for bit 8. The table and the index mapping have to change together.
  for (int text : kRowTexts) list_->addItem(context_.string(text));
  list_->setCurrentIndex(ops::netware_index_from_frame_type(record_.netware_frame_type));
}

bool CPageProtocolNetWare::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kNetWarePage, *this);
  if (!form) return false;
  list_ = form->control<QComboBox>(res::ctl::kNetWareFrameType);
  return form->complete();
}

int CPageProtocolNetWare::selected_index() const { return list_->currentIndex(); }

}  // namespace qolmax
