// The address family tree: its items with and without IPv6, and what
// selecting them does to the frame, the document and the list.

#include <QScrollBar>
#include <QtTest>

#include "devlib/core/address_family.h"
#include "app/ip_type_tree_view.h"
#include "app/printer_list_view.h"
#include "frame_fixture.h"
#include "resources/string_numbers.h"

using devlib::AddressFamily;

using namespace qolmax;
using namespace qolmax::test;

// Builds a whole frame through FrameFixture for a test case, then drives the tree with
// setCurrentItem and reads the outcome back from the frame, the document and the list view. A leaf
// is looked up by its AddressFamily, and the list's column count tells which family's layout it
// has taken. Cases that depend on rows or on a settled window wait for the first search before
// they touch the tree.
class IpTypeTreeViewTest : public QObject {
  Q_OBJECT

 private slots:
  void after_start_the_ipv4_leaf_is_selected_and_the_root_expanded() {
    FrameFixture f({make_record(1)});
    CIPTypeTreeView* tree = f.frame().tree_view();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->root_item()->text(0), test::string(res::str::kTreeRoot));
    QVERIFY(tree->root_item()->isExpanded());
    QCOMPARE(tree->root_item()->childCount(), 2);
    QCOMPARE(tree->currentItem(), tree->leaf(AddressFamily::kIpv4));
    QCOMPARE(f.frame().shown_family(), AddressFamily::kIpv4);
    QCOMPARE(f.document().shown_family(), AddressFamily::kIpv4);
  }

  // The pane is as wide as its items in every language: no horizontal
  // scroll bar, the items shown whole.
  void the_pane_needs_no_horizontal_scroll_bar() {
    for (const char* language : {"US", "DE", "RU"}) {
      FrameFixture f({}, 1, true, language);
      QVERIFY(f.wait_for_searches(1));
      CIPTypeTreeView* tree = f.frame().tree_view();
      // Lets pending layout and resize events run first; measured earlier, the tree could still
      // have a width from before the splitter and its contents settled.
      QCoreApplication::processEvents();
      QVERIFY2(!tree->horizontalScrollBar()->isVisible(), language);
      QVERIFY2(tree->width() >= tree->content_width(), language);
    }
  }

  void without_ipv6_only_root_and_ipv4_leaf() {
    // Three different answers must lead to the same tree: one child under the root, where the
    // default answer of the other cases gives two. Asking leaf() for the absent family gives null,
    // so code that runs without IPv6 has to test the result.
    for (int answer : {0, 720, 728}) {
      FrameFixture f({}, answer);
      CIPTypeTreeView* tree = f.frame().tree_view();
      QCOMPARE(tree->root_item()->childCount(), 1);
      QCOMPARE(tree->root_item()->child(0)->text(0), test::string(res::str::kFamilyIpv4));
      QVERIFY(tree->leaf(AddressFamily::kIpv6) == nullptr);
    }
  }

  void selecting_leaves_switches_family_and_root_changes_nothing() {
    auto r = make_record(1);
    auto other = make_record(2);
    FrameFixture f({r, other});
    QVERIFY(f.wait_for_searches(1));
    CIPTypeTreeView* tree = f.frame().tree_view();
    CPrinterListView* list = f.frame().list_view();
    tree->setCurrentItem(tree->leaf(AddressFamily::kIpv6));
    QCOMPARE(f.frame().shown_family(), AddressFamily::kIpv6);
    QCOMPARE(f.document().shown_family(), AddressFamily::kIpv6);
    QCOMPARE(list->column_count(), CPrinterListView::kIpv6Columns);
    // The root stands for no family, so the frame has to stay on IPv6 with its columns and both
    // rows, not fall back to a default.
    tree->setCurrentItem(tree->root_item());
    QCOMPARE(f.frame().shown_family(), AddressFamily::kIpv6);
    QCOMPARE(list->column_count(), CPrinterListView::kIpv6Columns);
    QCOMPARE(list->row_count(), 2);
    // Row 1 is selected on purpose: after the switch row 0 must be the selected one, which shows
    // that changing family resets the selection instead of carrying it over.
    list->clearSelection();
    list->select_row(1);
    tree->setCurrentItem(tree->leaf(AddressFamily::kIpv4));
    QCOMPARE(f.frame().shown_family(), AddressFamily::kIpv4);
    QCOMPARE(list->column_count(), CPrinterListView::kIpv4Columns);
    QCOMPARE(list->row_count(), 2);
    QCOMPARE(list->cell(0, 4), QStringLiteral("198.18.1.1"));
    QVERIFY(list->row_selected(0));
    QVERIFY(!list->row_selected(1));
  }

  // A leaf's family is its item data, never its text: leaves whose texts
  // read alike (or the other's) still choose their own family.
  void the_family_comes_from_the_leaf_not_its_text() {
    FrameFixture f({make_record(1)});
    QVERIFY(f.wait_for_searches(1));
    CIPTypeTreeView* tree = f.frame().tree_view();
    tree->leaf(AddressFamily::kIpv6)->setText(0, test::string(res::str::kFamilyIpv4));
    tree->leaf(AddressFamily::kIpv4)->setText(0, test::string(res::str::kFamilyIpv6));
    // Picked by position, since the two texts are now swapped: child 1 reads as IPv4 but must
    // still bring up the IPv6 columns.
    tree->setCurrentItem(tree->root_item()->child(1));
    QCOMPARE(f.frame().shown_family(), AddressFamily::kIpv6);
    QCOMPARE(f.frame().list_view()->column_count(), CPrinterListView::kIpv6Columns);
    tree->setCurrentItem(tree->root_item()->child(0));
    QCOMPARE(f.frame().shown_family(), AddressFamily::kIpv4);
    QCOMPARE(f.document().shown_family(), AddressFamily::kIpv4);
    QCOMPARE(f.frame().list_view()->column_count(), CPrinterListView::kIpv4Columns);
  }
};

QTEST_MAIN(IpTypeTreeViewTest)
#include "ip_type_tree_view_test.moc"
