// A cancel ends the search soon, whatever it is doing: the wake-up wait,
// the listeners of a pass, the gap requests, the SLP completions or the
// checks. Each phase here waits in the library's real receives for a peer on
// the loopback address that never answers.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <span>
#include <thread>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/library.h"
#include "devlib/p33717/p33717_listen.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/search/search.h"
#include "devlib/search/search_slp_completion.h"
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

constexpr std::uint16_t kReplyWait = 3;

DeviceRecord printer(std::uint8_t mac) {
  DeviceRecord r;
  r.mac_address = {0x02, 0x80, 0x92, 0, 3, mac};
  set_field_text(r.product_name, "Varda LP-3200");
  set_field_text(r.ipv4_address, SilentPeer::kAddress);
  r.ipv6_enabled = kIpv6NotPresent;
  return r;
}

// Everything instant and silent: no finds, no waits.
SearchEnvironment quiet_environment() {
  SearchEnvironment e;
  e.select_settings_file = [](const char*) { return rc::kSuccess; };
  e.settings_path = [] { return std::string("/nowhere/qolmax.ini"); };
  e.wakeup_start = [](std::uint32_t, const SlpSearchOptions*) {};
  e.wakeup_stop = [] {};
  e.wait = [](std::uint16_t) {};
  const auto nothing = [](FoundDevice**, std::uint16_t) {};
  e.listen_v10 = nothing;
  e.listen_v11 = nothing;
  e.listen_snmp = nothing;
  e.listen_slp = [](FoundDevice**, const SlpSearchOptions*) {};
  e.supported = [](const std::string&, const DeviceRecord&) { return true; };
  e.complete_slp = slp_completions_of([](DeviceRecord&) { return rc::kSuccess; });
  e.gaps.read_p33717 = [](bool, const MacAddress&, std::uint16_t, DeviceRecord&) { return rc::kNoReply; };
  e.gaps.identify_snmp = [](const char*, std::uint16_t, DeviceRecord&) { return rc::kNoReply; };
  e.checks = check_transport_of([](const char*, std::uint16_t, SnmpValueBlock&) { return rc::kSuccess; },
                                [](const char*, std::uint16_t) { return rc::kNoReply; });
  return e;
}

// One phase: how the environment is set up so that the search waits there.
// `entered` is set when the search reaches the waiting piece.
struct Phase {
  const char* name;
  std::function<void(SearchEnvironment&, const SilentPeer&, std::atomic<bool>& entered)> set_up;
};

const Phase kPhases[] = {
    {"wake-up wait",
     [](SearchEnvironment& e, const SilentPeer&, std::atomic<bool>& entered) {
       e.wait = [&entered](std::uint16_t seconds) {
         entered = true;
         kvt_lib_wait_pumping(seconds);
       };
     }},
    {"listening",
     [](SearchEnvironment& e, const SilentPeer& peer, std::atomic<bool>& entered) {
       const sockaddr_in to = peer.address();
       const std::uint16_t port = peer.port();
       e.listen_v10 = [&entered, to](FoundDevice** head, std::uint16_t wait) {
         entered = true;
         p33717_listen(P33717Version::v10, head, wait, to);
       };
       e.listen_v11 = [to](FoundDevice** head, std::uint16_t wait) {
         p33717_listen(P33717Version::v11, head, wait, to);
       };
       e.listen_snmp = [port](FoundDevice** head, std::uint16_t wait) {
         snmp_broadcast_listen_to(head, wait, SilentPeer::kAddress, port);
       };
       e.listen_slp = [to](FoundDevice** head, const SlpSearchOptions* slp) { slp_search_listener_to(to, head, slp); };
     }},
    {"gap requests",
     [](SearchEnvironment& e, const SilentPeer& peer, std::atomic<bool>& entered) {
       // A v1.0 find without SNMP: its v1.1 read and SNMP identification are asked.
       e.listen_v10 = [](FoundDevice** head, std::uint16_t) { found_list_append_unique(head, printer(1)); };
       const int fd = peer.fd();
       const std::uint16_t port = peer.port();
       e.gaps.read_p33717 = [&entered, fd](bool, const MacAddress& mac, std::uint16_t wait, DeviceRecord&) {
         entered = true;
         DeviceRecord expected{};
         expected.mac_address = mac;
         P33717Datagram reply;
         return p33717_receive_for(fd, wait, reply, &expected, nullptr);
       };
       e.gaps.identify_snmp = [port](const char* address, std::uint16_t wait, DeviceRecord&) {
         std::vector<std::uint8_t> area(1024);
         std::size_t received = 0;
         return snmp_request_v4(address, snmp_build_identify_request(), wait, area, received, port);
       };
     }},
    {"SLP completions",
     [](SearchEnvironment& e, const SilentPeer& peer, std::atomic<bool>& entered) {
       e.listen_slp = [](FoundDevice** head, const SlpSearchOptions*) { found_list_append_unique(head, printer(2)); };
       const std::uint16_t port = peer.port();
       e.complete_slp = [&entered, port](std::span<DeviceRecord> records, std::span<ResultCode> results,
                                         std::size_t in_flight) {
         entered = true;
         slp_complete_all_over_snmp(records, results, in_flight, port);
       };
     }},
    {"checks",
     [](SearchEnvironment& e, const SilentPeer& peer, std::atomic<bool>& entered) {
       e.listen_v11 = [](FoundDevice** head, std::uint16_t) {
         for (std::uint8_t mac = 3; mac < 6; ++mac) found_list_append_unique(head, printer(mac));
       };
       const std::uint16_t port = peer.port();
       // Single blocking requests on threads of the search's own.
       e.checks = check_transport_of(
           [&entered, port](const char* address, std::uint16_t wait, SnmpValueBlock& block) {
             entered = true;
             static constexpr std::array kCodes{SnmpVarCode::kDefaultGateway, SnmpVarCode::kSubnetMask};
             return snmp_get_v4(address, kCodes, wait, block, port);
           },
           [](const char*, std::uint16_t) { return rc::kNoReply; });
     }},
};

class SearchCancelPhase : public ::testing::Test {
 protected:
  void SetUp() override { clear_cancel(); }
  void TearDown() override { clear_cancel(); }

  struct Outcome {
    ResultCode result = 0;
    bool cancelled_in_phase = false;
    Clock::duration after_cancel{};
  };

  // Runs the search, cancels it 100 ms after it entered the phase.
  Outcome cancel_in(const Phase& phase, std::size_t checks_in_flight) {
    SilentPeer peer;
    std::atomic<bool> entered{false};
    SearchEnvironment e = quiet_environment();
    e.checks_in_flight = checks_in_flight;
    phase.set_up(e, peer, entered);
    Outcome out;
    Clock::time_point cancelled{};
    std::thread canceller([&] {
      for (int i = 0; i < 500 && !entered; ++i) std::this_thread::sleep_for(10ms);
      out.cancelled_in_phase = entered;
      std::this_thread::sleep_for(100ms);
      cancelled = Clock::now();
      request_cancel();
    });
    const SlpSearchOptions slp{1, kReplyWait};
    FoundList result;
    out.result = search_with(e, "qolmax.ini", 2, 10, kReplyWait, &slp, result.head_address());
    const auto returned = Clock::now();
    canceller.join();
    out.after_cancel = returned - cancelled;
    return out;
  }
};

TEST_F(SearchCancelPhase, EveryPhaseEndsWithTheCancelCodeWellBeforeAReplyWait) {
  for (const Phase& phase : kPhases) {
    for (const std::size_t in_flight : {kCheckRequestsInFlight, std::size_t{1}}) {
      SCOPED_TRACE(std::string(phase.name) + ", requests in flight " + std::to_string(in_flight));
      const Outcome out = cancel_in(phase, in_flight);
      EXPECT_TRUE(out.cancelled_in_phase);
      EXPECT_EQ(out.result, rc::kSearchCancelled);
      EXPECT_LT(out.after_cancel, 2s) << "the search waited out a reply wait after the cancel";
      clear_cancel();
    }
  }
}

}  // namespace
}  // namespace devlib
