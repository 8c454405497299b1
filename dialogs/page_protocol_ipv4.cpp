/*
 * Edits a printer's IPv4 addressing and keeps the dialog's OK button in step with the input. fill
 * loads the controls from the record, and state() later collects their contents for the rules. A
 * change of addressing mode or a click on a method box runs the enabling rule, which ends in the
 * OK rule; an edited address runs the OK rule alone. The record and the button are held by
 * reference and must outlive the page.
 */
#include "dialogs/page_protocol_ipv4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "widgets/dialog_template.h"
#include "widgets/ipv4_address_edit.h"
#include "widgets/resource_module.h"
#include "dialogs/record_text.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

// These are list positions, so fill has to add the fixed entry before the automatic one.
constexpr int kFixedIndex = 0;
constexpr int kAutomaticIndex = 1;

}  // namespace

CPageProtocolIPv4::CPageProtocolIPv4(const WindowContext& context, const devlib::DeviceRecord& record, QPushButton& ok, QWidget* parent)
    : QWidget(parent), context_(context), record_(record), ok_(ok) {
  // The control pointers are stored before complete() is asked, so a failed build can leave some
  // of them set; hence a flag instead of a null test.
  built_ = build();
  if (built_) fill();
}

bool CPageProtocolIPv4::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kIpv4Page, *this);
  if (!form) return false;
  protocol_ = form->control<QComboBox>(res::ctl::kIpv4Protocol);
  addressing_ = form->control<QComboBox>(res::ctl::kIpv4Addressing);
  rarp_ = form->control<QCheckBox>(res::ctl::kRarp);
  bootp_ = form->control<QCheckBox>(res::ctl::kBootp);
  dhcp_ = form->control<QCheckBox>(res::ctl::kDhcp);
  entries_ = {form->control<CIpv4AddressEdit>(res::ctl::kIpv4Address),
              form->control<CIpv4AddressEdit>(res::ctl::kSubnetMask),
              form->control<CIpv4AddressEdit>(res::ctl::kDefaultGateway)};
  labels_ = {form->control<QLabel>(res::ctl::kIpv4AddressLabel), form->control<QLabel>(res::ctl::kSubnetMaskLabel),
             form->control<QLabel>(res::ctl::kDefaultGatewayLabel)};
  if (!form->complete()) return false;
  connect(addressing_, &QComboBox::currentIndexChanged, this, &CPageProtocolIPv4::run_enabling_rule);
  for (QCheckBox* box : {rarp_, bootp_, dhcp_}) {
    // clicked, unlike toggled, is not emitted by setChecked, so the unticking in run_enabling_rule
    // does not call the rule again.
    connect(box, &QCheckBox::clicked, this, &CPageProtocolIPv4::run_enabling_rule);
  }
  for (CIpv4AddressEdit* entry : entries_) {
    connect(entry, &CIpv4AddressEdit::changed, this, &CPageProtocolIPv4::run_ok_rule);
  }
  return true;
}

void CPageProtocolIPv4::fill() {
  protocol_->addItem(context_.string(res::str::kIpv4ProtocolEntry));
  protocol_->setCurrentIndex(0);
  protocol_->setEnabled(false);
  const ops::Ipv4PageState page = ops::ipv4_page_fill(record_);
  // Adding the first row to an empty list moves its index from -1 to 0, which would run the
  // enabling rule on half-filled controls. The blocker lasts to the end of fill, hence the direct
  // call there.
  const QSignalBlocker quiet(addressing_);
  addressing_->addItem(context_.string(res::str::kAddressingFixed));
  addressing_->addItem(context_.string(res::str::kAddressingAutomatic));
  addressing_->setCurrentIndex(page.automatic ? kAutomaticIndex : kFixedIndex);
  rarp_->setChecked(page.rarp);
  bootp_->setChecked(page.bootp);
  dhcp_->setChecked(page.dhcp);
  entries_[0]->set_text(record_text(record_.ipv4_address));
  entries_[1]->set_text(record_text(record_.subnet_mask));
  entries_[2]->set_text(record_text(record_.default_gateway));
  run_enabling_rule();
}

ops::Ipv4PageState CPageProtocolIPv4::state() const {
  ops::Ipv4PageState page;
  page.automatic = addressing_->currentIndex() != kFixedIndex;
  page.rarp = rarp_->isChecked();
  page.bootp = bootp_->isChecked();
  page.dhcp = dhcp_->isChecked();
  page.address = entries_[0]->text().toStdString();
  page.mask = entries_[1]->text().toStdString();
  page.gateway = entries_[2]->text().toStdString();
  return page;
}

void CPageProtocolIPv4::run_enabling_rule() {
  const bool automatic = addressing_->currentIndex() != kFixedIndex;
  for (QCheckBox* box : {rarp_, bootp_, dhcp_}) {
    box->setEnabled(automatic);
    if (!automatic) box->setChecked(false);
  }
  // Read after the boxes are cleared, so the entry rule sees no method ticked under fixed
  // addressing. Going back to automatic starts with none ticked, and OK stays disabled until one
  // is.
  const ops::Ipv4EntryEnabled enabled = ops::ipv4_entry_enabled(state());
  const std::array<bool, 3> on{enabled.address, enabled.mask, enabled.gateway};
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    entries_[i]->setEnabled(on[i]);
    labels_[i]->setEnabled(on[i]);
  }
  run_ok_rule();
}

void CPageProtocolIPv4::run_ok_rule() { ok_.setEnabled(method_test() && addresses_valid()); }

// entries_ and labels_ share one order: address, mask, gateway. A pointer to some other entry
// gives null.
QLabel* CPageProtocolIPv4::label_of(const CIpv4AddressEdit* entry) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i] == entry) return labels_[i];
  }
  return nullptr;
}

void CPageProtocolIPv4::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Accepting the key stops it from travelling up to the dialog, where QDialog would treat Esc
    // as reject.
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace qolmax
