/*
 * Reads a whole regular file into memory under a byte limit, or reports why it could not. The path
 * is opened first, and type and size are then taken from the descriptor, so the checks and the
 * reads concern the same file even if the path is replaced meanwhile. The result carries an error
 * kind and an errno value, which file_read_error_text turns into words.
 */
#include "devlib/platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "devlib/platform/unique_fd.h"

namespace devlib {
namespace {

BoundedRead failed(FileReadError error, int error_number = 0) {
  BoundedRead read;
  read.error = error;
  read.error_number = error_number;
  return read;
}

}  // namespace

BoundedRead read_bounded_file(const std::string& path, std::size_t max_bytes) {
  // Non-blocking, so that opening a FIFO without a writer does not wait;
  // the type check below refuses it anyway.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) return failed(FileReadError::kCannotOpen, errno);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return failed(FileReadError::kReadFailed, errno);
  if (S_ISDIR(info.st_mode)) return failed(FileReadError::kIsDirectory);
  if (!S_ISREG(info.st_mode)) return failed(FileReadError::kNotRegularFile);
  // The limit itself is allowed: with max_bytes 100 a file of 100 bytes passes and one of 101 is
  // refused before a buffer is allocated.
  if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > max_bytes) return failed(FileReadError::kTooLarge);

  BoundedRead read;
  // One byte more than the file holds tells a file that grew meanwhile.
  const auto expected = static_cast<std::size_t>(info.st_size);
  read.bytes.resize(expected + 1);
  std::size_t used = 0;
  while (used < read.bytes.size()) {
    const ssize_t got = ::read(fd.get(), read.bytes.data() + used, read.bytes.size() - used);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error_number = errno;
      std::memset(read.bytes.data(), 0, read.bytes.size());
      return failed(FileReadError::kReadFailed, error_number);
    }
    // End of file before the buffer is full is the normal way out. A file that shrank after fstat
    // also ends here and is returned at its shorter length, without an error.
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  if (used > expected) {
    std::memset(read.bytes.data(), 0, read.bytes.size());
    // The buffer has a single spare byte, so the limit is passed only if the file stood exactly at
    // it. With a limit of 100, size 100 and 101 bytes read gives kTooLarge; size 60 and 61 read
    // gives kReadFailed with EAGAIN.
    return failed(used > max_bytes ? FileReadError::kTooLarge : FileReadError::kReadFailed, EAGAIN);
  }
  read.bytes.resize(used);
  return read;
}

// The result does not record the limit, so max_bytes must be the value that was given to
// read_bounded_file.
std::string file_read_error_text(const BoundedRead& read, std::size_t max_bytes) {
  switch (read.error) {
    case FileReadError::kNone: return {};
    case FileReadError::kIsDirectory: return "is a directory";
    case FileReadError::kNotRegularFile: return "not a regular file";
    case FileReadError::kTooLarge: return "too long (more than " + std::to_string(max_bytes) + " bytes)";
    case FileReadError::kCannotOpen:
    case FileReadError::kReadFailed: break;
  }
  return std::strerror(read.error_number);
}

}  // namespace devlib
