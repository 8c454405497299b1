#include "sim/snmp_message.h"

#include <cstdio>

#include "sim/ber_reader.h"

namespace sim {

SnmpValue SnmpValue::integer(std::int64_t value) {
  Bytes encoded = ber_integer(value);
  return {ber::kInteger, Bytes(encoded.begin() + 2, encoded.end())};
}

SnmpValue SnmpValue::byte_integer(std::uint8_t value) { return {ber::kInteger, Bytes{value}}; }

SnmpValue SnmpValue::octets(std::span<const std::uint8_t> bytes) {
  return {ber::kOctetString, Bytes(bytes.begin(), bytes.end())};
}

SnmpValue SnmpValue::text(std::string_view text) { return {ber::kOctetString, Bytes(text.begin(), text.end())}; }

SnmpValue SnmpValue::ip_address(std::array<std::uint8_t, 4> address) {
  return {ber::kIpAddress, Bytes(address.begin(), address.end())};
}

SnmpValue SnmpValue::object_id(const Oid& oid) { return {ber::kObjectId, oid.encode()}; }

std::optional<std::int64_t> SnmpValue::as_integer() const {
  if (tag != ber::kInteger) return std::nullopt;
  return ber_decode_integer(content);
}

std::optional<Oid> SnmpValue::as_oid() const {
  if (tag != ber::kObjectId) return std::nullopt;
  return Oid::decode(content);
}

namespace {

bool is_request_pdu(std::uint8_t tag) {
  return tag == ber::kGetRequest || tag == ber::kGetNextRequest || tag == ber::kGetResponse ||
         tag == ber::kSetRequest;
}

std::optional<VarBind> decode_varbind(std::span<const std::uint8_t> content) {
  BerReader reader(content);
  auto name = reader.read_element(ber::kObjectId);
  if (!name) return std::nullopt;
  auto oid = Oid::decode(name->content);
  if (!oid) return std::nullopt;
  auto value = reader.read_element();
  if (!value || !reader.at_end()) return std::nullopt;
  // Constructed values (sequences, PDUs) are not variable values.
  if (value->tag & 0x20) return std::nullopt;
  if (value->tag == ber::kNull && !value->content.empty()) return std::nullopt;
  return VarBind{std::move(*oid), SnmpValue{value->tag, Bytes(value->content.begin(), value->content.end())}};
}

std::optional<SnmpPdu> decode_pdu(const BerElement& element) {
  SnmpPdu pdu;
  pdu.type = element.tag;
  BerReader reader(element.content);
  auto request_id = reader.read_integer();
  auto error_status = reader.read_integer();
  auto error_index = reader.read_integer();
  if (!request_id || !error_status || !error_index) return std::nullopt;
  pdu.request_id = *request_id;
  pdu.error_status = *error_status;
  pdu.error_index = *error_index;
  auto list = reader.read_element(ber::kSequence);
  if (!list || !reader.at_end()) return std::nullopt;
  BerReader bindings(list->content);
  while (!bindings.at_end()) {
    auto entry = bindings.read_element(ber::kSequence);
    if (!entry) return std::nullopt;
    auto binding = decode_varbind(entry->content);
    if (!binding) return std::nullopt;
    pdu.varbinds.push_back(std::move(*binding));
  }
  return pdu;
}

}  // namespace

std::optional<SnmpMessage> snmp_decode(std::span<const std::uint8_t> datagram) {
  BerReader outer(datagram);
  auto message = outer.read_element(ber::kSequence);
  if (!message || !outer.at_end()) return std::nullopt;
  BerReader reader(message->content);
  SnmpMessage out;
  auto version = reader.read_integer();
  auto community = reader.read_octet_string();
  auto pdu = reader.read_element();
  if (!version || !community || !pdu || !reader.at_end()) return std::nullopt;
  if (!is_request_pdu(pdu->tag)) return std::nullopt;
  auto decoded = decode_pdu(*pdu);
  if (!decoded) return std::nullopt;
  out.version = *version;
  out.community.assign(community->begin(), community->end());
  out.pdu = std::move(*decoded);
  return out;
}

Bytes snmp_encode_varbind(const VarBind& binding) {
  Bytes content = ber_oid(binding.name);
  ber_append(content, binding.value.encode());
  return ber_tlv(ber::kSequence, content);
}

Bytes snmp_encode(const SnmpMessage& message) {
  Bytes list;
  for (const VarBind& binding : message.pdu.varbinds) ber_append(list, snmp_encode_varbind(binding));
  Bytes pdu = ber_integer(message.pdu.request_id);
  ber_append(pdu, ber_integer(message.pdu.error_status));
  ber_append(pdu, ber_integer(message.pdu.error_index));
  ber_append(pdu, ber_tlv(ber::kSequence, list));
  Bytes body = ber_integer(message.version);
  ber_append(body, ber_octet_string(message.community));
  ber_append(body, ber_tlv(message.pdu.type, pdu));
  return ber_tlv(ber::kSequence, body);
}

std::string snmp_pdu_name(std::uint8_t type) {
  switch (type) {
    case ber::kGetRequest: return "GetRequest";
    case ber::kGetNextRequest: return "GetNextRequest";
    case ber::kGetResponse: return "GetResponse";
    case ber::kSetRequest: return "SetRequest";
    case ber::kTrap: return "Trap";
    default: break;
  }
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(type));
  return text;
}

}  // namespace sim
