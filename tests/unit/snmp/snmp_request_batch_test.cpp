// Many requests waited for together: each must end exactly as the single
// request would, silences must overlap, and a cancel must end the wait.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "devlib/config/library_config.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/snmp/snmp_request_batch.h"
#include "devlib/snmp/snmp_transport.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

using snmp_test::Bytes;
using snmp_test::oid;
using V = SnmpVarCode;
using Clock = std::chrono::steady_clock;

constexpr std::array kName{V::kProductName};

class SnmpRequestBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_library_config(LibraryConfig{});
    clear_cancel();
    agent.add_identity({0x02, 0x80, 0x92, 0x00, 0x00, 0x01}, "Varda LP-3200", "198.18.1.1", "Printer-01", "Lab 1");
  }
  void TearDown() override { clear_cancel(); }
  snmp_test::FakeAgent agent;
};

struct Ask {
  const char* address;
  bool v6;
  bool identify;
};

// Every kind of target, each more than once, through few sockets: the
// batch's result for each is the single request's, and answered requests
// carry their own reply.
TEST_F(SnmpRequestBatchTest, EachRequestEndsAsTheSingleRequestWould) {
  const std::vector<Ask> asks{
      {"127.0.0.1", false, false}, {"::1", true, true},        {"printer.example", false, false},
      {"127.0.0.300", false, false}, {"255.255.255.255", false, false}, {"ff02::1", true, true},
      {"198.18.1.1", true, true},    {"127.0.0.1", false, false}, {"::1", true, true},
      {"0.0.0.0", false, false},     {"127.0.0.1", false, false}};
  const std::uint16_t port = agent.port();
  for (const std::size_t max_open : {std::size_t{1}, std::size_t{2}, std::size_t{64}}) {
    SCOPED_TRACE(max_open);
    SnmpRequestBatch batch(port);
    const std::size_t get = batch.add_get_message(kName);
    const std::size_t identify = batch.add_identify_message();
    for (const Ask& a : asks) {
      a.v6 ? batch.add_v6(a.address, a.identify ? identify : get) : batch.add_v4(a.address, a.identify ? identify : get);
    }
    ASSERT_EQ(batch.run(1, max_open), rc::kSuccess);
    for (std::size_t i = 0; i < asks.size(); ++i) {
      SCOPED_TRACE(asks[i].address);
      SnmpValueBlock single_block{};
      IdentityEntry single_entry{};
      const ResultCode single = asks[i].identify ? snmp_identify_v6(asks[i].address, 1, single_entry, port)
                                                 : snmp_get_v4(asks[i].address, kName, 1, single_block, port);
      if (single == rc::kSuccess) {
        EXPECT_EQ(batch.result(i), rc::kSuccess);
        ASSERT_NE(batch.sender(i), nullptr);
        if (asks[i].identify) {
          IdentityEntry entry{};
          EXPECT_EQ(snmp_parse_identity_reply(batch.reply(i), entry), rc::kSuccess);
          EXPECT_EQ(field_text(entry.product_name), "Varda LP-3200");
        } else {
          SnmpValueBlock block{};
          EXPECT_EQ(snmp_decode_get_reply(kName, batch.reply(i), block), rc::kSuccess);
          EXPECT_EQ(field_text(block.product_name), "Varda LP-3200");
        }
      } else {
        EXPECT_EQ(batch.result(i), single);
        EXPECT_TRUE(batch.reply(i).empty());
      }
    }
  }
}

// Silent printers wait side by side: twenty silent requests of one second
// end together, far sooner than one after the other, and datagrams that are
// no reply to the request never end a wait early.
TEST_F(SnmpRequestBatchTest, SilencesOverlapAndJunkIsNoReply) {
  const Bytes junk_id = snmp_test::response("opnrdz", {0x07}, 0, {{oid("1.3.6.1.2.1.1.6.0"), snmp_test::octets("x")}});
  agent.configure([&](snmp_test::FakeAgent& a) { a.raw_sequence = {Bytes(600, 0x30), Bytes{0x30, 0x00}, junk_id}; });
  SnmpRequestBatch batch(agent.port());
  const std::size_t get = batch.add_get_message(kName);
  for (int i = 0; i < 20; ++i) batch.add_v4("127.0.0.1", get);
  const auto start = Clock::now();
  ASSERT_EQ(batch.run(1, 64), rc::kSuccess);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(5000));
  for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_EQ(batch.result(i), rc::kNoReply) << i;
  EXPECT_EQ(agent.received().size(), 20u) << "one datagram per request, none repeated";
}

// A cancel ends the whole batch at once, long before the reply wait, and
// requests without an answer by then - sent or not - say so.
TEST_F(SnmpRequestBatchTest, CancelEndsTheWaitAtOnce) {
  agent.silent = true;
  SnmpRequestBatch batch(agent.port());
  const std::size_t get = batch.add_get_message(kName);
  for (int i = 0; i < 10; ++i) batch.add_v4("127.0.0.1", get);
  std::thread canceller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    request_cancel();
  });
  const auto start = Clock::now();
  EXPECT_EQ(batch.run(30, 4), rc::kSearchCancelled);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
  canceller.join();
  for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_EQ(batch.result(i), rc::kSearchCancelled) << i;
  EXPECT_LE(agent.received().size(), 4u) << "requests beyond the open sockets were never sent";
}

// Without end_on_cancel (not the search's own waits) a cancel changes
// nothing: every request still ends on its reply or its time-out.
TEST_F(SnmpRequestBatchTest, WithoutEndOnCancelTheRequestsRunOut) {
  request_cancel();
  SnmpRequestBatch batch(agent.port());
  const std::size_t get = batch.add_get_message(kName);
  batch.add_v4("127.0.0.1", get);
  ASSERT_EQ(batch.run(1, 4, false), rc::kSuccess);
  EXPECT_EQ(batch.result(0), rc::kSuccess);
}

}  // namespace
}  // namespace devlib
