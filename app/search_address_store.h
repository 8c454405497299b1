#pragma once
// The addresses of the search settings' Addresses page in the user's own
// settings (QSettings, user scope: ~/.config/Varda/TELM/Zelvantic.conf),
// never in the machine-wide file the language setting comes from.

#include <string>
#include <vector>

namespace qolmax {

// What the file holds, each entry checked as the page checks a typed one:
// entries no search can take, repeats and those past the limit of one
// search are left out. Empty when there is no file.
std::vector<std::string> load_search_addresses();
void save_search_addresses(const std::vector<std::string>& addresses);

}  // namespace qolmax
