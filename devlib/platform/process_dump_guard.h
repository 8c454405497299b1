#pragma once
// A process that holds a device password (or the communities) leaves no
// core dump and cannot be read by a debugger of the same user.

namespace devlib {

// Marks this process non-dumpable and sets its core size limit (soft and
// hard) to 0. true when both took effect. Call before the first secret is
// read; it holds for the rest of the process.
bool forbid_core_dumps();

}  // namespace devlib
