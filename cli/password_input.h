#pragma once
// Reading passwords without ever taking them from the command line (where
// the process list would show them): from a file named by an option, from a
// terminal with echo off, or line by line from standard input.

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace qolmax::cli {

// A password file is a regular file of a few bytes: a directory, a device
// or a large file is a wrong path, never a password.
inline constexpr std::size_t kPasswordFileLimit = 64;

class SecretSource {
 public:
  // `in` is standard input; `terminal` says whether it is a terminal (the
  // prompts and echo control are used only then, and the line is then read
  // from the terminal's descriptor itself, past any stream buffer). A process that reads
  // passwords leaves no core dump and cannot be traced by other users.
  SecretSource(std::istream& in, bool terminal, std::ostream& prompt_out);

  // The first line of `file` when given, else the next line of standard
  // input (prompted, echo off on a terminal). nullopt when nothing can be
  // read; `error` says why.
  std::optional<std::string> read(const std::optional<std::string>& file, const char* prompt, std::string& error);

 private:
  std::optional<std::string> read_line(const char* prompt);

  std::istream& in_;
  bool terminal_;
  std::ostream& prompt_out_;
};

bool stdin_is_terminal();

// Whether `file` can be read as a password file (read and wiped at once);
// false with `error` naming it and why.
bool secret_file_readable(const std::string& file, std::string& error);

}  // namespace qolmax::cli
