#include "cli/password_input.h"

#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "devlib/core/secret_wipe.h"

namespace qolmax::cli {
namespace {

// The terminal settings to put back should a signal end or stop the
// program while echo is off (Ctrl-C, Ctrl-Z, kill at a password prompt).
termios g_saved_terminal{};
volatile sig_atomic_t g_echo_off = 0;
constexpr int kRestoringSignals[] = {SIGINT, SIGTERM, SIGTSTP, SIGHUP, SIGQUIT};

void restore_and_reraise(int signal_number) {
  if (g_echo_off != 0) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_terminal);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Echo stays off for as long as this lives, and comes back on every path,
// signals included.
class EchoOff {
 public:
  EchoOff() {
    if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    g_saved_terminal = saved_;
    struct sigaction restore {};
    restore.sa_handler = restore_and_reraise;
    ::sigemptyset(&restore.sa_mask);
    for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) {
      ::sigaction(kRestoringSignals[i], &restore, &previous_[i]);
    }
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    g_echo_off = 1;
    active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    installed_ = true;
  }
  ~EchoOff() {
    if (active_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    g_echo_off = 0;
    if (!installed_) return;
    for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) {
      ::sigaction(kRestoringSignals[i], &previous_[i], nullptr);
    }
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  termios saved_{};
  struct sigaction previous_[std::size(kRestoringSignals)] {};
  bool active_ = false;
  bool installed_ = false;
};

void strip_line_end(std::string& line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
}

}  // namespace

bool stdin_is_terminal() { return ::isatty(STDIN_FILENO) == 1; }

SecretSource::SecretSource(std::istream& in, bool terminal, std::ostream& prompt_out)
    : in_(in), terminal_(terminal), prompt_out_(prompt_out) {
  (void)::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

std::optional<std::string> SecretSource::read_line(const char* prompt) {
  std::string line;
  if (terminal_) {
    prompt_out_ << prompt << std::flush;
    EchoOff quiet;
    const bool ok = static_cast<bool>(std::getline(in_, line));
    prompt_out_ << '\n';
    if (!ok) return std::nullopt;
  } else if (!std::getline(in_, line)) {
    return std::nullopt;
  }
  strip_line_end(line);
  // The copy handed out is the only one left behind.
  std::optional<std::string> secret(line);
  devlib::wipe_secret(line);
  return secret;
}

std::optional<std::string> SecretSource::read(const std::optional<std::string>& file, const char* prompt,
                                              std::string& error) {
  if (file) {
    std::ifstream stream(*file);
    std::string line;
    if (!stream) {
      error = "cannot read the password file '" + *file + "'";
      return std::nullopt;
    }
    std::getline(stream, line);  // an empty file is the empty password
    strip_line_end(line);
    std::optional<std::string> secret(line);
    devlib::wipe_secret(line);
    return secret;
  }
  auto line = read_line(prompt);
  if (!line) error = "no password on standard input";
  return line;
}

}  // namespace qolmax::cli
