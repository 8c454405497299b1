// ops::run_search: the search runs into a list of its own, both families are
// ordered there, and an early end shows no list. Run on a worker while the
// caller relinks a list of its own, as the window does on a header click, so
// that ThreadSanitizer sees the two share nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "devlib/core/found_list.h"
#include "devlib/search/search.h"
#include "ops/search_run.h"

namespace {

using devlib::AddressFamily;
using devlib::DeviceRecord;
using devlib::FoundDevice;

DeviceRecord record(std::uint8_t id, std::uint8_t status, std::uint8_t ipv6_reach) {
  DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0x00, 0x00, id};
  r.address_status = status;
  r.ipv6_reach = ipv6_reach;
  return r;
}

std::vector<int> last_bytes(const FoundDevice* head) {
  std::vector<int> bytes;
  for (const FoundDevice* node = head; node != nullptr; node = node->next) bytes.push_back(node->record.mac_address[5]);
  return bytes;
}

ops::SearchCall search_giving(std::vector<DeviceRecord> records, devlib::ResultCode code,
                              std::atomic<bool>* go = nullptr) {
  return [records, code, go](const devlib::SlpSearchOptions*, const std::vector<std::string>&, FoundDevice** list,
                             devlib::SearchTally* tally, const ops::HeardHandler& heard) {
    for (const DeviceRecord& r : records) {
      while (go != nullptr && !go->load()) std::this_thread::yield();
      if (heard) heard(r);
      devlib::found_list_append_unique(list, r);
    }
    if (tally != nullptr) tally->heard = static_cast<std::uint32_t>(records.size());
    return code;
  };
}

TEST(SearchRun, OrdersBothFamiliesByStatusThenMac) {
  const ops::SearchResult result =
      ops::run_search(search_giving({record(3, 2, 0), record(1, 2, 2), record(2, 0, 2)}, devlib::rc::kSuccess),
                      {[] { return true; }, {}}, devlib::SlpSearchOptions{});
  EXPECT_TRUE(result.shows_list());
  EXPECT_TRUE(result.request_cap_reached);
  EXPECT_FALSE(result.find_cap_reached);
  EXPECT_EQ(result.found, 3u);
  EXPECT_EQ(result.heard, 3u);
  EXPECT_EQ(last_bytes(result.ipv4.head()), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(last_bytes(result.ipv6.head()), (std::vector<int>{3, 1, 2}));
}

// Each limit the search ran into is asked on its own, after the search.
TEST(SearchRun, TellsEachLimitReached) {
  const struct {
    bool requests;
    bool finds;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    bool searched = false;
    const auto search = search_giving({record(1, 2, 2)}, devlib::rc::kSuccess);
    const ops::SearchCall watched = [&](auto&&... args) {
      searched = true;
      return search(args...);
    };
    // Asked before the search has run, the answer would be the last search's.
    const auto asked = [&searched](bool reached) { return [&searched, reached] { return searched && reached; }; };
    const ops::SearchResult result =
        ops::run_search(watched, {asked(c.requests), asked(c.finds)}, devlib::SlpSearchOptions{});
    EXPECT_EQ(result.request_cap_reached, c.requests);
    EXPECT_EQ(result.find_cap_reached, c.finds);
  }
}

// Whoever shows printers as they answer is told by the search itself.
TEST(SearchRun, TheHeardHandlerReachesTheSearch) {
  std::vector<int> told;
  const ops::SearchResult result =
      ops::run_search(search_giving({record(3, 2, 0), record(1, 2, 2)}, devlib::rc::kSuccess), {},
                      devlib::SlpSearchOptions{}, {}, [&told](const DeviceRecord& r) { told.push_back(r.mac_address[5]); });
  EXPECT_EQ(told, (std::vector<int>{3, 1}));
  EXPECT_EQ(result.found, 2u);
  // No handler: the search is told of nobody and runs as before.
  EXPECT_EQ(ops::run_search(search_giving({record(1, 2, 2)}, devlib::rc::kSuccess), {}, devlib::SlpSearchOptions{})
                .found,
            1u);
}

TEST(SearchRun, AnEarlyEndShowsNoList) {
  for (const devlib::ResultCode code : {ops::kSearchCancelled, ops::kSearchNotStarted}) {
    const ops::SearchResult result =
        ops::run_search(search_giving({record(1, 2, 2)}, code), {}, devlib::SlpSearchOptions{});
    EXPECT_FALSE(result.shows_list()) << code;
    EXPECT_EQ(result.ipv6.head(), nullptr) << code;
  }
}

TEST(SearchRun, AWorkerSearchSharesNothingWithTheCallersList) {
  devlib::FoundList shown;
  for (std::uint8_t id = 1; id <= 50; ++id) devlib::found_list_append_unique(shown.head_address(), record(id, 2, 2));
  std::vector<DeviceRecord> finds;
  for (std::uint8_t id = 200; id > 100; --id) finds.push_back(record(id, 2, 2));
  std::atomic<bool> go{false};
  std::future<ops::SearchResult> searching = std::async(std::launch::async, [&] {
    return ops::run_search(search_giving(finds, devlib::rc::kSuccess, &go), {}, devlib::SlpSearchOptions{});
  });
  go = true;
  // What a header click does to the shown list, again and again meanwhile.
  for (int round = 0; round < 200; ++round) {
    ops::order_found_list(round % 2 == 0 ? AddressFamily::kIpv4 : AddressFamily::kIpv6, shown.head_address());
  }
  const ops::SearchResult result = searching.get();
  EXPECT_EQ(result.found, finds.size());
  EXPECT_EQ(result.ipv4.count(), static_cast<int>(finds.size()));
  EXPECT_EQ(result.ipv4.head()->record.mac_address[5], 101);
  EXPECT_EQ(shown.count(), 50);
}

}  // namespace
