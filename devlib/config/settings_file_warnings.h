#pragma once
// What in a settings file is not written as it should be. The file is still
// read as before (a COUNT of "-5" counts as -5 entries, "12x" as 12); these
// are the sentences that tell the administrator where, so that a list that
// seems to be ignored can be found and mended.

#include <string>
#include <vector>

namespace devlib {

struct SettingsFileWarning {
  std::string path;
  std::string section;
  std::string key;
  std::string value;  // as written
  int read_as = 0;    // what the value counts as
  // "PATH: [SECTION] KEY=VALUE": where, without words of any language.
  std::string where() const;
  // The English sentence of the command line.
  std::string text() const;
};

// One warning per malformed value: a COUNT of SUPPORTPRINTER or NOTPASSWORD
// that is not a whole number of entries (digits only). Empty for a missing
// or unreadable file.
std::vector<SettingsFileWarning> settings_file_warnings(const std::string& path);

}  // namespace devlib
