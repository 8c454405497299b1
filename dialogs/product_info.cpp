#include "dialogs/product_info.h"

#include "ops/window_library.h"

namespace qolmax {

bool read_product_string(const std::string& ini_path, std::string_view key, std::string& result) {
  if (key.empty()) return false;
  result.clear();
  for (std::size_t size = kProductStringBufferStep;; size += kProductStringBufferStep) {
    std::string value = ops::read_product_value(ini_path, key, kProductStringMissing, size);
    if (value == kProductStringMissing) return false;
    // A value that fills the buffer may have been cut: read again, larger.
    if (value.size() == size - 1) continue;
    result = std::move(value);
    return true;
  }
}

}  // namespace qolmax
