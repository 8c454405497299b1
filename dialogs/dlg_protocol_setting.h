#pragma once
// The protocol settings of one printer (template 147): device name (1114)
// and location (1115) above a tab control (1116) with the IPv4, IPv6 (only
// when both the printer and this computer have IPv6), NetWare and AppleTalk
// pages. It edits a working copy of the printer's record that the caller
// hands in and never talks to the printer. OK (1020) applies every page to
// the copy (ops::protocol_form_apply: IPv6 first, then IPv4, NetWare,
// AppleTalk, name and location) and closes; an IPv6 address that is not
// numeric keeps the dialog open with warning 30. Leaving the IPv4 page while
// its input is not acceptable brings it back with warning 52 or 30. A value
// the rules refuse (ops/value_rules.h; a name or location of at most 32
// characters that needs more than the field's 32 bytes included, never cut)
// keeps the dialog open with the rule's warning,
// the refused value named below it, and the entry holding it focused.

#include <QDialog>
#include <QString>
#include <memory>

#include "devlib/core/device_record.h"
#include "ops/protocol_pages.h"
#include "ops/value_rules.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qolmax {

class WindowContext;

class CPageProtocolAppleTalk;
class CPageProtocolIPv4;
class CPageProtocolIPv6;
class CPageProtocolNetWare;

class CDlgProtocolSetting : public QDialog {
  Q_OBJECT

 public:
  // `current_tab` is the tab to open on (0 the first time; the tab a previous
  // run ended on when the caller opens the dialog again on the same copy).
  // `host_has_ipv6` is this computer's half of the IPv6 tab rule
  // (local_host_has_ipv6() in real use).
  CDlgProtocolSetting(const WindowContext& context, devlib::DeviceRecord& record, int current_tab, bool host_has_ipv6, QWidget* parent = nullptr);
  ~CDlgProtocolSetting() override;

  // An Ethernet-type interface of this computer has IPv6.
  static bool local_host_has_ipv6();

  bool built() const { return built_; }
  int exec() override;  // Rejected without showing when not built

  // The tab shown now; read back after the run to reopen on the same page.
  int current_tab() const { return current_tab_; }

  QTabWidget* tabs() const { return tabs_; }
  QPushButton* ok_button() const { return ok_; }
  QLineEdit* name_edit() const { return name_; }
  QLineEdit* location_edit() const { return location_; }
  CPageProtocolIPv4* ipv4_page() const { return ipv4_page_; }
  CPageProtocolIPv6* ipv6_page() const { return ipv6_page_; }  // null without the IPv6 tab
  CPageProtocolNetWare* netware_page() const { return netware_page_; }
  CPageProtocolAppleTalk* appletalk_page() const { return appletalk_page_; }

 signals:
  // The help button (1105) was pressed.
  void help_requested();

 public slots:
  void accept() override;

 private:
  const WindowContext& context_;
  bool build(bool host_has_ipv6);
  void fill_device_texts();
  void tab_changed(int index);
  // The form as the pages hold it now, name and location as bytes.
  ops::ProtocolForm form() const;
  // The entry that holds `field`, or null (an IPv6 field without the tab).
  QWidget* entry_for(ops::SettingField field) const;
  // The refusal's warning naming the refused value; then the entry's tab
  // and the entry itself come to the front.
  void refuse(const ops::ValueRefusal& refusal);
  std::string device_text(const QLineEdit& edit, const QString& shown, const std::array<char, 32>& field,
                          std::uint16_t charset) const;

  devlib::DeviceRecord& record_;
  int current_tab_ = 0;
  bool built_ = false;
  bool guarding_ = false;  // the tab guard is putting tab 0 back
  QLineEdit* name_ = nullptr;
  QLineEdit* location_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QPushButton* ok_ = nullptr;
  QString name_shown_;
  QString location_shown_;
  CPageProtocolIPv4* ipv4_page_ = nullptr;
  CPageProtocolIPv6* ipv6_page_ = nullptr;
  CPageProtocolNetWare* netware_page_ = nullptr;
  CPageProtocolAppleTalk* appletalk_page_ = nullptr;
};

}  // namespace qolmax
