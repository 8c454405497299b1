#include "devlib/config/settings_file_warnings.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "devlib/config/library_config.h"
#include "devlib/config/model_lists.h"
#include "devlib/platform/ini_file.h"
#include "devlib/platform/program_folder.h"

namespace devlib {
namespace {

struct ModelListSection {
  std::string_view section;
  std::string_view entry_prefix;
};

constexpr ModelListSection kModelListSections[] = {{"SUPPORTPRINTER", "N"}, {"NOTPASSWORD", "PRTNAME"}};

bool whole_number(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The first COUNT of the section: the one the lists read.
const IniEntry* first_count(const std::vector<IniEntry>& entries) {
  const auto it = std::find_if(entries.begin(), entries.end(), [](const IniEntry& e) { return ini_name_equal(e.key, "COUNT"); });
  return it == entries.end() ? nullptr : &*it;
}

void add_model_list_warnings(const std::string& path, const ModelListSection& list,
                             std::vector<SettingsFileWarning>& warnings) {
  const auto entries = ini_read_section(path, list.section);
  if (!entries) return;
  const IniEntry* count_entry = first_count(*entries);
  if (count_entry == nullptr) return;  // no COUNT: the entries are not read
  const int count = ini_parse_int(count_entry->value);
  const std::string section(list.section);
  if (!whole_number(count_entry->value)) {
    warnings.push_back({path, section, "COUNT", count_entry->value, false,
                        "is not a whole number of entries; it is read as " + std::to_string(count)});
  }
  // As the lists read them: the first key of each index below COUNT.
  std::set<int> seen;
  for (const IniEntry& e : *entries) {
    const auto index = model_entry_index(e.key, list.entry_prefix);
    if (!index || *index >= count || !seen.insert(*index).second) continue;
    if (e.value.size() > kModelNameLimit) {
      warnings.push_back({path, section, e.key, e.value, false,
                          "is longer than " + std::to_string(kModelNameLimit) + " bytes; only its first " +
                              std::to_string(kModelNameLimit) + " are compared with a printer's model"});
    }
  }
}

}  // namespace

std::string SettingsFileWarning::where() const {
  return path + ": [" + section + "] " + key + (secret ? "" : "=" + value);
}

std::string SettingsFileWarning::text() const { return where() + " " + reading; }

std::vector<SettingsFileWarning> settings_file_warnings(const std::string& path) {
  std::vector<SettingsFileWarning> warnings;
  for (const ModelListSection& list : kModelListSections) add_model_list_warnings(path, list, warnings);
  return warnings;
}

std::vector<SettingsFileWarning> library_config_warnings(const std::string& path) {
  std::vector<SettingsFileWarning> warnings;
  const std::string section = kLibraryConfigSection;
  for (const char* key : {kReadCommunityKey, kWriteCommunityKey}) {
    const auto value = ini_lookup(path, section, key);
    if (!value || community_usable(*value)) continue;
    warnings.push_back({path, section, key, *value, true,
                        value->empty() ? "is empty; the printers' default community is used"
                                       : "is longer than " + std::to_string(kMaxCommunity) +
                                             " bytes; the printers' default community is used"});
  }
  if (const auto value = ini_lookup(path, section, kPasswordScrambleKey); value && !read_password_scramble(*value)) {
    warnings.push_back({path, section, kPasswordScrambleKey, *value, true,
                        "is not one byte (0 to 255, or 0x00 to 0xFF); the printers' default constant is used"});
  }
  return warnings;
}

std::vector<SettingsFileWarning> settings_warnings_in_force(const std::string& settings_path) {
  std::vector<SettingsFileWarning> warnings = settings_file_warnings(settings_path);
  const std::string folder = program_folder();
  if (folder.empty()) return warnings;
  auto library = library_config_warnings(folder + std::string(kLibraryConfigFile));
  warnings.insert(warnings.end(), library.begin(), library.end());
  return warnings;
}

}  // namespace devlib
