/*
 * Shows two search settings in spin boxes: the constructor loads them through build(), and this
 * page changes them only in store().
 */
#include "dialogs/page_search_set_multicast.h"

#include <QSpinBox>

#include "widgets/dialog_template.h"
#include "resources/control_ids.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

CPageSearchSetMultiCast::CPageSearchSetMultiCast(const WindowContext& context, ops::SearchSettings& settings, QWidget* parent)
    : QWidget(parent), context_(context), settings_(settings) {
  build();
}

bool CPageSearchSetMultiCast::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kMulticastPage, *this);
  if (!form) return false;
  auto* hops = form->control<QSpinBox>(res::ctl::kHops);
  auto* wait = form->control<QSpinBox>(res::ctl::kWaitSeconds);
  if (!form->complete()) return false;
  hops->setRange(kHopsMin, kHopsMax);
  hops->setValue(settings_.hops);
  // A value outside the range is clamped, so a stored wait of 0 shows as 1 and store() then writes
  // 1.
  wait->setRange(kWaitMin, kWaitMax);
  wait->setValue(settings_.wait_seconds);
  // Set last, so that built() stays false after an early return and store() leaves the settings
  // alone.
  hops_ = hops;
  wait_ = wait;
  return true;
}

void CPageSearchSetMultiCast::store() const {
  if (!built()) return;
  settings_.hops = hops_->value();
  settings_.wait_seconds = wait_->value();
}

}  // namespace qolmax
