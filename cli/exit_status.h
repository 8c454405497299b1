#pragma once
// Exit statuses every qolmax-cli command uses.

namespace qolmax::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the operation ran and failed
inline constexpr int kExitUsage = 2;    // the command line was wrong
// Another device answers at the printer's address (it is not the printer
// with that MAC); nothing was written.
inline constexpr int kExitNotThatPrinter = 3;

}  // namespace qolmax::cli
