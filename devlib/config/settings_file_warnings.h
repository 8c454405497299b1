#pragma once
// What in a settings file is not written as it should be. The file is still
// read as before (a COUNT of "-5" counts as -5 entries, "12x" as 12); these
// are the sentences that tell the administrator where, so that a list that
// seems to be ignored can be found and mended.

#include <string>
#include <vector>

namespace devlib {

// One sentence per malformed value, naming the file, section and key: a
// COUNT of SUPPORTPRINTER or NOTPASSWORD that is not a whole number of
// entries (digits only). Empty for a missing or unreadable file.
std::vector<std::string> settings_file_warnings(const std::string& path);

}  // namespace devlib
