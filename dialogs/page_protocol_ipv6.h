#pragma once
// The IPv6 page of the protocol settings (template 144): IPv6, stateless,
// manual and DHCPv6 switches, the manual address and gateway with their
// prefix lengths, and the addresses the printer shows but does not take.
// The rules are ops/ipv6_page_rules.h; the page fills its controls from the
// record, and the dialog's OK applies its state().

#include <QWidget>

#include "devlib/core/device_record.h"
#include "ops/ipv6_page_rules.h"
#include "ops/value_rules.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace qolmax {

class WindowContext;

class CPageProtocolIPv6 : public QWidget {
  Q_OBJECT

 public:
  CPageProtocolIPv6(const WindowContext& context, const devlib::DeviceRecord& record, QWidget* parent = nullptr);

  bool built() const { return built_; }
  ops::Ipv6PageState state() const;
  // The entry holding `field` (an IPv6 address or prefix length), or null.
  QLineEdit* entry_for(ops::SettingField field) const;

 private:
  const WindowContext& context_;
  bool build();
  void fill();

  const devlib::DeviceRecord& record_;
  bool built_ = false;
  QRadioButton* ipv6_on_ = nullptr;
  QRadioButton* ipv6_off_ = nullptr;
  QRadioButton* stateless_on_ = nullptr;
  QRadioButton* stateless_off_ = nullptr;
  QRadioButton* manual_on_ = nullptr;
  QRadioButton* manual_off_ = nullptr;
  QRadioButton* dhcpv6_on_ = nullptr;
  QRadioButton* dhcpv6_off_ = nullptr;
  QListWidget* stateless_ = nullptr;
  QLineEdit* manual_address_ = nullptr;
  QLineEdit* manual_prefix_ = nullptr;
  QLineEdit* gateway_ = nullptr;
  QLineEdit* gateway_prefix_ = nullptr;
  QLineEdit* dhcpv6_address_ = nullptr;
  QLineEdit* link_local_ = nullptr;
};

}  // namespace qolmax
