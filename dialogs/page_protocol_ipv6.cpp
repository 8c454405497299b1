/*
 * Shows a printer's IPv6 settings and gives back the editable part of them. fill copies the record
 * into the controls once; state() reads the switches, the manual address, the gateway and both
 * prefix lengths. The stateless, DHCPv6 and link-local addresses go one way only, from record to
 * screen. The page does not judge what is typed; entry_for leads from a setting field to its
 * control. The record is held by reference and must outlive the page.
 */
#include "dialogs/page_protocol_ipv6.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "widgets/dialog_template.h"
#include "dialogs/record_text.h"
#include "resources/control_ids.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

constexpr int kAddressTextLimit = 64;

// state() reads only the on button of a pair, so the two must stay exclusive.
void select_pair(QRadioButton* on, QRadioButton* off, bool is_on) {
  on->setChecked(is_on);
  off->setChecked(!is_on);
}

// A link-local address is reached through the interface its printer was
// heard on, so it is shown with that interface as its zone.
QString link_local_text(const devlib::DeviceRecord& record) {
  QString text = record_text(record.ipv6_link_local_address);
  const std::string_view zone = devlib::field_text(record.heard_on);
  // For fe80::1 heard on eth0 the result is fe80::1%eth0. Text that already has a zone, other
  // prefixes such as 2001: and records without an interface name pass unchanged; the test ignores
  // case, so FE80::1 gets its zone too.
  if (!zone.empty() && text.startsWith(QStringLiteral("fe80:"), Qt::CaseInsensitive) && !text.contains(u'%')) {
    // The length is passed along because a string_view need not end in a null character.
    text += u'%' + QString::fromUtf8(zone.data(), static_cast<qsizetype>(zone.size()));
  }
  return text;
}

}  // namespace

CPageProtocolIPv6::CPageProtocolIPv6(const WindowContext& context, const devlib::DeviceRecord& record, QWidget* parent) : QWidget(parent), context_(context), record_(record) {
  built_ = build();
  if (built_) fill();
}

bool CPageProtocolIPv6::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kIpv6Page, *this);
  if (!form) return false;
  ipv6_on_ = form->control<QRadioButton>(res::ctl::kIpv6On);
  ipv6_off_ = form->control<QRadioButton>(res::ctl::kIpv6Off);
  stateless_on_ = form->control<QRadioButton>(res::ctl::kStatelessOn);
  stateless_off_ = form->control<QRadioButton>(res::ctl::kStatelessOff);
  manual_on_ = form->control<QRadioButton>(res::ctl::kManualOn);
  manual_off_ = form->control<QRadioButton>(res::ctl::kManualOff);
  dhcpv6_on_ = form->control<QRadioButton>(res::ctl::kDhcpv6On);
  dhcpv6_off_ = form->control<QRadioButton>(res::ctl::kDhcpv6Off);
  stateless_ = form->control<QListWidget>(res::ctl::kStatelessAddresses);
  manual_address_ = form->control<QLineEdit>(res::ctl::kManualAddress);
  manual_prefix_ = form->control<QLineEdit>(res::ctl::kManualPrefixLength);
  gateway_ = form->control<QLineEdit>(res::ctl::kIpv6Gateway);
  gateway_prefix_ = form->control<QLineEdit>(res::ctl::kIpv6GatewayPrefixLength);
  dhcpv6_address_ = form->control<QLineEdit>(res::ctl::kDhcpv6Address);
  link_local_ = form->control<QLineEdit>(res::ctl::kLinkLocalAddress);
  if (!form->complete()) return false;
  // Set before fill runs: QLineEdit also cuts text given through setText to this limit.
  manual_address_->setMaxLength(kAddressTextLimit);
  gateway_->setMaxLength(kAddressTextLimit);
  return true;
}

void CPageProtocolIPv6::fill() {
  const ops::Ipv6PageState page = ops::ipv6_page_fill(record_);
  select_pair(ipv6_on_, ipv6_off_, page.enabled);
  select_pair(stateless_on_, stateless_off_, page.stateless);
  // Only for display: the slots themselves are never written back from here.
  for (const devlib::Ipv6Text& slot : record_.ipv6_stateless_addresses) {
    // Empty slots are skipped, so a row number need not equal the slot number.
    if (!devlib::field_text(slot).empty()) stateless_->addItem(record_text(slot));
  }
  select_pair(manual_on_, manual_off_, page.manual);
  manual_address_->setText(record_text(record_.ipv6_manual_address));
  manual_prefix_->setText(QString::fromStdString(page.manual_prefix));
  gateway_->setText(record_text(record_.ipv6_gateway));
  gateway_prefix_->setText(QString::fromStdString(page.gateway_prefix));
  select_pair(dhcpv6_on_, dhcpv6_off_, page.dhcpv6);
  dhcpv6_address_->setText(record_text(record_.dhcpv6_address));
  link_local_->setText(link_local_text(record_));
  // These two are for reading only; the link-local text may carry an added zone that the record's
  // address does not have.
  dhcpv6_address_->setEnabled(false);
  link_local_->setEnabled(false);
}

ops::Ipv6PageState CPageProtocolIPv6::state() const {
  ops::Ipv6PageState page;
  page.enabled = ipv6_on_->isChecked();
  page.stateless = stateless_on_->isChecked();
  page.manual = manual_on_->isChecked();
  page.dhcpv6 = dhcpv6_on_->isChecked();
  // The limit counts UTF-16 units, not bytes: 64 characters outside ASCII give a longer UTF-8
  // string.
  page.manual_address = manual_address_->text().left(kAddressTextLimit).toStdString();
  page.manual_prefix = manual_prefix_->text().toStdString();
  page.gateway = gateway_->text().left(kAddressTextLimit).toStdString();
  page.gateway_prefix = gateway_prefix_->text().toStdString();
  return page;
}

QLineEdit* CPageProtocolIPv6::entry_for(ops::SettingField field) const {
  switch (field) {
    case ops::SettingField::kIpv6Address: return manual_address_;
    case ops::SettingField::kIpv6Prefix: return manual_prefix_;
    case ops::SettingField::kIpv6Gateway: return gateway_;
    case ops::SettingField::kIpv6GatewayPrefix: return gateway_prefix_;
    default: return nullptr;
  }
}

}  // namespace qolmax
