/*
 * Reads the reply to the identification request by walking its bindings in a fixed order and
 * copying the values into one of three record types. walk_identity_reply does the reading for all
 * three public functions and yields views into the datagram; the functions differ only in how they
 * trim and format the copies. Each writes to its target only after the whole walk has succeeded,
 * so a refused reply leaves the target as it was.
 */
#include "devlib/snmp/snmp_identity.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "devlib/core/byte_reader.h"
#include "devlib/snmp/snmp_ber.h"

namespace devlib {
namespace {

using View = std::span<const std::uint8_t>;

// The members point into the datagram and own nothing, so they must be copied out while its bytes
// are still there.
struct IdentityValues {
  View mac;
  View product_name;
  View ipv4;
  View machine_name;
  View location;
};

enum class Walk { kOk, kErrorStatus, kMalformed };

// Skips a binding header and its OID by the fixed lengths of the request
// (tag, one length byte, OID tag, OID length, OID bytes), then reads the
// value's tag and one length byte.
bool skip_binding_head(ByteReader& r, std::size_t oid_bytes, std::uint8_t& value_length) {
  std::uint8_t tag = 0;
  // For a 10-byte OID this skips 14 bytes, then takes the value's tag and length. The tag is not
  // compared with anything.
  return r.skip(2 + 2 + oid_bytes) && r.fetch_u8(tag) && r.fetch_u8(value_length);
}

bool fetch_counted(ByteReader& r, std::size_t oid_bytes, View& out) {
  std::uint8_t n = 0;
  if (!skip_binding_head(r, oid_bytes, n)) return false;
  const auto v = r.fetch_view(n);
  if (!v) return false;
  out = *v;
  return true;
}

// The size comes from the caller and not from the reply's length byte. On success the view holds
// exactly that many bytes, which dotted relies on when it indexes four of them.
bool fetch_fixed(ByteReader& r, std::size_t oid_bytes, std::size_t size, View& out) {
  std::uint8_t ignored = 0;
  if (!skip_binding_head(r, oid_bytes, ignored)) return false;
  const auto v = r.fetch_view(size);
  if (!v) return false;
  out = *v;
  return true;
}

// The sysObjectID binding: header, 8 OID bytes and a 9-byte value (the
// family's identifiers all encode to 9 bytes).
constexpr std::size_t kSysObjectIdBinding = 23;

Walk walk_identity_reply(View datagram, IdentityValues& out) {
  ByteReader r(datagram);
  const auto header = snmp_walk_reply_header(r);
  if (!header) return Walk::kMalformed;
  if (header->error_status_set) return Walk::kErrorStatus;
  IdentityValues v;
  if (!fetch_fixed(r, 10, 6, v.mac)) return Walk::kMalformed;
  // 2 + 2 + 8 bytes of header and OID, 2 of tag and length, and 9 of value make 23.
  if (!r.skip(kSysObjectIdBinding)) return Walk::kMalformed;
  if (!fetch_counted(r, 12, v.product_name)) return Walk::kMalformed;
  if (!fetch_fixed(r, 16, 4, v.ipv4)) return Walk::kMalformed;
  if (!fetch_counted(r, 12, v.machine_name)) return Walk::kMalformed;
  if (!fetch_counted(r, 8, v.location)) return Walk::kMalformed;
  // Assigned only once all bindings have fitted, so a failed walk hands out no partial set.
  out = v;
  return Walk::kOk;
}

// The limit decides whether a terminator is certain: with N - 1 the last character stays zero,
// with N a long value fills the field completely.
template <std::size_t N>
void copy_at_most(std::array<char, N>& field, View value, std::size_t limit) {
  field.fill('\0');
  const std::size_t n = std::min({value.size(), limit, N});
  std::copy_n(value.begin(), n, field.begin());
}

void dotted(Ipv4Text& field, View four) {
  field.fill('\0');
  std::snprintf(field.data(), field.size(), "%d.%d.%d.%d", four[0], four[1], four[2], four[3]);
}

MacAddress mac_of(View six) {
  MacAddress mac{};
  std::copy_n(six.begin(), mac.size(), mac.begin());
  return mac;
}

}  // namespace

ResultCode snmp_parse_identity_reply(std::span<const std::uint8_t> datagram, IdentityEntry& entry) {
  IdentityValues v;
  // An error status and a malformed reply give the same result code here.
  if (walk_identity_reply(datagram, v) != Walk::kOk) return rc::kIdentifyErrorStatus;
  entry.mac_address = mac_of(v.mac);
  copy_at_most(entry.product_name, v.product_name, entry.product_name.size());
  dotted(entry.ipv4_address, v.ipv4);
  copy_at_most(entry.machine_name, v.machine_name, entry.machine_name.size());
  copy_at_most(entry.location, v.location, entry.location.size());
  return rc::kSuccess;
}

ResultCode snmp_parse_identity_readback(std::span<const std::uint8_t> datagram, ReadbackEntry& entry) {
  IdentityValues v;
  if (walk_identity_reply(datagram, v) != Walk::kOk) return rc::kIdentifyErrorStatus;
  // A counted "Lab" plus its zero is 4 bytes and becomes 3. The empty case is kept apart because
  // size() - 1 would wrap round to a huge count.
  auto without_last = [](View value) { return value.empty() ? value : value.first(value.size() - 1); };
  entry.mac_address = mac_of(v.mac);
  copy_at_most(entry.product_name, v.product_name, entry.product_name.size());
  std::copy_n(v.ipv4.begin(), entry.ipv4_address.size(), entry.ipv4_address.begin());
  copy_at_most(entry.machine_name, without_last(v.machine_name), entry.machine_name.size());
  copy_at_most(entry.location, without_last(v.location), entry.location.size());
  return rc::kSuccess;
}

bool snmp_parse_broadcast_reply(std::span<const std::uint8_t> datagram, DeviceRecord& record) {
  IdentityValues v;
  if (walk_identity_reply(datagram, v) != Walk::kOk) return false;
  record.mac_address = mac_of(v.mac);
  // One less than the width, so the text in the record always ends in a zero, unlike in the two
  // functions above.
  copy_at_most(record.product_name, v.product_name, record.product_name.size() - 1);
  dotted(record.ipv4_address, v.ipv4);
  copy_at_most(record.machine_name, v.machine_name, record.machine_name.size() - 1);
  copy_at_most(record.location, v.location, record.location.size() - 1);
  return true;
}

}  // namespace devlib
