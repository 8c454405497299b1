#pragma once
// What in a settings file is not written as it should be. The file is still
// read as before (a COUNT of "-5" counts as -5 entries, "12x" as 12, an
// unusable community leaves the printers' default in force); these are the
// sentences that tell the administrator where, so that a value that seems to
// be ignored can be found and mended.

#include <string>
#include <vector>

namespace devlib {

struct SettingsFileWarning {
  std::string path;
  std::string section;
  std::string key;
  std::string value;    // as written
  bool secret = false;  // a community or the scramble constant: never shown
  // What the value counts as, in English ("is not a whole number of
  // entries; it is read as -5").
  std::string reading;
  // "PATH: [SECTION] KEY=VALUE" ("PATH: [SECTION] KEY" for a secret): where,
  // without words of any language.
  std::string where() const;
  // The English sentence of the command line.
  std::string text() const;
};

// One warning per malformed value of the model lists at `path`: a COUNT of
// SUPPORTPRINTER or NOTPASSWORD that is not a whole number of entries
// (digits only), and an entry the lists read (index below COUNT) longer
// than the part of it that is compared. Empty for a missing or unreadable
// file.
std::vector<SettingsFileWarning> settings_file_warnings(const std::string& path);

// One warning per malformed value of the [LIBRARY] section at `path`: a
// community that is empty or too long, a scramble constant that is not one
// byte. The default is used for each of them.
std::vector<SettingsFileWarning> library_config_warnings(const std::string& path);

// Everything a command that reads the model lists at `settings_path` and
// talks to printers takes on: the lists' warnings, then those of the
// program folder's qolmal.ini [LIBRARY] section.
std::vector<SettingsFileWarning> settings_warnings_in_force(const std::string& settings_path);

}  // namespace devlib
