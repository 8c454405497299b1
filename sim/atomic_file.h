#pragma once
// Whole-file writes that a reader never sees half done: a temporary file
// beside the target, then rename.

#include <string>
#include <string_view>

namespace sim {

// False (and the target untouched) when any step fails.
bool write_file_atomically(const std::string& path, std::string_view content);

}  // namespace sim
