/*
 * Assembles SNMP requests from the inside out: bindings first, then the list, the PDU and the
 * message, because each header states the length of what it encloses. The catalogue supplies the
 * OIDs and value kinds, a DeviceRecord supplies the field values, and a Framing supplies what
 * differs between GET and SET. Array-driven requests end in the caller's fixed buffer through
 * store, while the standalone ones are returned as vectors.
 */
#include "devlib/snmp/snmp_build.h"

#include <string.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "devlib/config/library_config.h"
#include "devlib/core/secret_wipe.h"
#include "devlib/platform/address_text.h"
#include "devlib/snmp/snmp_ber.h"
#include "devlib/snmp/snmp_catalogue.h"

namespace devlib {
namespace {

// Requests carry a community and may carry a scrambled password: the
// scratch buffers they pass through are wiped before they are released.
using Bytes = std::vector<std::uint8_t>;

void append(Bytes& out, const Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

void append_text(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// Chooses the header of a single binding only; the enclosing levels take their length form from
// Framing.
enum class SequenceForm { kTwoByte, kOneByte };

// 30 82 00 nn (or 30 81 nn), 06 oidlen OID, then the value bytes.
void append_varbind(Bytes& out, std::string_view oid, const Bytes& value, SequenceForm form) {
  // Example: 1.3.6.1.2.1.1.6.0 encodes to 8 bytes, so with a null value inner is 2 + 8 + 2 = 12
  // bytes and the binding starts 30 82 00 0C, 16 bytes in all.
  const Bytes oid_bytes = snmp_encode_oid(oid);
  Bytes inner{kBerOid, static_cast<std::uint8_t>(oid_bytes.size())};
  append(inner, oid_bytes);
  append(inner, value);
  out.push_back(kBerSequence);
  // Even the one-byte form widens to 82 hi lo once inner passes 255 bytes.
  if (form == SequenceForm::kOneByte) {
    snmp_append_length81(out, inner.size());
  } else {
    snmp_append_length82(out, inner.size());
  }
  append(out, inner);
  wipe_secret(inner);
}

// kNull leaves the switch and shares the final return, so a value outside the enum is also sent as
// null.
Bytes get_value_bytes(SnmpGetValue value) {
  switch (value) {
    case SnmpGetValue::kIntegerZero: return {kBerInteger, 0x01, 0x00};
    case SnmpGetValue::kEmptyOctets: return {kBerOctetString, 0x00};
    case SnmpGetValue::kOneZeroOctet: return {kBerOctetString, 0x01, 0x00};
    case SnmpGetValue::kNull: break;
  }
  return {kBerNull, 0x00};
}

// Returns tag, length and address: 6 bytes for AF_INET, 18 for the other family, whose address
// travels as an octet string because the IpAddress type holds four bytes.
Bytes address_value(int family, std::string_view text) {
  const std::size_t size = family == AF_INET ? 4 : 16;
  std::uint8_t bytes[16] = {};
  // A string_view need not end in a zero, and the converter takes a C string.
  const std::string zero_terminated(text);
  // A text that does not convert is sent as all-zero bytes.
  if (addr_text_to_bytes(family, zero_terminated.c_str(), bytes) != rc::kAddressConverted) {
    std::fill(std::begin(bytes), std::end(bytes), 0);
  }
  Bytes value(2 + size);
  value[0] = family == AF_INET ? kBerIpAddress : kBerOctetString;
  value[1] = static_cast<std::uint8_t>(size);
  std::copy(bytes, bytes + size, value.begin() + 2);
  return value;
}

// Appends what one catalogue entry sends in a SET. The kinds that read a record add nothing when
// it is null, so such a code drops out while the rest of the request is still built. The accessor
// is called without a null test: an integer field entry must have set_integer, and the address and
// text kinds must have set_text.
void append_set_varbind(Bytes& out, const SnmpVarSpec& spec, const DeviceRecord* record) {
  const SequenceForm form = spec.set_short_sequence ? SequenceForm::kOneByte : SequenceForm::kTwoByte;
  switch (spec.set_kind) {
    case SnmpSetKind::kNone:
      return;
    case SnmpSetKind::kPair:
      for (SnmpVarCode part : {SnmpVarCode::kIpv6StatelessEnabled, SnmpVarCode::kDhcpv6Enabled}) {
        // Both parts must stay in the catalogue, since the lookup is dereferenced unchecked. They
        // are integer fields, so the recursion ends after one level, and with a null record the
        // pair adds nothing.
        append_set_varbind(out, *snmp_var_spec(part), record);
      }
      return;
    case SnmpSetKind::kIntegerConst:
      append_varbind(out, spec.set_oid, {kBerInteger, 0x01, static_cast<std::uint8_t>(spec.set_constant)}, form);
      return;
    case SnmpSetKind::kNullEcho:
      append_varbind(out, spec.set_oid, {kBerNull, 0x00}, form);
      return;
    case SnmpSetKind::kIntegerField:
      if (record == nullptr) return;
      // Only the low byte is sent: a prefix length of 64 becomes 02 01 40.
      append_varbind(out, spec.set_oid,
                     {kBerInteger, 0x01, static_cast<std::uint8_t>(spec.set_integer(*record) & 0xFF)}, form);
      return;
    case SnmpSetKind::kIpAddressField:
      if (record == nullptr) return;
      append_varbind(out, spec.set_oid, address_value(AF_INET, spec.set_text(*record)), form);
      return;
    case SnmpSetKind::kAddress16Field:
      if (record == nullptr) return;
      append_varbind(out, spec.set_oid, address_value(AF_INET6, spec.set_text(*record)), form);
      return;
    case SnmpSetKind::kTextField: {
      if (record == nullptr) return;
      const std::string_view text = spec.set_text(*record);
      Bytes value{kBerOctetString, static_cast<std::uint8_t>(text.size())};
      append_text(value, text);
      append_varbind(out, spec.set_oid, value, form);
      wipe_secret(value);
      return;
    }
  }
}

// How one request family frames its message: the GET family uses two-byte
// length fields throughout and request-id 1; SET uses the one-byte long form,
// request-id 0x6E and the write community.
struct Framing {
  void (*append_length)(Bytes&, std::size_t);
  // Holds the complete integer field with tag and length, not just the value, and refers to one of
  // the constant arrays below.
  std::span<const std::uint8_t> request_id;
};
constexpr std::array<std::uint8_t, 3> kGetRequestId{kBerInteger, 0x01, 0x01};
// Two value bytes, 01 6E. snmp_reply_answers compares value bytes, so a reply to a SET has to
// carry both.
constexpr std::array<std::uint8_t, 4> kSetRequestId{kBerInteger, 0x02, 0x01, 0x6E};
constexpr Framing kGetFraming{snmp_append_length82, kGetRequestId};
constexpr Framing kSetFraming{snmp_append_length81, kSetRequestId};

// Version, community and PDU around a finished binding list.
Bytes wrap(const Framing& framing, std::uint8_t pdu_type, std::string_view community, const Bytes& varbinds) {
  // Room for the whole message up front: no reallocation leaves a copy behind.
  constexpr std::size_t kHeaderRoom = 32;
  // Example with the four wake-up bindings (78 bytes) and a 6-character community: the list is 82
  // bytes, the PDU content 91, the message content 106 and the message 110.
  Bytes list;
  // The headers added at each level stay within the 32 spare bytes: at most 4 for the list, 10 for
  // the PDU content, 9 besides the community for the message content, and 4 for the message. A
  // longer header needs this room checked again.
  list.reserve(varbinds.size() + kHeaderRoom);
  list.push_back(kBerSequence);
  framing.append_length(list, varbinds.size());
  append(list, varbinds);

  Bytes pdu_content;
  pdu_content.reserve(list.size() + kHeaderRoom);
  // assign keeps the capacity reserved above.
  pdu_content.assign(framing.request_id.begin(), framing.request_id.end());
  append(pdu_content, Bytes{kBerInteger, 0x01, 0x00, kBerInteger, 0x01, 0x00});  // error-status, error-index
  append(pdu_content, list);

  Bytes message_content;
  message_content.reserve(pdu_content.size() + community.size() + kHeaderRoom);
  // The leading integer 0 is the version number of SNMPv1.
  message_content.assign({kBerInteger, 0x01, 0x00, kBerOctetString, static_cast<std::uint8_t>(community.size())});
  append_text(message_content, community);
  message_content.push_back(pdu_type);
  framing.append_length(message_content, pdu_content.size());
  append(message_content, pdu_content);

  Bytes message;
  message.reserve(message_content.size() + kHeaderRoom);
  message.push_back(kBerSequence);
  framing.append_length(message, message_content.size());
  append(message, message_content);
  // Wiped only now, as each buffer is the source of the next level. The returned message still
  // contains the community, so wiping it is left to whoever receives it.
  wipe_secret(list);
  wipe_secret(pdu_content);
  wipe_secret(message_content);
  return message;
}

// The community is read from the configuration at each call, not kept between requests.
Bytes wrap_get(std::uint8_t pdu_type, const Bytes& varbinds) {
  return wrap(kGetFraming, pdu_type, library_config().read_community, varbinds);
}

Bytes wrap_set(const Bytes& varbinds) {
  return wrap(kSetFraming, kPduSetRequest, library_config().write_community, varbinds);
}

// The variables of the identification request, in order; the wake-up asks
// for the first four.
constexpr std::string_view kIdentityOids[] = {
    "1.3.6.1.2.1.2.2.1.6.1",               // ifPhysAddress.1
    "1.3.6.1.2.1.1.2.0",                   // sysObjectID.0
    "1.3.6.1.4.1.1602.1.1.1.1.0",          // model name
    "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1",  // configured IPv4 address
    "1.3.6.1.4.1.1602.1.1.1.2.0",          // device name
    "1.3.6.1.2.1.1.6.0",                   // sysLocation.0
};

// A length the short form carries in one byte.
constexpr std::size_t kMaxOneByteLength = 127;

Bytes null_varbinds(std::span<const std::string_view> oids) {
  Bytes varbinds;
  for (std::string_view oid : oids) append_varbind(varbinds, oid, {kBerNull, 0x00}, SequenceForm::kTwoByte);
  return varbinds;
}

// All or nothing: 512 bytes fit exactly, while 513 give length 0 and copy nothing. Zeroing first
// also clears what an earlier, longer message left in the caller's buffer.
std::size_t store(Bytes message, SnmpBuffer& out) {
  out.fill(0);
  const std::size_t length = message.size() > out.size() ? 0 : message.size();
  std::copy_n(message.begin(), length, out.begin());
  wipe_secret(message);
  return length;
}

}  // namespace

std::size_t snmp_build_get(std::span<const SnmpVarCode> codes, SnmpBuffer& out) {
  Bytes varbinds;
  // Holds for the whole message, which has a single PDU type: one code that needs GetRequest
  // switches it for the others too.
  bool exact_instance = false;
  for (SnmpVarCode code : codes) {
    const SnmpVarSpec* spec = snmp_var_spec(code);
    // Unknown codes and write-only ones such as kRestart are passed over; if nothing remains, a
    // message with an empty binding list is still built.
    if (spec == nullptr || spec->get_oid.empty()) continue;
    append_varbind(varbinds, spec->get_oid, get_value_bytes(spec->get_value),
                   spec->get_short_sequence ? SequenceForm::kOneByte : SequenceForm::kTwoByte);
    exact_instance = exact_instance || spec->forces_get_request;
  }
  const std::size_t length = store(wrap_get(exact_instance ? kPduGetRequest : kPduGetNextRequest, varbinds), out);
  wipe_secret(varbinds);
  return length;
}

std::size_t snmp_build_set(std::span<const SnmpVarCode> codes, const DeviceRecord* record, SnmpBuffer& out) {
  Bytes varbinds;
  for (SnmpVarCode code : codes) {
    // Bindings follow the order of the codes, and an unknown code is skipped.
    if (const SnmpVarSpec* spec = snmp_var_spec(code)) append_set_varbind(varbinds, *spec, record);
  }
  const std::size_t length = store(wrap_set(varbinds), out);
  wipe_secret(varbinds);
  return length;
}

std::vector<std::uint8_t> snmp_build_text_set(SnmpVarCode which, std::string_view text) {
  // These two codes have a set_oid in the catalogue, which makes the unchecked lookup below valid.
  if (which != SnmpVarCode::kMachineName && which != SnmpVarCode::kLocation) return {};
  text = text.substr(0, std::min(text.size(), kSnmpMaxTextSet));
  Bytes value{kBerOctetString, static_cast<std::uint8_t>(text.size())};
  append_text(value, text);
  Bytes varbind;
  // Uses the header 30 81 nn, whereas snmp_build_set follows the table and gives the same two
  // codes 30 82 00 nn.
  append_varbind(varbind, snmp_var_spec(which)->set_oid, value, SequenceForm::kOneByte);
  Bytes message = wrap_set(varbind);
  wipe_secret(varbind);
  return message;
}

std::vector<std::uint8_t> snmp_build_identify_request() {
  return wrap_get(kPduGetRequest, null_varbinds(kIdentityOids));
}

std::vector<std::uint8_t> snmp_build_wakeup_request(std::string_view community) {
  // Tested here because wrap writes the community length as a single byte.
  if (community.size() > kMaxOneByteLength) return {};
  constexpr std::size_t kWakeupVariables = 4;
  return wrap(kGetFraming, kPduGetRequest, community,
              null_varbinds(std::span(kIdentityOids).first(kWakeupVariables)));
}

}  // namespace devlib
