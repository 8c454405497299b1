#include "devlib/config/library_config.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <optional>

#include "devlib/platform/ini_file.h"
#include "devlib/platform/program_folder.h"

namespace devlib {
namespace {

std::mutex g_config_mutex;
std::optional<LibraryConfig> g_config;

bool file_unreadable(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), R_OK) != 0;
}

}  // namespace

bool community_usable(std::string_view text) { return !text.empty() && text.size() <= kMaxCommunity; }

std::optional<std::uint8_t> read_password_scramble(const std::string& text) {
  try {
    std::size_t used = 0;
    const unsigned long v = std::stoul(text, &used, 0);  // decimal or 0x-prefixed hex
    if (used != text.size() || v > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(v);
  } catch (...) {
    return std::nullopt;
  }
}

bool library_config_unreadable() {
  const std::string folder = program_folder();
  return !folder.empty() && file_unreadable(folder + std::string(kLibraryConfigFile));
}

LibraryConfig load_library_config(const std::string& path) {
  LibraryConfig config;
  if (auto v = ini_lookup(path, kLibraryConfigSection, kReadCommunityKey); v && community_usable(*v)) {
    config.read_community = *v;
  }
  if (auto v = ini_lookup(path, kLibraryConfigSection, kWriteCommunityKey); v && community_usable(*v)) {
    config.write_community = *v;
  }
  if (auto v = ini_lookup(path, kLibraryConfigSection, kPasswordScrambleKey)) {
    if (auto b = read_password_scramble(*v)) config.password_scramble = *b;
  }
  return config;
}

const LibraryConfig& library_config() {
  std::lock_guard lock(g_config_mutex);
  if (!g_config) {
    // Only the program's own folder may supply communities and the scramble
    // constant; without it a relative name would read whatever file the
    // current directory holds.
    const std::string folder = program_folder();
    if (folder.empty()) {
      std::fputs("devlib: the program folder is unknown; qolmal.ini is not read, the defaults apply\n", stderr);
      g_config = LibraryConfig{};
    } else {
      const std::string path = folder + std::string(kLibraryConfigFile);
      // Installed, the file is readable by one group only; a user outside it
      // would otherwise talk to the printers with the wrong communities
      // without a word.
      if (file_unreadable(path)) {
        std::fputs("devlib: qolmal.ini in the program folder is not readable for this user (not in its group?); "
                   "the printers' default communities apply\n",
                   stderr);
      }
      g_config = load_library_config(path);
    }
  }
  return *g_config;
}

void set_library_config(const LibraryConfig& config) {
  std::lock_guard lock(g_config_mutex);
  g_config = config;
}

}  // namespace devlib
