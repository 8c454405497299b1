#pragma once
// The IPv4 page of the protocol settings (template 143): fixed or automatic
// addressing (RARP, BOOTP, DHCP) and the address, mask and gateway entries.
// It keeps the settings dialog's OK button enabled only while its input is
// acceptable (ops/ipv4_page_rules.h holds the rules); the dialog's OK writes
// its state() into the record.

#include <QWidget>
#include <array>

#include "devlib/core/device_record.h"
#include "ops/ipv4_page_rules.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qolmax {

class WindowContext;

class CIpv4AddressEdit;

class CPageProtocolIPv4 : public QWidget {
  Q_OBJECT

 public:
  // `ok` is the dialog's OK button (1020), which this page enables and
  // disables. Fills itself from `record`.
  CPageProtocolIPv4(const WindowContext& context, const devlib::DeviceRecord& record, QPushButton& ok, QWidget* parent = nullptr);

  bool built() const { return built_; }

  // What the controls hold now.
  ops::Ipv4PageState state() const;
  // The tab guard's tests: automatic with a method ticked (or fixed), and the
  // enabled entries valid.
  bool method_test() const { return ops::ipv4_method_test(state()); }
  bool addresses_valid() const { return ops::ipv4_addresses_valid(state()); }

  QComboBox* addressing() const { return addressing_; }
  QCheckBox* rarp() const { return rarp_; }
  QCheckBox* bootp() const { return bootp_; }
  QCheckBox* dhcp() const { return dhcp_; }
  CIpv4AddressEdit* address() const { return entries_[0]; }
  CIpv4AddressEdit* mask() const { return entries_[1]; }
  CIpv4AddressEdit* gateway() const { return entries_[2]; }
  QLabel* label_of(const CIpv4AddressEdit* entry) const;

 protected:
  // Esc in the page does nothing; Enter goes on to the dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const WindowContext& context_;
  bool build();
  void fill();
  void run_enabling_rule();
  void run_ok_rule();

  const devlib::DeviceRecord& record_;
  QPushButton& ok_;
  bool built_ = false;
  QComboBox* protocol_ = nullptr;
  QComboBox* addressing_ = nullptr;
  QCheckBox* rarp_ = nullptr;
  QCheckBox* bootp_ = nullptr;
  QCheckBox* dhcp_ = nullptr;
  std::array<CIpv4AddressEdit*, 3> entries_{};
  std::array<QLabel*, 3> labels_{};
};

}  // namespace qolmax
