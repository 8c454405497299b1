#pragma once
// Reading a file a user names on the command line or in a field: only a
// regular file (a directory, a device such as /dev/zero or a pipe never
// reaches the reader), and never more than a limit, so that a wrong path
// can neither exhaust memory nor hang the program.

#include <cstddef>
#include <string>

namespace devlib {

enum class FileReadError {
  kNone,
  kCannotOpen,     // `error_number` says why (no such file, permission)
  kIsDirectory,
  kNotRegularFile,  // a device, a pipe, a socket
  kTooLarge,        // more than the limit
  kReadFailed,      // `error_number` says why
};

struct BoundedRead {
  std::string bytes;  // the whole file when `error` is kNone
  FileReadError error = FileReadError::kNone;
  int error_number = 0;
};

// The file's bytes, at most `max_bytes`. The buffer is reserved once, so a
// secret read this way leaves no shorter copies behind in freed memory.
BoundedRead read_bounded_file(const std::string& path, std::size_t max_bytes);

// "is a directory", "not a regular file", "more than N bytes", or the
// system's text of the error.
std::string file_read_error_text(const BoundedRead& read, std::size_t max_bytes);

}  // namespace devlib
