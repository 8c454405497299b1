#pragma once
// The malformed values of the settings file the last search read and of the
// library's qolmal.ini, for the window to show after the search (the command
// line prints them itself).

#include <string>
#include <vector>

namespace ops {

// "PATH: [SECTION] KEY=VALUE" of each value not written as it should be
// (a community or the scramble constant without its value;
// devlib/config/settings_file_warnings.h); empty for good files.
std::vector<std::string> last_search_settings_warnings();

}  // namespace ops
