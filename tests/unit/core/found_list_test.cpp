/*
 * Exercises the list of found devices, which holds one record per MAC address: appending,
 * replacing, finding, counting and freeing. Most tests use a FoundList and pass its head_address,
 * so that an append can set the first node. The last test works on a bare head pointer and hands
 * it to kvt_lib_free_found_list itself.
 */
#include <gtest/gtest.h>

#include "devlib/core/found_list.h"

namespace devlib {
namespace {

// The name tells records apart in the results. Lookup probes leave it empty, since a match on the
// MAC alone must be enough.
DeviceRecord record_with_mac(MacAddress mac, std::string_view name = "") {
  DeviceRecord r;
  r.mac_address = mac;
  set_field_text(r.product_name, name);
  return r;
}

std::vector<std::string> names_in_order(const FoundDevice* head) {
  std::vector<std::string> out;
  for (; head != nullptr; head = head->next) out.emplace_back(field_text(head->record.product_name));
  return out;
}

TEST(FoundList, AppendKeepsFirstArrivalOrderAndLinksBothWays) {
  FoundList list;
  found_list_append_unique(list.head_address(), record_with_mac({1, 2, 3, 4, 5, 6}, "a"));
  found_list_append_unique(list.head_address(), record_with_mac({1, 2, 3, 4, 5, 7}, "b"));
  // The last byte equals that of "a" and only the fifth differs, so comparing less than the whole
  // address could merge the two.
  found_list_append_unique(list.head_address(), record_with_mac({1, 2, 3, 4, 6, 6}, "c"));
  EXPECT_EQ(names_in_order(list.head()), (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_EQ(list.count(), 3);
  const FoundDevice* second = list.head()->next;
  EXPECT_EQ(list.head()->prev, nullptr);
  EXPECT_EQ(second->prev, list.head());
  EXPECT_EQ(second->next->prev, second);
  EXPECT_EQ(second->next->next, nullptr);
}

TEST(FoundList, SameMacReplacesRecordInPlaceLastWins) {
  FoundList list;
  found_list_append_unique(list.head_address(), record_with_mac({9, 9, 9, 9, 9, 1}, "first"));
  found_list_append_unique(list.head_address(), record_with_mac({9, 9, 9, 9, 9, 2}, "other"));
  found_list_append_unique(list.head_address(), record_with_mac({9, 9, 9, 9, 9, 1}, "second"));
  EXPECT_EQ(names_in_order(list.head()), (std::vector<std::string>{"second", "other"}));
}

TEST(FoundList, FindByMacReturnsRecordOrNull) {
  FoundList list;
  found_list_append_unique(list.head_address(), record_with_mac({1, 1, 1, 1, 1, 1}, "x"));
  found_list_append_unique(list.head_address(), record_with_mac({1, 1, 1, 1, 1, 2}, "y"));
  const DeviceRecord probe = record_with_mac({1, 1, 1, 1, 1, 2});
  DeviceRecord* hit = found_list_find_by_mac(&probe, list.head());
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(field_text(hit->product_name), "y");
  // These are the probe's bytes with the last two swapped, so a match here would mean that byte
  // positions were ignored.
  const DeviceRecord absent = record_with_mac({1, 1, 1, 1, 2, 1});
  EXPECT_EQ(found_list_find_by_mac(&absent, list.head()), nullptr);
  EXPECT_EQ(found_list_find_by_mac(nullptr, list.head()), nullptr);
  EXPECT_EQ(found_list_find_by_mac(&probe, nullptr), nullptr);
}

TEST(FoundList, FreeAndCount) {
  EXPECT_EQ(kvt_lib_free_found_list(nullptr), rc::kInvalidArgument);
  EXPECT_EQ(kvt_lib_count_found(nullptr), 0);
  // An empty list is a null head; the append stores the first node through the pointer's address.
  FoundDevice* head = nullptr;
  found_list_append_unique(&head, record_with_mac({1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(kvt_lib_count_found(head), 1);
  EXPECT_EQ(kvt_lib_free_found_list(head), rc::kSuccess);
}

}  // namespace
}  // namespace devlib
