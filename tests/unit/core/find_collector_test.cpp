// What a discovery listener keeps of what it hears when any host of the LAN
// may answer: one find per MAC, caps per list and per sender, and a MAC
// claimed by two senders kept from the one that owns its reported address,
// with the conflict shown and the other sender named. Senders are whole
// addresses: 0.0.0.0 is one of them, not a wildcard.

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/listener_finds.h"
#include "devlib/core/find_collector.h"

namespace devlib {
namespace {

using listener_test::find;
using listener_test::ip;

TEST(FindCollector, SameSenderAgainReplacesKeepingOrder) {
  FoundList list;
  FindCollector finds(list.head_address());
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "first"), ip("198.18.1.1")));
  EXPECT_TRUE(finds.offer(find(2, "198.18.1.2"), ip("198.18.1.2")));
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "second"), ip("198.18.1.1")));
  // A repeat changes nothing and does not count as news.
  EXPECT_FALSE(finds.offer(find(1, "198.18.1.1", "second"), ip("198.18.1.1")));
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(field_text(list.head()->record.machine_name), "second");
  EXPECT_EQ(list.head()->record.address_status, 0);
  EXPECT_EQ(list.head()->next->prev, list.head());
}

TEST(FindCollector, TwoSendersForOneMac) {
  const struct {
    const char* what;
    const char* first_address;   // reported by the first claim, sent from first_sender
    const char* first_sender;
    const char* second_address;  // reported by the second claim
    const char* second_sender;
    const char* kept;            // the address the find keeps
    const char* kept_sender;     // and the sender it names as heard from
    const char* other;           // the other sender it names
  } cases[] = {
      {"printer first, impostor with its own address", "198.18.1.1", "198.18.1.1", "198.18.0.3", "198.18.0.3",
       "198.18.1.1", "198.18.1.1", "198.18.0.3"},
      {"impostor with the broadcast address after the printer", "198.18.1.1", "198.18.1.1", "255.255.255.255",
       "198.18.0.3", "198.18.1.1", "198.18.1.1", "198.18.0.3"},
      {"impostor first claiming the printer's address, then the printer", "198.18.1.1", "198.18.0.3", "198.18.1.1",
       "198.18.1.1", "198.18.1.1", "198.18.1.1", "198.18.0.3"},
      {"impostor with a multicast address first, then the printer", "239.255.255.253", "198.18.0.3", "198.18.1.1",
       "198.18.1.1", "198.18.1.1", "198.18.1.1", "198.18.0.3"},
      {"neither owns its address: the first stays", "198.18.9.9", "198.18.1.1", "198.18.8.8", "198.18.0.3",
       "198.18.9.9", "198.18.1.1", "198.18.0.3"},
      // A printer that has no address yet: it answers from 0.0.0.0 and
      // reports 0.0.0.0, and a host claims its MAC from its own address.
      {"unaddressed printer first, then a host", "0.0.0.0", "0.0.0.0", "198.18.0.3", "198.18.0.3", "0.0.0.0",
       "0.0.0.0", "198.18.0.3"},
      {"a host first, then the unaddressed printer", "198.18.0.3", "198.18.0.3", "0.0.0.0", "0.0.0.0",
       "198.18.0.3", "198.18.0.3", "0.0.0.0"},
      {"a host claiming the unaddressed printer's 0.0.0.0", "0.0.0.0", "0.0.0.0", "0.0.0.0", "198.18.0.3",
       "0.0.0.0", "0.0.0.0", "198.18.0.3"},
      {"a printer reporting 0.0.0.0 from an address of its link, then a host", "0.0.0.0", "198.18.0.2",
       "198.18.0.3", "198.18.0.3", "198.18.0.3", "198.18.0.3", "198.18.0.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FoundList list;
    FindCollector finds(list.head_address());
    finds.offer(find(1, c.first_address), ip(c.first_sender));
    finds.offer(find(1, c.second_address), ip(c.second_sender));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(field_text(list.head()->record.ipv4_address), c.kept);
    EXPECT_EQ(field_text(list.head()->record.heard_from), c.kept_sender);
    EXPECT_EQ(field_text(list.head()->record.claimed_also_by), c.other);
    EXPECT_EQ(list.head()->record.address_status, kReachDuplicate);
    // Neither family may be written to: the IPv6 candidates may be the
    // impostor's as well.
    EXPECT_EQ(list.head()->record.mac_conflict, 1);
    EXPECT_EQ(list.head()->record.ipv6_reach, kReachDuplicate);
    // The kept sender answering again keeps the conflict visible.
    finds.offer(find(1, c.kept), ip(c.kept_sender));
    EXPECT_EQ(list.head()->record.address_status, kReachDuplicate);
    EXPECT_EQ(list.head()->record.mac_conflict, 1);
    EXPECT_EQ(field_text(list.head()->record.claimed_also_by), c.other);
  }
}

TEST(FindCollector, AClaimFromAnUnknownSenderNeverReplacesAKnownOne) {
  FoundList list;
  FindCollector finds(list.head_address());
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "printer"), ip("198.18.1.1")));
  EXPECT_FALSE(finds.offer(find(1, "198.18.0.3", "unknown"), SenderAddress{}));
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(field_text(list.head()->record.machine_name), "printer");
  EXPECT_EQ(field_text(list.head()->record.ipv4_address), "198.18.1.1");
  // The known sender still updates its own find.
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "printer again"), ip("198.18.1.1")));
  EXPECT_EQ(field_text(list.head()->record.machine_name), "printer again");
  EXPECT_EQ(list.head()->record.mac_conflict, 0);
}

TEST(FindCollector, AKnownSenderTakesOverAFindOfAnUnknownOne) {
  FoundList list;
  FindCollector finds(list.head_address());
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "unknown"), SenderAddress{}));
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "printer"), ip("198.18.1.1")));
  // From now on the find is that sender's: an unknown one no longer changes it.
  EXPECT_FALSE(finds.offer(find(1, "198.18.1.1", "unknown again"), SenderAddress{}));
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(field_text(list.head()->record.machine_name), "printer");
}

TEST(FindCollector, AnEarlierPassCountsAsSentFromItsStoredSender) {
  const struct {
    const char* what;
    const char* reported;  // by the printer in pass 1 and 2
    const char* sender;    // the printer's sender
  } cases[] = {
      {"an addressed printer", "198.18.1.1", "198.18.1.1"},
      {"a printer without an address", "0.0.0.0", "0.0.0.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FoundList list;
    FindCollector(list.head_address()).offer(find(1, c.reported, "pass 1"), ip(c.sender));
    FindCollector second(list.head_address());
    EXPECT_TRUE(second.offer(find(1, c.reported, "pass 2"), ip(c.sender)));
    EXPECT_EQ(list.head()->record.mac_conflict, 0);
    EXPECT_FALSE(second.offer(find(1, "198.18.0.3", "impostor"), ip("198.18.0.3")));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(field_text(list.head()->record.machine_name), "pass 2");
    EXPECT_EQ(list.head()->record.address_status, kReachDuplicate);
    EXPECT_EQ(field_text(list.head()->record.claimed_also_by), "198.18.0.3");
  }
}

TEST(FindCollector, OneSenderOrOneInEachFamilyIsOnePrinter) {
  SenderAddress v6 = sender_from_text("2001:db8::30:1");
  FoundList list;
  FindCollector finds(list.head_address());
  // Twice from 0.0.0.0: the same printer, the last reply wins.
  EXPECT_TRUE(finds.offer(find(1, "0.0.0.0", "first"), ip("0.0.0.0")));
  EXPECT_TRUE(finds.offer(find(1, "0.0.0.0", "second"), ip("0.0.0.0")));
  // Asked at its IPv6 address and heard over IPv4 too: no conflict by that.
  EXPECT_TRUE(finds.offer(find(2, "198.18.1.2", "v4"), ip("198.18.1.2")));
  EXPECT_FALSE(finds.offer(find(2, "198.18.1.2", "v6"), v6));
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(field_text(list.head()->record.machine_name), "second");
  EXPECT_EQ(field_text(list.head()->record.heard_from), "0.0.0.0");
  EXPECT_EQ(list.head()->record.mac_conflict, 0);
  EXPECT_EQ(field_text(list.head()->next->record.machine_name), "v4");
  EXPECT_EQ(list.head()->next->record.mac_conflict, 0);
  // Two IPv6 senders for one MAC are two claims.
  EXPECT_FALSE(finds.offer(find(2, "198.18.1.2", "other v6"), sender_from_text("2001:db8::3")));
  EXPECT_EQ(list.head()->next->record.mac_conflict, 1);
  EXPECT_EQ(field_text(list.head()->next->record.claimed_also_by), "2001:db8::3");
}

// A sender that answers with two records for its MAC by turns changes the
// find each time: the last one is kept, but only the first change is news,
// so it cannot hold the listener open until its cap.
TEST(FindCollector, ASenderAlternatingTwoRecordsIsNewsOncePerPass) {
  FoundList list;
  FindCollector finds(list.head_address());
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "a"), ip("198.18.1.1")));
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "b"), ip("198.18.1.1")));
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(finds.offer(find(1, "198.18.1.1", i % 2 == 0 ? "a" : "b"), ip("198.18.1.1"))) << i;
  }
  EXPECT_EQ(field_text(list.head()->record.machine_name), "b");
  // The next pass hears the printer anew.
  FindCollector next(list.head_address());
  EXPECT_TRUE(next.offer(find(1, "198.18.1.1", "a"), ip("198.18.1.1")));
}

// Only a change the list shows is news: a sender alternating two records
// that differ in nothing shown never holds the listener open, even once;
// the last record is still kept.
TEST(FindCollector, OnlyAChangeTheListShowsIsNews) {
  const struct {
    const char* what;
    void (*change)(DeviceRecord& r);
    bool news;
  } cases[] = {
      {"subnet mask", [](DeviceRecord& r) { set_field_text(r.subnet_mask, "255.255.0.0"); }, false},
      {"interface bytes", [](DeviceRecord& r) { r.interface_info[3] = 7; }, false},
      {"default gateway", [](DeviceRecord& r) { set_field_text(r.default_gateway, "198.18.0.1"); }, false},
      {"machine name", [](DeviceRecord& r) { set_field_text(r.machine_name, "other"); }, true},
      {"IPv4 address", [](DeviceRecord& r) { set_field_text(r.ipv4_address, "198.18.1.9"); }, true},
      {"how it gets its address", [](DeviceRecord& r) { r.ipv4_method_flags = 4; }, true},
      {"IPv6 address it answers at", [](DeviceRecord& r) { set_field_text(r.ipv6_access_address, "2001:db8::9"); },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FoundList list;
    FindCollector finds(list.head_address());
    const DeviceRecord first = find(1, "198.18.1.1");
    DeviceRecord changed = first;
    c.change(changed);
    ASSERT_TRUE(finds.offer(first, ip("198.18.1.1")));
    EXPECT_EQ(finds.offer(changed, ip("198.18.1.1")), c.news);
    EXPECT_FALSE(finds.offer(first, ip("198.18.1.1")));
    EXPECT_FALSE(finds.offer(changed, ip("198.18.1.1")));
    DeviceRecord kept = changed;
    kept.heard_from = list.head()->record.heard_from;
    EXPECT_EQ(list.head()->record, kept);
  }
}

TEST(FindCollector, CapsPerSenderAndPerList) {
  clear_find_cap_note();
  FoundList list;
  FindCollector finds(list.head_address());
  for (std::size_t i = 0; i < kMaxFindsPerSender + 5; ++i) {
    EXPECT_EQ(finds.offer(find(static_cast<std::uint8_t>(i), "198.18.0.3"), ip("198.18.0.3")), i < kMaxFindsPerSender);
  }
  EXPECT_EQ(static_cast<std::size_t>(list.count()), kMaxFindsPerSender);
  // The per-sender cap is a sender's limit, not a full list: nothing to tell.
  EXPECT_FALSE(find_cap_reached());

  FoundList big;
  FindCollector many(big.head_address());
  std::size_t taken = 0;
  for (std::uint32_t i = 0; i < kMaxFindsPerList + 10; ++i) {
    DeviceRecord r{};
    r.mac_address = {0x02, 0x80, 0x92, static_cast<std::uint8_t>(i >> 16), static_cast<std::uint8_t>(i >> 8),
                     static_cast<std::uint8_t>(i)};
    taken += many.offer(r, htonl(0xC6120000u + i)) ? 1 : 0;
  }
  EXPECT_EQ(taken, kMaxFindsPerList);
  EXPECT_EQ(static_cast<std::size_t>(big.count()), kMaxFindsPerList);
  // A full list is told, until the next search clears the note.
  EXPECT_TRUE(find_cap_reached());
  clear_find_cap_note();
  EXPECT_FALSE(find_cap_reached());
}

// A full list keeps room for printers: a sender that claims its first MAC
// takes the place of the last find of the sender claiming the most, so a
// flood of made-up finds from one host (or from 0.0.0.0, which any host can
// send from) cannot keep real printers out.
DeviceRecord flood_find(std::uint32_t i) {
  DeviceRecord r{};
  r.mac_address = {0x0A, 0x00, 0x00, static_cast<std::uint8_t>(i >> 16), static_cast<std::uint8_t>(i >> 8),
                   static_cast<std::uint8_t>(i)};
  return r;
}

bool listed(const FoundList& list, const DeviceRecord& record) {
  for (const FoundDevice* node = list.head(); node != nullptr; node = node->next) {
    if (same_mac(node->record, record)) return true;
  }
  return false;
}

// Whether the links run whole both ways and hold `count` finds.
bool links_whole(const FoundList& list, std::size_t count) {
  std::size_t n = 0;
  const FoundDevice* before = nullptr;
  for (const FoundDevice* node = list.head(); node != nullptr; node = node->next, ++n) {
    if (node->prev != before) return false;
    before = node;
  }
  return n == count;
}

TEST(FindCollector, FullListMakesRoomForPrinters) {
  const struct {
    const char* what;
    std::uint32_t (*flood_sender)(std::uint32_t i);  // network order, of the i-th made-up find
    bool printers_listed;
  } cases[] = {
      {"one host from 0.0.0.0", [](std::uint32_t) { return 0u; }, true},
      {"many senders claiming 8 each", [](std::uint32_t i) { return htonl(0xC6130000u + i / 8); }, true},
      // Each made-up find looks like a printer: nothing tells them apart.
      {"a sender per find", [](std::uint32_t i) { return htonl(0xC6130000u + i); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear_find_cap_note();
    FoundList list;
    FindCollector finds(list.head_address());
    for (std::uint32_t i = 0; i < kMaxFindsPerList; ++i) ASSERT_TRUE(finds.offer(flood_find(i), c.flood_sender(i)));
    EXPECT_FALSE(find_cap_reached());
    // The flood goes on beside the printers' answers.
    for (std::uint8_t p = 1; p <= 20; ++p) {
      EXPECT_FALSE(finds.offer(flood_find(kMaxFindsPerList + p), c.flood_sender(0)));
      EXPECT_EQ(finds.offer(find(p, "198.18.1.1"), htonl(0xC6120100u + p)), c.printers_listed);
    }
    EXPECT_TRUE(find_cap_reached());
    EXPECT_TRUE(links_whole(list, kMaxFindsPerList));
    for (std::uint8_t p = 1; p <= 20; ++p) EXPECT_EQ(listed(list, find(p, "198.18.1.1")), c.printers_listed);
    // A listed printer heard again is the same find, not one more.
    if (c.printers_listed) {
      EXPECT_TRUE(finds.offer(find(1, "198.18.1.1", "renamed"), htonl(0xC6120101u)));
    }
    // A printer already listed claims no second MAC on a full list.
    EXPECT_FALSE(finds.offer(find(99, "198.18.1.1"), htonl(0xC6120101u)));
  }
  clear_find_cap_note();
}

TEST(FindCollector, FullListDropsNeitherAConflictNorASendersLastFind) {
  clear_find_cap_note();
  FoundList list;
  FindCollector finds(list.head_address());
  // Two made-up finds of one host, one of them claimed by a second host too.
  ASSERT_TRUE(finds.offer(flood_find(0), ip("198.18.0.3")));
  ASSERT_TRUE(finds.offer(flood_find(1), ip("198.18.0.3")));
  EXPECT_FALSE(finds.offer(flood_find(0), ip("198.18.0.4")));
  for (std::uint32_t i = 2; i < kMaxFindsPerList; ++i) ASSERT_TRUE(finds.offer(flood_find(i), htonl(0xC6130000u + i)));
  // The one find that may go makes room for one printer, then none is left:
  // the conflict stays, and 198.18.0.3 is down to one find.
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1"), ip("198.18.1.1")));
  EXPECT_FALSE(finds.offer(find(2, "198.18.1.2"), ip("198.18.1.2")));
  EXPECT_TRUE(listed(list, flood_find(0)));
  EXPECT_FALSE(listed(list, flood_find(1)));
  EXPECT_TRUE(links_whole(list, kMaxFindsPerList));
  clear_find_cap_note();
}

TEST(FindCollector, PrintersWithoutAnAddressAreNotOneSender) {
  // Every printer without an address answers from 0.0.0.0: a fleet of new
  // printers is more than one sender's handful.
  FoundList list;
  FindCollector finds(list.head_address());
  for (std::uint8_t p = 1; p <= 3 * kMaxFindsPerSender; ++p) EXPECT_TRUE(finds.offer(find(p, "0.0.0.0"), 0u));
  EXPECT_EQ(static_cast<std::size_t>(list.count()), 3 * kMaxFindsPerSender);
}

}  // namespace
}  // namespace devlib
