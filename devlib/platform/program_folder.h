#pragma once

#include <string>

namespace devlib {

// The folder of the running executable, with a trailing '/'; empty if unknown.
std::string program_folder();

}  // namespace devlib
