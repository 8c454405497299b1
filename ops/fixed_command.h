#pragma once
// Runs one of the system's own programs, named by a fixed absolute path,
// and takes what it prints: no shell, no search path, an empty environment,
// nothing the user or the network chose on its command line.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ops {

// Standard output of `program` run with `argv` (argv[0] included), or
// nullopt when it cannot be started, prints more than `max_bytes`, does not
// end within `limit` (it is then killed) or exits other than 0.
std::optional<std::string> fixed_command_output(const char* program, const std::vector<std::string>& argv,
                                                std::size_t max_bytes,
                                                std::chrono::milliseconds limit = std::chrono::seconds(5));

bool running_as_root();

}  // namespace ops
