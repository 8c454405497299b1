// qolmax-printer-sim: a fleet of virtual printers in one process.
#include "sim/simulator.h"

int main(int argc, char** argv) { return sim::simulator_main(argc, argv); }
