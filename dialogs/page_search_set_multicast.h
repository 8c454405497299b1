#pragma once
// The one page of the search settings (template 138): the hop count (spin
// 1066, 0 to 9) and the seconds to wait for each reply (spin 1061, 1 to 9).

#include <QWidget>

#include "ops/search_settings.h"

class QSpinBox;

namespace qolmax {

class WindowContext;

class CPageSearchSetMultiCast : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHopsMin = 0;
  static constexpr int kHopsMax = 9;
  static constexpr int kWaitMin = 1;
  static constexpr int kWaitMax = 9;

  CPageSearchSetMultiCast(const WindowContext& context, ops::SearchSettings& settings, QWidget* parent);

  bool built() const { return hops_ != nullptr && wait_ != nullptr; }
  // Writes the two spin positions into the settings.
  void store() const;

  QSpinBox* hops_spin() const { return hops_; }
  QSpinBox* wait_spin() const { return wait_; }

 private:
  const WindowContext& context_;
  bool build();

  ops::SearchSettings& settings_;
  QSpinBox* hops_ = nullptr;
  QSpinBox* wait_ = nullptr;
};

}  // namespace qolmax
