#pragma once
// The NetWare page of the protocol settings (template 145): list 1113 with
// NetWare off and the five frame types (ops/protocol_pages.h maps them).
// The dialog's OK reads the selection.

#include <QWidget>

#include "devlib/core/device_record.h"

class QComboBox;

namespace qolmax {

class WindowContext;

class CPageProtocolNetWare : public QWidget {
  Q_OBJECT

 public:
  CPageProtocolNetWare(const WindowContext& context, const devlib::DeviceRecord& record, QWidget* parent = nullptr);

  bool built() const { return list_ != nullptr; }
  int selected_index() const;

 private:
  const WindowContext& context_;
  bool build();

  const devlib::DeviceRecord& record_;
  QComboBox* list_ = nullptr;
};

}  // namespace qolmax
