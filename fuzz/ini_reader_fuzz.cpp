// The INI reader over arbitrary file contents: lookups, whole-section reads
// and the integer conversion must answer without reading out of bounds, and
// a lookup must agree with the first matching entry of the section read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "devlib/platform/ini_file.h"

namespace {

constexpr std::string_view kSections[] = {"SUPPORTPRINTER", "NOTPASSWORD", "LIBRARY", ""};
constexpr std::string_view kKeys[] = {"COUNT", "N0", "PRTNAME0", "ReadCommunity", ""};

void check_section(const std::string& text, std::string_view section) {
  std::istringstream for_section(text);
  const auto entries = devlib::ini_read_section_in(for_section, section);
  for (std::string_view key : kKeys) {
    std::istringstream for_lookup(text);
    const auto value = devlib::ini_lookup_in(for_lookup, section, key);
    // The lookup answers with the first entry of that key in the section.
    const devlib::IniEntry* first = nullptr;
    if (entries) {
      for (const auto& e : *entries) {
        if (devlib::ini_name_equal(e.key, key)) {
          first = &e;
          break;
        }
      }
    }
    if ((first == nullptr) != !value.has_value()) std::abort();
    if (first != nullptr && first->value != *value) std::abort();
    if (value) (void)devlib::ini_parse_int(*value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (std::string_view section : kSections) check_section(text, section);
  // Section names taken from the input itself reach sections a fixed list never names.
  const auto open = text.find('[');
  const auto close = text.find(']', open == std::string::npos ? 0 : open);
  if (open != std::string::npos && close != std::string::npos && close > open) {
    check_section(text, std::string_view(text).substr(open + 1, close - open - 1));
  }
  (void)devlib::ini_parse_int(text);
  return 0;
}
