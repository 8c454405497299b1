// The identification sent to the user's addresses, against the fake agent on
// loopback: what answers becomes a find once per MAC, over IPv4 and IPv6,
// and silent addresses share one reply wait instead of one each.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <chrono>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/search/search_by_address.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;

const snmp_test::Bytes kMac{0x02, 0x80, 0x92, 0, 7, 1};

class SearchByAddress : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_cancel();
    agent.add_identity(kMac, "Varda LP-3200", "198.18.20.5", "beyond-the-router", "Lab 2");
  }
  void TearDown() override { clear_cancel(); }
  snmp_test::FakeAgent agent;
};

TEST_F(SearchByAddress, AnswersOverBothFamiliesAreOneFind) {
  const std::vector<SearchTarget> targets{{AF_INET, "127.0.0.1"}, {AF_INET6, "::1"}};
  FoundList list;
  ASSERT_EQ(search_identify_addresses(targets, 1, 16, list.head_address(), agent.port()), rc::kSuccess);
  ASSERT_EQ(list.count(), 1);
  const DeviceRecord& r = list.head()->record;
  EXPECT_EQ(snmp_test::Bytes(r.mac_address.begin(), r.mac_address.end()), kMac);
  EXPECT_EQ(field_text(r.machine_name), "beyond-the-router");
  EXPECT_EQ(field_text(r.ipv4_address), "198.18.20.5");
  EXPECT_EQ(agent.received().size(), 2u);
  // Each request is the six-variable identification, unicast.
  const auto request = snmp_test::parse_request(agent.received().front());
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->binds.size(), 6u);
}

TEST_F(SearchByAddress, SilentAddressesShareOneReplyWait) {
  agent.silent = true;
  const std::vector<SearchTarget> targets(40, SearchTarget{AF_INET, "127.0.0.1"});
  FoundList list;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(search_identify_addresses(targets, 1, 64, list.head_address(), agent.port()), rc::kSuccess);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(list.head(), nullptr);
  EXPECT_EQ(agent.received().size(), 40u);
  EXPECT_LT(took, 5s) << "forty silent addresses must not wait forty reply waits";
}

TEST_F(SearchByAddress, RefusedAnswersAndNoTargetsAddNothing) {
  agent.error_status = 2;
  FoundList list;
  const std::vector<SearchTarget> targets{{AF_INET, "127.0.0.1"}};
  EXPECT_EQ(search_identify_addresses(targets, 1, 16, list.head_address(), agent.port()), rc::kSuccess);
  EXPECT_EQ(list.head(), nullptr);
  EXPECT_EQ(search_identify_addresses({}, 1, 16, list.head_address(), agent.port()), rc::kSuccess);
  EXPECT_EQ(search_identify_addresses(targets, 1, 16, nullptr, agent.port()), rc::kInvalidArgument);
}

TEST_F(SearchByAddress, CancelEndsTheWait) {
  agent.silent = true;
  request_cancel();
  FoundList list;
  const std::vector<SearchTarget> targets{{AF_INET, "127.0.0.1"}};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(search_identify_addresses(targets, 30, 16, list.head_address(), agent.port()), rc::kSearchCancelled);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace devlib
