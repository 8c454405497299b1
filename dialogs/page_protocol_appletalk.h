#pragma once
// The AppleTalk page of the protocol settings (template 146): list 1105 with
// off (string 27) and on (string 28). The dialog reads the list on OK.

#include <QWidget>

#include "devlib/core/device_record.h"

class QComboBox;

namespace qolmax {

class WindowContext;

class CPageProtocolAppleTalk : public QWidget {
  Q_OBJECT

 public:
  CPageProtocolAppleTalk(const WindowContext& context, const devlib::DeviceRecord& record, QWidget* parent = nullptr);

  bool built() const { return list_ != nullptr; }
  int selected_index() const;

 private:
  const WindowContext& context_;
  bool build();

  QComboBox* list_ = nullptr;
};

}  // namespace qolmax
