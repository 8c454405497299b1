// SLP discovery and wake-up against the printer simulator. Run only through
// scripts/lan (registered with add_lan_test), which puts this program in the
// client namespace of a throw-away test LAN:
//   slp_lan_tests FLEET.json

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devlib/core/found_list.h"
#include "devlib/slp/slp_attribute_listener.h"
#include "devlib/slp/slp_messages.h"
#include "devlib/slp/slp_search_options.h"
#include "devlib/slp/slp_wakeup.h"

namespace devlib {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

// Exchanges real SLP multicast with the simulated printers and checks the results against two
// sources: the fleet JSON given on the command line and the simulator's request log. main checks
// arguments, environment and network namespace first, then stores the path that load_fleet reads.
// The listener test accepts a sleeping printer in either state. The wake-up test needs it still
// asleep and no wake-up logged yet, so it cannot pass twice against the same running simulator.
std::string g_fleet_path;

// What the first search pass of the window layer hands to SLP.
constexpr SlpSearchOptions kOptions{5, 3};

struct FleetPrinter {
  MacAddress mac{};
  std::string model, name, location, ipv4;
  bool slp = true;
  bool asleep = false;
};

// Byte i is read from the two hex digits at offset i * 3, which skips one separator each time: in
// "02:80:92:20:00:01" byte 2 comes from offset 6 and becomes 0x92.
MacAddress mac_from_text(const std::string& text) {
  MacAddress mac{};
  for (std::size_t i = 0; i < mac.size(); ++i)
    mac[i] = static_cast<std::uint8_t>(std::stoul(text.substr(i * 3, 2), nullptr, 16));
  return mac;
}

// The at() lookups throw on a missing key, so an incomplete fleet entry fails the test instead of
// being compared as a default value.
std::vector<FleetPrinter> load_fleet() {
  std::ifstream in(g_fleet_path);
  const json fleet = json::parse(in);
  std::vector<FleetPrinter> out;
  for (const json& p : fleet.at("printers")) {
    FleetPrinter f;
    f.mac = mac_from_text(p.at("mac").get<std::string>());
    f.model = p.at("model").get<std::string>();
    f.name = p.at("name").get<std::string>();
    f.location = p.at("location").get<std::string>();
    f.ipv4 = p.at("ipv4").at("address").get<std::string>();
    f.slp = p.at("protocols").at("slp").get<bool>();
    f.asleep = p.at("faults").at("asleep").get<bool>();
    out.push_back(f);
  }
  return out;
}

// Copies the records into a map keyed by MAC, so they outlive the local list. emplace refuses a
// MAC that is already there, which is how a printer listed twice is noticed; the first record
// stays.
std::map<MacAddress, DeviceRecord> listen_once(ResultCode& result) {
  FoundList found;
  result = slp_attribute_listen(found.head_address(), kOptions.ttl, slp_reply_wait_seconds(kOptions));
  std::map<MacAddress, DeviceRecord> by_mac;
  for (const FoundDevice* n = found.head(); n != nullptr; n = n->next) {
    EXPECT_TRUE(by_mac.emplace(n->record.mac_address, n->record).second) << "a printer listed twice";
  }
  return by_mac;
}

std::string hex_of(std::span<const std::uint8_t> bytes) {
  std::string out;
  char pair[3];
  for (const std::uint8_t b : bytes) {
    std::snprintf(pair, sizeof pair, "%02x", b);
    out += pair;
  }
  return out;
}

// The simulator's log lines for SLP datagrams carrying exactly `payload`.
std::vector<json> logged_slp(std::span<const std::uint8_t> payload) {
  std::vector<json> lines;
  std::ifstream in(std::getenv("QOLMAX_SIM_LOG"));
  const std::string hex = hex_of(payload);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    // With exceptions turned off, an unparsable line comes back as a discarded value rather than
    // ending the test.
    const json j = json::parse(line, nullptr, false);
    if (j.is_discarded()) continue;  // a line being written right now
    if (j.value("proto", "") == "slp" && j.value("hex", "") == hex) lines.push_back(j);
  }
  return lines;
}

// The simulator writes its log on its own schedule, so this polls up to 50 times, 100 ms apart,
// about five seconds in all. An empty result means nothing matched in that time.
std::vector<json> wait_logged_slp(std::span<const std::uint8_t> payload) {
  for (int i = 0; i < 50; ++i) {
    auto lines = logged_slp(payload);
    if (!lines.empty()) return lines;
    std::this_thread::sleep_for(100ms);
  }
  return {};
}

void expect_from_client_to_group(const json& line) {
  EXPECT_EQ(line.value("src", ""), "198.18.0.1");
  EXPECT_EQ(line.value("dst", ""), kSlpMulticastGroup);
  EXPECT_EQ(line.value("dport", 0), kSlpPort);
}

TEST(SlpLan, ListenerFindsTheAwakeSlpPrintersOfTheFleet) {
  const std::vector<FleetPrinter> fleet = load_fleet();
  ResultCode result = 0;
  const auto found = listen_once(result);
  EXPECT_EQ(result, rc::kNoReply);  // ended by the reply wait, not by an error

  std::size_t expected = 0;
  std::size_t sleepers_found = 0;
  for (const FleetPrinter& p : fleet) {
    const auto it = found.find(p.mac);
    if (!p.slp) {
      EXPECT_EQ(it, found.end()) << p.name << " does not speak SLP";
      continue;
    }
    if (p.asleep) {  // may have been woken by another test of this run
      // The comparison adds 0 or 1, so the size check at the end holds whether or not the sleeper
      // answered.
      sleepers_found += it != found.end();
      continue;
    }
    ++expected;
    ASSERT_NE(it, found.end()) << p.name << " not found";
    const DeviceRecord& r = it->second;
    // Longer fleet texts are expected cut to the record's limits: a 40-character name is compared
    // by its first 31 characters.
    EXPECT_EQ(field_text(r.product_name), p.model.substr(0, 127));
    EXPECT_EQ(field_text(r.machine_name), p.name.substr(0, 31));
    EXPECT_EQ(field_text(r.location), p.location.substr(0, 31));
    EXPECT_EQ(field_text(r.ipv4_address), p.ipv4);
    EXPECT_EQ(r.found_by, 0u);
    EXPECT_EQ(r.address_status, 0u);
  }
  EXPECT_GT(expected, 0u);
  EXPECT_EQ(found.size(), expected + sleepers_found);  // nobody outside the fleet

  const auto requests = wait_logged_slp(slp_attribute_request());
  ASSERT_FALSE(requests.empty()) << "Attribute Request not in the simulator's log";
  // Other listens may have logged the same request before, so the newest line is checked.
  expect_from_client_to_group(requests.back());
}

TEST(SlpLan, WakeupReachesThePrintersByteExactAndWakesTheSleeper) {
  const std::vector<FleetPrinter> fleet = load_fleet();
  std::optional<FleetPrinter> sleeper;
  for (const FleetPrinter& p : fleet)
    if (p.slp && p.asleep) sleeper = p;
  ASSERT_TRUE(sleeper.has_value()) << "the fleet needs a sleeping SLP printer";

  ResultCode result = 0;
  // Both checks establish the starting state; without them a printer already awake, or an older
  // log line, could make the wake-up look successful.
  ASSERT_FALSE(listen_once(result).contains(sleeper->mac)) << "asleep before the wake-up";
  ASSERT_TRUE(logged_slp(slp_wakeup_request()).empty());

  ASSERT_EQ(kvt_lib_wakeup(kOptions.ttl), rc::kSuccess);
  const auto lines = wait_logged_slp(slp_wakeup_request());
  ASSERT_EQ(lines.size(), 1u) << "one wake-up sent, one logged";
  expect_from_client_to_group(lines.front());
  EXPECT_GE(lines.front().at("decoded").value("woken", 0), 1);

  const auto after = listen_once(result);
  const auto it = after.find(sleeper->mac);
  ASSERT_NE(it, after.end()) << "the sleeper answers after the wake-up";
  EXPECT_EQ(field_text(it->second.machine_name), sleeper->name);
}

// Multicast must never leave from the machine's own namespace: run only in
// the client namespace that scripts/lan created and named.
bool in_test_lan_namespace() {
  const char* name = std::getenv("QOLMAX_LAN_CLIENT_NS");
  // The name becomes part of a path under /run/netns, so one with a slash, which could point
  // elsewhere, is refused.
  if (name == nullptr || *name == '\0' || std::string(name).find('/') != std::string::npos) return false;
  struct stat self{}, lan{};
  if (::stat("/proc/self/ns/net", &self) != 0) return false;
  if (::stat(("/run/netns/" + std::string(name)).c_str(), &lan) != 0) return false;
  // An inode number is unique only within its device, so both must match for the two paths to mean
  // the same namespace.
  return self.st_ino == lan.st_ino && self.st_dev == lan.st_dev;
}

}  // namespace
}  // namespace devlib

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already removed its own flags from argv, so only the fleet path should be
  // left.
  if (argc != 2) {
    std::fprintf(stderr, "usage: slp_lan_tests FLEET.json (run through scripts/lan)\n");
    return 2;
  }
  // Checked before any test runs: logged_slp passes this variable straight to a file stream, which
  // must not get a null pointer.
  if (std::getenv("QOLMAX_SIM_LOG") == nullptr || !devlib::in_test_lan_namespace()) {
    std::fprintf(stderr, "slp_lan_tests sends multicast: run it only inside scripts/lan\n");
    return 2;
  }
  devlib::g_fleet_path = argv[1];
  return RUN_ALL_TESTS();
}
