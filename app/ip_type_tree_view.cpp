/*
 * Builds a root with one or two family leaves and turns a change of the current item into
 * family_chosen. OnInitialUpdate stores the family on each leaf; leaf() and selection_changed read
 * it back through family_from_item_data, which gives nothing for the root. The view adds itself to
 * the document on construction and removes itself on destruction, so the document must outlive it.
 */
#include "app/ip_type_tree_view.h"

#include <QHeaderView>

#include "app/family_item_data.h"
#include "app/qolmax_doc.h"
#include "devlib/core/result_code.h"
#include "widgets/resource_module.h"
#include "resources/icon_numbers.h"
#include "resources/string_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

constexpr int kImageRoot = 0;
constexpr int kImageLeaf = 1;

}  // namespace

CIPTypeTreeView::CIPTypeTreeView(const WindowContext& context, CQolmaxDoc& document, QWidget* parent)
    : QTreeWidget(parent), context_(context), document_(document) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setIconSize(QSize(16, 16));
  // The frame sizes the pane to the items (content_width); a bar would only
  // take the room of a row.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem*) { selection_changed(current); });
  document_.add_view(this);
}

CIPTypeTreeView::~CIPTypeTreeView() { document_.remove_view(this); }

// To be called once: another call would append a second root, while root_item() and leaf() look
// only at the first.
void CIPTypeTreeView::OnInitialUpdate(const std::function<int()>& ipv6_usable) {
  QIcon images[2];
  if (const ResourceModule* module = context_.module()) {
    images[kImageRoot] = module->icon(res::icon::kMainWindow);
    images[kImageLeaf] = module->icon(res::icon::kTreeFamily);
  }
  auto* root = new QTreeWidgetItem(QStringList{context_.string(res::str::kTreeRoot)});  // the tree owns the items
  root->setIcon(0, images[kImageRoot]);
  addTopLevelItem(root);
  auto* ipv4 = new QTreeWidgetItem(root, QStringList{context_.string(res::str::kFamilyIpv4)});
  ipv4->setIcon(0, images[kImageLeaf]);
  ipv4->setData(0, kFamilyRole, family_item_data(devlib::AddressFamily::kIpv4));
  // An empty function means no IPv6 leaf, as does any result other than kSuccess.
  if (ipv6_usable && ipv6_usable() == devlib::rc::kSuccess) {
    auto* ipv6 = new QTreeWidgetItem(root, QStringList{context_.string(res::str::kFamilyIpv6)});
    ipv6->setIcon(0, images[kImageLeaf]);
    ipv6->setData(0, kFamilyRole, family_item_data(devlib::AddressFamily::kIpv6));
  }
  root->setExpanded(true);
  // This emits family_chosen for IPv4, so it comes after the leaf has its data, and a receiver
  // that needs this first choice must be connected before.
  setCurrentItem(ipv4);
}

QTreeWidgetItem* CIPTypeTreeView::leaf(devlib::AddressFamily family) const {
  QTreeWidgetItem* root = root_item();
  if (root == nullptr) return nullptr;
  for (int i = 0; i < root->childCount(); ++i) {
    // A child without a valid family reads as nullopt, which equals no family.
    if (family_from_item_data(root->child(i)->data(0, kFamilyRole)) == family) return root->child(i);
  }
  return nullptr;
}

void CIPTypeTreeView::selection_changed(QTreeWidgetItem* current) {
  if (current == nullptr) return;
  const std::optional<devlib::AddressFamily> family = family_from_item_data(current->data(0, kFamilyRole));
  if (!family) return;  // the root chooses nothing
  emit family_chosen(*family);
}

}  // namespace qolmax
