#pragma once
// Writing one printer's edited settings as the command line and the window
// do: through the adapters, to the address the printer answered at, and the
// outcome in words for the journal and the per-printer lines.

#include <string>

#include "devlib/core/device_record.h"
#include "ops/device_adapters.h"
#include "ops/document_hooks.h"

namespace ops {

// The adapters' outcome of writing `edited` over `stored` (ops::outcome).
// `addresses_checked`: its new addresses were found free just before.
int write_printer_settings(DeviceAdapters& adapters, const devlib::DeviceRecord& stored,
                           devlib::DeviceRecord& edited, DocumentHooks& document,
                           bool addresses_checked = false);

// "done", "cancelled", or the message the outcome is shown with.
std::string outcome_text(int outcome);

}  // namespace ops
