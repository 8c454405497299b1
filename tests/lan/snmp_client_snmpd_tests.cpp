// Interoperability of our SNMP client with a stock net-snmp agent. Run only
// through `scripts/lan --no-sim` (add_lan_test NO_SIM): the agent is started
// here in the printers' namespace on 198.18.0.2 / 2001:db8::2, configured
// with the family's sysObjectID, our communities and the catalogue
// variables, and stopped again by each test.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/settings/settings_read.h"
#include "devlib/snmp/snmp_transport.h"

// Each test starts a StockAgent, waits for ready(), then calls the client against the agent's
// addresses and compares the results with the values written into its configuration. The agent
// serves plain variables from override lines in snmpd.conf, and addresses from a table read by a
// helper script whose path main() stores in g_pass_script before the tests run. The namespace and
// working directory come from environment variables that the fixture checks first, because the
// StockAgent constructor uses both. The destructor stops and reaps the agent, so the next test can
// bind the same port.
extern char** environ;

namespace devlib {
namespace {

using V = SnmpVarCode;
namespace fs = std::filesystem;

constexpr const char* kAgentV4 = "198.18.0.2";
constexpr const char* kAgentV6 = "2001:db8::2";
constexpr const char* kSnmpd = "/usr/sbin/snmpd";

// Written unquoted into the wrapper's command line, so the path must not contain spaces or shell
// characters.
std::string g_pass_script;

// An unset variable reads as an empty string, because a std::string must not be built from a null
// pointer.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string() : std::string(v);
}

// The tail carries no leading dot: e("1.1.1.1.0") gives .1.3.6.1.4.1.1602.1.1.1.1.0.
std::string e(const std::string& tail) { return ".1.3.6.1.4.1.1602." + tail; }

// A stock snmpd in the printers' namespace, stopped on destruction.
class StockAgent {
 public:
  // The files are written and closed before the spawn, since snmpd reads its configuration at
  // startup. A failed spawn is not reported here; it leaves pid_ at -1, which ready() and the
  // destructor both check.
  explicit StockAgent(const std::string& sys_object_id) {
    const fs::path dir = fs::path(env("QOLMAX_LAN_DIR")) / ("snmpd-" + std::to_string(++runs_));
    fs::create_directories(dir);
    write_table(dir / "table");
    const fs::path wrapper = dir / "pass.sh";
    {
      std::ofstream w(wrapper);
      // With exec the shell is replaced by python3, so the helper talks to snmpd directly over the
      // inherited stdin and stdout.
      w << "#!/bin/sh\nexec python3 " << g_pass_script << " " << (dir / "table").string() << "\n";
    }
    fs::permissions(wrapper, fs::perms::owner_all);
    const fs::path conf = dir / "snmpd.conf";
    {
      std::ofstream c(conf);
      // One community reads and the other may write. A sysLocation given here makes that variable
      // read-only in net-snmp, while -rw lets a SET change the machine name; the SET test needs
      // both. The option -p 1 registers the helper ahead of the agent's own handlers for the two
      // standard MIB entries.
      c << "rocommunity opnrdz default\nrocommunity6 opnrdz default\n"
        << "rwcommunity mqzt_keeper default\nrwcommunity6 mqzt_keeper default\n"
        << "sysObjectID " << sys_object_id << "\n"
        << "sysLocation Lab 5\nsysContact nobody\nsysServices 72\n"
        << "override " << e("1.1.1.1.0") << " octet_str \"Varda LP-3200\"\n"
        << "override -rw " << e("1.1.1.2.0") << " octet_str \"Stock-Agent\"\n"
        << "override " << e("1.5.1.5.2.2.1.2.1") << " integer 42\n"
        << "override " << e("1.3.3.2.1.1.1.1.1") << " integer 1\n"
        << "override " << e("1.3.3.2.1.1.1.2.1") << " integer 3\n"
        << "override " << e("1.3.3.3.1.1.1.1.1") << " integer 1\n"
        << "override " << e("1.3.3.1.10.1.1.1.1") << " integer 2\n"
        << "override " << e("1.3.3.1.6.1.1.1.1") << " integer 1\n"
        << "override " << e("1.3.3.1.5.1.1.1.1") << " integer 2\n"
        << "override " << e("1.3.3.1.1.4.1.1.1") << " integer 1\n"
        << "override " << e("1.3.3.1.10.2.1.1.1") << " integer 2\n"
        << "pass_persist " << e("1.3.3.1.2") << " " << wrapper.string() << "\n"
        << "pass_persist -p 1 .1.3.6.1.2.1.4.21.1.7 " << wrapper.string() << "\n"
        << "pass_persist -p 1 .1.3.6.1.2.1.2.2.1.6.1 " << wrapper.string() << "\n";
    }
    const std::string ns = env("QOLMAX_LAN_PRINTERS_NS");
    // With -f snmpd does not fork, so pid_ stays the agent's own and SIGTERM reaches it. -C with
    // -c keeps the system's default configuration files out, and -Lo logs to stdout, which is
    // redirected below.
    std::vector<std::string> args = {"/usr/bin/ip", "netns", "exec", ns, kSnmpd, "-f", "-Lo", "-C", "-c",
                                     conf.string(), "udp:161,udp6:161"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change between this loop and the
    // spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (dir / "snmpd.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order, so stdout already is the log file when stderr is made a copy of
    // it.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~StockAgent() {
    // Without this check a pid of -1 would make kill() signal every process the caller may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  // A copy would signal and reap the same process a second time.
  StockAgent(const StockAgent&) = delete;
  StockAgent& operator=(const StockAgent&) = delete;

  // Waits until the agent answers, its pass_persist helpers included (they
  // start on first use and the first requests time out meanwhile).
  bool ready() const {
    if (pid_ <= 0) return false;
    const V kind[] = {V::kKindCheck};
    // One variable from each pass_persist registration, so that all three helpers have been
    // started before a test relies on them.
    const V helpers[] = {V::kDefaultGateway, V::kIpv6Gateway, V::kMacAddress};
    for (int i = 0; i < 30; ++i) {
      SnmpValueBlock block{};
      // Only kNoReply means not ready. Another result, even an error, shows that something
      // answered.
      if (snmp_get_v4(kAgentV4, kind, 1, block) == rc::kNoReply) continue;
      if (snmp_get_v4(kAgentV4, helpers, 1, block) != rc::kNoReply) return true;
    }
    return false;
  }

 private:
  // Each row is an OID, a type and a value, with octets in hex. The link-local address matches the
  // MAC in the last row: 02 80 92 00 02 01 becomes 00 80 92 FF FE 00 02 01 after FE 80 and six
  // zero bytes.
  static void write_table(const fs::path& path) {
    std::ofstream t(path);
    t << e("1.3.3.1.2.1.1.2.1") << " ipaddress 198.18.0.2\n"
      << e("1.3.3.1.2.1.1.3.1") << " ipaddress 255.254.0.0\n"
      << e("1.3.3.1.2.3.1.3.1") << " integer 1\n"
      << e("1.3.3.1.2.3.1.4.1") << " integer 1\n"
      << e("1.3.3.1.2.3.1.5.1") << " octet 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 01\n"
      << e("1.3.3.1.2.3.1.6.1") << " integer 64\n"
      << e("1.3.3.1.2.4.1.3.1.1") << " octet FE 80 00 00 00 00 00 00 00 80 92 FF FE 00 02 01\n"
      << e("1.3.3.1.2.5.1.3.1.1") << " octet 20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 02\n"
      << e("1.3.3.1.2.5.1.4.1.1") << " integer 64\n"
      << e("1.3.3.1.2.6.1.3.1.1") << " octet 20 01 0D B8 00 00 00 00 00 01 00 00 00 00 00 02\n"
      << ".1.3.6.1.2.1.4.21.1.7.0.0.0.0 ipaddress 198.18.0.1\n"
      << ".1.3.6.1.2.1.2.2.1.6.1 octet 02 80 92 00 02 01\n";
  }
  static inline int runs_ = 0;
  pid_t pid_ = -1;
};

class SnmpClientSnmpd : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_cancel();
    // A skip in SetUp keeps the test body from running, so no agent is started with an empty
    // namespace name.
    if (env("QOLMAX_LAN_PRINTERS_NS").empty() || env("QOLMAX_LAN_DIR").empty()) GTEST_SKIP() << "not on a test LAN";
  }
};

TEST_F(SnmpClientSnmpd, SettingsReadFillsTheRecordWithTheConfiguredValues) {
  StockAgent agent(".1.3.6.1.4.1.1602.4.3");
  ASSERT_TRUE(agent.ready());
  DeviceRecord r{};
  ASSERT_EQ(device_read_settings_snmp(kAgentV4, &r, 0, 3), 1);
  EXPECT_EQ(field_text(r.product_name), "Varda LP-3200");
  EXPECT_EQ(field_text(r.machine_name), "Stock-Agent");
  EXPECT_EQ(field_text(r.location), "Lab 5");
  EXPECT_EQ(r.ext_value, 42);
  EXPECT_EQ(r.netware_frame_type, 16);  // code 3
  EXPECT_EQ(r.appletalk_state, 2);
  EXPECT_EQ(field_text(r.ipv4_address), "198.18.0.2");
  EXPECT_EQ(field_text(r.subnet_mask), "255.254.0.0");
  EXPECT_EQ(field_text(r.default_gateway), "198.18.0.1");
  EXPECT_EQ(r.ipv4_dhcp, 2);
  EXPECT_EQ(r.ipv4_bootp, 1);
  EXPECT_EQ(r.ipv4_rarp, 2);
  EXPECT_EQ(r.ipv6_enabled, 1);
  EXPECT_EQ(r.ipv6_manual_enabled, 1);
  EXPECT_EQ(r.dhcpv6_enabled, 2);
  EXPECT_EQ(r.ipv6_stateless_enabled, 1);
  EXPECT_EQ(field_text(r.ipv6_gateway), "2001:db8::1");
  EXPECT_EQ(r.ipv6_gateway_prefix_length, 64);
  EXPECT_EQ(field_text(r.ipv6_manual_address), "2001:db8::2");
  EXPECT_EQ(r.ipv6_manual_prefix_length, 64);
  // The groups are 2001:db8:0:0:1:0:0:2. Of the two equally long runs of zeros the first is
  // shortened.
  EXPECT_EQ(field_text(r.ipv6_stateless_addresses[0]), "2001:db8::1:0:0:2");
  EXPECT_EQ(field_text(r.ipv6_link_local_address), "fe80::80:92ff:fe00:201");
  EXPECT_EQ(snmp_read_ipv4_methods(kAgentV4, r), 1);  // BOOTP only
}

TEST_F(SnmpClientSnmpd, IdentificationOverBothFamilies) {
  StockAgent agent(".1.3.6.1.4.1.1602.4.3");
  ASSERT_TRUE(agent.ready());
  for (const char* address : {kAgentV4, kAgentV6}) {
    SCOPED_TRACE(address);
    IdentityEntry entry{};
    // A colon occurs in IPv6 text but not in a dotted IPv4 address.
    const bool v6 = std::string(address).find(':') != std::string::npos;
    ASSERT_EQ(v6 ? snmp_identify_v6(address, 3, entry) : snmp_identify_v4(address, 3, entry), 1);
    // The outer parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(entry.mac_address, (MacAddress{0x02, 0x80, 0x92, 0x00, 0x02, 0x01}));
    EXPECT_EQ(field_text(entry.product_name), "Varda LP-3200");
    EXPECT_EQ(field_text(entry.ipv4_address), "198.18.0.2");
    EXPECT_EQ(field_text(entry.machine_name), "Stock-Agent");
    EXPECT_EQ(field_text(entry.location), "Lab 5");
    EXPECT_EQ(field_text(entry.ipv6_access_address), v6 ? "2001:db8::2" : "");
  }
}

TEST_F(SnmpClientSnmpd, SetIsConfirmedOrRefusedByErrorStatus) {
  StockAgent agent(".1.3.6.1.4.1.1602.4.3");
  ASSERT_TRUE(agent.ready());
  DeviceRecord r{};
  set_padded_text(r.machine_name, "Renamed");
  set_padded_text(r.location, "Elsewhere");
  const V name[] = {V::kMachineName};
  const V location[] = {V::kLocation};  // fixed by the agent's configuration
  EXPECT_EQ(snmp_set_v4(kAgentV4, name, 3, &r), 1);
  SnmpValueBlock block{};
  // The write went over IPv4 and this read goes over IPv6 into an empty block, so the new name can
  // only come from the agent.
  ASSERT_EQ(snmp_get_v6(kAgentV6, name, 3, block), 1);
  EXPECT_EQ(field_text(block.machine_name), "Renamed");
  EXPECT_EQ(snmp_set_v6(kAgentV6, location, 3, &r), 758);
}

TEST_F(SnmpClientSnmpd, DeviceOfAnotherKindGives719) {
  StockAgent agent(".1.3.6.1.4.1.8072.3.2.10");
  ASSERT_TRUE(agent.ready());
  DeviceRecord r{};
  EXPECT_EQ(device_read_settings_snmp(kAgentV4, &r, 0, 3), 719);
  // A refused device must leave the caller's record untouched.
  EXPECT_EQ(r, DeviceRecord{});
}

}  // namespace
}  // namespace devlib

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already removed its own flags from argv, so the first argument left is the
  // script path.
  if (argc < 2) {
    std::fprintf(stderr, "usage: snmp_client_snmpd_tests PASS_SCRIPT\n");
    return 2;
  }
  devlib::g_pass_script = argv[1];
  // A separate status lets the caller tell a missing agent from a failed test.
  if (::access(devlib::kSnmpd, X_OK) != 0) return 77;
  return RUN_ALL_TESTS();
}
