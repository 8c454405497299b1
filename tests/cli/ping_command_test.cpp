// ping with a stand-in echo: the exit status and the words for each result,
// and the message that tells a refused echo socket from other failures.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_registry.h"
#include "cli/exit_status.h"
#include "cli/ping_command.h"

namespace qolmax::cli {
namespace {

struct PingRun {
  int status = -1;
  std::string out;
  std::string err;
  bool asked_v6 = false;
  int refusal_questions = 0;
};

// Both lambdas write into the local run, which is declared before the registry and so outlives the
// command that holds them.
PingRun run_ping(devlib::ResultCode result, bool refused, const char* address) {
  PingRun run;
  CommandRegistry registry("qolmax-cli");
  registry.add(std::make_unique<PingCommand>(
      [&run, result](bool ipv6, const char*, std::uint16_t, std::uint16_t) {
        run.asked_v6 = ipv6;
        return result;
      },
      [&run, refused](bool) {
        ++run.refusal_questions;
        return refused;
      }));
  std::ostringstream o, e;
  const std::vector<std::string_view> line{"ping", address};
  run.status = registry.dispatch(line, o, e);
  run.out = o.str();
  run.err = e.str();
  return run;
}

// Only a failure that can be a refusal names the sysctl: 306 and 708 do so when refused is true.
// 306 with refused false, and 300 even with refused true, give the plain number.
TEST(PingCommand, ResultsBecomeExitStatusAndWords) {
  const struct {
    const char* what;
    devlib::ResultCode result;
    bool refused;
    const char* address;
    int status;
    const char* says;           // in out or err
    const char* never;          // in neither
  } cases[] = {
      {"answers", 0, false, "198.18.0.9", kExitOk, "198.18.0.9 answers", "could not"},
      {"silent", 1, false, "198.18.0.9", kExitFailure, "does not answer", "could not"},
      {"v4 refused by the system", 306, true, "198.18.0.9", kExitFailure, "net.ipv4.ping_group_range", "answers"},
      {"v6 refused by the system", 708, true, "2001:db8::9", kExitFailure, "net.ipv4.ping_group_range", "answers"},
      {"v4 socket failed otherwise", 306, false, "198.18.0.9", kExitFailure, "could not be sent (306)",
       "ping_group_range"},
      {"ICMP missing", 300, true, "198.18.0.9", kExitFailure, "could not be sent (300)", "ping_group_range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PingRun run = run_ping(c.result, c.refused, c.address);
    EXPECT_EQ(run.status, c.status);
    // The streams are joined, so the table fixes the words but not which stream carries them.
    const std::string all = run.out + run.err;
    EXPECT_NE(all.find(c.says), std::string::npos) << all;
    EXPECT_EQ(all.find(c.never), std::string::npos) << all;
    EXPECT_EQ(run.asked_v6, std::string(c.address).find(':') != std::string::npos);
  }
}

TEST(PingCommand, TheEchoGoesToTheAddressAsReadStrictly) {
  const struct {
    const char* typed;
    int status;
    const char* echoed;  // empty: no echo at all
  } cases[] = {
      {"010.001.001.001", kExitOk, "10.1.1.1"},  // decimal, never octal 8.1.1.1
      {"2001:DB8::0:7", kExitOk, "2001:db8::7"},
      {"fe80::1%lo", kExitOk, "fe80::1%lo"},
      {"1.2.3", kExitUsage, ""},
      {"0306.022.1.1", kExitUsage, ""},
      {"999.1.1.1", kExitUsage, ""},
      {"0.0.0.0", kExitUsage, ""},
      {"ff02::1", kExitUsage, ""},
      {"fe80::1%no-such-if0", kExitUsage, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string echoed;
    CommandRegistry registry("qolmax-cli");
    registry.add(std::make_unique<PingCommand>([&echoed](bool, const char* address, std::uint16_t, std::uint16_t) {
      echoed = address;
      return devlib::rc::kEchoAnswered;
    }));
    std::ostringstream o, e;
    const std::vector<std::string_view> line{"ping", c.typed};
    EXPECT_EQ(registry.dispatch(line, o, e), c.status) << e.str();
    // For a refused address this shows that the echo lambda never ran, since it is what fills
    // echoed.
    EXPECT_EQ(echoed, c.echoed);
  }
}

TEST(PingCommand, RefusalIsAskedOnlyAfterASocketFailure) {
  EXPECT_EQ(run_ping(0, true, "198.18.0.9").refusal_questions, 0);
  EXPECT_EQ(run_ping(1, true, "198.18.0.9").refusal_questions, 0);
  EXPECT_EQ(run_ping(306, true, "198.18.0.9").refusal_questions, 1);
}

}  // namespace
}  // namespace qolmax::cli
