// Our SNMP client against the printer simulator. Run only through
// scripts/lan (registered with add_lan_test), which puts this program in the
// client namespace of a throw-away test LAN:
//   snmp_client_lan_tests FLEET.json
// Expectations are read from the fleet file the simulator serves.

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/found_list.h"
#include "devlib/settings/settings_read.h"
#include "devlib/snmp/snmp_broadcast.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

using json = nlohmann::json;
using V = SnmpVarCode;

// Runs the SNMP client calls against the simulated printers and compares the records they fill
// with the fleet JSON, which main takes from the command line. The helpers turn the JSON's texts
// and booleans into the forms the records use. The tests go from reading a single printer over
// silence and broadcast to IPv6 identification, and end with writes that are read back. Expected
// results are plain numbers: 1 for success, other values for particular failures.
std::string g_fleet_path;

json fleet() {
  std::ifstream in(g_fleet_path);
  return json::parse(in);
}

// Returns a copy, since the parsed fleet is gone when the function ends. An unknown name throws,
// so a test cannot go on with an empty printer.
json printer(const std::string& name) {
  const json all = fleet();
  for (const json& p : all.at("printers")) {
    if (p.at("name") == name) return p;
  }
  throw std::runtime_error("no printer " + name);
}

MacAddress mac_from_text(const std::string& text) {
  MacAddress mac{};
  for (std::size_t i = 0; i < mac.size(); ++i) {
    mac[i] = static_cast<std::uint8_t>(std::stoul(text.substr(i * 3, 2), nullptr, 16));
  }
  return mac;
}

// Gives the record's switch coding, 1 for on and 2 for off; a key missing from the fleet file
// counts as off.
int switch_of(const json& object, const char* key) { return object.value(key, false) ? 1 : 2; }

class SnmpClientLan : public ::testing::Test {
 protected:
  // Every test starts with the cancel flag cleared, so none inherits a cancel set earlier in the
  // process.
  void SetUp() override { clear_cancel(); }
};

TEST_F(SnmpClientLan, SettingsReadFillsTheRecordAsTheFleetSays) {
  const json p = printer("Snmp-Full");
  const json& v4 = p.at("ipv4");
  const json& v6 = p.at("ipv6");
  const std::string address = v4.at("address");
  DeviceRecord r{};
  ASSERT_EQ(device_read_settings_snmp(address.c_str(), &r, 0, 3), 1);
  EXPECT_EQ(field_text(r.product_name), p.at("model").get<std::string>());
  EXPECT_EQ(field_text(r.machine_name), p.at("name").get<std::string>());
  EXPECT_EQ(field_text(r.location), p.at("location").get<std::string>());
  EXPECT_EQ(field_text(r.ipv4_address), address);
  EXPECT_EQ(field_text(r.subnet_mask), v4.at("mask").get<std::string>());
  EXPECT_EQ(field_text(r.default_gateway), v4.at("gateway").get<std::string>());
  EXPECT_EQ(r.ipv4_dhcp, switch_of(v4, "dhcp"));
  EXPECT_EQ(r.ipv4_bootp, switch_of(v4, "bootp"));
  EXPECT_EQ(r.ipv4_rarp, switch_of(v4, "rarp"));
  EXPECT_EQ(r.netware_frame_type, p.at("netware_frame_type").get<int>());
  // AppleTalk is coded differently from the switches around it: 2 when on and 0 when off, so
  // switch_of does not fit here.
  EXPECT_EQ(r.appletalk_state, p.at("appletalk").get<bool>() ? 2 : 0);
  EXPECT_EQ(r.ext_value, p.at("ext_value").get<int>());
  EXPECT_EQ(r.ipv6_enabled, switch_of(v6, "enabled"));
  EXPECT_EQ(r.ipv6_manual_enabled, switch_of(v6, "manual_enabled"));
  EXPECT_EQ(field_text(r.ipv6_manual_address), v6.at("manual_address").get<std::string>());
  EXPECT_EQ(r.ipv6_manual_prefix_length, v6.at("manual_prefix").get<int>());
  EXPECT_EQ(r.dhcpv6_enabled, switch_of(v6, "dhcpv6_enabled"));
  EXPECT_EQ(r.ipv6_stateless_enabled, switch_of(v6, "stateless_enabled"));
  EXPECT_EQ(field_text(r.ipv6_stateless_addresses[0]), v6.at("stateless_addresses").at(0).get<std::string>());
  EXPECT_EQ(field_text(r.ipv6_link_local_address), v6.at("link_local").get<std::string>());
  EXPECT_EQ(field_text(r.ipv6_gateway), v6.at("gateway").get<std::string>());
  EXPECT_EQ(r.ipv6_gateway_prefix_length, v6.at("gateway_prefix").get<int>());
}

TEST_F(SnmpClientLan, PrinterWithoutIpv6AndForeignDevice) {
  DeviceRecord r{};
  const std::string no_v6 = printer("No-IPv6").at("ipv4").at("address");
  ASSERT_EQ(device_read_settings_snmp(no_v6.c_str(), &r, 0, 3), 1);
  // 3 says the printer has no IPv6 part at all, as distinct from 2, switched off. The
  // manual-address switch still reads as 2.
  EXPECT_EQ(r.ipv6_enabled, 3);
  EXPECT_EQ(r.ipv6_manual_enabled, 2);
  EXPECT_EQ(r.netware_frame_type, 0);
  EXPECT_EQ(r.appletalk_state, 0);

  DeviceRecord foreign{};
  const std::string other = printer("Foreign").at("ipv4").at("address");
  EXPECT_EQ(device_read_settings_snmp(other.c_str(), &foreign, 0, 3), 719);
  // A refused device must leave the caller's record exactly as it was, here still all defaults.
  EXPECT_EQ(foreign, DeviceRecord{});
}

TEST_F(SnmpClientLan, NobodyAtTheAddressGives1000) {
  DeviceRecord r{};
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(device_read_settings_snmp("198.18.9.9", &r, 0, 1), 1000);
  // The lower bound catches a call that returns the right code but gives up too soon: even with a
  // wait argument of 1 it has to last at least 1.9 seconds.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
}

TEST_F(SnmpClientLan, Ipv4MethodsOfAPrinter) {
  const json p = printer("Snmp-Full");
  const json& v4 = p.at("ipv4");
  DeviceRecord r{};
  // The methods are separate bits, BOOTP 1, RARP 2 and DHCP 4, so DHCP together with BOOTP gives
  // 5. The call must both return the sum and store it in the record.
  const int expected = (v4.value("dhcp", false) ? 4 : 0) + (v4.value("bootp", false) ? 1 : 0) +
                       (v4.value("rarp", false) ? 2 : 0);
  EXPECT_EQ(snmp_read_ipv4_methods(v4.at("address").get<std::string>().c_str(), r), expected);
  EXPECT_EQ(r.ipv4_method_flags, expected);
}

TEST_F(SnmpClientLan, BroadcastFindsEverySnmpPrinterOnce) {
  const json all = fleet();
  std::set<MacAddress> expected;
  for (const json& p : all.at("printers")) {
    // A printer is expected unless its fleet entry explicitly turns SNMP off; a missing
    // "protocols" section or "snmp" key counts as on.
    if (!p.contains("protocols") || p.at("protocols").value("snmp", true)) expected.insert(mac_from_text(p.at("mac")));
  }
  FoundList list;
  // 1000 is the expected end even when printers answered, the same code a single read gives when
  // nobody does. Only the list shows what was found.
  EXPECT_EQ(snmp_broadcast_listen(list.head_address(), 3), 1000);
  std::set<MacAddress> found;
  for (const FoundDevice* d = list.head(); d != nullptr; d = d->next) {
    found.insert(d->record.mac_address);
    // Looks the printer up by MAC and yields a null JSON value for an unknown one. The assertion
    // after it then stops the test before at() is called on that null.
    const json p = [&] {
      for (const json& q : all.at("printers")) {
        if (mac_from_text(q.at("mac")) == d->record.mac_address) return q;
      }
      return json{};
    }();
    ASSERT_FALSE(p.is_null());
    EXPECT_EQ(field_text(d->record.machine_name), p.at("name").get<std::string>());
    EXPECT_EQ(field_text(d->record.ipv4_address), p.at("ipv4").at("address").get<std::string>());
  }
  EXPECT_EQ(found, expected);
  // The set comparison cannot see duplicates, so the list's own count is checked too: two printers
  // with one listed twice would give equal sets but a count of 3 against 2.
  EXPECT_EQ(list.count(), static_cast<int>(expected.size()));
}

TEST_F(SnmpClientLan, IdentifyOverIpv6AndTheRefresh) {
  const json p = printer("Snmp-Full");
  const json& v6 = p.at("ipv6");
  IdentityEntry entry{};
  const std::string manual = v6.at("manual_address");
  ASSERT_EQ(snmp_identify_v6(manual.c_str(), 3, entry), 1);
  EXPECT_EQ(entry.mac_address, mac_from_text(p.at("mac")));
  EXPECT_EQ(field_text(entry.ipv6_access_address), manual);

  // A link-local target gets its zone here; the sender keeps it.
  IdentityEntry link{};
  const std::string link_local = v6.at("link_local");
  ASSERT_EQ(snmp_identify_v6(link_local.c_str(), 3, link), 1);
  // The zone depends on the interface, so only the address and the "%" after it are compared.
  EXPECT_TRUE(field_text(link.ipv6_access_address).starts_with(link_local + "%"))
      << field_text(link.ipv6_access_address);

  IdentityEntry refreshed{};
  const std::string address = p.at("ipv4").at("address");
  ASSERT_EQ(device_identify_refresh_v4(address.c_str(), 0, 3, &refreshed), 1);
  EXPECT_EQ(refreshed.address_status, 2);
  EXPECT_EQ(refreshed.ipv6_enabled, 1);
  EXPECT_EQ(refreshed.ipv6_reach, 2);
  // Stateless addresses are tried first.
  EXPECT_EQ(field_text(refreshed.ipv6_access_address), v6.at("stateless_addresses").at(0).get<std::string>());
  EXPECT_EQ(field_text(refreshed.product_name), p.at("model").get<std::string>());
}

// The writes change the simulated printer and its location is not put back.
// SettingsReadFillsTheRecordAsTheFleetSays compares that location with the fleet file, so it has
// to run earlier, as it does in GoogleTest's default order of definition.
TEST_F(SnmpClientLan, SetThenGetOverBothFamilies) {
  const json p = printer("Snmp-Full");
  const std::string v4 = p.at("ipv4").at("address");
  const std::string v6 = p.at("ipv6").at("manual_address");
  struct Case {
    bool over_v6;
    const char* location;
  };
  // Each family writes a different text, so the IPv6 round cannot pass on the value left by the
  // IPv4 round.
  for (const Case c : {Case{false, "Moved over v4"}, Case{true, "Moved over v6"}}) {
    SCOPED_TRACE(c.location);
    DeviceRecord r{};
    set_padded_text(r.location, c.location);
    const V set_codes[] = {V::kLocation};
    const V get_codes[] = {V::kLocation};
    // A fresh block for each round, so the text compared below can only come from this round's
    // get.
    SnmpValueBlock block{};
    if (c.over_v6) {
      ASSERT_EQ(snmp_set_v6(v6.c_str(), set_codes, 3, &r), 1);
      ASSERT_EQ(snmp_get_v6(v6.c_str(), get_codes, 3, block), 1);
    } else {
      ASSERT_EQ(snmp_set_v4(v4.c_str(), set_codes, 3, &r), 1);
      ASSERT_EQ(snmp_get_v4(v4.c_str(), get_codes, 3, block), 1);
    }
    EXPECT_EQ(field_text(block.location), c.location);
  }
  // A variable the printer does not have is refused with an error-status.
  const V missing[] = {V::kIpv6GatewayNoInstance};
  DeviceRecord r{};
  set_field_text(r.ipv6_gateway, "2001:db8::1");
  // The refusal must reach the caller as its own code, 758, and not as the 1 of a successful set.
  EXPECT_EQ(snmp_set_v4(v4.c_str(), missing, 3, &r), 758);
}

}  // namespace
}  // namespace devlib

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest's own flags are already stripped here, so the first argument left is the fleet
  // path.
  if (argc < 2) {
    std::fprintf(stderr, "usage: snmp_client_lan_tests FLEET.json\n");
    return 2;
  }
  devlib::g_fleet_path = argv[1];
  return RUN_ALL_TESTS();
}
