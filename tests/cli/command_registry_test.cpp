// Dispatch of a command line: usage, help at both levels, unknown commands,
// option and value errors, and the run of the chosen command.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/command_registry.h"
#include "cli/exit_status.h"

namespace qolmax::cli {
namespace {

// Records what the registry did with it.
class ProbeCommand : public Command {
 public:
  // The counter belongs to the test: the registry takes the command by unique_ptr, so the test
  // keeps no handle to ask it afterwards. It must outlive the registry.
  explicit ProbeCommand(int* runs) : runs_(runs) {}
  std::string_view name() const override { return "probe"; }
  std::string_view summary() const override { return "probe summary"; }
  std::vector<OptionSpec> options() const override { return {{"level", "N", "level help"}}; }
  // A refusal here must surface as "probe: level is bad" with the usage status, and run() must not
  // be reached.
  bool configure(const ParsedOptions& options, std::string& error) override {
    if (options.value("level") == "bad") {
      error = "level is bad";
      return false;
    }
    return true;
  }
  int run(std::ostream& out, std::ostream&) override {
    ++*runs_;
    out << "ran";
    // Dispatch must hand this status back unchanged, which the rows expecting 7 check.
    return 7;
  }

 private:
  int* runs_;
};

// One command line and what must follow; the two parts are substrings, not whole outputs.
struct DispatchCase {
  std::vector<std::string_view> args;
  int status;
  int runs;
  std::string out_part;
  std::string err_part;
};

TEST(CommandRegistry, Dispatch) {
  // The row with both "--level bad" and "-h" expects help and kExitOk, so help has to be answered
  // before configure() can refuse the value.
  const std::vector<DispatchCase> cases{
      {{}, kExitUsage, 0, "", "usage: qolmax-cli COMMAND"},
      {{"--help"}, kExitOk, 0, "probe  probe summary", ""},
      {{"help"}, kExitOk, 0, "commands:", ""},
      {{"nosuch"}, kExitUsage, 0, "", "unknown command 'nosuch'"},
      {{"probe", "--help"}, kExitOk, 0, "--level N  level help", ""},
      {{"probe", "--level", "bad", "-h"}, kExitOk, 0, "usage: qolmax-cli probe", ""},
      {{"probe", "--nope"}, kExitUsage, 0, "", "probe: unknown option '--nope' (see 'qolmax-cli probe --help')"},
      {{"probe", "--level", "bad"}, kExitUsage, 0, "", "probe: level is bad"},
      {{"probe", "--level", "1"}, 7, 1, "ran", ""},
      {{"probe"}, 7, 1, "ran", ""},
  };
  for (const DispatchCase& c : cases) {
    int runs = 0;
    CommandRegistry registry("qolmax-cli");
    registry.add(std::make_unique<ProbeCommand>(&runs));
    std::ostringstream out;
    std::ostringstream err;
    std::string line;
    for (auto a : c.args) line += std::string(a) + " ";
    EXPECT_EQ(registry.dispatch(c.args, out, err), c.status) << line;
    EXPECT_EQ(runs, c.runs) << line;
    EXPECT_NE(out.str().find(c.out_part), std::string::npos) << line << "out: " << out.str();
    EXPECT_NE(err.str().find(c.err_part), std::string::npos) << line << "err: " << err.str();
    // Searching for an empty string succeeds on any text, so the check above proves nothing for
    // these rows; a row without an error part must leave err empty.
    if (c.err_part.empty()) {
      EXPECT_EQ(err.str(), "") << line;
    }
  }
}

}  // namespace
}  // namespace qolmax::cli
