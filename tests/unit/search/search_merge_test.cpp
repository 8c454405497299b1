/*
 * Checks how the merge turns the finds of the separate search methods into one list that holds
 * each printer once, matched by MAC. A test fills a Lists through add(), runs search_merge
 * directly or through the fixture's merge(), and reads the outcome back with records(). The model
 * check and the completion are lambdas the test supplies, so their outcomes are chosen rather than
 * asked of a printer. The cancel flag is state shared between tests, which is why the fixture
 * clears it. Later fixtures derive from SearchMerge and run tables that fix which finds are
 * listed, in what order, and when methods or senders that disagree make a find a conflict.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/search/search_merge.h"

namespace devlib {
namespace {

constexpr const char* kGood = "Varda LP-3200";
// A model the tests' exact comparison with kGood turns down. An empty model fails that comparison
// too, so a v1.0 record built with "" can only be listed on the strength of another method's
// record.
constexpr const char* kForeign = "Other Box 9";

// Only the last MAC byte varies, so that byte is a printer's identity throughout: records built
// with the same number belong to one printer, whichever list they go to, and assertions read it
// back as mac_address[5]. Fields not set here keep the defaults of DeviceRecord.
DeviceRecord rec(std::uint8_t mac, const char* model, const char* ipv4) {
  DeviceRecord r;
  r.mac_address = {0x02, 0x80, 0x92, 0x00, 0x00, mac};
  set_field_text(r.product_name, model);
  set_field_text(r.ipv4_address, ipv4);
  return r;
}

struct Lists {
  // The order matters in view(), which fills MethodLists by position; a head put in the wrong
  // place would pass as another method's finds without a compile error.
  FoundList v10, v11, snmp, slp, addressed;
  // Hands out bare heads while the nodes stay owned by this object, so a Lists has to outlive the
  // merge that reads its view.
  MethodLists view() const { return {v10.head(), v11.head(), snmp.head(), slp.head(), addressed.head()}; }
};

void add(FoundList& list, const DeviceRecord& r) { found_list_append_unique(list.head_address(), r); }

// Copies the records in list order, so index i is the i-th find listed. A null head gives an empty
// vector, which lets the tables compare a result with no finds like any other.
std::vector<DeviceRecord> records(const FoundDevice* head) {
  std::vector<DeviceRecord> out;
  for (; head != nullptr; head = head->next) out.push_back(head->record);
  return out;
}

class SearchMerge : public ::testing::Test {
 protected:
  // Cleared on both sides of a test: before, so that a flag left set elsewhere cannot end the
  // merge early, and after, so that a test that requests a cancel does not pass it on, even if a
  // fatal assertion returns from it first.
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }

  // Completion outcome per MAC's last byte; counts the calls.
  std::map<std::uint8_t, ResultCode> completion;
  // MACs in the order their completions were called, so a test can check which finds were
  // completed, how often and in what sequence. An empty vector means that no completion ran.
  std::vector<std::uint8_t> completed;
  // Runs the merge that copies from its lists, with the fixture's own model check and completion.
  // Set the completion map before calling it, since the lambda looks outcomes up while the merge
  // runs.
  ResultCode merge(const Lists& lists, FoundList& out) {
    const SupportedModel supported = [](const DeviceRecord& r) { return field_text(r.product_name) == kGood; };
    const SlpCompletion complete = [this](DeviceRecord& r) {
      completed.push_back(r.mac_address[5]);
      // Written before the outcome is looked up, so a record whose completion reports silence or
      // failure has been changed as well.
      set_field_text(r.subnet_mask, "255.255.0.0");  // visible proof the completion ran on this record
      // A MAC without an entry completes successfully, so tests only need to name the outcomes
      // that differ.
      const auto it = completion.find(r.mac_address[5]);
      return it == completion.end() ? rc::kSuccess : it->second;
    };
    return search_merge(lists.view(), supported, complete, out.head_address());
  }
};

// The SNMP record carries a different address from the other three, and only the v1.1 record has a
// machine name, so each assertion tells which record a field came from. Two methods that differ on
// the address also make a conflict, which SearchMergeDisagreement checks; this test looks at the
// origin of the fields only.
TEST_F(SearchMerge, PrinterHeardByEveryMethodIsListedOnceFromV11WithItsSnmpAddress) {
  Lists lists;
  DeviceRecord v11 = rec(1, kGood, "198.18.9.9");
  set_field_text(v11.machine_name, "from-v11");
  add(lists.v11, v11);
  add(lists.v10, rec(1, kGood, "198.18.9.9"));
  add(lists.snmp, rec(1, kGood, "198.18.1.1"));
  add(lists.slp, rec(1, kGood, "198.18.9.9"));
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  const auto got = records(out.head());
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].found_by, kFoundByP33717v11);
  EXPECT_EQ(field_text(got[0].ipv4_address), "198.18.1.1");
  EXPECT_EQ(field_text(got[0].machine_name), "from-v11");
  EXPECT_TRUE(completed.empty()) << "an SLP find already listed must not be completed";
}

// With no SNMP record for the MAC there is no address to borrow, so the one v1.1 reported must
// survive and not be blanked.
TEST_F(SearchMerge, V11WithoutSnmpKeepsItsOwnAddress) {
  Lists lists;
  add(lists.v11, rec(1, kGood, "198.18.9.9"));
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  ASSERT_EQ(out.count(), 1);
  EXPECT_EQ(field_text(out.head()->record.ipv4_address), "198.18.9.9");
}

TEST_F(SearchMerge, V10FindTakesIdentityFromSnmpAndSettingsFromV10) {
  Lists lists;
  // The model is left empty, so this find can only pass the model check through the SNMP record
  // added below.
  DeviceRecord v10 = rec(2, "", "198.18.7.7");
  v10.appletalk_state = 1;
  v10.netware_frame_type = 4;
  v10.aux_word = 0x1234;
  set_field_text(v10.default_gateway, "198.18.0.9");
  set_field_text(v10.subnet_mask, "255.254.0.0");
  v10.ipv4_method_flags = 5;
  v10.ipv4_bootp = 1;
  v10.ipv4_dhcp = 1;
  v10.ipv4_rarp = 2;
  // Both records carry a name, so taking it from the wrong side would show; the SNMP one has to
  // win.
  set_field_text(v10.machine_name, "v10-name");
  add(lists.v10, v10);
  DeviceRecord snmp = rec(2, kGood, "198.18.2.2");
  set_field_text(snmp.machine_name, "snmp-name");
  // Set so that the test can show it is not carried over: a v1.0 find is listed with
  // kIpv6NotPresent whatever its SNMP record says.
  snmp.ipv6_enabled = 1;
  add(lists.snmp, snmp);
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  ASSERT_EQ(out.count(), 1);
  const DeviceRecord& r = out.head()->record;
  EXPECT_EQ(r.found_by, kFoundByP33717v10);
  EXPECT_EQ(r.ipv6_enabled, kIpv6NotPresent);
  EXPECT_EQ(field_text(r.ipv4_address), "198.18.2.2");
  EXPECT_EQ(field_text(r.machine_name), "snmp-name");
  EXPECT_EQ(field_text(r.product_name), kGood);
  EXPECT_EQ(r.appletalk_state, 1);
  EXPECT_EQ(r.netware_frame_type, 4);
  EXPECT_EQ(r.aux_word, 0x1234);
  EXPECT_EQ(field_text(r.default_gateway), "198.18.0.9");
  EXPECT_EQ(field_text(r.subnet_mask), "255.254.0.0");
  EXPECT_EQ(r.ipv4_method_flags, 5);
  EXPECT_EQ(r.ipv4_bootp, 1);
  EXPECT_EQ(r.ipv4_dhcp, 1);
  EXPECT_EQ(r.ipv4_rarp, 2);
}

// The merge over lists it owns holds each printer once: a listed v1.1 find
// and a v1.0 printer's SNMP find are the merged list's nodes themselves, and
// the result is the one the merge over lists it copies gives.
TEST_F(SearchMerge, TheTakingMergeListsTheMethodListsOwnNodes) {
  const SupportedModel supported = [](const DeviceRecord& r) { return field_text(r.product_name) == kGood; };
  const SlpCompletion complete = [](DeviceRecord& r) {
    set_field_text(r.subnet_mask, "255.255.0.0");
    return rc::kSuccess;
  };
  // Fills both inputs alike so the two merges can be compared. MAC 1 is taken from v1.1, MAC 2 is
  // dropped as an unsupported model, MAC 3 is a v1.0 find with its SNMP record, and MAC 4 comes
  // from SLP. The second SLP record is MAC 1 again and adds nothing, so three finds are expected.
  const auto fill = [](Lists& lists) {
    add(lists.v11, rec(1, kGood, "198.18.9.1"));
    add(lists.v11, rec(2, kForeign, "198.18.9.2"));
    add(lists.v10, rec(1, kGood, "198.18.9.1"));
    add(lists.v10, rec(3, "", "198.18.9.3"));
    add(lists.snmp, rec(1, kGood, "198.18.1.1"));
    add(lists.snmp, rec(3, kGood, "198.18.1.3"));
    add(lists.slp, rec(4, kGood, "198.18.9.4"));
    add(lists.slp, rec(1, kGood, "198.18.9.1"));
  };
  Lists copied;
  fill(copied);
  FoundList expected;
  ASSERT_EQ(search_merge(copied.view(), supported, complete, expected.head_address()), rc::kSuccess);

  MethodFinds owned;
  Lists filled;
  fill(filled);
  owned.v10 = std::move(filled.v10);
  owned.v11 = std::move(filled.v11);
  owned.snmp = std::move(filled.snmp);
  owned.slp = std::move(filled.slp);
  // Both pointers have to be read before owned is moved into the merge. MAC 1 was added to the
  // SNMP list first, so the node after its head is MAC 3, the one that belongs to the v1.0
  // printer.
  const FoundDevice* const v11_node = owned.v11.head();
  const FoundDevice* const snmp_of_v10 = owned.snmp.head()->next;
  FoundList out;
  ASSERT_EQ(search_merge_taking(std::move(owned), supported, complete, out.head_address()), rc::kSuccess);
  // Compares whole records, so a field that only one of the two merges fills in would fail here,
  // not just a wrong order or count.
  EXPECT_EQ(records(out.head()), records(expected.head()));
  ASSERT_EQ(out.count(), 3);
  // Compares node addresses, not contents: an equal copy in a new node would pass the comparison
  // of records above but fail here.
  EXPECT_EQ(out.head(), v11_node);
  EXPECT_EQ(out.head()->next, snmp_of_v10);
  EXPECT_EQ(out.head()->next->record.found_by, kFoundByP33717v10);
  EXPECT_EQ(out.head()->next->next->record.found_by, kFoundBySlp);
}

// Which printers come out, in which order, with which found_by / status.
struct MergeCase {
  // Also becomes part of the test's name through the generator at the end of the table, so it has
  // to be unique there and made of letters, digits and underscores.
  const char* name;
  std::vector<DeviceRecord> v10, v11, snmp, slp;
  std::map<std::uint8_t, ResultCode> completion;
  // The three expectations run in parallel: entry i of each describes the i-th listed find, so
  // they need equal lengths, and all are empty when nothing is listed.
  std::vector<std::uint8_t> expect_macs;
  std::vector<std::uint32_t> expect_found_by;
  std::vector<std::uint8_t> expect_status;
};

// Takes the parameter through WithParamInterface because SearchMerge is already a testing::Test;
// TestWithParam would bring in a second one.
class SearchMergeTable : public SearchMerge, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(SearchMergeTable, ListsTheRightPrinters) {
  const MergeCase& c = GetParam();
  Lists lists;
  for (const auto& r : c.v10) add(lists.v10, r);
  for (const auto& r : c.v11) add(lists.v11, r);
  for (const auto& r : c.snmp) add(lists.snmp, r);
  for (const auto& r : c.slp) add(lists.slp, r);
  completion = c.completion;
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  std::vector<std::uint8_t> macs;
  std::vector<std::uint32_t> found_by;
  std::vector<std::uint8_t> status;
  for (const auto& r : records(out.head())) {
    macs.push_back(r.mac_address[5]);
    found_by.push_back(r.found_by);
    status.push_back(r.address_status);
  }
  EXPECT_EQ(macs, c.expect_macs);
  EXPECT_EQ(found_by, c.expect_found_by);
  EXPECT_EQ(status, c.expect_status);
}

// In v10_model_judged_by_snmp_record, MAC 1 is listed although v1.0 calls it foreign, because SNMP
// names a supported model; MAC 2 is the reverse and is dropped. In steps_in_order, the SLP list
// holds 3 and 2, but 2 is already listed from v1.0, which leaves 1, 2, 3. In
// slp_completion_outcomes, a silent printer (1) stays with its own found_by and status, success
// (3) is a plain SLP find, and the other two outcomes (2 and 4) remove the find, which leaves 1
// and 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMergeTable,
    ::testing::Values(
        MergeCase{"v10_without_snmp_dropped", {rec(1, kGood, "198.18.1.1")}, {}, {}, {}, {}, {}, {}, {}},
        MergeCase{"snmp_only_not_listed", {}, {}, {rec(1, kGood, "198.18.1.1")}, {}, {}, {}, {}, {}},
        MergeCase{"unsupported_never_listed",
                  {rec(2, kForeign, "198.18.1.2")},
                  {rec(1, kForeign, "198.18.1.1")},
                  {rec(1, kForeign, "198.18.1.1"), rec(2, kForeign, "198.18.1.2")},
                  {rec(3, kForeign, "198.18.1.3")},
                  {},
                  {},
                  {},
                  {}},
        MergeCase{"v10_model_judged_by_snmp_record",
                  {rec(1, kForeign, "198.18.1.1"), rec(2, kGood, "198.18.1.2")},
                  {},
                  {rec(1, kGood, "198.18.1.1"), rec(2, kForeign, "198.18.1.2")},
                  {},
                  {},
                  {1},
                  {kFoundByP33717v10},
                  {0}},
        MergeCase{"steps_in_order_v11_v10_slp",
                  {rec(2, kGood, "198.18.1.2")},
                  {rec(1, kGood, "198.18.1.1")},
                  {rec(2, kGood, "198.18.1.2")},
                  {rec(3, kGood, "198.18.1.3"), rec(2, kGood, "198.18.1.2")},
                  {},
                  {1, 2, 3},
                  {kFoundByP33717v11, kFoundByP33717v10, kFoundBySlp},
                  {0, 0, 0}},
        MergeCase{"slp_completion_outcomes",
                  {},
                  {},
                  {},
                  {rec(1, kGood, "198.18.1.1"), rec(2, kGood, "198.18.1.2"), rec(3, kGood, "198.18.1.3"),
                   rec(4, kGood, "198.18.1.4")},
                  {{1, rc::kNoReply}, {2, rc::kNotProductFamily}, {3, rc::kSuccess}, {4, rc::kWaitFailed}},
                  {1, 3},
                  {kFoundByCompletionSilent, kFoundBySlp},
                  {kReachSlpSilent, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SearchMerge, CompletionWorksOnTheListedRecord) {
  Lists lists;
  add(lists.slp, rec(5, kGood, "198.18.1.5"));
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  ASSERT_EQ(out.count(), 1);
  // The mask was set by the completion alone, so finding it in the output shows that its changes
  // reach the listed record and are not lost on a temporary copy.
  EXPECT_EQ(field_text(out.head()->record.subnet_mask), "255.255.0.0");
  EXPECT_EQ(completed, (std::vector<std::uint8_t>{5}));
}

TEST_F(SearchMerge, CancelBeforeMergeGivesNothing) {
  Lists lists;
  // A supported v1.1 find needs no other method to be listed, so the empty result below can only
  // come from the cancel.
  add(lists.v11, rec(1, kGood, "198.18.1.1"));
  request_cancel();
  FoundList out;
  EXPECT_EQ(merge(lists, out), rc::kSearchCancelled);
  EXPECT_EQ(out.head(), nullptr);
}

}  // namespace
}  // namespace devlib

namespace devlib {
namespace {

// Two hosts claimed one MAC in a method's replies: whichever method lends
// the data, the merged find shows the conflict (address_status 1), also
// when its SLP completion stays silent.
TEST_F(SearchMerge, AClaimedMacStaysMarkedThroughTheMerge) {
  // Each printer has the mark on a different record: MAC 1 on its SNMP record, MAC 2 on its v1.0
  // record, MAC 3 on its SLP record. The first two also have an unmarked record from another
  // method, which must not overwrite the mark.
  Lists lists;
  DeviceRecord snmp_a = rec(1, kGood, "198.18.1.1");
  snmp_a.address_status = kReachDuplicate;
  add(lists.v11, rec(1, kGood, "198.18.9.9"));
  add(lists.snmp, snmp_a);
  DeviceRecord v10_b = rec(2, kGood, "198.18.1.2");
  v10_b.address_status = kReachDuplicate;
  add(lists.v10, v10_b);
  add(lists.snmp, rec(2, kGood, "198.18.1.2"));
  DeviceRecord slp_c = rec(3, kGood, "198.18.1.3");
  slp_c.address_status = kReachDuplicate;
  add(lists.slp, slp_c);
  // Silence would otherwise give the find kReachSlpSilent, as in slp_completion_outcomes; the
  // duplicate mark has to outrank it.
  completion[3] = rc::kNoReply;
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  const auto merged = records(out.head());
  ASSERT_EQ(merged.size(), 3u);
  for (const DeviceRecord& r : merged) EXPECT_EQ(r.address_status, kReachDuplicate) << int{r.mac_address[5]};
  // The marked SNMP record still lends its address to the v1.1 find: a conflict changes the
  // status, not where the address is taken from.
  EXPECT_EQ(field_text(merged[0].ipv4_address), "198.18.1.1");
}

// SLP completions run side by side but the finds keep the SLP list's order;
// a cancel stops the completions not yet begun.
TEST_F(SearchMerge, SlpCompletionsRunBoundedInOrderAndStopOnCancel) {
  Lists lists;
  for (std::uint8_t mac = 1; mac <= 12; ++mac) add(lists.slp, rec(mac, kGood, "198.18.1.1"));
  const SupportedModel supported = [](const DeviceRecord&) { return true; };
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  const SlpCompletion slow = [&](DeviceRecord&) {
    const int now = ++running;
    // Keeps the highest count seen without a lock. When another thread gets in between, the failed
    // exchange reloads seen and the test is made again: with now 3 and seen 2 it stores 3, but if
    // 4 was stored meanwhile, seen becomes 4 and the loop ends.
    for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
    }
    // Holds each completion open long enough for others to overlap it; if they returned at once,
    // the check that more than one ran together could fail by chance.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    --running;
    return rc::kSuccess;
  };
  FoundList out;
  // The last argument bounds how many completions run at once: twelve finds with at most four in
  // flight.
  ASSERT_EQ(search_merge(lists.view(), supported, slow, out.head_address(), 4), rc::kSuccess);
  const auto merged = records(out.head());
  ASSERT_EQ(merged.size(), 12u);
  // MACs were added as 1 to 12, so the find at index i must be i + 1, whichever completion
  // finished first.
  for (std::size_t i = 0; i < merged.size(); ++i) EXPECT_EQ(merged[i].mac_address[5], i + 1);
  EXPECT_GT(most.load(), 1);
  EXPECT_LE(most.load(), 4);

  std::atomic<int> calls{0};
  const SlpCompletion cancelling = [&](DeviceRecord&) {
    // The second call raises the cancel and still reports success, so the merge has to notice the
    // flag itself. With a bound of 1 no other completion is under way, which makes the count of
    // exactly 2 below dependable.
    if (++calls == 2) request_cancel();
    return rc::kSuccess;
  };
  FoundList cancelled;
  EXPECT_EQ(search_merge(lists.view(), supported, cancelling, cancelled.head_address(), 1), rc::kSearchCancelled);
  EXPECT_EQ(calls.load(), 2);
  clear_cancel();
}

// A printer asked at an address the user gave is listed after every other
// method's finds, once, and only when no other method took it; completed
// over SNMP like an SLP find, and marked so that its writes go over SNMP.
TEST_F(SearchMerge, AddressedFindsNoOtherMethodTookAreCompletedAndListedLast) {
  Lists lists;
  // 1: also heard by v1.1 (the broadcast reached it); 2: only by address;
  // 3: only by address, its completion silent; 4: only by address, an
  // unsupported model; 5: only by address, not of the family.
  add(lists.v11, rec(1, kGood, "198.18.9.1"));
  for (const DeviceRecord& r : {rec(1, kGood, "198.18.1.1"), rec(2, kGood, "198.18.20.2"), rec(3, kGood, "198.18.20.3"),
                                rec(4, kForeign, "198.18.20.4"), rec(5, kGood, "198.18.20.5")}) {
    // Each record joins the SNMP list as well as the addressed one. An SNMP find alone is not
    // listed, so MACs 2 and 3 appear only because of their addressed entry.
    add(lists.snmp, r);
    add(lists.addressed, r);
  }
  DeviceRecord slp_find = rec(6, kGood, "198.18.9.6");
  add(lists.slp, slp_find);
  completion[3] = rc::kNoReply;
  completion[5] = rc::kNotProductFamily;
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  const auto got = records(out.head());
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].mac_address[5], 1);
  EXPECT_EQ(got[0].found_by, kFoundByP33717v11);
  EXPECT_EQ(got[1].mac_address[5], 6);
  EXPECT_EQ(got[1].found_by, kFoundBySlp);
  EXPECT_EQ(got[2].mac_address[5], 2);
  EXPECT_EQ(got[2].found_by, kFoundBySnmpAddress);
  EXPECT_EQ(field_text(got[2].subnet_mask), "255.255.0.0");
  EXPECT_EQ(got[3].mac_address[5], 3);
  // Unlike a silent SLP find, which changes to kFoundByCompletionSilent, a silent addressed find
  // keeps its found_by and shows the silence only in address_status.
  EXPECT_EQ(got[3].found_by, kFoundBySnmpAddress);
  EXPECT_EQ(got[3].address_status, kReachSlpSilent);
  // SLP finds are completed before addressed ones, so 6 comes first. MAC 1 was already taken by
  // v1.1 and MAC 4 fails the model check, so neither is asked; MAC 5 is asked, and its answer
  // removes it from the list.
  EXPECT_EQ(completed, (std::vector<std::uint8_t>{6, 2, 3, 5}));
}

}  // namespace
}  // namespace devlib

namespace devlib {
namespace {

// Methods that name one MAC at different IPv4 addresses: one of them is not
// the printer, so the find is a conflict that nothing may be written to, in
// either family. Agreeing methods, or one that names no address, are not.
struct DisagreementCase {
  const char* name;
  std::vector<DeviceRecord> v10, v11, snmp, slp;
  std::uint8_t expect_conflict;
};

class SearchMergeDisagreement : public SearchMerge, public ::testing::WithParamInterface<DisagreementCase> {};

TEST_P(SearchMergeDisagreement, MarksTheFindAsAConflict) {
  const DisagreementCase& c = GetParam();
  Lists lists;
  for (const auto& r : c.v10) add(lists.v10, r);
  for (const auto& r : c.v11) add(lists.v11, r);
  for (const auto& r : c.snmp) add(lists.snmp, r);
  for (const auto& r : c.slp) add(lists.slp, r);
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  ASSERT_EQ(out.count(), 1);
  const DeviceRecord& r = out.head()->record;
  EXPECT_EQ(r.mac_conflict, c.expect_conflict);
  // A conflict has to mark both address families, even though the disagreement is over IPv4 only.
  // Without one, just the IPv4 status is checked, and it must be the plain kReachNoAnswer.
  if (c.expect_conflict != 0) {
    EXPECT_EQ(r.address_status, kReachDuplicate);
    EXPECT_EQ(r.ipv6_reach, kReachDuplicate);
  } else {
    EXPECT_EQ(r.address_status, kReachNoAnswer);
  }
}

// Every case uses MAC 1, so exactly one find comes out. The two cases against the v1.1 find show
// that a record the merge does not list still counts: v1.1 supplies the find, yet the differing
// address from v1.0 or SLP makes it a conflict. An empty address is no claim, so
// v11_without_address stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMergeDisagreement,
    ::testing::Values(
        DisagreementCase{"v11_and_snmp_agree", {}, {rec(1, kGood, "198.18.1.1")}, {rec(1, kGood, "198.18.1.1")}, {}, 0},
        DisagreementCase{"v11_and_snmp_differ", {}, {rec(1, kGood, "198.18.1.1")}, {rec(1, kGood, "198.18.0.3")}, {}, 1},
        DisagreementCase{"v11_without_address", {}, {rec(1, kGood, "")}, {rec(1, kGood, "198.18.1.1")}, {}, 0},
        DisagreementCase{"v10_and_snmp_differ", {rec(1, "", "198.18.1.1")}, {}, {rec(1, kGood, "198.18.0.3")}, {}, 1},
        DisagreementCase{"v10_differs_from_the_v11_find",
                         {rec(1, "", "198.18.0.3")},
                         {rec(1, kGood, "198.18.1.1")},
                         {},
                         {},
                         1},
        DisagreementCase{"slp_differs_from_the_v11_find", {}, {rec(1, kGood, "198.18.1.1")}, {}, {rec(1, kGood, "198.18.0.3")}, 1},
        DisagreementCase{"slp_agrees_with_the_v11_find", {}, {rec(1, kGood, "198.18.1.1")}, {}, {rec(1, kGood, "198.18.1.1")}, 0},
        DisagreementCase{"slp_claimed_twice_in_its_own_list",
                         {},
                         {},
                         {},
                         {[] {
                           // No other method disagrees here: the mark already on the single SLP
                           // record is enough to set mac_conflict.
                           DeviceRecord r = rec(1, kGood, "198.18.1.1");
                           r.address_status = kReachDuplicate;
                           return r;
                         }()},
                         1}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace devlib

namespace devlib {
namespace {

// One claim per MAC across every method: the senders of all the lists
// count, whether the merge takes their find or not. Two senders of one
// family are two claims; a printer asked at its IPv6 address and heard over
// IPv4 is not. A claimed find is listed without its completion, so that no
// request goes to an address that may be the claimant's.
DeviceRecord heard(std::uint8_t mac, const char* ipv4, const char* sender) {
  DeviceRecord r = rec(mac, kGood, ipv4);
  // The sender is kept apart from the address the record reports, since the two can differ; the
  // cases below depend on setting them separately.
  set_field_text(r.heard_from, sender);
  return r;
}

struct ClaimCase {
  const char* name;
  std::vector<DeviceRecord> v10, v11, snmp, slp, addressed;
  std::uint8_t expect_conflict;
  // The sender on the other side of the conflict, compared as text; empty when none is expected.
  const char* expect_other;  // claimed_also_by
};

class SearchMergeClaims : public SearchMerge, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(SearchMergeClaims, EverySenderOfEveryMethodCounts) {
  const ClaimCase& c = GetParam();
  Lists lists;
  for (const auto& r : c.v10) add(lists.v10, r);
  for (const auto& r : c.v11) add(lists.v11, r);
  for (const auto& r : c.snmp) add(lists.snmp, r);
  for (const auto& r : c.slp) add(lists.slp, r);
  for (const auto& r : c.addressed) add(lists.addressed, r);
  FoundList out;
  ASSERT_EQ(merge(lists, out), rc::kSuccess);
  ASSERT_EQ(out.count(), 1);
  const DeviceRecord& r = out.head()->record;
  EXPECT_EQ(r.mac_conflict, c.expect_conflict);
  EXPECT_EQ(field_text(r.claimed_also_by), c.expect_other);
  if (c.expect_conflict != 0) {
    EXPECT_EQ(r.address_status, kReachDuplicate);
    // Checked only for conflicts, as a find without one may be completed.
    EXPECT_TRUE(completed.empty()) << "a claimed find was asked over SNMP";
  }
}

// Where SLP meets an SNMP record that is not listed, that record's sender is still named as the
// other claimant. In the case of one reported address, v1.1 and SNMP agree on ipv4_address but
// their replies came from different senders, so it is a conflict that comparing reported addresses
// would miss. The IPv6 case has two unequal senders, one in each family, and stays at 0. In the
// last case all senders are the unspecified address, which counts as one sender and not as
// several.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMergeClaims,
    ::testing::Values(
        ClaimCase{"unaddressed_printer_and_a_host_over_slp",
                  {},
                  {heard(1, "0.0.0.0", "0.0.0.0")},
                  {heard(1, "0.0.0.0", "0.0.0.0")},
                  {heard(1, "198.18.0.3", "198.18.0.3")},
                  {},
                  1,
                  "198.18.0.3"},
        ClaimCase{"slp_against_an_snmp_find_the_merge_drops",
                  {},
                  {},
                  {heard(1, "198.18.1.1", "198.18.1.1")},
                  {heard(1, "198.18.0.3", "198.18.0.3")},
                  {},
                  1,
                  "198.18.1.1"},
        ClaimCase{"typed_address_against_a_v10_find_the_merge_drops",
                  {heard(1, "198.18.1.1", "198.18.1.1")},
                  {},
                  {},
                  {},
                  {heard(1, "198.18.0.3", "198.18.0.3")},
                  1,
                  "198.18.1.1"},
        ClaimCase{"v11_from_another_sender_than_snmp_reporting_one_address",
                  {},
                  {heard(1, "198.18.1.1", "198.18.0.3")},
                  {heard(1, "198.18.1.1", "198.18.1.1")},
                  {},
                  {},
                  1,
                  "198.18.1.1"},
        ClaimCase{"asked_at_ipv6_and_heard_over_ipv4",
                  {},
                  {heard(1, "198.18.1.1", "198.18.1.1")},
                  {heard(1, "198.18.1.1", "198.18.1.1")},
                  {},
                  {heard(1, "198.18.1.1", "2001:db8::30:1")},
                  0,
                  ""},
        ClaimCase{"every_method_from_one_sender",
                  {heard(1, "0.0.0.0", "0.0.0.0")},
                  {heard(1, "0.0.0.0", "0.0.0.0")},
                  {heard(1, "0.0.0.0", "0.0.0.0")},
                  {heard(1, "0.0.0.0", "0.0.0.0")},
                  {},
                  0,
                  ""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace devlib
