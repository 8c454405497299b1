/*
 * Finds the executable through /proc/self/exe and cuts its path after the last slash.
 */
#include "devlib/platform/program_folder.h"

#include <unistd.h>

#include <array>

namespace devlib {

std::string program_folder() {
  std::array<char, 4096> buf{};
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  // readlink adds no terminator, so its count sets the length.
  std::string path(buf.data(), static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return path.substr(0, slash + 1);
}

}  // namespace devlib
