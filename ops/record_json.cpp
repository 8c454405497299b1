/*
 * Turns a DeviceRecord into JSON and back through one table, kRecordFields, whose entries pair a
 * key with a write and a read function. record_to_json runs every write in table order;
 * record_from_json runs the reads on a fresh record and gives up at the first that returns false.
 * Templates over member pointers build the entries for ordinary fields, while the MAC, the secret
 * and the stateless addresses have their own. json_text and json_line then serialise a value with
 * its control characters escaped.
 */
#include "ops/record_json.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace ops {
namespace {

using devlib::DeviceRecord;
using nlohmann::json;
using nlohmann::ordered_json;

// One field of the record: its JSON name and how it goes out and comes back.
// `read` returns false when the value is present but unusable, which
// rejects the whole record.
struct RecordField {
  const char* name;
  // The key is passed in because only a lambda without captures converts to a plain function
  // pointer, so the lambdas below cannot hold the name themselves.
  void (*write)(const DeviceRecord& record, ordered_json& out, const char* name);
  bool (*read)(const json& in, const char* name, DeviceRecord& record);
};

// Null when the key is absent. On a value that is not an object find also gives end(), so such
// input fails at the MAC instead of throwing. The pointer is into the document and lasts only as
// long as it does.
const json* member(const json& in, const char* name) {
  const auto it = in.find(name);
  return it == in.end() ? nullptr : &*it;
}

template <std::size_t N>
std::string hex(const std::array<std::uint8_t, N>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * N);
  for (const std::uint8_t b : bytes) {
    // High half first: 0xA5 gives index 10, 'a', then index 5, '5'.
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

// Text zero-terminated within its field.
template <auto Member>
constexpr RecordField text_field(const char* name) {
  return {name,
          [](const DeviceRecord& r, ordered_json& out, const char* key) {
            out[key] = std::string(devlib::field_text(r.*Member));
          },
          [](const json& in, const char* key, DeviceRecord& r) {
            // A missing key or another type leaves the field as it was and still returns true, so
            // older or partial documents are accepted.
            if (const json* v = member(in, key); v != nullptr && v->is_string()) {
              devlib::set_field_text(r.*Member, v->get<std::string>());
            }
            return true;
          }};
}

// The 32-byte name and location: a text of the full width has no terminator.
template <auto Member>
constexpr RecordField padded_field(const char* name) {
  return {name,
          [](const DeviceRecord& r, ordered_json& out, const char* key) {
            out[key] = std::string(devlib::field_text(r.*Member));
          },
          [](const json& in, const char* key, DeviceRecord& r) {
            if (const json* v = member(in, key); v != nullptr && v->is_string()) {
              // set_padded_text rather than set_field_text, so that a text filling all 32 bytes is
              // kept whole.
              devlib::set_padded_text(r.*Member, v->get<std::string>());
            }
            return true;
          }};
}

template <auto Member>
constexpr RecordField number_field(const char* name) {
  return {name,
          [](const DeviceRecord& r, ordered_json& out, const char* key) { out[key] = r.*Member; },
          [](const json& in, const char* key, DeviceRecord& r) {
            // True for signed and unsigned integers alike; fractions, booleans and numbers given
            // as strings are passed over and the field keeps its value.
            if (const json* v = member(in, key); v != nullptr && v->is_number_integer()) {
              using T = std::remove_reference_t<decltype(r.*Member)>;
              // Read at the widest signed type, then converted to the member's own, so one
              // template serves every width.
              r.*Member = static_cast<T>(v->get<long long>());
            }
            return true;
          }};
}

template <auto Member>
constexpr RecordField hex_field(const char* name) {
  return {name,
          [](const DeviceRecord& r, ordered_json& out, const char* key) { out[key] = hex(r.*Member); },
          [](const json& in, const char* key, DeviceRecord& r) {
            const json* v = member(in, key);
            if (v == nullptr || !v->is_string()) return true;
            const std::string text = v->get<std::string>();
            auto& bytes = r.*Member;
            try {
              // Stops at the end of the field or at the last full pair. For a four-byte field,
              // "00ff1" sets the first two bytes to 0 and 255; the single 1 is ignored and the
              // other bytes keep their value.
              for (std::size_t i = 0; i < bytes.size() && 2 * i + 1 < text.size(); ++i) {
                bytes[i] = static_cast<std::uint8_t>(std::stoul(text.substr(2 * i, 2), nullptr, 16));
              }
            } catch (const std::exception&) {
              // stoul throws when a pair does not begin as a number. Bytes already set do not
              // matter, because record_from_json drops the whole record.
              return false;
            }
            return true;
          }};
}

constexpr RecordField mac_field(const char* name) {
  return {name,
          [](const DeviceRecord& r, ordered_json& out, const char* key) { out[key] = mac_text(r.mac_address); },
          [](const json& in, const char* key, DeviceRecord& r) {
            const json* v = member(in, key);
            const auto mac = v != nullptr && v->is_string() ? parse_mac(v->get<std::string>()) : std::nullopt;
            // The one field that must be present: missing, not a string or not a MAC all reject
            // the record.
            if (!mac) return false;
            r.mac_address = *mac;
            return true;
          }};
}

// A secret: shown as null, never taken from a document.
constexpr RecordField secret_field(const char* name) {
  return {name, [](const DeviceRecord&, ordered_json& out, const char* key) { out[key] = nullptr; },
          [](const json&, const char*, DeviceRecord&) { return true; }};
}

constexpr RecordField stateless_field(const char* name) {
  return {name,
          [](const DeviceRecord& r, ordered_json& out, const char* key) {
            auto list = ordered_json::array();
            // Empty slots are written too, so a position in the list is the slot number in the
            // record.
            for (const auto& a : r.ipv6_stateless_addresses) list.push_back(std::string(devlib::field_text(a)));
            out[key] = std::move(list);
          },
          [](const json& in, const char* key, DeviceRecord& r) {
            const json* v = member(in, key);
            if (v == nullptr || !v->is_array()) return true;
            for (std::size_t i = 0; i < devlib::kStatelessAddressCount && i < v->size(); ++i) {
              // An entry that is not a string leaves its slot alone and does not shift the later
              // ones. Entries beyond kStatelessAddressCount are ignored.
              if ((*v)[i].is_string()) devlib::set_field_text(r.ipv6_stateless_addresses[i], (*v)[i].get<std::string>());
            }
            return true;
          }};
}

// Every field of DeviceRecord, in record order.
constexpr std::array kRecordFields{
    mac_field("mac_address"),
    text_field<&DeviceRecord::product_name>("product_name"),
    number_field<&DeviceRecord::machine_name_charset>("machine_name_charset"),
    padded_field<&DeviceRecord::machine_name>("machine_name"),
    number_field<&DeviceRecord::location_charset>("location_charset"),
    padded_field<&DeviceRecord::location>("location"),
    number_field<&DeviceRecord::appletalk_state>("appletalk_state"),
    number_field<&DeviceRecord::netware_frame_type>("netware_frame_type"),
    number_field<&DeviceRecord::aux_word>("aux_word"),
    number_field<&DeviceRecord::ext_value>("ext_value"),
    hex_field<&DeviceRecord::interface_info>("interface_info"),
    secret_field("password_scrambled"),
    number_field<&DeviceRecord::found_by>("found_by"),
    number_field<&DeviceRecord::address_status>("address_status"),
    number_field<&DeviceRecord::ipv4_method_flags>("ipv4_method_flags"),
    number_field<&DeviceRecord::aux_byte>("aux_byte"),
    text_field<&DeviceRecord::ipv4_address>("ipv4_address"),
    text_field<&DeviceRecord::default_gateway>("default_gateway"),
    text_field<&DeviceRecord::subnet_mask>("subnet_mask"),
    number_field<&DeviceRecord::ipv4_bootp>("ipv4_bootp"),
    number_field<&DeviceRecord::ipv4_rarp>("ipv4_rarp"),
    number_field<&DeviceRecord::ipv4_dhcp>("ipv4_dhcp"),
    number_field<&DeviceRecord::ipv6_enabled>("ipv6_enabled"),
    number_field<&DeviceRecord::ipv6_reach>("ipv6_reach"),
    number_field<&DeviceRecord::ipv6_auto_flag>("ipv6_auto_flag"),
    number_field<&DeviceRecord::ipv6_manual_enabled>("ipv6_manual_enabled"),
    text_field<&DeviceRecord::ipv6_manual_address>("ipv6_manual_address"),
    number_field<&DeviceRecord::ipv6_manual_prefix_length>("ipv6_manual_prefix_length"),
    number_field<&DeviceRecord::dhcpv6_enabled>("dhcpv6_enabled"),
    text_field<&DeviceRecord::dhcpv6_address>("dhcpv6_address"),
    number_field<&DeviceRecord::ipv6_stateless_enabled>("ipv6_stateless_enabled"),
    stateless_field("ipv6_stateless_addresses"),
    text_field<&DeviceRecord::ipv6_link_local_address>("ipv6_link_local_address"),
    text_field<&DeviceRecord::ipv6_gateway>("ipv6_gateway"),
    number_field<&DeviceRecord::ipv6_gateway_prefix_length>("ipv6_gateway_prefix_length"),
    text_field<&DeviceRecord::ipv6_access_address>("ipv6_access_address"),
    number_field<&DeviceRecord::mac_conflict>("mac_conflict"),
    text_field<&DeviceRecord::heard_on>("heard_on"),
};

}  // namespace

std::string mac_text(const devlib::MacAddress& mac) {
  // Six pairs and five colons make 17 characters, plus the terminator.
  char buf[18];
  std::snprintf(buf, sizeof buf, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
  return buf;
}

std::optional<devlib::MacAddress> parse_mac(std::string_view text) {
  devlib::MacAddress mac{};
  // Has to come first: with 17 characters the highest index read below is 5 * 3 + 1 = 16, so no
  // further bounds test is needed.
  if (text.size() != 17) return std::nullopt;
  for (std::size_t i = 0; i < 6; ++i) {
    // Each byte takes two digits and a separator. Byte 2 starts at 6, with its separator at 5.
    // Each separator is tested by itself, so ':' and '-' may be mixed.
    const std::size_t at = i * 3;
    if (i > 0 && text[at - 1] != ':' && text[at - 1] != '-') return std::nullopt;
    unsigned value = 0;
    for (std::size_t k = 0; k < 2; ++k) {
      const char c = text[at + k];
      unsigned digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<unsigned>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<unsigned>(c - 'A' + 10);
      } else {
        return std::nullopt;
      }
      // "8f" gives 8, then 8 * 16 + 15 = 143. Two digits reach 255 at most, so the cast below
      // loses nothing.
      value = value * 16 + digit;
    }
    mac[i] = static_cast<std::uint8_t>(value);
  }
  return mac;
}

ordered_json record_to_json(const DeviceRecord& record) {
  ordered_json j;
  // ordered_json keeps the order of insertion, so the order of the table is the order of the
  // output.
  for (const RecordField& field : kRecordFields) field.write(record, j, field.name);
  return j;
}

std::optional<DeviceRecord> record_from_json(const json& object) {
  DeviceRecord record;
  for (const RecordField& field : kRecordFields) {
    // The MAC stands first in the table, so input without one is turned away before any other
    // field is read.
    if (!field.read(object, field.name, record)) return std::nullopt;
  }
  return record;
}

// Printer texts come from the network and the JSON goes to a terminal:
// every control character is escaped. Beyond the C0 controls, which JSON
// escapes anyway, that is DEL and the C1 controls, so non-ASCII is written
// as \u escapes and DEL (the one ASCII control JSON leaves alone, and only
// ever inside a string) is escaped by hand.
namespace {

std::string escaped_dump(const nlohmann::ordered_json& value, int indent) {
  const std::string text = value.dump(indent, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
  std::string out;
  // A lower bound only: each DEL grows from one character to six.
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\x7f') {
      out += "\\u007f";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string json_text(const nlohmann::ordered_json& value) { return escaped_dump(value, 2); }

// An indent of -1 selects the compact form. Line breaks inside strings are escaped by dump, so the
// result stays on one line.
std::string json_line(const nlohmann::ordered_json& value) { return escaped_dump(value, -1); }

}  // namespace ops
