#include "cli/password_input.h"

#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>

namespace qolmax::cli {
namespace {

// Echo stays off for as long as this lives, and comes back on every path.
class EchoOff {
 public:
  EchoOff() {
    if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (active_) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  termios saved_{};
  bool active_ = false;
};

void strip_line_end(std::string& line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
}

}  // namespace

bool stdin_is_terminal() { return ::isatty(STDIN_FILENO) == 1; }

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
  return line;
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
    return line;
  }
  auto line = read_line(prompt);
  if (!line) error = "no password on standard input";
  return line;
}

}  // namespace qolmax::cli
