#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/search/search_gaps.h"
#include "devlib/search/search_merge.h"

namespace devlib {
namespace {

constexpr const char* kGood = "Varda LP-3200";
constexpr const char* kForeign = "Other Box 9";

DeviceRecord rec(std::uint8_t mac, const char* model, const char* ipv4, const char* name = "") {
  DeviceRecord r;
  r.mac_address = {0x02, 0x80, 0x92, 0x00, 0x00, mac};
  set_field_text(r.product_name, model);
  set_field_text(r.ipv4_address, ipv4);
  set_field_text(r.machine_name, name);
  return r;
}

void add(FoundList& list, const DeviceRecord& r) { found_list_append_unique(list.head_address(), r); }

std::vector<std::string> names(const FoundDevice* head) {
  std::vector<std::string> out;
  for (; head != nullptr; head = head->next) out.emplace_back(field_text(head->record.machine_name));
  return out;
}

// Printers that answer the gap requests: by MAC for port-33717 reads (with
// the versions each speaks), by address for the SNMP identification.
struct FakePrinters {
  struct Printer {
    DeviceRecord record;
    bool v10 = false, v11 = false, snmp = false, slp = false;
  };
  std::vector<Printer> printers;
  std::mutex mutex;
  std::vector<std::string> asked;

  GapRequests requests() {
    GapRequests r;
    r.read_p33717 = [this](bool v11, const MacAddress& mac, std::uint16_t, DeviceRecord& out) {
      note(std::string(v11 ? "v11 " : "v10 ") + std::to_string(mac[5]));
      for (const Printer& p : printers) {
        if (p.record.mac_address == mac && (v11 ? p.v11 : p.v10)) {
          out = p.record;
          return rc::kSuccess;
        }
      }
      return rc::kNoReply;
    };
    r.identify_snmp = [this](const char* address, std::uint16_t, DeviceRecord& out) {
      note(std::string("snmp ") + address);
      for (const Printer& p : printers) {
        if (field_text(p.record.ipv4_address) == address && p.snmp) {
          out = p.record;
          return rc::kSuccess;
        }
      }
      return rc::kNoReply;
    };
    r.ask_slp = [this](const char* address, std::uint16_t, DeviceRecord& out) {
      note(std::string("slp ") + address);
      for (const Printer& p : printers) {
        if (field_text(p.record.ipv4_address) == address && p.slp) {
          out = p.record;
          return rc::kSuccess;
        }
      }
      return rc::kNoReply;
    };
    return r;
  }
  void note(std::string what) {
    std::lock_guard lock(mutex);
    asked.push_back(std::move(what));
  }
};

struct Lists {
  FoundList v10, v11, snmp, slp;
  GapLists gaps() { return {v10.head_address(), v11.head_address(), snmp.head_address(), slp.head_address()}; }
  MethodLists view() const { return {v10.head(), v11.head(), snmp.head(), slp.head()}; }
};

const auto kSupported = [](const DeviceRecord& r) { return field_text(r.product_name) != kForeign; };

class SearchGaps : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }
  std::size_t in_flight() const { return GetParam(); }
};

// What each kind of gap asks, and which list the answer joins; the merge
// then lists the printer as if no reply had been lost.
TEST_P(SearchGaps, EachGapAskedOnceAndTheAnswerJoinsItsMethodsList) {
  FakePrinters fleet;
  // 1: v1.1 printer without SNMP whose v1.1 replies were lost.
  fleet.printers.push_back({rec(1, kGood, "198.18.1.1", "v11-lost"), true, true, false});
  // 2: v1.0 printer whose SNMP replies were lost.
  fleet.printers.push_back({rec(2, kGood, "198.18.1.2", "snmp-lost"), true, false, true});
  // 3: v1.0 printer whose v1.0 replies were lost.
  fleet.printers.push_back({rec(3, kGood, "198.18.1.3", "v10-lost"), true, false, true});
  // 4: a v1.0 printer without SNMP: nothing answers, nothing listed.
  fleet.printers.push_back({rec(4, kGood, "198.18.1.4", "v10-alone"), true, false, false});
  // 5: an SNMP-only device: the v1.0 read and the SLP request go unanswered.
  fleet.printers.push_back({rec(5, kGood, "198.18.1.5", "snmp-alone"), false, false, true});
  // 6: an SLP printer with SNMP whose SLP replies were lost.
  fleet.printers.push_back({rec(6, kGood, "198.18.1.6", "slp-lost"), false, false, true, true});

  Lists lists;
  add(lists.v10, rec(1, "", "198.18.1.1"));
  add(lists.v10, rec(2, "", "198.18.1.2"));
  add(lists.snmp, rec(3, kGood, "198.18.1.3", "v10-lost"));
  add(lists.v10, rec(4, "", "198.18.1.4"));
  add(lists.snmp, rec(5, kGood, "198.18.1.5", "snmp-alone"));
  add(lists.snmp, rec(6, kGood, "198.18.1.6", "slp-lost"));

  EXPECT_EQ(search_fill_gaps(lists.gaps(), kSupported, fleet.requests(), 3, in_flight()), 4u);
  std::sort(fleet.asked.begin(), fleet.asked.end());
  EXPECT_EQ(fleet.asked, (std::vector<std::string>{"slp 198.18.1.3", "slp 198.18.1.5", "slp 198.18.1.6",
                                                   "snmp 198.18.1.1", "snmp 198.18.1.2", "snmp 198.18.1.4", "v10 3",
                                                   "v10 5", "v10 6", "v11 1", "v11 2", "v11 4"}));
  EXPECT_EQ(names(lists.v11.head()), (std::vector<std::string>{"v11-lost"}));
  EXPECT_EQ(names(lists.snmp.head()), (std::vector<std::string>{"v10-lost", "snmp-alone", "slp-lost", "snmp-lost"}));
  EXPECT_EQ(names(lists.slp.head()), (std::vector<std::string>{"slp-lost"}));

  FoundList out;
  ASSERT_EQ(search_merge(lists.view(), kSupported, [](DeviceRecord&) { return rc::kSuccess; }, out.head_address()),
            rc::kSuccess);
  EXPECT_EQ(names(out.head()), (std::vector<std::string>{"v11-lost", "snmp-lost", "v10-lost", "slp-lost"}));
}

// Nothing is asked where the passes already tell the merge enough, or where
// a find could never be listed (an unsupported model), or where the merge
// completes an SLP find over SNMP itself.
TEST_P(SearchGaps, NoRequestWhereNothingIsMissing) {
  FakePrinters fleet;
  Lists lists;
  add(lists.v10, rec(1, "", "198.18.1.1"));
  add(lists.v11, rec(1, kGood, "198.18.1.1"));  // v1.1 printer heard both ways
  add(lists.v10, rec(2, "", "198.18.1.2"));
  add(lists.snmp, rec(2, kGood, "198.18.1.2"));  // v1.0 printer with SNMP
  add(lists.snmp, rec(3, kForeign, "198.18.1.3"));  // not a supported model
  add(lists.snmp, rec(4, kGood, "198.18.1.4"));
  add(lists.slp, rec(4, kGood, "198.18.1.4"));  // SLP and SNMP
  add(lists.snmp, rec(5, kGood, "198.18.1.5"));
  add(lists.v11, rec(5, kGood, "198.18.1.5"));  // v1.1 with SNMP, v1.0 reply lost
  EXPECT_EQ(search_fill_gaps(lists.gaps(), kSupported, fleet.requests(), 3, in_flight()), 0u);
  EXPECT_TRUE(fleet.asked.empty());
}

// The answer must come from the printer the other method heard: a device
// at that address with another MAC lends nothing.
TEST_P(SearchGaps, AnswerWithAnotherMacIsNotTaken) {
  FakePrinters fleet;
  fleet.printers.push_back({rec(9, kGood, "198.18.1.2", "someone-else"), false, false, true});
  Lists lists;
  add(lists.v10, rec(2, "", "198.18.1.2"));
  EXPECT_EQ(search_fill_gaps(lists.gaps(), kSupported, fleet.requests(), 3, in_flight()), 0u);
  EXPECT_EQ(lists.snmp.head(), nullptr);
  EXPECT_EQ(lists.v11.head(), nullptr);
}

TEST_P(SearchGaps, CancelAsksNothing) {
  FakePrinters fleet;
  fleet.printers.push_back({rec(1, kGood, "198.18.1.1", "v11-lost"), true, true, false});
  Lists lists;
  add(lists.v10, rec(1, "", "198.18.1.1"));
  request_cancel();
  EXPECT_EQ(search_fill_gaps(lists.gaps(), kSupported, fleet.requests(), 3, in_flight()), 0u);
  EXPECT_TRUE(fleet.asked.empty());
}

// A search without SLP options sends no SLP request of any kind.
TEST_P(SearchGaps, NoSlpRequestWhenSlpIsNotAsked) {
  FakePrinters fleet;
  fleet.printers.push_back({rec(6, kGood, "198.18.1.6", "slp-lost"), false, false, true, true});
  Lists lists;
  add(lists.snmp, rec(6, kGood, "198.18.1.6", "slp-lost"));
  GapRequests requests = fleet.requests();
  requests.ask_slp = nullptr;
  EXPECT_EQ(search_fill_gaps(lists.gaps(), kSupported, requests, 3, in_flight()), 0u);
  EXPECT_EQ(fleet.asked, (std::vector<std::string>{"v10 6"}));
  EXPECT_EQ(lists.slp.head(), nullptr);
}

TEST_P(SearchGaps, WithoutRequestsTheListsStayAsTheyWere) {
  Lists lists;
  add(lists.v10, rec(1, "", "198.18.1.1"));
  EXPECT_EQ(search_fill_gaps(lists.gaps(), kSupported, GapRequests{}, 3, in_flight()), 0u);
  EXPECT_EQ(lists.v11.head(), nullptr);
  EXPECT_EQ(lists.snmp.head(), nullptr);
}

// One after the other, and side by side: the same lists either way.
INSTANTIATE_TEST_SUITE_P(InFlight, SearchGaps, ::testing::Values(std::size_t{1}, std::size_t{16}));

}  // namespace
}  // namespace devlib
