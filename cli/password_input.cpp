#include "cli/password_input.h"

#include <signal.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "devlib/core/secret_wipe.h"
#include "devlib/platform/bounded_file.h"
#include "devlib/platform/process_dump_guard.h"

namespace qolmax::cli {
namespace {

// The terminal settings to put back should a signal end or stop the
// program while echo is off (Ctrl-C, Ctrl-Z, kill at a password prompt),
// and the quiet ones to take up again when it is continued (fg).
termios g_saved_terminal{};
termios g_quiet_terminal{};
volatile sig_atomic_t g_echo_off = 0;
constexpr int kRestoringSignals[] = {SIGINT, SIGTERM, SIGTSTP, SIGHUP, SIGQUIT, SIGCONT};
struct sigaction g_restore_action {};

void quiet_again() {
  if (g_echo_off != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_quiet_terminal);
}

// Ctrl-Z: the shell gets the terminal as it was; the program stops right
// here and, once continued, turns echo off again and catches the next one.
void stop_with_echo_back(int signal_number) {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  ::sigemptyset(&stop.sa_mask);
  ::sigaction(signal_number, &stop, nullptr);
  sigset_t self;
  ::sigemptyset(&self);
  ::sigaddset(&self, signal_number);
  ::sigprocmask(SIG_UNBLOCK, &self, nullptr);
  ::raise(signal_number);
  ::sigaction(signal_number, &g_restore_action, nullptr);
  quiet_again();
}

void restore_and_reraise(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGCONT) {
    // Continued after a stop that could not be caught (SIGSTOP, SIGTTOU).
    quiet_again();
    errno = saved_errno;
    return;
  }
  if (g_echo_off != 0) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_terminal);
  if (signal_number == SIGTSTP) {
    stop_with_echo_back(signal_number);
    errno = saved_errno;
    return;
  }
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
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    g_quiet_terminal = quiet;
    g_restore_action = {};
    g_restore_action.sa_handler = restore_and_reraise;
    // No SA_RESTART: the prompt's read returns EINTR and is asked again by
    // read_terminal_line, so the wait ends at every signal (a runtime that
    // defers its handlers gets to run them there).
    g_restore_action.sa_flags = 0;
    ::sigemptyset(&g_restore_action.sa_mask);
    for (std::size_t i = 0; i < std::size(kRestoringSignals); ++i) {
      ::sigaction(kRestoringSignals[i], &g_restore_action, &previous_[i]);
    }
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

// One line straight from the terminal, a byte at a time: nothing of it
// stays behind in a stream buffer, and the wait is a plain read that a
// signal interrupts (its handler puts echo back before the program ends or
// stops). False at the end of input with nothing read.
bool read_terminal_line(std::string& line) {
  line.clear();
  line.reserve(256);
  bool any = false;
  for (;;) {
    char byte = 0;
    const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return any;
    any = true;
    if (byte == '\n') return true;
    if (line.size() == line.capacity()) {
      // Grown by hand so that the shorter copy is wiped, not freed as is.
      std::string larger;
      larger.reserve(line.capacity() * 2);
      larger = line;
      devlib::wipe_secret(line);
      line.swap(larger);
    }
    line.push_back(byte);
  }
}

void strip_line_end(std::string& line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
}

}  // namespace

bool stdin_is_terminal() { return ::isatty(STDIN_FILENO) == 1; }

SecretSource::SecretSource(std::istream& in, bool terminal, std::ostream& prompt_out)
    : in_(in), terminal_(terminal), prompt_out_(prompt_out) {
  (void)devlib::forbid_core_dumps();
}

std::optional<std::string> SecretSource::read_line(const char* prompt) {
  std::string line;
  if (terminal_) {
    prompt_out_ << prompt << std::flush;
    EchoOff quiet;
    const bool ok = read_terminal_line(line);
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

namespace {

std::optional<devlib::BoundedRead> read_secret_file(const std::string& file, std::string& error) {
  devlib::BoundedRead read = devlib::read_bounded_file(file, kPasswordFileLimit);
  if (read.error == devlib::FileReadError::kNone) return read;
  error = "cannot read the password file '" + file + "': " + devlib::file_read_error_text(read, kPasswordFileLimit);
  return std::nullopt;
}

}  // namespace

bool secret_file_readable(const std::string& file, std::string& error) {
  auto read = read_secret_file(file, error);
  if (read) devlib::wipe_secret(read->bytes);
  return read.has_value();
}

std::optional<std::string> SecretSource::read(const std::optional<std::string>& file, const char* prompt,
                                              std::string& error) {
  if (file) {
    std::optional<devlib::BoundedRead> read = read_secret_file(*file, error);
    if (!read) return std::nullopt;
    // The first line; an empty file is the empty password.
    std::string line = read->bytes.substr(0, read->bytes.find('\n'));
    devlib::wipe_secret(read->bytes);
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
