#pragma once
// Values the library shares with the printers: the two SNMP communities and
// the password scramble constant. They are read once, from the [LIBRARY]
// section of "qolmal.ini" in the program folder, falling back to the
// printers' factory defaults. They are secrets: never log or show them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devlib {

struct LibraryConfig {
  std::string read_community = "opnrdz";
  std::string write_community = "mqzt_keeper";
  std::uint8_t password_scramble = 0x5A;
};

// The library's own file in the program folder. It is also the settings
// file a search takes when it is given no name (config/model_lists.h).
inline constexpr std::string_view kLibraryConfigFile = "qolmal.ini";
inline constexpr const char* kLibraryConfigSection = "LIBRARY";
inline constexpr const char* kReadCommunityKey = "ReadCommunity";
inline constexpr const char* kWriteCommunityKey = "WriteCommunity";
inline constexpr const char* kPasswordScrambleKey = "PasswordScramble";

// The configuration in force; loaded on first use.
const LibraryConfig& library_config();

// True when the program folder's qolmal.ini exists but this user may not
// read it: the printers' default communities then apply, and printers set up
// with the site's own answer nothing.
bool library_config_unreadable();

// SNMP community strings travel in one-byte length fields; a longer one is a
// configuration error.
inline constexpr std::size_t kMaxCommunity = 64;

// Whether a community as written in the file is used (else the default is).
bool community_usable(std::string_view text);

// The scramble constant as written in the file (decimal, or 0x-prefixed
// hex), or nullopt when it is not one byte (the default is then used).
std::optional<std::uint8_t> read_password_scramble(const std::string& text);

// Loads the configuration from an INI file; missing or unusable values keep
// the defaults.
LibraryConfig load_library_config(const std::string& path);

// Replaces the configuration in force (for embedding programs and tests);
// call before any request is built.
void set_library_config(const LibraryConfig& config);

}  // namespace devlib
