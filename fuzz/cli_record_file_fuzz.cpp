// The reader of --from files (the JSON of an earlier search) over arbitrary
// bytes: no crash or stack exhaustion however deep the nesting, and a text
// it refuses yields no records.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/device_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto records = qolmax::cli::records_from_json_text(text, error);
  if (!error.empty() && !records.empty()) std::abort();
  return 0;
}
