/*
 * Turns the text of a fleet file into checked Printer values and writes printers back as JSON.
 * parse_printers parses the text, then walks it with a Reader whose failures carry the file name
 * and line; read_entry yields one printer or a run of copies from a template, and read_printer
 * lays the file's values over defaults derived from the MAC. The first value to fail a check ends
 * the load with a FleetFileError, so no partial fleet is returned. The order inside read_printer
 * matters: MAC, defaults, overrides, cross-checks, then factory settings. The writers at the end
 * use the key names the readers accept.
 */
#include "sim/fleet_file.h"

#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <unordered_set>

#include "sim/hex_text.h"
#include "sim/json_line_map.h"

namespace sim {

using nlohmann::json;

namespace {

constexpr std::int64_t kMaxTemplateCount = 65536;

// A value of the fleet file with the pointer it sits at, so that every check
// can name its line.
struct Node {
  // A reference into the parsed document, not a copy: the document has to outlive every Node made
  // from it.
  const json& value;
  std::string pointer;
};

// Typed access to the values of the document. Each getter checks type and range and either returns
// a plain value or leaves through fail, so callers need no error paths of their own.
class Reader {
 public:
  Reader(std::string_view text, std::string_view file)
      : lines_(JsonLineMap::build(text)), file_(file) {}

  // Looks up the line only now, from the pointer. Being noreturn, it lets callers dereference an
  // optional right after the check that calls it.
  [[noreturn]] void fail(const std::string& pointer, const std::string& message) const {
    throw FleetFileError(file_ + ":" + std::to_string(lines_.line_of(pointer)) + ": " + message);
  }

  // The last token of the pointer: "/printers/0/ipv4/mask" gives "mask". For an array element that
  // is its index.
  static std::string name_of(const std::string& pointer) {
    const auto slash = pointer.rfind('/');
    return slash == std::string::npos ? pointer : pointer.substr(slash + 1);
  }

  const json& object(const Node& n) const {
    if (!n.value.is_object()) fail(n.pointer, "\"" + name_of(n.pointer) + "\" must be an object");
    return n.value;
  }

  // Call object first: asking an iterator for its key throws the library's own error, without a
  // line, when the value is not an object. The failure points at the offending key, not at the
  // object around it.
  void only_keys(const Node& n, std::initializer_list<std::string_view> allowed) const {
    for (auto it = n.value.begin(); it != n.value.end(); ++it) {
      bool ok = false;
      for (auto a : allowed) ok = ok || it.key() == a;
      if (!ok) fail(n.pointer + "/" + pointer_token(it.key()), "unknown key \"" + it.key() + "\"");
    }
  }

  // The member `key` of object `n`, if present.
  std::optional<Node> member(const Node& n, const std::string& key) const {
    auto it = n.value.find(key);
    if (it == n.value.end()) return std::nullopt;
    return Node{*it, n.pointer + "/" + pointer_token(key)};
  }

  bool boolean(const Node& n) const {
    if (!n.value.is_boolean()) fail(n.pointer, "\"" + name_of(n.pointer) + "\" must be true or false");
    return n.value.get<bool>();
  }

  std::int64_t integer(const Node& n, std::int64_t lo, std::int64_t hi) const {
    const std::string what = "\"" + name_of(n.pointer) + "\" must be an integer from " +
                             std::to_string(lo) + " to " + std::to_string(hi);
    if (!n.value.is_number_integer()) fail(n.pointer, what);
    std::int64_t v = 0;
    // The library stores non-negative literals as unsigned 64-bit. One above the int64 maximum has
    // to be refused before the cast: 18446744073709551615 would turn into -1 and pass a range that
    // allows negative numbers, such as that of ext_value.
    if (n.value.is_number_unsigned()) {
      const auto u = n.value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) fail(n.pointer, what);
      v = static_cast<std::int64_t>(u);
    } else {
      v = n.value.get<std::int64_t>();
    }
    if (v < lo || v > hi) fail(n.pointer, what);
    return v;
  }

  double seconds(const Node& n) const {
    if (!n.value.is_number() || n.value.get<double>() < 0 || n.value.get<double>() > 1e6)
      fail(n.pointer, "\"" + name_of(n.pointer) + "\" must be a number of seconds from 0 to 1000000");
    return n.value.get<double>();
  }

  std::string text(const Node& n, std::size_t max_bytes) const {
    if (!n.value.is_string()) fail(n.pointer, "\"" + name_of(n.pointer) + "\" must be a string");
    std::string s = n.value.get<std::string>();
    // The limit counts bytes of UTF-8, not characters: "é" uses up two.
    if (s.size() > max_bytes)
      fail(n.pointer, "\"" + name_of(n.pointer) + "\" is longer than " + std::to_string(max_bytes) + " bytes");
    if (s.find('\0') != std::string::npos) fail(n.pointer, "\"" + name_of(n.pointer) + "\" holds a NUL byte");
    return s;
  }

 private:
  JsonLineMap lines_;
  std::string file_;
};

// A /15 leaves the last bit of the second octet free, hence both 18 and 19.
bool in_test_range_v4(const Ipv4Bytes& a) { return a[0] == 198 && (a[1] == 18 || a[1] == 19); }
bool in_test_range_v6(const Ipv6Bytes& a) { return a[0] == 0x20 && a[1] == 0x01 && a[2] == 0x0d && a[3] == 0xb8; }
// Only the top two bits of the second byte belong to the /10, so fe80 up to febf match.
bool is_link_local(const Ipv6Bytes& a) { return a[0] == 0xfe && (a[1] & 0xc0) == 0x80; }

// The printers' addresses end up on a real interface, so they are held to
// the documentation and benchmarking ranges.
Ipv4Bytes host_v4(const Reader& r, const Node& n) {
  // 15 characters hold the longest dotted form, 255.255.255.255.
  auto a = parse_ipv4(r.text(n, 15));
  if (!a) r.fail(n.pointer, "\"" + Reader::name_of(n.pointer) + "\" is not an IPv4 address");
  if (!in_test_range_v4(*a))
    r.fail(n.pointer, "\"" + Reader::name_of(n.pointer) + "\" must lie in 198.18.0.0/15");
  if (*a == Ipv4Bytes{198, 18, 0, 1} || *a == Ipv4Bytes{198, 18, 0, 2})
    r.fail(n.pointer, ipv4_text(*a) + " belongs to the test LAN itself");
  return *a;
}

// Takes any IPv4 address, for values that are not put on a printer: the mask, and the gateway
// before gateway_v4 narrows it.
Ipv4Bytes any_v4(const Reader& r, const Node& n) {
  auto a = parse_ipv4(r.text(n, 15));
  if (!a) r.fail(n.pointer, "\"" + Reader::name_of(n.pointer) + "\" is not an IPv4 address");
  return *a;
}

Ipv4Bytes gateway_v4(const Reader& r, const Node& n) {
  const Ipv4Bytes a = any_v4(r, n);
  if (a != Ipv4Bytes{} && !in_test_range_v4(a))
    r.fail(n.pointer, "\"" + Reader::name_of(n.pointer) + "\" must be 0.0.0.0 or lie in 198.18.0.0/15");
  return a;
}

bool is_contiguous_mask(const Ipv4Bytes& m) {
  const std::uint32_t v = (std::uint32_t{m[0]} << 24) | (std::uint32_t{m[1]} << 16) |
                          (std::uint32_t{m[2]} << 8) | m[3];
  const std::uint32_t inverted = ~v;
  return (inverted & (inverted + 1)) == 0;
}

// Selects the range v6 holds an address to: 2001:db8::/32 or fe80::/10.
enum class V6Kind { global, link_local };

// "" gives the all-zero address (none).
Ipv6Bytes v6(const Reader& r, const Node& n, V6Kind kind) {
  // 45 characters hold the longest IPv6 text, the form that ends in a dotted IPv4 address.
  const std::string s = r.text(n, 45);
  if (s.empty()) return {};
  auto a = parse_ipv6(s);
  if (!a) r.fail(n.pointer, "\"" + Reader::name_of(n.pointer) + "\" is not an IPv6 address");
  if (kind == V6Kind::link_local && !is_link_local(*a))
    r.fail(n.pointer, "\"" + Reader::name_of(n.pointer) + "\" must lie in fe80::/10");
  if (kind == V6Kind::global && !in_test_range_v6(*a))
    r.fail(n.pointer, "\"" + Reader::name_of(n.pointer) + "\" must lie in 2001:db8::/32");
  // Compares parsed bytes, so a longer spelling of the same address is caught too.
  if (*a == *parse_ipv6("2001:db8::1") || *a == *parse_ipv6("2001:db8::2"))
    r.fail(n.pointer, ipv6_text(*a) + " belongs to the test LAN itself");
  return *a;
}

// The interface identifier a printer forms from its MAC address.
Ipv6Bytes eui64(const Ipv6Bytes& prefix, const MacAddress& mac) {
  Ipv6Bytes a = prefix;
  // Flips the universal/local bit, and ff fe goes between the two halves of the MAC. With prefix
  // fe80:: the MAC 02:80:92:00:00:01 gives fe80::80:92ff:fe00:1.
  a[8] = static_cast<std::uint8_t>(mac[0] ^ 0x02);
  a[9] = mac[1];
  a[10] = mac[2];
  a[11] = 0xff;
  a[12] = 0xfe;
  a[13] = mac[3];
  a[14] = mac[4];
  a[15] = mac[5];
  return a;
}

Ipv6Settings default_ipv6(const MacAddress& mac) {
  Ipv6Settings s;
  s.enabled = true;
  s.stateless_enabled = true;
  // The braces set the first four bytes and leave the others zero; eui64 then fills bytes 8 to 15.
  // Only the first stateless slot gets an address.
  s.stateless_addresses[0] = eui64(Ipv6Bytes{0x20, 0x01, 0x0d, 0xb8}, mac);
  s.link_local = eui64(Ipv6Bytes{0xfe, 0x80}, mac);
  s.gateway = Ipv6Bytes{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  s.gateway_prefix = 64;
  return s;
}

Ipv4Settings default_ipv4(const MacAddress& mac) {
  Ipv4Settings s;
  // The last two MAC octets become the last two of the address: a MAC ending in 00:01 gets
  // 198.19.0.1. MACs that differ only further left therefore share a default address, which
  // nothing here refuses.
  s.address = {198, 19, mac[4], mac[5]};
  s.mask = {255, 254, 0, 0};
  s.gateway = {198, 18, 0, 1};
  return s;
}

// `s` arrives holding the values to start from, and a key missing from the file leaves its field
// as it was. That is how one function serves both a printer's own settings and its factory
// settings.
Ipv4Settings read_ipv4(const Reader& r, const Node& n, Ipv4Settings s) {
  r.object(n);
  r.only_keys(n, {"address", "mask", "gateway", "bootp", "rarp", "dhcp"});
  if (auto m = r.member(n, "address")) s.address = host_v4(r, *m);
  if (auto m = r.member(n, "mask")) {
    s.mask = any_v4(r, *m);
    if (!is_contiguous_mask(s.mask)) r.fail(m->pointer, "\"mask\" is not a contiguous subnet mask");
  }
  if (auto m = r.member(n, "gateway")) s.gateway = gateway_v4(r, *m);
  if (auto m = r.member(n, "bootp")) s.bootp = r.boolean(*m);
  if (auto m = r.member(n, "rarp")) s.rarp = r.boolean(*m);
  if (auto m = r.member(n, "dhcp")) s.dhcp = r.boolean(*m);
  return s;
}

// The range check makes the narrowing cast lossless.
std::uint8_t prefix(const Reader& r, const Node& n) { return static_cast<std::uint8_t>(r.integer(n, 0, 128)); }

Ipv6Settings read_ipv6(const Reader& r, const Node& n, Ipv6Settings s) {
  r.object(n);
  r.only_keys(n, {"enabled", "manual_enabled", "manual_address", "manual_prefix", "dhcpv6_enabled",
                  "dhcpv6_address", "stateless_enabled", "stateless_addresses", "link_local", "gateway",
                  "gateway_prefix"});
  if (auto m = r.member(n, "enabled")) s.enabled = r.boolean(*m);
  if (auto m = r.member(n, "manual_enabled")) s.manual_enabled = r.boolean(*m);
  if (auto m = r.member(n, "manual_address")) s.manual_address = v6(r, *m, V6Kind::global);
  if (auto m = r.member(n, "manual_prefix")) s.manual_prefix = prefix(r, *m);
  if (auto m = r.member(n, "dhcpv6_enabled")) s.dhcpv6_enabled = r.boolean(*m);
  if (auto m = r.member(n, "dhcpv6_address")) s.dhcpv6_address = v6(r, *m, V6Kind::global);
  if (auto m = r.member(n, "stateless_enabled")) s.stateless_enabled = r.boolean(*m);
  if (auto m = r.member(n, "stateless_addresses")) {
    if (!m->value.is_array() || m->value.size() > kStatelessSlots)
      r.fail(m->pointer, "\"stateless_addresses\" must be an array of at most 6 addresses");
    // The array replaces the whole list, so the default in the first slot does not survive a
    // shorter or empty array. An empty string inside the array leaves its slot at zero.
    s.stateless_addresses = {};
    for (std::size_t i = 0; i < m->value.size(); ++i)
      s.stateless_addresses[i] = v6(r, Node{m->value[i], m->pointer + "/" + std::to_string(i)}, V6Kind::global);
  }
  if (auto m = r.member(n, "link_local")) s.link_local = v6(r, *m, V6Kind::link_local);
  // Not read through v6: a gateway may be global or link-local, and the default 2001:db8::1 is one
  // of the addresses v6 refuses as belonging to the LAN.
  if (auto m = r.member(n, "gateway")) {
    const std::string t = r.text(*m, 45);
    s.gateway = {};
    if (!t.empty()) {
      auto a = parse_ipv6(t);
      if (!a) r.fail(m->pointer, "\"gateway\" is not an IPv6 address");
      if (!in_test_range_v6(*a) && !is_link_local(*a))
        r.fail(m->pointer, "\"gateway\" must lie in 2001:db8::/32 or fe80::/10");
      s.gateway = *a;
    }
  }
  if (auto m = r.member(n, "gateway_prefix")) s.gateway_prefix = prefix(r, *m);
  return s;
}

std::uint8_t frame_type(const Reader& r, const Node& n) {
  const auto v = r.integer(n, 0, 16);
  // The range check alone would let through values such as 3 or 12; only zero and the single bits
  // are valid.
  if (v != 0 && v != 1 && v != 2 && v != 4 && v != 8 && v != 16)
    r.fail(n.pointer, "\"netware_frame_type\" must be 0, 1, 2, 4, 8 or 16");
  return static_cast<std::uint8_t>(v);
}

void read_protocols(const Reader& r, const Node& n, Protocols& p) {
  r.object(n);
  r.only_keys(n, {"p33717", "snmp", "slp"});
  if (auto m = r.member(n, "p33717")) {
    // null switches the protocol off, while a missing key keeps the default. The versions are
    // compared as strings, so the JSON number 1.1 is refused.
    if (m->value.is_null())
      p.p33717.reset();
    else if (m->value == "1.1")
      p.p33717 = P33717Version::v1_1;
    else if (m->value == "1.0")
      p.p33717 = P33717Version::v1_0;
    else
      r.fail(m->pointer, "\"p33717\" must be \"1.0\", \"1.1\" or null");
  }
  if (auto m = r.member(n, "snmp")) p.snmp = r.boolean(*m);
  if (auto m = r.member(n, "slp")) p.slp = r.boolean(*m);
}

void read_faults(const Reader& r, const Node& n, Faults& f) {
  r.object(n);
  r.only_keys(n, {"asleep", "awake_seconds", "silent_after_restart_s", "write_status", "snmp_error_status",
                  "duplicate_replies", "silent_name_set"});
  if (auto m = r.member(n, "asleep")) f.asleep = r.boolean(*m);
  if (auto m = r.member(n, "awake_seconds")) f.awake_seconds = r.seconds(*m);
  if (auto m = r.member(n, "silent_after_restart_s")) f.silent_after_restart_s = r.seconds(*m);
  if (auto m = r.member(n, "write_status")) {
    // 25599 is the largest value whose two parts still fit: 25599 / 100 is 255 and 25599 % 100 is
    // 99.
    const auto v = r.integer(*m, 0, 25599);
    // The status travels as two bytes, high part and low part of v/100, v%100.
    f.write_status = static_cast<std::uint16_t>(v);
  }
  if (auto m = r.member(n, "snmp_error_status")) f.snmp_error_status = static_cast<int>(r.integer(*m, 0, 255));
  if (auto m = r.member(n, "duplicate_replies"))
    f.duplicate_replies = static_cast<int>(r.integer(*m, 1, 16));
  if (auto m = r.member(n, "silent_name_set")) f.silent_name_set = r.boolean(*m);
}

// Offsets of the long image that a setting owns; reserved bytes must avoid them.
bool owned_by_a_field(std::size_t offset) {
  // First byte and length. {0, 6} covers bytes 0 to 5, so 6 and 7 are free and {8, 3} takes over
  // at 8.
  struct Span {
    std::size_t at, size;
  };
  // Has to agree with the layout of the long image: a setting missing here could be overwritten
  // through "reserved_bytes".
  static constexpr Span kOwned[] = {
      {0, 6},    {8, 3},    {24, 2},   {27, 1},   {31, 1},   {33, 13},  {51, 7},
      {62, 1},   {65, 17},  {84, 16},  {102, 16}, {120, 16}, {138, 16}, {156, 16},
      {174, 16}, {192, 16}, {210, 16}, {227, 17}, {260, 96}, {356, 34}, {390, 2},
      {424, 32}};
  for (const auto& s : kOwned)
    if (offset >= s.at && offset < s.at + s.size) return true;
  return false;
}

// Each key is a decimal offset into the image and each value the hex bytes that start there. Bytes
// not named keep what the image held.
void read_reserved(const Reader& r, const Node& n, std::array<std::uint8_t, kLongImageSize>& image) {
  r.object(n);
  for (auto it = n.value.begin(); it != n.value.end(); ++it) {
    const Node m{it.value(), n.pointer + "/" + pointer_token(it.key())};
    std::size_t offset = 0;
    std::size_t used = 0;
    try {
      offset = std::stoul(it.key(), &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // stoul stops at the first character that is not a digit: "12x" gives 12 with used at 2 of 3
    // characters and is refused here. A key it cannot read at all ends up with used at 0.
    if (used == 0 || used != it.key().size()) r.fail(m.pointer, "reserved byte key \"" + it.key() + "\" is not an offset");
    auto bytes = from_hex(r.text(m, 2 * kLongImageSize));
    if (!bytes) r.fail(m.pointer, "reserved bytes at " + it.key() + " are not hex");
    if (offset + bytes->size() > kLongImageSize)
      r.fail(m.pointer, "reserved bytes at " + it.key() + " run past byte 455");
    for (std::size_t i = 0; i < bytes->size(); ++i) {
      // Checked byte by byte, since a run can start in a gap and reach into a setting: three bytes
      // at offset 6 fill 6 and 7, then fail on 8.
      if (owned_by_a_field(offset + i))
        r.fail(m.pointer, "byte " + std::to_string(offset + i) + " belongs to a setting, not reserved");
      image[offset + i] = (*bytes)[i];
    }
  }
}

NetworkSettings read_factory(const Reader& r, const Node& n, const Printer& p) {
  r.object(n);
  r.only_keys(n, {"ipv4", "ipv6", "netware_frame_type", "appletalk"});
  // Starts from the printer's current settings, so a "factory" object only needs the values that
  // differ. The caller must have read the printer's network fields before.
  NetworkSettings s = p.network_settings();
  if (auto m = r.member(n, "ipv4")) s.ipv4 = read_ipv4(r, *m, s.ipv4);
  if (auto m = r.member(n, "ipv6")) {
    if (m->value.is_null())
      s.ipv6.reset();
    else
      s.ipv6 = read_ipv6(r, *m, s.ipv6 ? *s.ipv6 : default_ipv6(p.mac));
  }
  if (auto m = r.member(n, "netware_frame_type")) s.netware_frame_type = frame_type(r, *m);
  if (auto m = r.member(n, "appletalk")) s.appletalk = r.boolean(*m);
  return s;
}

// Checks that relate several fields of one printer.
void check_consistency(const Reader& r, const Node& n, const Printer& p) {
  const auto& a = p.ipv4.address;
  const auto& m = p.ipv4.mask;
  if (a != Ipv4Bytes{} && m != Ipv4Bytes{}) {
    bool all_host_bits = true;
    bool no_host_bits = true;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto host = static_cast<std::uint8_t>(~m[i]);
      all_host_bits = all_host_bits && (a[i] & host) == host;
      no_host_bits = no_host_bits && (a[i] & host) == 0;
    }
    if (m != Ipv4Bytes{255, 255, 255, 255} && (all_host_bits || no_host_bits)) {
      // Without an "ipv4" object the address came from the MAC, so the error points at the printer
      // entry instead.
      const auto where = r.member(n, "ipv4");
      r.fail(where ? where->pointer + "/address" : n.pointer,
             "IPv4 address " + ipv4_text(a) + " is the network or broadcast address of its subnet");
    }
  }
}

Printer read_printer(const Reader& r, const Node& n) {
  r.object(n);
  // "counters" is accepted but not read: printer_to_json writes it, and a dump would otherwise
  // fail here as holding an unknown key. A loaded printer keeps the counters it is constructed
  // with.
  r.only_keys(n, {"mac", "model", "sys_object_id", "name", "location", "name_charset", "location_charset",
                  "ipv4", "ipv6", "netware_frame_type", "appletalk", "password", "interface_info_hex",
                  "aux_word", "aux_byte", "ext_value", "protocols", "faults", "reserved_bytes", "factory",
                  "counters"});
  Printer p;
  // The MAC comes first because the default addresses are formed from it.
  auto mac = r.member(n, "mac");
  if (!mac) r.fail(n.pointer, "printer without \"mac\"");
  auto parsed_mac = parse_mac(r.text(*mac, 17));
  if (!parsed_mac) r.fail(mac->pointer, "\"mac\" must look like 02:80:92:00:00:01");
  // A simulated printer must never pass for real hardware: its MAC is a
  // locally administered unicast address, outside every manufacturer's block.
  if (((*parsed_mac)[0] & 0x03) != 0x02) {
    r.fail(mac->pointer, "\"mac\" must be locally administered and unicast (first octet 02, 06, 0A, ...)");
  }
  p.mac = *parsed_mac;
  // Defaults go in before the "ipv4" and "ipv6" objects are read, so those may name just a few
  // fields. The IPv6 override further down also relies on p.ipv6 holding a value.
  p.ipv4 = default_ipv4(p.mac);
  p.ipv6 = default_ipv6(p.mac);

  if (auto m = r.member(n, "model")) {
    p.model = r.text(*m, kModelMax);
    if (p.model.empty()) r.fail(m->pointer, "\"model\" must not be empty");
  }
  if (auto m = r.member(n, "sys_object_id")) {
    p.sys_object_id = r.text(*m, 256);
    bool ok = !p.sys_object_id.empty() && p.sys_object_id.front() != '.' && p.sys_object_id.back() != '.';
    // Looking at the character before i is fine even at the start: a leading dot has already made
    // ok false, so the loop is not entered with one.
    for (std::size_t i = 0; ok && i < p.sys_object_id.size(); ++i) {
      const char c = p.sys_object_id[i];
      ok = (c >= '0' && c <= '9') || (c == '.' && p.sys_object_id[i - 1] != '.');
    }
    // At least one dot is required, so a bare "1" fails although its characters are valid.
    if (!ok || p.sys_object_id.find('.') == std::string::npos)
      r.fail(m->pointer, "\"sys_object_id\" must be a dotted OID like 1.3.6.1.4.1.1602.4.3");
  }
  if (auto m = r.member(n, "name")) p.name = r.text(*m, kNameMax);
  if (auto m = r.member(n, "location")) p.location = r.text(*m, kNameMax);
  if (auto m = r.member(n, "name_charset")) p.name_charset = static_cast<std::uint16_t>(r.integer(*m, 0, 65535));
  if (auto m = r.member(n, "location_charset"))
    p.location_charset = static_cast<std::uint16_t>(r.integer(*m, 0, 65535));
  if (auto m = r.member(n, "ipv4")) p.ipv4 = read_ipv4(r, *m, p.ipv4);
  if (auto m = r.member(n, "ipv6")) {
    if (m->value.is_null())
      p.ipv6.reset();
    else
      p.ipv6 = read_ipv6(r, *m, *p.ipv6);
  }
  if (auto m = r.member(n, "netware_frame_type")) p.netware_frame_type = frame_type(r, *m);
  if (auto m = r.member(n, "appletalk")) p.appletalk = r.boolean(*m);
  if (auto m = r.member(n, "password")) p.password = r.text(*m, kPasswordMax);
  if (auto m = r.member(n, "interface_info_hex")) {
    // The text limit is only a first bound; the decoded size is checked next. Fewer bytes than the
    // field holds leave its tail untouched.
    auto bytes = from_hex(r.text(*m, 4 * kInterfaceInfoSize));
    if (!bytes || bytes->size() > kInterfaceInfoSize)
      r.fail(m->pointer, "\"interface_info_hex\" must be at most 32 bytes of hex");
    std::copy(bytes->begin(), bytes->end(), p.interface_info.begin());
  }
  if (auto m = r.member(n, "aux_word")) p.aux_word = static_cast<std::uint16_t>(r.integer(*m, 0, 65535));
  if (auto m = r.member(n, "aux_byte")) p.aux_byte = static_cast<std::uint8_t>(r.integer(*m, 0, 255));
  if (auto m = r.member(n, "ext_value"))
    p.ext_value = static_cast<std::int32_t>(r.integer(*m, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
  if (auto m = r.member(n, "protocols")) read_protocols(r, *m, p.protocols);
  if (auto m = r.member(n, "faults")) read_faults(r, *m, p.faults);
  if (auto m = r.member(n, "reserved_bytes")) read_reserved(r, *m, p.image_reserved);
  // Runs after the overrides, as address and mask may each come from the file or from the
  // defaults.
  check_consistency(r, n, p);
  // Taken once all network fields are final: without a "factory" object, the factory settings
  // equal the configured ones.
  p.factory = p.network_settings();
  if (auto m = r.member(n, "factory")) p.factory = read_factory(r, *m, p);
  return p;
}

// Adds `step` to the last four bytes of an address (big-endian, with carry).
template <std::size_t N>
std::array<std::uint8_t, N> count_up(std::array<std::uint8_t, N> a, std::uint32_t step) {
  std::uint64_t carry = step;
  for (std::size_t i = N; i-- > 0 && carry != 0;) {
    const std::uint64_t sum = a[i] + (carry & 0xff);
    a[i] = static_cast<std::uint8_t>(sum & 0xff);
    carry = (carry >> 8) + (sum >> 8);
  }
  return a;
}

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty, or the loop would not end.
void replace_all(std::string& s, std::string_view what, const std::string& with) {
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}

// The i-th copy of a template printer: MAC and every address counted up by
// i, "{n}" in the name and location replaced by i + 1.
Printer nth_copy(const Printer& t, std::uint32_t i) {
  Printer p = t;
  p.mac = count_up(t.mac, i);
  auto shift = [i](NetworkSettings& s) {
    // Zero stands for no address and stays zero in each copy. Mask and gateway are not counted up,
    // so the copies share them.
    if (s.ipv4.address != Ipv4Bytes{}) s.ipv4.address = count_up(s.ipv4.address, i);
    if (!s.ipv6) return;
    auto up = [i](Ipv6Bytes& a) {
      if (!is_zero(a)) a = count_up(a, i);
    };
    up(s.ipv6->manual_address);
    up(s.ipv6->dhcpv6_address);
    for (auto& a : s.ipv6->stateless_addresses) up(a);
    up(s.ipv6->link_local);
  };
  NetworkSettings now = p.network_settings();
  shift(now);
  p.set_network_settings(now);
  // The factory settings move by the same step; otherwise all copies would share the template's
  // factory addresses.
  shift(p.factory);
  replace_all(p.name, "{n}", std::to_string(i + 1));
  replace_all(p.location, "{n}", std::to_string(i + 1));
  // "{n}" takes three bytes but a number up to five, so a name within the limit can outgrow it
  // once replaced.
  if (p.name.size() > kNameMax) p.name.resize(kNameMax);
  if (p.location.size() > kNameMax) p.location.resize(kNameMax);
  return p;
}

void read_entry(const Reader& r, const Node& n, std::vector<Printer>& out) {
  r.object(n);
  // The presence of "template" alone decides the form; without it the entry is read as a single
  // printer.
  if (!n.value.contains("template")) {
    out.push_back(read_printer(r, n));
    return;
  }
  r.only_keys(n, {"template", "count"});
  const auto t = r.member(n, "template");
  const auto c = r.member(n, "count");
  if (!c) r.fail(n.pointer, "\"template\" without \"count\"");
  const auto count = r.integer(*c, 1, kMaxTemplateCount);
  // The template is read and checked once. The copies are then checked again only for what
  // counting up can break. Copy 1 keeps the template's addresses, as its step is 0.
  const Printer first = read_printer(r, *t);
  for (std::int64_t i = 0; i < count; ++i) {
    Printer p = nth_copy(first, static_cast<std::uint32_t>(i));
    // Points at "count", because the template itself was in range and a later copy left it.
    if (!in_test_range_v4(p.ipv4.address) && p.ipv4.address != Ipv4Bytes{})
      r.fail(c->pointer, "copy " + std::to_string(i + 1) + " runs out of 198.18.0.0/15");
    if (p.ipv4.address == Ipv4Bytes{198, 18, 0, 1} || p.ipv4.address == Ipv4Bytes{198, 18, 0, 2})
      r.fail(c->pointer, "copy " + std::to_string(i + 1) + " takes an address of the test LAN itself");
    check_consistency(r, *t, p);
    out.push_back(std::move(p));
  }
}

}  // namespace

namespace {

// `doc` is filled for the caller and also backs the Nodes used during the walk. An entry's
// printers are appended in file order, the copies of a template one after another.
std::vector<Printer> parse_printers(std::string_view text, std::string_view file_name, json& doc) {
  try {
    doc = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // e.byte is one past the offending character.
    const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
    std::string what = e.what();
    // Keep the library's description, not its "[json.exception...]" prefix.
    const auto colon = what.find("syntax error");
    // If the text is not found, the full message is kept.
    if (colon != std::string::npos) what = what.substr(colon);
    throw FleetFileError(std::string(file_name) + ":" + std::to_string(line_at(text, at)) + ": " + what);
  }
  const Reader r(text, file_name);
  const Node root{doc, ""};
  r.object(root);
  // "snmp" is the fleet-wide SNMP section, read by the SNMP agent's side.
  r.only_keys(root, {"printers", "dump_seq", "snmp"});
  const auto printers = r.member(root, "printers");
  if (!printers) r.fail("", "the fleet has no \"printers\" array");
  if (!printers->value.is_array()) r.fail(printers->pointer, "\"printers\" must be an array");

  std::vector<Printer> out;
  std::vector<std::string> origin;  // pointer of the entry each printer came from
  for (std::size_t i = 0; i < printers->value.size(); ++i) {
    const Node entry{printers->value[i], printers->pointer + "/" + std::to_string(i)};
    read_entry(r, entry, out);
    // resize fills only the new elements, so each printer this entry produced gets the entry's
    // pointer: a template with count 3 adds it three times.
    origin.resize(out.size(), entry.pointer);
  }
  // Fleet leads a MAC to a single printer, so duplicates are refused, including those from
  // template ranges that overlap. Shared IP addresses are let through; Fleet can hold several
  // owners of one address.
  std::unordered_set<std::uint64_t> macs;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::uint64_t key = 0;
    for (auto b : out[i].mac) key = (key << 8) | b;
    if (!macs.insert(key).second) r.fail(origin[i] + "/mac", "MAC address " + mac_text(out[i].mac) + " appears twice");
  }
  return out;
}

}  // namespace

std::vector<Printer> parse_fleet_text(std::string_view text, std::string_view file_name) {
  json doc;
  return parse_printers(text, file_name, doc);
}

FleetDocument parse_fleet_document(std::string text, std::string file_name) {
  FleetDocument d;
  // The parse sees both strings through views, so they may be moved into the document only after
  // it.
  d.printers = parse_printers(text, file_name, d.json);
  d.file = std::move(file_name);
  d.text = std::move(text);
  return d;
}

// Lets code that reads the kept JSON later report errors in the same form. The line map is built
// anew on each call instead of being stored.
std::string FleetDocument::error_at(const std::string& pointer, const std::string& message) const {
  return file + ":" + std::to_string(JsonLineMap::build(text).line_of(pointer)) + ": " + message;
}

FleetDocument load_fleet_document(const std::string& path) {
  // Binary mode keeps the bytes as they are in the file, with no line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FleetFileError(path + ":1: cannot open the fleet file");
  std::ostringstream text;
  text << in.rdbuf();
  return parse_fleet_document(text.str(), path);
}

std::vector<Printer> load_fleet_file(const std::string& path) { return load_fleet_document(path).printers; }

namespace {

json ipv4_json(const Ipv4Settings& s) {
  return json{{"address", ipv4_text(s.address)}, {"mask", ipv4_text(s.mask)}, {"gateway", ipv4_text(s.gateway)},
              {"bootp", s.bootp},  {"rarp", s.rarp}, {"dhcp", s.dhcp}};
}

// The counterpart of v6, which reads an empty string back as the zero address.
std::string v6_or_empty(const Ipv6Bytes& a) { return is_zero(a) ? std::string() : ipv6_text(a); }

json ipv6_json(const std::optional<Ipv6Settings>& o) {
  // null stands for a printer without IPv6, as in the reader.
  if (!o) return nullptr;
  const auto& s = *o;
  json stateless = json::array();
  // Trailing empty slots are left out; inner ones keep their place.
  std::size_t used = 0;
  // Ends one past the last slot in use. With addresses in slots 0 and 2, used is 3 and the array
  // holds the first, an empty string and the third.
  for (std::size_t i = 0; i < s.stateless_addresses.size(); ++i)
    if (!is_zero(s.stateless_addresses[i])) used = i + 1;
  for (std::size_t i = 0; i < used; ++i) stateless.push_back(v6_or_empty(s.stateless_addresses[i]));
  return json{{"enabled", s.enabled},
              {"manual_enabled", s.manual_enabled},
              {"manual_address", v6_or_empty(s.manual_address)},
              {"manual_prefix", s.manual_prefix},
              {"dhcpv6_enabled", s.dhcpv6_enabled},
              {"dhcpv6_address", v6_or_empty(s.dhcpv6_address)},
              {"stateless_enabled", s.stateless_enabled},
              {"stateless_addresses", stateless},
              {"link_local", v6_or_empty(s.link_local)},
              {"gateway", v6_or_empty(s.gateway)},
              {"gateway_prefix", s.gateway_prefix}};
}

}  // namespace

json printer_to_json(const Printer& p) {
  json protocols{{"snmp", p.protocols.snmp}, {"slp", p.protocols.slp}};
  if (!p.protocols.p33717)
    protocols["p33717"] = nullptr;
  else
    protocols["p33717"] = *p.protocols.p33717 == P33717Version::v1_1 ? "1.1" : "1.0";
  json reserved = json::object();
  // Writes each run of non-zero bytes under the offset of its first byte, in the form
  // read_reserved takes. A zero ends a run and is not written: 01 00 02 at offset 46 becomes "46":
  // "01" and "48": "02".
  for (std::size_t i = 0; i < p.image_reserved.size();) {
    if (p.image_reserved[i] == 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < p.image_reserved.size() && p.image_reserved[end] != 0) ++end;
    reserved[std::to_string(i)] = to_hex(std::span(p.image_reserved).subspan(i, end - i));
    i = end;
  }
  const auto& c = p.counters;
  return json{
      {"mac", mac_text(p.mac)},
      {"model", p.model},
      {"sys_object_id", p.sys_object_id},
      {"name", p.name},
      {"location", p.location},
      {"name_charset", p.name_charset},
      {"location_charset", p.location_charset},
      {"ipv4", ipv4_json(p.ipv4)},
      {"ipv6", ipv6_json(p.ipv6)},
      {"netware_frame_type", p.netware_frame_type},
      {"appletalk", p.appletalk},
      {"password", p.password},
      {"interface_info_hex", to_hex(p.interface_info)},
      {"aux_word", p.aux_word},
      {"aux_byte", p.aux_byte},
      {"ext_value", p.ext_value},
      {"protocols", protocols},
      {"faults",
       {{"asleep", p.faults.asleep},
        {"awake_seconds", p.faults.awake_seconds},
        {"silent_after_restart_s", p.faults.silent_after_restart_s},
        {"write_status", p.faults.write_status},
        {"snmp_error_status", p.faults.snmp_error_status},
        {"duplicate_replies", p.faults.duplicate_replies},
        {"silent_name_set", p.faults.silent_name_set}}},
      {"reserved_bytes", reserved},
      {"factory",
       {{"ipv4", ipv4_json(p.factory.ipv4)},
        {"ipv6", ipv6_json(p.factory.ipv6)},
        {"netware_frame_type", p.factory.netware_frame_type},
        {"appletalk", p.factory.appletalk}}},
      {"counters",
       {{"p33717_discover", c.p33717_discover},
        {"p33717_read", c.p33717_read},
        {"p33717_write", c.p33717_write},
        {"p33717_after_write", c.p33717_after_write},
        {"slp_attr", c.slp_attr},
        {"wakeups", c.wakeups},
        {"restarts", c.restarts},
        {"factory_resets", c.factory_resets},
        {"snmp_requests", c.snmp_requests},
        {"snmp_sets", c.snmp_sets}}}};
}

// parse_printers accepts "dump_seq" at the top level without reading it, so the key does not keep
// a dump from being loaded as a fleet file.
json fleet_to_json(const std::vector<Printer>& printers, std::uint64_t dump_seq) {
  json list = json::array();
  for (const auto& p : printers) list.push_back(printer_to_json(p));
  return json{{"printers", list}, {"dump_seq", dump_seq}};
}

}  // namespace sim
