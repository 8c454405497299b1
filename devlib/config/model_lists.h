#pragma once
// The settings file that names the supported printer models and the models
// without a device password, and the path the last search chose for it.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "devlib/config/library_config.h"
#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"

namespace devlib {

inline constexpr std::string_view kProductInfoFileName = "qolmax.ini";
// Without a name the library's own file is taken.
inline constexpr std::string_view kDefaultSettingsFileName = kLibraryConfigFile;

// Resolves `file_name` (null or empty: the default file) against the program
// folder, stores the result as kvt_lib_settings_path and checks it: 1, or 606
// when the name is not one of the two accepted ones or no such file exists.
ResultCode kvt_lib_select_settings_file(const char* file_name);

// The path chosen by the last selection; empty before the first.
std::string kvt_lib_settings_path();

// A model name of the lists is read into a 32-character buffer: at most its
// first 31 bytes take part in the comparison.
inline constexpr std::size_t kModelNameLimit = 31;

// The index of a list entry's key written as `prefix` + "%d" ("N3",
// "PRTNAME0"), or nullopt. Only the exact decimal form counts ("N01" is not
// the key of entry 1).
std::optional<int> model_entry_index(std::string_view key, std::string_view prefix);

inline constexpr int kModelSupported = 1;
inline constexpr int kModelNotSupported = 0;
inline constexpr int kModelHasPassword = 1;
inline constexpr int kModelWithoutPassword = 0;

// kModelSupported when the SUPPORTPRINTER list lets the record's model be
// reported, else kModelNotSupported.
int is_supported_printer(const std::string& settings_path, const DeviceRecord& record);

// The same check with the list read once: for a search, which asks it for
// every find.
std::function<bool(const DeviceRecord&)> supported_printer_check(const std::string& settings_path);

// kModelWithoutPassword when NOTPASSWORD lists the record's model, else
// kModelHasPassword.
int kvt_lib_model_has_password(const std::string& settings_path, const DeviceRecord& record);

// The selection against a given folder ("/a/b/", trailing '/' as the program
// folder has it); kvt_lib_select_settings_file is this with program_folder().
ResultCode select_settings_file_in(std::string_view folder, const char* file_name);

// The path a file name resolves to in a folder, and whether it is accepted;
// the two halves of the selection.
std::string resolve_settings_path(std::string_view folder, const char* file_name);
// Whether the selection would accept the name, without making it: `path`
// gets the path it resolves to, for a message naming it.
bool settings_file_acceptable_in(std::string_view folder, const char* file_name, std::string& path);
bool settings_path_accepted(const std::string& path);

}  // namespace devlib
