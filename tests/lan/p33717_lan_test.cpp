// The port-33717 listeners, the targeted receive and `qolmax-cli discover`
// against the printer simulator. Run only through scripts/lan (registered
// with add_lan_test), which starts this program in the client namespace of a
// throw-away test LAN. What each printer must answer is taken from the
// simulator's own state dump, so the expectations follow the fleet file.

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/found_list.h"
#include "devlib/p33717/p33717_listen.h"
#include "devlib/p33717/p33717_reply.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/platform/udp_socket.h"

// Runs the version 1.1 and 1.0 listeners and the targeted receive in this process and the
// command-line tool as a child, then holds what they report against the simulator. fleet() loads
// the printer state once and sorts the MACs by which discover they answer; the tests compare those
// sets with the MACs found. Full records go through expect_record_matches, which looks the printer
// up by its MAC text. The listener test also notes the length of the datagram log before it sends,
// so that it can afterwards check just the request it caused.
extern char** environ;

namespace devlib {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// In seconds: the listener test turns it into std::chrono::seconds for its time bounds.
constexpr std::uint16_t kReplyWait = 2;
// A loaded machine may deliver the last reply a little late.
constexpr auto kLateSlack = 1000ms;

// An unset variable and an empty one look the same to callers. For the simulator's process id that
// means std::stol throws and the test fails there, before a signal is sent.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string() : std::string(v);
}

// Each byte takes two hex digits and a separator, so byte i starts at i * 3: the last one, i = 5,
// is read from position 15 of the 17 characters. The kind of separator is not checked.
MacAddress mac_from_text(const std::string& text) {
  MacAddress mac{};
  for (std::size_t i = 0; i < mac.size(); ++i) {
    mac[i] = static_cast<std::uint8_t>(std::stoul(text.substr(i * 3, 2), nullptr, 16));
  }
  return mac;
}

// The digits are upper case, and the result is compared as text with the MACs in the state dump,
// so both must keep the same form. The buffer holds 12 digits, 5 colons and the terminator, 18 in
// all.
std::string mac_to_text(const MacAddress& mac) {
  char buf[18];
  std::snprintf(buf, sizeof buf, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
  return buf;
}

// The simulator's current fleet, dumped on request.
json dump_sim_state() {
  const std::string path = env("QOLMAX_SIM_STATE");
  auto read_seq = [&]() -> long {
    std::ifstream in(path);
    if (!in) return -1;
    // Parsing without exceptions lets a file caught half written count as -1, the same as a
    // missing file, and the polling loop simply tries again.
    const json j = json::parse(in, nullptr, false);
    return j.is_discarded() ? -1 : j.value("dump_seq", -1L);
  };
  // The old number must be read before the signal goes out; read afterwards, it could already be
  // the new one and the loop would wait for a dump that never comes. With no earlier file it is
  // -1, so a first dump numbered 0 or more counts as new.
  const long before = read_seq();
  ::kill(static_cast<pid_t>(std::stol(env("QOLMAX_SIM_PID"))), SIGUSR1);
  for (const auto end = Clock::now() + 10s; Clock::now() < end; std::this_thread::sleep_for(50ms)) {
    if (read_seq() > before) {
      std::ifstream in(path);
      return json::parse(in);
    }
  }
  // After 10 s without a new dump the result is a null value, on which the at("printers") call in
  // fleet() throws.
  return {};
}

struct FleetView {
  json printers;  // by the state dump's shape
  std::set<std::string> answer_v11;  // MACs that answer a version 1.1 discover
  // Holds the version 1.1 printers too, as they are expected to answer a 1.0 discover as well.
  // This makes answer_v11 a subset of it, which the command-line test relies on.
  std::set<std::string> answer_v10;
  std::set<std::string> v10_only;
  std::set<std::string> duplicates;  // answer more than once
};

bool asleep(const json& p) { return p.at("faults").value("asleep", false); }

FleetView& fleet() {
  // Built on the first call and kept for the life of the process, so a later change in the
  // simulator is not seen by the tests.
  static FleetView view = [] {
    FleetView v;
    const json state = dump_sim_state();
    v.printers = state.at("printers");
    for (const json& p : v.printers) {
      const std::string mac = p.at("mac").get<std::string>();
      const json& version = p.at("protocols").at("p33717");
      // Printers without this protocol and sleeping ones enter none of the sets, so a reply from
      // one of them makes the set comparison fail.
      if (version.is_null() || asleep(p)) continue;
      v.answer_v10.insert(mac);
      if (version == "1.1") v.answer_v11.insert(mac);
      if (version == "1.0") v.v10_only.insert(mac);
      if (p.at("faults").value("duplicate_replies", 1) > 1) v.duplicates.insert(mac);
    }
    return v;
  }();
  return view;
}

// Both results refer to static objects, so the reference stays valid for the caller. An unknown
// MAC gives a null value, which must be tested before at() is used on it.
const json& printer_by_mac(const std::string& mac) {
  for (const json& p : fleet().printers) {
    if (p.at("mac") == mac) return p;
  }
  static const json none;
  return none;
}

// A code outside this list is expected as 0xFFFF: 17 stays 17, while 6 becomes 65535.
std::uint16_t charset_of(int code) {
  for (const int known : {3, 4, 5, 17, 1000}) {
    if (code == known) return static_cast<std::uint16_t>(code);
  }
  return 0xFFFF;
}

// Off is 2 and not 0, because 0 is what a field holds when the reply did not carry it; the
// short-record checks depend on the difference.
std::int16_t switch_of(bool on) { return on ? 1 : 2; }

// An odd last digit is dropped, and empty text gives no bytes.
std::vector<std::uint8_t> bytes_of_hex(const std::string& hex) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// The record must tell what the simulator holds for that printer.
void expect_record_matches(const DeviceRecord& r, bool whole) {
  const std::string mac = mac_to_text(r.mac_address);
  SCOPED_TRACE(mac);
  const json& p = printer_by_mac(mac);
  // A fatal assertion leaves only this function; the calling test goes on with its next record.
  ASSERT_FALSE(p.is_null()) << "a reply from a MAC the fleet does not have";
  const json& v4 = p.at("ipv4");
  EXPECT_EQ(field_text(r.ipv4_address), v4.at("address").get<std::string>());
  EXPECT_EQ(field_text(r.subnet_mask), v4.at("mask").get<std::string>());
  EXPECT_EQ(field_text(r.default_gateway), v4.at("gateway").get<std::string>());
  EXPECT_EQ(r.ipv4_bootp, switch_of(v4.at("bootp")));
  EXPECT_EQ(r.ipv4_rarp, switch_of(v4.at("rarp")));
  EXPECT_EQ(r.ipv4_dhcp, switch_of(v4.at("dhcp")));
  // One bit for each method: a printer with BOOTP and DHCP on must show 1 + 4 = 5.
  EXPECT_EQ(r.ipv4_method_flags, (v4.at("bootp") ? 1 : 0) | (v4.at("rarp") ? 2 : 0) | (v4.at("dhcp") ? 4 : 0));
  EXPECT_EQ(r.netware_frame_type, p.at("netware_frame_type").get<int>());
  EXPECT_EQ(r.appletalk_state, p.at("appletalk").get<bool>() ? 2 : 0);
  EXPECT_EQ(r.aux_word, p.at("aux_word").get<int>());
  EXPECT_EQ(r.aux_byte, p.at("aux_byte").get<int>());
  // The short version 1.0 reply has no room for the fields below, so they must still hold the
  // zeros the record started with.
  if (!whole) {
    EXPECT_EQ(field_text(r.product_name), "");
    EXPECT_EQ(r.ipv6_enabled, 0);
    EXPECT_EQ(r.machine_name_charset, 0);
    EXPECT_EQ(r.interface_info, decltype(r.interface_info){});
    return;
  }
  EXPECT_EQ(field_text(r.product_name), p.at("model").get<std::string>());
  // A 32-character name fills the field without a terminator.
  EXPECT_EQ(field_text(r.machine_name), p.at("name").get<std::string>());
  EXPECT_EQ(field_text(r.location), p.at("location").get<std::string>());
  EXPECT_EQ(r.machine_name_charset, charset_of(p.at("name_charset").get<int>()));
  EXPECT_EQ(r.location_charset, charset_of(p.at("location_charset").get<int>()));
  const auto info = bytes_of_hex(p.at("interface_info_hex").get<std::string>());
  // The four-iterator form also compares lengths, so a dump with fewer or more bytes than the
  // field fails rather than matching on a common prefix.
  EXPECT_TRUE(std::equal(info.begin(), info.end(), r.interface_info.begin(), r.interface_info.end()));
  const json& v6 = p.at("ipv6");
  if (v6.is_null()) {
    // A printer without IPv6 must report it as switched off, 2, not leave the field at 0 as a
    // version 1.0 record does.
    EXPECT_EQ(r.ipv6_enabled, 2);
    EXPECT_EQ(field_text(r.ipv6_link_local_address), "");
    return;
  }
  EXPECT_EQ(r.ipv6_enabled, switch_of(v6.at("enabled")));
  EXPECT_EQ(r.ipv6_manual_enabled, switch_of(v6.at("manual_enabled")));
  EXPECT_EQ(r.dhcpv6_enabled, switch_of(v6.at("dhcpv6_enabled")));
  EXPECT_EQ(r.ipv6_stateless_enabled, switch_of(v6.at("stateless_enabled")));
  EXPECT_EQ(field_text(r.ipv6_manual_address), v6.at("manual_address").get<std::string>());
  EXPECT_EQ(r.ipv6_manual_prefix_length, v6.at("manual_prefix").get<int>());
  EXPECT_EQ(field_text(r.dhcpv6_address), v6.at("dhcpv6_address").get<std::string>());
  const json& stateless = v6.at("stateless_addresses");
  for (std::size_t i = 0; i < kStatelessAddressCount; ++i) {
    // Slots beyond the printer's own list must be empty: with two addresses in the dump, slot 2
    // and later are compared with an empty string.
    const std::string want = i < stateless.size() ? stateless[i].get<std::string>() : std::string();
    EXPECT_EQ(field_text(r.ipv6_stateless_addresses[i]), want) << "stateless " << i;
  }
  EXPECT_EQ(field_text(r.ipv6_link_local_address), v6.at("link_local").get<std::string>());
  EXPECT_EQ(field_text(r.ipv6_gateway), v6.at("gateway").get<std::string>());
  EXPECT_EQ(r.ipv6_gateway_prefix_length, v6.at("gateway_prefix").get<int>());
}

// Lines of the simulator's datagram log, from `from_line` on.
std::vector<json> sim_log_lines(std::size_t from_line) {
  std::ifstream in(env("QOLMAX_SIM_LOG"));
  std::vector<json> out;
  std::string line;
  // The counter also runs over blank and unreadable lines, so that positions agree with
  // sim_log_length(), which counts every line.
  for (std::size_t n = 0; std::getline(in, line); ++n) {
    if (n < from_line || line.empty()) continue;
    const json j = json::parse(line, nullptr, false);
    if (!j.is_discarded()) out.push_back(j);
  }
  return out;
}

// Taken before a request is sent, the count serves as the starting index for sim_log_lines(): with
// 120 lines present, reading starts at index 120, the first new line.
std::size_t sim_log_length() {
  std::ifstream in(env("QOLMAX_SIM_LOG"));
  std::size_t n = 0;
  std::string line;
  while (std::getline(in, line)) ++n;
  return n;
}

// Builds the expected bytes without the library's own request builder, so an error there cannot
// hide in the comparison. For version 0x10 and length 58 the text is 10000004 followed by 108
// zeros. The length must be at least 4.
std::string discover_hex(std::uint8_t version, std::size_t length) {
  std::vector<std::uint8_t> b(length, 0);
  b[0] = version;
  b[3] = 4;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t x : b) {
    hex.push_back(kDigits[x >> 4]);
    hex.push_back(kDigits[x & 0xF]);
  }
  return hex;
}

// A set merges repeated MACs, so a device listed twice does not show here; the listener test
// compares the node count as well.
std::set<std::string> macs_of(const FoundList& list) {
  std::set<std::string> out;
  for (const FoundDevice* n = list.head(); n != nullptr; n = n->next) out.insert(mac_to_text(n->record.mac_address));
  return out;
}

struct ListenCase {
  const char* name;
  ResultCode (*listen)(FoundDevice**, std::uint16_t);
  std::uint8_t version_byte;
  std::size_t length;
  bool whole;
};

class P33717Lan : public ::testing::TestWithParam<ListenCase> {
 protected:
  // The cancel flag outlives a single test, so each case starts with it cleared.
  void SetUp() override { clear_cancel(); }
};

TEST_P(P33717Lan, ListenerFindsTheFleetOnceEachAndEndsAfterTheReplyWait) {
  const ListenCase c = GetParam();
  const bool v11 = c.version_byte == 0x11;
  const auto& expected = v11 ? fleet().answer_v11 : fleet().answer_v10;
  ASSERT_FALSE(expected.empty());
  // Without a printer that replies twice, the check for one node per MAC would pass even if the
  // listener did not merge replies.
  ASSERT_FALSE(fleet().duplicates.empty()) << "the fleet needs a printer that answers twice";
  if (!v11) {
    ASSERT_FALSE(fleet().v10_only.empty()) << "the fleet needs a version 1.0 printer";
  }

  const std::size_t log_start = sim_log_length();
  FoundList found;
  const auto start = Clock::now();
  const ResultCode result = c.listen(found.head_address(), kReplyWait);
  const auto elapsed = Clock::now() - start;

  EXPECT_EQ(result, rc::kSuccess);
  EXPECT_EQ(macs_of(found), expected);
  EXPECT_EQ(static_cast<std::size_t>(found.count()), expected.size()) << "one node per MAC";
  for (const FoundDevice* n = found.head(); n != nullptr; n = n->next) expect_record_matches(n->record, c.whole);
  // The replies come at once; the listener then waits out one reply wait.
  EXPECT_GE(elapsed, std::chrono::seconds(kReplyWait));
  // With a reply wait of 2 s and 1 s of slack, the run must end between 2 and 3 s after its start.
  EXPECT_LE(elapsed, std::chrono::seconds(kReplyWait) + kLateSlack);

  // Exactly one discover request of the documented bytes went out, by
  // broadcast to port 33717.
  std::vector<json> sent;
  for (const json& line : sim_log_lines(log_start)) {
    // The log can hold other protocols and senders; only datagrams from this machine's own address
    // on the link count as sent by the listener.
    if (line.value("proto", "") == "p33717" && line.value("src", "") == "198.18.0.1") sent.push_back(line);
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].value("hex", ""), discover_hex(c.version_byte, c.length));
  EXPECT_EQ(sent[0].value("dst", ""), "255.255.255.255");
  EXPECT_EQ(sent[0].value("dport", 0), 33717);
}

INSTANTIATE_TEST_SUITE_P(Versions, P33717Lan,
                         ::testing::Values(ListenCase{"v11", p33717_v11_listen, 0x11, 456, true},
                                           ListenCase{"v10", p33717_v10_listen, 0x10, 58, false}),
                         [](const ::testing::TestParamInfo<ListenCase>& p) { return std::string(p.param.name); });

// All replies to one discover on a fresh socket, in arrival order.
std::vector<MacAddress> discover_replies(int fd, P33717Datagram& reply) {
  std::vector<MacAddress> order;
  // A null target accepts a reply from any printer. Each pass waits up to 1 s for the next one, so
  // the loop ends after a silent second. The caller's reply buffer is overwritten on the way, and
  // a printer that answers twice appears twice.
  while (p33717_receive_for(fd, 1, reply, nullptr) == rc::kSuccess) {
    DeviceRecord r{};
    p33717_read_reply(reply, r, false);
    order.push_back(r.mac_address);
  }
  return order;
}

// A failed setup gives back an empty descriptor, so callers must test it before use.
UniqueFd broadcast_socket() {
  UniqueFd fd = udp_open(AF_INET);
  if (fd && udp_setup_broadcast(fd.get()) != rc::kSuccess) fd.reset();
  return fd;
}

TEST(P33717LanTargeted, ReceiveSkipsOtherPrintersReplies) {
  P33717Datagram reply;
  // Learn the order in which the fleet answers a discover.
  std::vector<MacAddress> order;
  {
    const UniqueFd fd = broadcast_socket();
    ASSERT_TRUE(fd);
    ASSERT_EQ(p33717_send(fd.get(), p33717_build_discover(P33717Version::v11)), rc::kSuccess);
    order = discover_replies(fd.get(), reply);
  }
  ASSERT_GE(order.size(), 2u);
  DeviceRecord target{};
  // The printer that answered last is the best target, since the other replies are likely to be
  // queued ahead of it.
  target.mac_address = order.back();

  const UniqueFd fd = broadcast_socket();
  ASSERT_TRUE(fd);
  ASSERT_EQ(p33717_send(fd.get(), p33717_build_discover(P33717Version::v11)), rc::kSuccess);
  ASSERT_EQ(p33717_receive_for(fd.get(), kReplyWait, reply, &target), rc::kSuccess);
  DeviceRecord got{};
  p33717_read_reply(reply, got, true);
  EXPECT_EQ(got.mac_address, target.mac_address);
  expect_record_matches(got, true);
  // What is left queued is what came after the target: the rest was skipped.
  const std::size_t left = discover_replies(fd.get(), reply).size();
  // With five replies and the target last, nothing is left and 0 + 1 < 5 holds. Had the receive
  // taken the first reply regardless of its MAC, four would be left and 5 < 5 would fail.
  EXPECT_LT(left + 1, order.size()) << "no reply was skipped";
}

TEST(P33717LanTargeted, ReadRequestIsAnsweredByTheNamedPrinterOnly) {
  ASSERT_FALSE(fleet().answer_v11.empty());
  // The set is sorted, so these are the lowest and the highest MAC; with a single printer the same
  // one is asked twice.
  for (const std::string& mac : {*fleet().answer_v11.begin(), *fleet().answer_v11.rbegin()}) {
    SCOPED_TRACE(mac);
    DeviceRecord target{};
    target.mac_address = mac_from_text(mac);
    const UniqueFd fd = broadcast_socket();
    ASSERT_TRUE(fd);
    ASSERT_EQ(p33717_send(fd.get(), p33717_build_request(P33717Version::v11, P33717Command::read, target.mac_address)),
              rc::kSuccess);
    P33717Datagram reply;
    ASSERT_EQ(p33717_receive_for(fd.get(), kReplyWait, reply, &target), rc::kSuccess);
    EXPECT_EQ(reply.length, 456u);
    EXPECT_EQ(p33717_status(reply), 0);
    DeviceRecord got{};
    p33717_read_reply(reply, got, true);
    expect_record_matches(got, true);
    // The named printer's reply has already been taken, and without a target this receive would
    // accept one from any MAC, so silence is the proof.
    EXPECT_EQ(p33717_receive_for(fd.get(), 1, reply, nullptr), rc::kNoReply) << "another printer answered";
  }
}

// Runs a program and returns its exit status and standard output.
std::pair<int, std::string> run_capture(const std::vector<std::string>& argv) {
  int pipe_fds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the program; the copy made onto standard
  // output does not carry the flag and stays open.
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {-1, {}};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  std::vector<char*> args;
  // The pointers borrow the strings in argv, which outlive the spawn call. The first entry is used
  // as the path, without a PATH search, so argv must not be empty.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  std::string out;
  char buf[4096];
  // Our copy of the write end must be closed before this loop, or the read would never see the end
  // of the output. Reading comes before waiting because a program that fills the pipe blocks until
  // somebody drains it.
  for (ssize_t n; (n = ::read(pipe_fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  ::close(pipe_fds[0]);
  // Checked only here so that both pipe ends are closed on this path too; no child exists to wait
  // for.
  if (spawned != 0) return {-1, {}};
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A program ended by a signal has no exit status and is reported as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(P33717LanCli, DiscoverListsEveryPrinterWithItsVersion) {
  const std::string cli = env("QOLMAX_STAGE_DIR") + "/qolmax-cli";
  ASSERT_EQ(::access(cli.c_str(), X_OK), 0) << cli;
  const auto [status, out] = run_capture({cli, "discover", "--json", "--reply-wait", "1"});
  ASSERT_EQ(status, 0) << out;
  const json list = json::parse(out, nullptr, false);
  ASSERT_TRUE(list.is_array()) << out;
  std::map<std::string, std::string> versions;
  // Keyed by MAC, a repeated printer overwrites its earlier entry, which leaves the map smaller
  // than the list and fails the next check.
  for (const json& p : list) versions[p.at("mac_address").get<std::string>()] = p.at("protocol_version");
  EXPECT_EQ(versions.size(), list.size()) << "a printer listed twice";
  std::map<std::string, std::string> expected;
  // A printer that answers both discovers must be listed once, with the higher version.
  for (const std::string& mac : fleet().answer_v10) expected[mac] = fleet().answer_v11.contains(mac) ? "1.1" : "1.0";
  EXPECT_EQ(versions, expected);

  const auto [status10, out10] = run_capture({cli, "discover", "--version", "1.0", "--reply-wait", "1"});
  EXPECT_EQ(status10, 0);
  // Counts the version 1.1 printers as well, since they answer a 1.0 discover: five of those and
  // two 1.0 printers give "7 printers found".
  const std::string count_line = std::to_string(fleet().answer_v10.size()) + " printers found";
  EXPECT_NE(out10.find(count_line), std::string::npos) << out10;
}

}  // namespace
}  // namespace devlib
