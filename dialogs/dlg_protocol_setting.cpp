#include "dialogs/dlg_protocol_setting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <limits>

#include "widgets/owner_modality.h"
#include "widgets/dialog_template.h"
#include "widgets/ipv4_address_edit.h"
#include "widgets/resource_module.h"
#include "ops/window_library.h"
#include "dialogs/page_protocol_appletalk.h"
#include "dialogs/page_protocol_ipv4.h"
#include "dialogs/page_protocol_ipv6.h"
#include "dialogs/page_protocol_netware.h"
#include "dialogs/record_text.h"
#include "ops/messages.h"
#include "ops/value_rules.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {

CDlgProtocolSetting::CDlgProtocolSetting(const WindowContext& context, devlib::DeviceRecord& record, int current_tab, bool host_has_ipv6,
                                         QWidget* parent)
    : QDialog(parent), context_(context), record_(record), current_tab_(current_tab) {
  built_ = build(host_has_ipv6);
}

CDlgProtocolSetting::~CDlgProtocolSetting() = default;

bool CDlgProtocolSetting::local_host_has_ipv6() {
  return ops::check_host(ops::HostCheck::kIpv6Usable) == devlib::rc::kSuccess;
}

bool CDlgProtocolSetting::build(bool host_has_ipv6) {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kProtocolSettings, *this);
  if (!form) return false;
  // Every control of the dialog itself is looked up before the pages exist:
  // the AppleTalk page's list carries the help button's identifier.
  name_ = form->control<QLineEdit>(res::ctl::kMachineName);
  location_ = form->control<QLineEdit>(res::ctl::kLocation);
  tabs_ = form->control<QTabWidget>(res::ctl::kProtocolTabs);
  ok_ = form->control<QPushButton>(res::ctl::kProtocolOk);
  auto* cancel = form->control<QPushButton>(res::ctl::kProtocolCancel);
  auto* help = form->control<QPushButton>(res::ctl::kProtocolHelp);
  if (!form->complete()) return false;
  // The edits count characters; a text of 32 characters may still need
  // more than the field's 32 bytes, and OK refuses it whole.
  name_->setMaxLength(static_cast<int>(ops::kDeviceTextLimit));
  location_->setMaxLength(static_cast<int>(ops::kDeviceTextLimit));

  // The pages become the tabs' pages in tab order; each fills itself now.
  const bool ipv6_tab = ops::protocol_form_fill(record_, host_has_ipv6).ipv6.has_value();
  ipv4_page_ = new CPageProtocolIPv4(context_, record_, *ok_);
  tabs_->addTab(ipv4_page_, context_.string(res::str::kTabIpv4));
  if (ipv6_tab) {
    ipv6_page_ = new CPageProtocolIPv6(context_, record_);
    tabs_->addTab(ipv6_page_, context_.string(res::str::kTabIpv6));
  }
  netware_page_ = new CPageProtocolNetWare(context_, record_);
  tabs_->addTab(netware_page_, context_.string(res::str::kTabNetWare));
  appletalk_page_ = new CPageProtocolAppleTalk(context_, record_);
  tabs_->addTab(appletalk_page_, context_.string(res::str::kTabAppleTalk));
  const bool pages_built = ipv4_page_->built() && (ipv6_page_ == nullptr || ipv6_page_->built()) &&
                           netware_page_->built() && appletalk_page_->built();
  if (!pages_built) return false;
  if (current_tab_ < 0 || current_tab_ >= tabs_->count()) current_tab_ = 0;
  tabs_->setCurrentIndex(current_tab_);

  fill_device_texts();
  connect(tabs_, &QTabWidget::currentChanged, this, &CDlgProtocolSetting::tab_changed);
  connect(ok_, &QPushButton::clicked, this, &CDlgProtocolSetting::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, &CDlgProtocolSetting::help_requested);
  return true;
}

void CDlgProtocolSetting::fill_device_texts() {
  name_shown_ = record_text(record_.machine_name, record_.machine_name_charset);
  location_shown_ = record_text(record_.location, record_.location_charset);
  name_->setText(name_shown_);
  location_->setText(location_shown_);
  const bool answered =
      record_.address_status == devlib::kReachAnswers || record_.ipv6_reach == devlib::kReachAnswers;
  name_->setEnabled(answered);
  location_->setEnabled(answered);
}

int CDlgProtocolSetting::exec() {
  if (!built_) return QDialog::Rejected;
  block_owner_only(*this);
  return QDialog::exec();
}

void CDlgProtocolSetting::tab_changed(int index) {
  if (guarding_) return;
  if (index != 0 && !ok_->isEnabled()) {
    const ops::ValueRefusal refusal = ops::check_ipv4_page(ipv4_page_->state());
    guarding_ = true;
    tabs_->setCurrentIndex(0);
    guarding_ = false;
    if (refusal) refuse(refusal);
    return;
  }
  current_tab_ = index;
}

std::string CDlgProtocolSetting::device_text(const QLineEdit& edit, const QString& shown,
                                             const std::array<char, 32>& field, std::uint16_t charset) const {
  // Untouched, the field keeps its own bytes, even those shown replaced.
  if (edit.text() == shown) return std::string(devlib::field_text(field));
  // Whole: a text longer than the field is refused, never cut.
  return typed_bytes(edit.text(), std::numeric_limits<std::size_t>::max(), charset);
}

ops::ProtocolForm CDlgProtocolSetting::form() const {
  ops::ProtocolForm form;
  form.ipv4 = ipv4_page_->state();
  if (ipv6_page_ != nullptr) form.ipv6 = ipv6_page_->state();
  form.netware_index = netware_page_->selected_index();
  form.appletalk_index = appletalk_page_->selected_index();
  form.machine_name = device_text(*name_, name_shown_, record_.machine_name, record_.machine_name_charset);
  form.location = device_text(*location_, location_shown_, record_.location, record_.location_charset);
  return form;
}

void CDlgProtocolSetting::accept() {
  // Enter reaches here through the default button only while it is enabled.
  if (!built_ || !ok_->isEnabled()) return;
  const ops::ProtocolForm typed = form();
  if (const ops::ValueRefusal refusal = ops::check_settings_edit(record_, typed)) {
    refuse(refusal);
    return;
  }
  const int warning = ops::protocol_form_apply(typed, record_);
  if (warning != ops::msg::kNone) {
    context_.boxes().warning_box(this, warning);
    return;
  }
  QDialog::accept();
}

QWidget* CDlgProtocolSetting::entry_for(ops::SettingField field) const {
  switch (field) {
    case ops::SettingField::kIpv4Address: return ipv4_page_->address();
    case ops::SettingField::kSubnetMask: return ipv4_page_->mask();
    case ops::SettingField::kDefaultGateway: return ipv4_page_->gateway();
    case ops::SettingField::kMachineName: return name_;
    case ops::SettingField::kLocation: return location_;
    default: return ipv6_page_ != nullptr ? ipv6_page_->entry_for(field) : nullptr;
  }
}

void CDlgProtocolSetting::refuse(const ops::ValueRefusal& refusal) {
  QWidget* entry = entry_for(refusal.field);
  if (refusal.message == ops::msg::kNoMethodTicked || entry == nullptr) {
    context_.boxes().warning_box(this, refusal.message);
    return;
  }
  // The value as the user sees it in its entry: a name or location as typed,
  // not as the bytes it would be stored as.
  const QString value = refusal.field == ops::SettingField::kMachineName ? name_->text()
                        : refusal.field == ops::SettingField::kLocation  ? location_->text()
                                                                         : QString::fromStdString(refusal.value);
  // The entry's page comes to the front under the box, and the entry takes
  // the focus after it, so the user mends the value the box named.
  for (QWidget* page = entry->parentWidget(); page != nullptr; page = page->parentWidget()) {
    if (const int index = tabs_->indexOf(page); index >= 0) {
      tabs_->setCurrentIndex(index);
      break;
    }
  }
  context_.boxes().refusal_box(this, refusal.message, value);
  entry->setFocus();
}

}  // namespace qolmax
