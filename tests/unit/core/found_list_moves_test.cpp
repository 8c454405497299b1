/*
 * Checks moving whole nodes between doubly linked lists of found devices: unlinking a node,
 * adopting it into another list, and copying a list. Each test builds its lists with list_of, runs
 * the operation and reads the result back through names_linked_both_ways, which checks the back
 * links while it collects the names. Between found_list_unlink and found_list_adopt a node is held
 * by a unique_ptr, so it belongs either to a list or to that pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "devlib/core/found_list_moves.h"

namespace devlib {
namespace {

// Only the last MAC byte varies, so that number alone decides whether two records count as the
// same device.
DeviceRecord named(std::uint8_t mac, std::string_view name) {
  DeviceRecord r;
  r.mac_address = {2, 0, 0, 0, 0, mac};
  set_field_text(r.product_name, name);
  return r;
}

FoundList list_of(const std::vector<std::pair<std::uint8_t, std::string>>& finds) {
  FoundList list;
  for (const auto& [mac, name] : finds) found_list_append_unique(list.head_address(), named(mac, name));
  return list;
}

// Names front to back, checking on the way that every back link mirrors its
// forward link.
std::vector<std::string> names_linked_both_ways(const FoundDevice* head) {
  std::vector<std::string> out;
  const FoundDevice* before = nullptr;
  for (const FoundDevice* node = head; node != nullptr; node = node->next) {
    EXPECT_EQ(node->prev, before) << field_text(node->record.product_name);
    out.emplace_back(field_text(node->record.product_name));
    before = node;
  }
  return out;
}

// Counts from zero without testing for the end, so the list must hold at least n nodes; with
// exactly n the result is null.
FoundDevice* nth(FoundDevice* head, int n) {
  while (n-- > 0) head = head->next;
  return head;
}

TEST(FoundListMoves, UnlinkTakesANodeFromAnyPlaceAndLeavesTheRestLinked) {
  struct Case {
    int at;
    std::vector<std::string> left;
  };
  // Positions 0, 1 and 2 of three nodes are the head, the middle and the tail. Taking the head
  // must also change the list's own head pointer, which is why unlink is given its address.
  for (const Case& c : {Case{0, {"b", "c"}}, Case{1, {"a", "c"}}, Case{2, {"a", "b"}}}) {
    FoundList list = list_of({{1, "a"}, {2, "b"}, {3, "c"}});
    FoundDevice* node = nth(list.head(), c.at);
    const std::unique_ptr<FoundDevice> taken = found_list_unlink(list.head_address(), node);
    ASSERT_EQ(taken.get(), node) << c.at;
    EXPECT_EQ(taken->prev, nullptr) << c.at;
    EXPECT_EQ(taken->next, nullptr) << c.at;
    EXPECT_EQ(names_linked_both_ways(list.head()), c.left) << c.at;
  }
  FoundList one = list_of({{1, "only"}});
  const std::unique_ptr<FoundDevice> taken = found_list_unlink(one.head_address(), one.head());
  EXPECT_EQ(one.head(), nullptr);
}

TEST(FoundListMoves, AdoptAppendsTheNodeItselfOrGivesItsRecordToTheSameMac) {
  FoundList from = list_of({{1, "a new"}, {2, "b again"}});
  FoundList to = list_of({{2, "b"}, {3, "c"}});
  FoundDevice* const fresh = from.head();
  found_list_adopt(to.head_address(), found_list_unlink(from.head_address(), fresh));
  EXPECT_EQ(names_linked_both_ways(to.head()), (std::vector<std::string>{"b", "c", "a new"}));
  EXPECT_EQ(nth(to.head(), 2), fresh) << "the node moves, no copy is made";

  FoundDevice* const kept = to.head();
  // "b again" carries MAC 2, as "b" does, so its record goes into the node already there.
  found_list_adopt(to.head_address(), found_list_unlink(from.head_address(), from.head()));
  EXPECT_EQ(from.head(), nullptr);
  EXPECT_EQ(to.head(), kept) << "the same MAC keeps its place";
  EXPECT_EQ(names_linked_both_ways(to.head()), (std::vector<std::string>{"b again", "c", "a new"}));

  FoundList empty;
  found_list_adopt(empty.head_address(), found_list_unlink(to.head_address(), to.head()));
  EXPECT_EQ(names_linked_both_ways(empty.head()), (std::vector<std::string>{"b again"}));
  found_list_adopt(nullptr, found_list_unlink(to.head_address(), to.head()));  // freed, not leaked (ASan)
  // "c" was the head given to the null list, so only "a new" remains.
  EXPECT_EQ(names_linked_both_ways(to.head()), (std::vector<std::string>{"a new"}));
}

TEST(FoundListMoves, CopyHoldsEqualRecordsInOrderOnNodesOfItsOwn) {
  const FoundList original = list_of({{1, "a"}, {2, "b"}, {3, "c"}});
  const FoundList copy = found_list_copy(original.head());
  EXPECT_EQ(names_linked_both_ways(copy.head()), (std::vector<std::string>{"a", "b", "c"}));
  for (const FoundDevice *a = original.head(), *b = copy.head(); a != nullptr; a = a->next, b = b->next) {
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->record, b->record);
  }
  EXPECT_EQ(found_list_copy(nullptr).head(), nullptr);
}

}  // namespace
}  // namespace devlib
