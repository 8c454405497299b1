#include "devlib/config/model_lists.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "devlib/platform/ini_file.h"
#include "devlib/platform/program_folder.h"

namespace devlib {
namespace {

std::mutex g_path_mutex;
std::string g_settings_path;

constexpr std::string_view kMissingEntry = "error";
constexpr int kCountMissing = -1;

constexpr std::string_view kParentStep = "../";

struct ModelList {
  int count = kCountMissing;
  std::vector<IniEntry> entries;
};

ModelList read_model_list(const std::string& path, std::string_view section) {
  ModelList list;
  auto entries = ini_read_section(path, section);
  if (!entries) return list;
  for (const IniEntry& e : *entries) {
    if (ini_name_equal(e.key, "COUNT")) {
      list.count = ini_parse_int(e.value);
      break;
    }
  }
  list.entries = std::move(*entries);
  return list;
}

// Whether entry 0..count-1 of the list names `model`. The entries present are
// visited instead of the index range, so a huge COUNT costs nothing; for each
// index only its first key counts, as a key lookup would answer.
bool list_names_model(const ModelList& list, std::string_view prefix, std::string_view model) {
  std::set<int> seen;
  for (const IniEntry& e : list.entries) {
    const auto index = model_entry_index(e.key, prefix);
    if (!index || *index >= list.count || !seen.insert(*index).second) continue;
    std::string_view value = e.value;
    if (value.size() > kModelNameLimit) value = value.substr(0, kModelNameLimit);
    if (value != kMissingEntry && value == model) return true;
  }
  return false;
}

// A file the search could not read counts as missing: it would search
// with no supported model at all.
bool is_readable_regular_file(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

}  // namespace

std::optional<int> model_entry_index(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || !ini_name_equal(key.substr(0, prefix.size()), prefix)) return std::nullopt;
  const std::string_view digits = key.substr(prefix.size());
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  int index = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (ec != std::errc{} || end != digits.data() + digits.size() || index < 0) return std::nullopt;
  return index;
}

std::string resolve_settings_path(std::string_view folder_in, const char* file_name) {
  std::string folder(folder_in);
  if (file_name == nullptr || *file_name == '\0') return folder + std::string(kDefaultSettingsFileName);

  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  std::string name(file_name);
  while (name.find(kParentStep) != std::string::npos) {
    name.erase(0, kParentStep.size());
    const auto slash = folder.rfind('/');
    if (slash == std::string::npos) break;
    folder.erase(slash);
  }
  return folder + "/" + name;
}

bool settings_path_accepted(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return false;
  const std::string_view base = std::string_view(path).substr(slash + 1);
  if (base != kProductInfoFileName && base != kDefaultSettingsFileName) return false;
  return is_readable_regular_file(path);
}

bool settings_file_acceptable_in(std::string_view folder, const char* file_name, std::string& path) {
  path = resolve_settings_path(folder, file_name);
  // A name that still has folder parts after its leading "../" steps would
  // reach into some other folder; only the program folder and its parents
  // may hold the file.
  bool stray_parts = false;
  if (file_name != nullptr) {
    std::string_view name(file_name);
    while (name.starts_with(kParentStep)) name.remove_prefix(kParentStep.size());
    stray_parts = name.find('/') != std::string_view::npos;
  }
  return !stray_parts && settings_path_accepted(path);
}

ResultCode select_settings_file_in(std::string_view folder, const char* file_name) {
  std::string path;
  const bool accepted = settings_file_acceptable_in(folder, file_name, path);
  {
    std::lock_guard lock(g_path_mutex);
    g_settings_path = std::move(path);
  }
  return accepted ? rc::kSuccess : rc::kSettingsFileRejected;
}

ResultCode kvt_lib_select_settings_file(const char* file_name) {
  return select_settings_file_in(program_folder(), file_name);
}

std::string kvt_lib_settings_path() {
  std::lock_guard lock(g_path_mutex);
  return g_settings_path;
}

int is_supported_printer(const std::string& settings_path, const DeviceRecord& record) {
  return supported_printer_check(settings_path)(record) ? kModelSupported : kModelNotSupported;
}

std::function<bool(const DeviceRecord&)> supported_printer_check(const std::string& settings_path) {
  auto list = std::make_shared<const ModelList>(read_model_list(settings_path, "SUPPORTPRINTER"));
  return [list](const DeviceRecord& record) {
    if (list->count == kCountMissing) return true;
    if (list->count <= 0) return false;
    return list_names_model(*list, "N", field_text(record.product_name));
  };
}

int kvt_lib_model_has_password(const std::string& settings_path, const DeviceRecord& record) {
  const ModelList list = read_model_list(settings_path, "NOTPASSWORD");
  if (list.count <= 0) return kModelHasPassword;
  return list_names_model(list, "PRTNAME", field_text(record.product_name)) ? kModelWithoutPassword
                                                                              : kModelHasPassword;
}

}  // namespace devlib
