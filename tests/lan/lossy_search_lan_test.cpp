// The search on a lossy network: scripts/lan --udp-loss drops a tenth of the
// UDP datagrams each namespace receives, the fleet of fleets/lossy_fleet.json
// holds every kind of printer, and kvt_lib_search runs with the values the
// main frame passes (2 passes, wake-up wait 10 s, reply wait 3 s, SLP TTL 5
// and wait 3 s), several times in a row. Across the runs at least 99 % of
// the printers that a second method can tell about must be listed, none
// twice, and every record must carry its own printer's identity, names and
// address. A printer that SLP alone reaches has nothing to make up for a
// lost reply (requests are never retransmitted): at 10 % loss each way it
// is missed in about 3.6 % of searches, so it is held to being listed in at
// least one of the runs instead (missed in all of them: about 2 in a
// million).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "devlib/core/found_list.h"
#include "devlib/core/library.h"
#include "devlib/search/search.h"

namespace devlib {
namespace {

constexpr std::int32_t kFramePasses = 2;
constexpr std::uint16_t kFrameWakeWait = 10;
constexpr std::uint16_t kFrameReplyWait = 3;
constexpr SlpSearchOptions kFrameFirstSearchSlp{5, 3};
constexpr int kRuns = 6;

struct FleetPrinter {
  std::string mac;  // "02:80:92:..." upper case, as the record's MAC prints
  std::string model;
  std::string name;
  std::string location;
  std::string ipv4;
  bool listable = true;
  bool slp_alone = false;  // no port 33717, no SNMP
};

std::string mac_text(const MacAddress& mac) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
  return text;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::map<std::string, FleetPrinter> read_fleet() {
  std::ifstream file(QOLMAX_LOSSY_FLEET);
  const auto fleet = nlohmann::json::parse(file);
  std::map<std::string, FleetPrinter> by_mac;
  for (const auto& p : fleet.at("printers")) {
    FleetPrinter printer{upper(p.at("mac")), p.at("model"), p.at("name"), p.at("location"),
                         p.at("ipv4").at("address")};
    // A 1.0 printer without SNMP and an SNMP-only printer are reached by one
    // method each, and the merge drops what only one of those tells.
    const auto& protocols = p.at("protocols");
    const bool v10_alone = protocols.at("p33717") == "1.0" && !protocols.at("snmp").get<bool>();
    const bool snmp_alone =
        protocols.at("p33717").is_null() && protocols.at("snmp").get<bool>() && !protocols.at("slp").get<bool>();
    printer.listable = !v10_alone && !snmp_alone;
    printer.slp_alone = protocols.at("p33717").is_null() && !protocols.at("snmp").get<bool>();
    by_mac[printer.mac] = printer;
  }
  return by_mac;
}

bool have_simulator() {
  const char* pid = std::getenv("QOLMAX_SIM_PID");
  return pid != nullptr && pid[0] != '\0';
}

TEST(LossySearch, ListsNearlyEveryPrinterOnceWithItsOwnData) {
  if (!have_simulator()) GTEST_SKIP() << "needs the simulated fleet on a lossy LAN";
  const std::map<std::string, FleetPrinter> fleet = read_fleet();
  int listable = 0;  // those a second method can tell about
  for (const auto& [mac, printer] : fleet) listable += printer.listable && !printer.slp_alone ? 1 : 0;
  ASSERT_GT(listable, 80);

  int found_total = 0;
  std::map<std::string, int> missed;
  std::map<std::string, int> slp_alone_found;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    FoundList list;
    SlpSearchOptions slp = kFrameFirstSearchSlp;
    ASSERT_EQ(kvt_lib_search("qolmax.ini", kFramePasses, kFrameWakeWait, kFrameReplyWait, &slp, list.head_address()),
              rc::kSuccess);
    std::set<std::string> listed;
    for (const FoundDevice* node = list.head(); node != nullptr; node = node->next) {
      const DeviceRecord& r = node->record;
      const std::string mac = mac_text(r.mac_address);
      EXPECT_TRUE(listed.insert(mac).second) << mac << " listed twice";
      const auto printer = fleet.find(mac);
      ASSERT_NE(printer, fleet.end()) << "no printer of the fleet has " << mac;
      const FleetPrinter& p = printer->second;
      EXPECT_TRUE(p.listable) << p.name << " is reached by one method only and must not be listed";
      EXPECT_EQ(field_text(r.machine_name), p.name) << mac;
      EXPECT_EQ(field_text(r.location), p.location) << mac;
      EXPECT_EQ(field_text(r.product_name), p.model) << mac;
      EXPECT_EQ(field_text(r.ipv4_address), p.ipv4) << mac;
    }
    for (const auto& [mac, p] : fleet) {
      if (!p.listable) continue;
      const bool found = listed.count(mac) != 0;
      if (p.slp_alone) {
        slp_alone_found[p.name] += found ? 1 : 0;
      } else if (found) {
        ++found_total;
      } else {
        ++missed[p.name];
      }
    }
  }
  std::string missed_text;
  for (const auto& [name, times] : missed) missed_text += " " + name + " x" + std::to_string(times);
  // At least 99 % of every listable printer over all runs.
  EXPECT_GE(found_total * 100, listable * kRuns * 99) << "missed:" << missed_text;
  for (const auto& [name, times] : slp_alone_found) {
    EXPECT_GT(times, 0) << name << " (SLP alone reaches it) was missed in every run";
  }
  RecordProperty("found", found_total);
  RecordProperty("of", listable * kRuns);
}

}  // namespace
}  // namespace devlib

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  devlib::kvt_lib_startup();
  const int status = RUN_ALL_TESTS();
  devlib::kvt_lib_shutdown();
  return status;
}
