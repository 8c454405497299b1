#pragma once
// The search settings dialog (template 148): a tab control (1117) with the
// multicast page and the Addresses page as its tabs, OK (1) and cancel
// (1104); the Addresses page's Help is the dialog's help_requested. OK writes the pages' values into the caller's settings; cancel
// leaves them as they were.

#include <QDialog>

#include "ops/search_settings.h"

namespace qolmax {

class WindowContext;

class CPageSearchSetAddresses;
class CPageSearchSetMultiCast;

class CDlgSearchSetting : public QDialog {
  Q_OBJECT

 public:
  CDlgSearchSetting(const WindowContext& context, ops::SearchSettings& settings, QWidget* parent = nullptr);

  bool built() const { return page_ != nullptr && addresses_page_ != nullptr; }
  CPageSearchSetMultiCast* page() const { return page_; }
  CPageSearchSetAddresses* addresses_page() const { return addresses_page_; }
  // The modal run; Rejected at once when the templates could not be built.
  int exec() override;
  void accept() override;

 signals:
  // The Addresses page's Help: the topic on the search's addresses.
  void help_requested();

 private:
  const WindowContext& context_;
  bool build();

  ops::SearchSettings& settings_;
  CPageSearchSetMultiCast* page_ = nullptr;  // child of the tab control
  CPageSearchSetAddresses* addresses_page_ = nullptr;  // child of the tab control
};

}  // namespace qolmax
