// The strict address reader over arbitrary text: it answers without reading
// out of bounds, whatever it takes reads back to the same address from its
// own canonical text, and an IPv4 text it takes is exactly four decimal parts.

#include <sys/socket.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "devlib/platform/address_reader.h"

namespace {

bool only_dotted_decimal(std::string_view text) {
  std::size_t dots = 0;
  for (const char c : text) {
    if (c == '.') {
      ++dots;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return dots == 3;
}

void check(std::string_view text, devlib::ZoneRule zones) {
  devlib::AddressError why{};
  const auto read = devlib::read_address(text, zones, &why);
  if (!read) return;
  if (read->family == AF_INET && !only_dotted_decimal(text)) std::abort();
  const std::string canonical = read->text();
  const auto again = devlib::read_address(canonical, zones);
  if (!again || again->bytes != read->bytes || again->family != read->family || again->zone != read->zone) {
    std::abort();
  }
  (void)devlib::address_use(*read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check(text, devlib::ZoneRule::kRefused);
  check(text, devlib::ZoneRule::kExistingInterface);
  return 0;
}
