#include "devlib/config/settings_file_warnings.h"

#include <algorithm>
#include <string_view>

#include "devlib/platform/ini_file.h"

namespace devlib {

std::string SettingsFileWarning::where() const { return path + ": [" + section + "] " + key + "=" + value; }

std::string SettingsFileWarning::text() const {
  return where() + " is not a whole number of entries; it is read as " + std::to_string(read_as);
}

std::vector<SettingsFileWarning> settings_file_warnings(const std::string& path) {
  std::vector<SettingsFileWarning> warnings;
  for (const std::string_view section : {"SUPPORTPRINTER", "NOTPASSWORD"}) {
    const auto entries = ini_read_section(path, section);
    if (!entries) continue;
    for (const IniEntry& e : *entries) {
      if (!ini_name_equal(e.key, "COUNT")) continue;
      const bool digits = !e.value.empty() && std::all_of(e.value.begin(), e.value.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; });
      if (!digits) {
        warnings.push_back({path, std::string(section), "COUNT", e.value, ini_parse_int(e.value)});
      }
      break;  // the first COUNT is the one read
    }
  }
  return warnings;
}

}  // namespace devlib
