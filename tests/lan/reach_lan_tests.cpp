// Pings and wake-ups on the test LAN. Runs only inside the client namespace
// that scripts/lan sets up (it refuses to run anywhere else, exit 77): the
// printers side answers at 198.18.0.2 and 2001:db8::2, the simulator's
// printers at their own addresses, and the simulator logs every datagram.

#include <net/if.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devlib/core/cancel_flag.h"
#include "devlib/icmp/icmp_echo.h"
#include "devlib/core/library.h"
#include "devlib/config/library_config.h"
#include "devlib/icmp/icmp_socket.h"
#include "devlib/core/result_code.h"
#include "devlib/slp/slp_messages.h"
#include "devlib/slp/slp_search_options.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/wakeup/wakeup_timer.h"

extern char** environ;

namespace devlib {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kPingGroupRange = "/proc/sys/net/ipv4/ping_group_range";

double unix_now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string hex_of(std::span<const std::uint8_t> bytes) {
  std::ostringstream out;
  for (std::uint8_t b : bytes) out << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(b);
  return out.str();
}

// ---------------------------------------------------------------- pings

enum class EchoMode { kPingSocket, kRawSocket };

// Chooses between the two kinds of echo socket for this namespace: ping
// sockets are granted through the group range, raw ones are the fallback.
class PingLan : public ::testing::TestWithParam<EchoMode> {
 protected:
  void SetUp() override {
    std::ifstream(kPingGroupRange) >> saved_low_ >> saved_high_;
    std::ofstream(kPingGroupRange) << (GetParam() == EchoMode::kPingSocket ? "0 2147483647" : "1 0");
    const EchoSocketOpen opened = open_echo_socket(AF_INET);
    ASSERT_TRUE(opened.socket.has_value());
    ASSERT_EQ(opened.socket->raw, GetParam() == EchoMode::kRawSocket) << "the mode under test is the one in use";
  }
  void TearDown() override {
    std::ofstream(kPingGroupRange) << saved_low_ << ' ' << saved_high_;
    clear_cancel();
  }
  std::string saved_low_ = "1";
  std::string saved_high_ = "0";
};

struct PingCase {
  const char* address;
  ResultCode expected;
};

TEST_P(PingLan, Ipv4AnswersOnlyFromUsedAddresses) {
  const PingCase cases[] = {
      {"198.18.0.2", 0},    // the printers side of the link
      {"198.18.1.1", 0},    // a printer's address
      {"198.18.0.1", 0},    // this machine's own address
      {"198.18.99.99", 1},  // nobody
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(kvt_lib_ping(c.address, 1, 2), c.expected);
  }
}

TEST_P(PingLan, Ipv6AnswersOnlyFromUsedAddresses) {
  const PingCase cases[] = {
      {"2001:db8::2", 0},
      {"2001:db8::101", 0},  // a printer's manual address
      {"2001:db8::99:99", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(kvt_lib_ping6(c.address, 1, 2), c.expected);
  }
}

TEST_P(PingLan, Ipv4ReportFromAnotherAddressEndsWithoutRetry) {
  // Address resolution fails after about 3 s and this machine reports the
  // host unreachable: an answer from another address, so no retry follows.
  const auto start = Clock::now();
  EXPECT_EQ(kvt_lib_ping("198.18.99.98", 10, 5), 1);
  EXPECT_LT(seconds_since(start), 9.0) << "a retry would take 5 + 10 + 5 s";
}

// Runs a command in the printers' namespace and waits for it: true on exit 0.
bool in_printers_namespace(std::vector<std::string> command) {
  const char* ns = std::getenv("QOLMAX_LAN_PRINTERS_NS");
  if (ns == nullptr) return false;
  std::vector<std::string> args{"ip", "netns", "exec", ns};
  args.insert(args.end(), command.begin(), command.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "ip", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The printers' side keeps its addresses but stops answering echoes, so
// that both of our echoes meet silence rather than an error report.
class SilentPrinters {
 public:
  SilentPrinters() { ok_ = set("1"); }
  ~SilentPrinters() { set("0"); }
  bool ok() const { return ok_; }

 private:
  static bool set(const char* value) {
    return in_printers_namespace({"sysctl", "-qw", std::string("net.ipv4.icmp_echo_ignore_all=") + value}) &&
           in_printers_namespace({"sysctl", "-qw", std::string("net.ipv6.icmp.echo_ignore_all=") + value});
  }
  bool ok_ = false;
};

TEST_P(PingLan, SilenceTakesTimeoutRetryTimeout) {
  const SilentPrinters silent;
  ASSERT_TRUE(silent.ok());
  for (const bool v6 : {false, true}) {
    SCOPED_TRACE(v6 ? "IPv6" : "IPv4");
    const auto start = Clock::now();
    EXPECT_EQ(v6 ? kvt_lib_ping6("2001:db8::2", 2, 1) : kvt_lib_ping("198.18.0.2", 2, 1), 1);
    // 1 s reply time-out, 2 s retry wait, 1 s reply time-out.
    EXPECT_GE(seconds_since(start), 3.9);
    EXPECT_LT(seconds_since(start), 6.0);
  }
}

TEST_P(PingLan, CancelDuringTheRetryWaitGives619) {
  // The ping waits 1 s for its reply, then 10 s before it retries; a cancel
  // from another thread (the window's Cancel) comes 2.5 s in, inside that
  // retry wait.
  for (const bool v6 : {false, true}) {
    SCOPED_TRACE(v6 ? "IPv6" : "IPv4");
    clear_cancel();
    std::thread canceller([] {
      std::this_thread::sleep_for(2500ms);
      kvt_lib_cancel();
    });
    const auto start = Clock::now();
    // Each mode asks its own silent address: the neighbour resolution the
    // other mode left failing would otherwise answer with an unreachable
    // report inside the reply wait.
    const bool raw = GetParam() == EchoMode::kRawSocket;
    const ResultCode r = v6 ? kvt_lib_ping6(raw ? "2001:db8::99:96" : "2001:db8::99:97", 10, 1)
                            : kvt_lib_ping(raw ? "198.18.99.96" : "198.18.99.97", 10, 1);
    canceller.join();
    EXPECT_EQ(r, rc::kOperationCancelled);
    EXPECT_GE(seconds_since(start), 2.4) << "cancelled inside the retry wait, not before";
    EXPECT_LT(seconds_since(start), 5.0) << "the 10 s retry wait was cut short";
  }
  clear_cancel();
  // The next ping starts afresh.
  EXPECT_EQ(kvt_lib_ping("198.18.0.2", 1, 2), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PingLan, ::testing::Values(EchoMode::kPingSocket, EchoMode::kRawSocket),
                         [](const ::testing::TestParamInfo<EchoMode>& mode) {
                           return mode.param == EchoMode::kPingSocket ? std::string("PingSocket")
                                                                      : std::string("RawSocket");
                         });

bool loopback_up() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ifreq req{};
  std::snprintf(req.ifr_name, sizeof req.ifr_name, "lo");
  bool ok = ::ioctl(fd, SIOCGIFFLAGS, &req) == 0;
  req.ifr_flags = static_cast<short>(req.ifr_flags | IFF_UP);
  ok = ok && ::ioctl(fd, SIOCSIFFLAGS, &req) == 0;
  ::close(fd);
  return ok;
}

// Runs `body` in a child process inside a fresh, empty network namespace
// (only a loopback interface, no routes) and returns what it wrote back.
int in_empty_namespace(int (*body)()) {
  std::array<int, 2> pipe_fds{};
  if (::pipe(pipe_fds.data()) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    int result = -2;
    if (::unshare(CLONE_NEWNET) == 0 && loopback_up()) result = body();
    (void)::write(pipe_fds[1], &result, sizeof result);
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  int result = -3;
  if (child < 0 || ::read(pipe_fds[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result)) result = -4;
  ::close(pipe_fds[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  return result;
}

TEST(PingNoRoute, Ipv6NetworkUnreachableGives1231) {
  EXPECT_EQ(in_empty_namespace([] { return kvt_lib_ping6("2001:db8::5", 0, 1); }), rc::kNetworkUnreachable);
}

TEST(PingNoRoute, Ipv4WithoutRouteIsNoEcho) {
  EXPECT_EQ(in_empty_namespace([] { return kvt_lib_ping("198.18.0.5", 0, 1); }), 1);
}

// ---------------------------------------------------------------- wake-up

struct LoggedDatagram {
  double t = 0;
  std::string proto;
  int sport = 0;
  int dport = 0;
  std::string hex;
};

// The simulator's datagram log, read from where the test started.
class SimLog {
 public:
  SimLog() : path_(std::getenv("QOLMAX_SIM_LOG") != nullptr ? std::getenv("QOLMAX_SIM_LOG") : "") {
    struct stat st {};
    if (!path_.empty() && ::stat(path_.c_str(), &st) == 0) offset_ = st.st_size;
  }
  bool available() const { return !path_.empty(); }

  std::vector<LoggedDatagram> read() const {
    std::vector<LoggedDatagram> out;
    std::ifstream in(path_);
    in.seekg(offset_);
    std::string line;
    while (std::getline(in, line)) {
      const auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_discarded() || !j.is_object()) continue;
      out.push_back({j.value("t", 0.0), j.value("proto", ""), j.value("sport", 0), j.value("dport", 0),
                     j.value("hex", "")});
    }
    return out;
  }

  // The bursts seen: one send socket (source port) per request sent.
  std::vector<double> sends(const std::string& proto, const std::string& hex) const {
    std::vector<double> times;
    std::set<int> ports;
    for (const auto& d : read()) {
      if (d.proto != proto || d.hex != hex || !ports.insert(d.sport).second) continue;
      times.push_back(d.t);
    }
    std::sort(times.begin(), times.end());
    return times;
  }

 private:
  std::string path_;
  std::streamoff offset_ = 0;
};

// The simulator writes communities into its log as asterisks of the same length.
std::string snmp_wakeup_hex() {
  return hex_of(snmp_build_wakeup_request(std::string(library_config().read_community.size(), '*')));
}
std::string slp_wakeup_hex() { return hex_of(slp_wakeup_request()); }

class WakeupLan : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!log_.available()) GTEST_SKIP() << "no simulator log";
  }
  void TearDown() override { wakeup_timer_stop(); }
  SimLog log_;
};

TEST_F(WakeupLan, BurstAtOnceAndEveryPeriodUntilStopped) {
  const SlpSearchOptions slp{2, 3};
  const double started = unix_now();
  ASSERT_EQ(wakeup_timer_start(2, &slp), rc::kSuccess);
  std::this_thread::sleep_for(4500ms);
  const auto stopping = Clock::now();
  wakeup_timer_stop();
  EXPECT_LT(seconds_since(stopping), 0.5);
  const double stopped = unix_now();
  std::this_thread::sleep_for(2500ms);  // a further burst would have come by now

  for (const auto& [proto, hex] : {std::pair{std::string("snmp"), snmp_wakeup_hex()},
                                   std::pair{std::string("slp"), slp_wakeup_hex()}}) {
    SCOPED_TRACE(proto);
    const std::vector<double> times = log_.sends(proto, hex);
    ASSERT_EQ(times.size(), 3u) << "bursts at 0, 2 and 4 s";
    EXPECT_LT(times[0] - started, 0.5) << "the first burst comes at once";
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 2.0, 0.4);
    EXPECT_LT(times.back(), stopped);
  }
}

TEST_F(WakeupLan, WithoutSlpOptionsNoSlpWakeup) {
  ASSERT_EQ(wakeup_timer_start(1, nullptr), rc::kSuccess);
  std::this_thread::sleep_for(1500ms);
  wakeup_timer_stop();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(log_.sends("snmp", snmp_wakeup_hex()).size(), 2u);
  EXPECT_TRUE(log_.sends("slp", slp_wakeup_hex()).empty());
}

TEST_F(WakeupLan, StopInsideALongPeriodIsPrompt) {
  ASSERT_EQ(wakeup_timer_start(30, nullptr), rc::kSuccess);
  const auto deadline = Clock::now() + 5s;
  while (log_.sends("snmp", snmp_wakeup_hex()).empty() && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
  ASSERT_EQ(log_.sends("snmp", snmp_wakeup_hex()).size(), 1u);
  const auto stopping = Clock::now();
  wakeup_timer_stop();
  EXPECT_LT(seconds_since(stopping), 0.5);
}

TEST_F(WakeupLan, SecondStartFromAnotherProcessGives752AndSendsNothing) {
  ASSERT_EQ(wakeup_timer_start(1, nullptr), rc::kSuccess);
  std::array<int, 2> pipe_fds{};
  ASSERT_EQ(::pipe(pipe_fds.data()), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const SlpSearchOptions slp{2, 3};
    int result = wakeup_timer_start(1, &slp);
    (void)::write(pipe_fds[1], &result, sizeof result);
    std::this_thread::sleep_for(1500ms);  // a running timer would send now
    wakeup_timer_stop();
    ::_exit(0);
  }
  int result = 0;
  EXPECT_EQ(::read(pipe_fds[0], &result, sizeof result), static_cast<ssize_t>(sizeof result));
  ::waitpid(child, nullptr, 0);
  ::close(pipe_fds[0]);
  ::close(pipe_fds[1]);
  EXPECT_EQ(result, rc::kWakeupTimerExists);
  wakeup_timer_stop();
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(log_.sends("slp", slp_wakeup_hex()).empty()) << "the refused start sent no SLP wake-up";
  const std::vector<double> times = log_.sends("snmp", snmp_wakeup_hex());
  EXPECT_GE(times.size(), 2u);
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 0.6) << "one burst a period";
}

TEST_F(WakeupLan, LibraryShutdownStopsTheTimer) {
  ASSERT_EQ(wakeup_timer_start(30, nullptr), rc::kSuccess);
  EXPECT_EQ(kvt_lib_shutdown(), rc::kSuccess);
  EXPECT_EQ(wakeup_timer_start(30, nullptr), rc::kSuccess) << "the shutdown released the timer";
  wakeup_timer_stop();
}

// Sends nothing unless it runs inside the client namespace of the test LAN.
bool inside_test_lan() {
  const char* ns = std::getenv("QOLMAX_LAN_CLIENT_NS");
  if (ns == nullptr || *ns == '\0' || std::string(ns).find('/') != std::string::npos) return false;
  struct stat own {};
  struct stat lan {};
  if (::stat("/proc/self/ns/net", &own) != 0 || ::stat(("/run/netns/" + std::string(ns)).c_str(), &lan) != 0) {
    return false;
  }
  return own.st_dev == lan.st_dev && own.st_ino == lan.st_ino;
}

}  // namespace
}  // namespace devlib

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!devlib::inside_test_lan()) {
    std::fprintf(stderr, "reach_lan_tests: run me through scripts/lan (test LAN namespaces only)\n");
    return 77;
  }
  devlib::kvt_lib_startup();
  return RUN_ALL_TESTS();
}
