/*
 * Turns each warning the library holds for its current settings path into its location text, in
 * the library's order.
 */
#include "ops/settings_file_check.h"

#include "devlib/config/model_lists.h"
#include "devlib/config/settings_file_warnings.h"

namespace ops {

std::vector<std::string> last_search_settings_warnings() {
  std::vector<std::string> where;
  for (const auto& warning : devlib::settings_warnings_in_force(devlib::kvt_lib_settings_path())) {
    where.push_back(warning.where());
  }
  return where;
}

}  // namespace ops
