#pragma once
// The left pane: a fixed tree whose leaves choose the address family the
// printer list shows. The IPv6 leaf exists only when IPv6 can be used here.
// A leaf carries its family as item data (kFamilyRole, family_item_data);
// the root carries none. The family is never read from an item's translated text.
// It knows nothing of the window around it: choosing a leaf is a signal.

#include <QIcon>
#include <QTreeWidget>
#include <functional>

#include "devlib/core/address_family.h"

namespace qolmax {

class WindowContext;

class CQolmaxDoc;

class CIPTypeTreeView : public QTreeWidget {
  Q_OBJECT

 public:
  static constexpr int kFamilyRole = Qt::UserRole + 1;

  CIPTypeTreeView(const WindowContext& context, CQolmaxDoc& document, QWidget* parent = nullptr);
  ~CIPTypeTreeView() override;

  // Builds the items (the IPv6 leaf when `ipv6_usable` gives 1), expands the
  // root and selects the IPv4 leaf.
  void OnInitialUpdate(const std::function<int()>& ipv6_usable);

  QTreeWidgetItem* root_item() const { return topLevelItem(0); }
  // The leaf of the family, or null.
  QTreeWidgetItem* leaf(devlib::AddressFamily family) const;
  // The pane width that shows every item whole, indentation, icon and frame
  // included.
  int content_width() const { return sizeHintForColumn(0) + 2 * frameWidth(); }


 signals:
  // The user (or the initial update) chose the leaf of `family`.
  void family_chosen(devlib::AddressFamily family);

 private:
  const WindowContext& context_;
  void selection_changed(QTreeWidgetItem* current);

  CQolmaxDoc& document_;
};

}  // namespace qolmax
