// qolmax-printer-sim: a fleet of virtual printers in one process.
#include <cstdio>
#include <string>

#include "sim/fleet_file.h"

int main(int argc, char** argv) {
  std::string fleet;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--fleet") fleet = argv[i + 1];
  if (fleet.empty()) {
    std::fprintf(stderr, "usage: qolmax-printer-sim --fleet FILE.json --check\n");
    return 2;
  }
  try {
    const auto printers = sim::load_fleet_file(fleet);
    std::printf("%zu printers\n", printers.size());
  } catch (const sim::FleetFileError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
