// The settings read's reply walk on arbitrary bytes: the input holds one
// reply for each GET of the read, each after a two-byte length (high byte
// first; the last takes what is left). A reply goes through the same steps
// as a received one: taken only if it answers the request as built, decoded
// code by code into the block, the read stopping when the kind check fails;
// then the record is filled from the block.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "devlib/core/result_code.h"
#include "devlib/settings/settings_read.h"
#include "devlib/snmp/snmp_ber.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_transport.h"

namespace {

// Takes the next reply off the input: exact-size, so a read past it is caught.
std::vector<std::uint8_t> next_reply(std::span<const std::uint8_t>& rest) {
  if (rest.size() < 2) {
    rest = {};
    return {};
  }
  const std::size_t wanted = (static_cast<std::size_t>(rest[0]) << 8) | rest[1];
  rest = rest.subspan(2);
  const std::size_t n = std::min({wanted, rest.size(), devlib::kSnmpReceiveSize});
  std::vector<std::uint8_t> reply(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(n));
  rest = rest.subspan(n);
  return reply;
}

template <std::size_t N>
bool terminated(const std::array<char, N>& text) {
  return std::find(text.begin(), text.end(), '\0') != text.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> rest(data, size);
  devlib::SnmpValueBlock block{};
  bool first = true;
  for (const std::span<const devlib::SnmpVarCode> codes : devlib::settings_read_gets()) {
    devlib::SnmpBuffer request{};
    const std::size_t length = devlib::snmp_build_get(codes, request);
    if (length == 0) __builtin_trap();  // every GET of the read fits
    const std::vector<std::uint8_t> reply = next_reply(rest);
    // The receive drops what does not answer this request: the GET fails.
    if (!devlib::snmp_reply_answers(std::span(request).first(length), reply)) {
      if (first) return 0;
      continue;
    }
    const devlib::ResultCode r = devlib::snmp_decode_get_reply(codes, reply, block);
    if (first && r != devlib::rc::kSuccess) return 0;
    first = false;
  }
  if (first) return 0;

  devlib::DeviceRecord record{};
  devlib::settings_fill_record(block, record);
  // Texts the read writes are terminated within their fields; name and
  // location are raw 32-byte fields by design.
  if (!terminated(record.product_name) || !terminated(record.ipv4_address) || !terminated(record.default_gateway) ||
      !terminated(record.subnet_mask) || !terminated(record.ipv6_gateway) || !terminated(record.ipv6_manual_address) ||
      !terminated(record.dhcpv6_address) || !terminated(record.ipv6_stateless_addresses[0]) ||
      !terminated(record.ipv6_link_local_address)) {
    __builtin_trap();
  }
  return 0;
}
