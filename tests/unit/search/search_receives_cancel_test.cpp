// Every receive a search makes (listeners, gap requests, completions,
// checks) ends soon after a cancel when it runs on a marked thread, however
// long its time-out; the receives the settings operations share keep their
// time-out on unmarked threads.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "devlib/core/cancel_ends_waits.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/core/found_list.h"
#include "devlib/p33717/p33717_listen.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/slp/slp_attribute_listener.h"
#include "devlib/snmp/snmp_broadcast.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_transport.h"
#include "platform/silent_peer.h"

namespace devlib {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::SilentPeer;

// One receive of the library against a peer that never answers.
struct Receive {
  const char* name;
  std::function<ResultCode(const SilentPeer&, std::uint16_t wait)> run;
  bool single_request;        // one request's reply, not a listener
  bool shared_with_settings;  // also used by the settings operations
};

ResultCode snmp_get(const SilentPeer& peer, std::uint16_t wait) {
  static constexpr std::array kCodes{SnmpVarCode::kSubnetMask};
  SnmpValueBlock block{};
  return snmp_get_v4(SilentPeer::kAddress, kCodes, wait, block, peer.port());
}

ResultCode p33717_read(const SilentPeer& peer, std::uint16_t wait) {
  DeviceRecord expected{};
  expected.mac_address = {0x02, 0x80, 0x92, 0, 0, 1};
  P33717Datagram reply;
  return p33717_receive_for(peer.fd(), wait, reply, &expected, nullptr);
}

const Receive kReceives[] = {
    {"snmp get", snmp_get, true, true},
    {"snmp identification (gap request)",
     [](const SilentPeer& peer, std::uint16_t wait) {
       std::vector<std::uint8_t> area(1024);
       std::size_t received = 0;
       return snmp_request_v4(SilentPeer::kAddress, snmp_build_identify_request(), wait, area, received, peer.port());
     },
     true, false},
    {"port-33717 targeted read (gap request)", p33717_read, true, true},
    {"port-33717 listener",
     [](const SilentPeer& peer, std::uint16_t wait) {
       FoundList found;
       return p33717_listen(P33717Version::v11, found.head_address(), wait, peer.address());
     },
     false, false},
    {"snmp broadcast listener",
     [](const SilentPeer& peer, std::uint16_t wait) {
       FoundList found;
       return snmp_broadcast_listen_to(found.head_address(), wait, SilentPeer::kAddress, peer.port());
     },
     false, false},
    {"slp search listener with its pause",
     [](const SilentPeer& peer, std::uint16_t wait) {
       FoundList found;
       const SlpSearchOptions options{1, wait};
       return slp_search_listener_to(peer.address(), found.head_address(), &options);
     },
     false, false},
};

class SearchReceiveCancel : public ::testing::Test {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }

  struct Outcome {
    ResultCode code = 0;
    Clock::duration after_cancel{};  // from the cancel to the return
    Clock::duration took{};          // from the start to the return
  };

  // Runs the receive on a thread (marked or not) and cancels 100 ms in.
  Outcome run_and_cancel(const Receive& receive, bool marked, std::uint16_t wait) {
    Outcome out;
    Clock::time_point returned;
    const auto start = Clock::now();
    std::thread worker([&] {
      const CancelEndsWaits mark(marked);
      out.code = receive.run(peer, wait);
      returned = Clock::now();
    });
    std::this_thread::sleep_for(100ms);
    const auto cancelled = Clock::now();
    request_cancel();
    worker.join();
    out.after_cancel = returned - cancelled;
    out.took = returned - start;
    return out;
  }

  SilentPeer peer;
};

TEST_F(SearchReceiveCancel, MarkedReceivesEndWellBeforeTheirTimeOut) {
  for (const Receive& receive : kReceives) {
    SCOPED_TRACE(receive.name);
    const Outcome out = run_and_cancel(receive, true, 3);
    EXPECT_LT(out.after_cancel, 2s) << "waited out the 3 s reply wait";
    clear_cancel();
  }
}

TEST_F(SearchReceiveCancel, SingleRequestsAnswerTheSearchCancelCode) {
  for (const Receive& receive : kReceives) {
    if (!receive.single_request) continue;
    SCOPED_TRACE(receive.name);
    EXPECT_EQ(run_and_cancel(receive, true, 3).code, rc::kSearchCancelled);
    clear_cancel();
  }
}

TEST_F(SearchReceiveCancel, SettingsOperationsKeepTheirTimeOutOnUnmarkedThreads) {
  for (const Receive& receive : kReceives) {
    if (!receive.shared_with_settings) continue;
    SCOPED_TRACE(receive.name);
    const Outcome out = run_and_cancel(receive, false, 1);
    EXPECT_EQ(out.code, rc::kNoReply);
    EXPECT_GE(out.took, 950ms);
    clear_cancel();
  }
}

TEST_F(SearchReceiveCancel, SlpListenerPausesASecondUnlessCancelled) {
  const SlpSearchOptions no_wait{1, 0};
  FoundList found;
  auto start = Clock::now();
  slp_search_listener_to(peer.address(), found.head_address(), &no_wait);
  EXPECT_GE(Clock::now() - start, kSlpListenerPause);

  // The pause ends on a cancel on any thread: only the search runs it.
  request_cancel();
  start = Clock::now();
  slp_search_listener_to(peer.address(), found.head_address(), &no_wait);
  EXPECT_LT(Clock::now() - start, kSlpListenerPause / 2);
}

}  // namespace
}  // namespace devlib
