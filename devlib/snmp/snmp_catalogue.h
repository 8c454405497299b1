#pragma once
// The variable catalogue: for every SnmpVarCode, what a GET sends, which OID
// (with instance) the decoder looks for and how its value is stored, and what
// a SET sends. Builders and decoder both read this one table.

#include <cstdint>
#include <span>
#include <string_view>

#include "devlib/core/device_record.h"
#include "devlib/snmp/snmp_var_code.h"

namespace devlib {

// The value field a GET varbind carries after its OID.
enum class SnmpGetValue : std::uint8_t {
  kNull,           // 05 00
  kIntegerZero,    // 02 01 00
  kEmptyOctets,    // 04 00
  kOneZeroOctet,   // 04 01 00
};

// How the decoder stores a found value into the SnmpValueBlock.
enum class SnmpReplyKind : std::uint8_t {
  kNone,           // not decodable: decodes as success without effect
  kInteger,
  kText,           // copied raw, at most the field's width
  kAddress16,      // exactly 16 bytes, stored as IPv6 text
  kIpAddress,      // exactly 4 bytes, stored as dotted text
  kMac,            // exactly 6 bytes
  kKindCheck,      // the pattern is the family's sysObjectID value
  kInterfaceInfo,  // OID pattern without its one-byte instance
};

enum class SnmpSetKind : std::uint8_t {
  kNone,
  kIntegerField,    // 02 01 <low byte of the record value>
  kIntegerConst,    // 02 01 <constant>
  kIpAddressField,  // 40 04 <4 bytes from the record's dotted text>
  kAddress16Field,  // 04 10 <16 bytes from the record's IPv6 text>
  kTextField,       // 04 n <n bytes of the record's text>
  kNullEcho,        // 05 00 (the GET varbind of code 4 used as a SET)
  kPair,            // the SET varbinds of codes 5 and 6
};

using RecordInteger = int (*)(const DeviceRecord&);
using RecordText = std::string_view (*)(const DeviceRecord&);

struct SnmpVarSpec {
  SnmpVarCode code;
  // GET side; an empty OID means the code adds nothing to a GET.
  std::string_view get_oid;
  SnmpGetValue get_value;
  bool forces_get_request;  // sent as GetRequest rather than GetNextRequest
  bool get_short_sequence;  // varbind header 30 81 nn instead of 30 82 00 nn
  // Reply side.
  std::string_view reply_oid;
  SnmpReplyKind reply_kind;
  // SET side.
  std::string_view set_oid;
  SnmpSetKind set_kind;
  bool set_short_sequence;
  int set_constant;
  RecordInteger set_integer;
  RecordText set_text;
};

// The catalogue entry of a code, or null for a number outside the table.
const SnmpVarSpec* snmp_var_spec(SnmpVarCode code);

// Every entry, in code order.
std::span<const SnmpVarSpec> snmp_catalogue();

// The family's sysObjectID value as its encoded bytes.
inline constexpr std::string_view kFamilySysObjectId = "1.3.6.1.4.1.1602.4.3";

}  // namespace devlib
