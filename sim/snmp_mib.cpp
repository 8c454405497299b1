#include "sim/snmp_mib.h"

#include <algorithm>
#include <string>

namespace sim {

namespace {

using snmp_error::kBadValue;
using snmp_error::kNoError;
using snmp_error::kNoSuchName;

Oid mib2_oid(const char* text) { return *Oid::from_text(text); }

// An INTEGER holding 0..255. One content byte is taken as unsigned, the way
// the clients send switches and prefix lengths (a prefix of 128 arrives as
// 02 01 80); a longer encoding must hold 0..255 as a signed number.
std::optional<std::uint8_t> byte_value(const SnmpValue& value) {
  if (value.tag != ber::kInteger) return std::nullopt;
  if (value.content.size() == 1) return value.content[0];
  auto number = value.as_integer();
  if (!number || *number < 0 || *number > 255) return std::nullopt;
  return static_cast<std::uint8_t>(*number);
}

// A 1 = on / 2 = off switch.
std::optional<bool> switch_value(const SnmpValue& value) {
  auto number = byte_value(value);
  if (!number || (*number != 1 && *number != 2)) return std::nullopt;
  return *number == 1;
}

SnmpValue switch_out(bool on) { return SnmpValue::byte_integer(on ? 1 : 2); }

std::optional<Ipv4Bytes> ipv4_value(const SnmpValue& value) {
  if (value.tag != ber::kIpAddress || value.content.size() != 4) return std::nullopt;
  Ipv4Bytes out{};
  std::copy(value.content.begin(), value.content.end(), out.begin());
  return out;
}

std::optional<Ipv6Bytes> ipv6_value(const SnmpValue& value) {
  if (value.tag != ber::kOctetString || value.content.size() != 16) return std::nullopt;
  Ipv6Bytes out{};
  std::copy(value.content.begin(), value.content.end(), out.begin());
  return out;
}

// Text as a printer stores it: a fixed field, so the text ends at a NUL.
std::optional<std::string> text_value(const SnmpValue& value, std::size_t max) {
  if (value.tag != ber::kOctetString || value.content.size() > max) return std::nullopt;
  std::string text(value.content.begin(), value.content.end());
  text.resize(std::min(text.size(), text.find('\0')));
  return text;
}

// Setter for a switch; `field` picks the bool inside the printer (nullptr
// when the printer lacks the variable).
template <typename FieldOf>
auto switch_setter(FieldOf field_of) {
  return [field_of](Printer& p, const SnmpConfig&, const SnmpValue& value, SetEffects&) -> std::int64_t {
    bool* field = field_of(p);
    if (!field) return kNoSuchName;
    auto on = switch_value(value);
    if (!on) return kBadValue;
    *field = *on;
    return kNoError;
  };
}

template <typename FieldOf>
auto switch_getter(FieldOf field_of) {
  return [field_of](const Printer& p, const SnmpConfig&) -> std::optional<SnmpValue> {
    const bool* field = field_of(p);
    if (!field) return std::nullopt;
    return switch_out(*field);
  };
}

}  // namespace

Oid enterprise_oid(const char* suffix) {
  return *Oid::from_text(std::string("1.3.6.1.4.1.1602.") + suffix);
}

std::uint8_t netware_code_for_bit(std::uint8_t bit) {
  switch (bit) {
    case 16: return 3;
    case 4: return 4;
    case 2: return 5;
    case 1: return 6;
    case 8: return 7;
    default: return 0;
  }
}

std::uint8_t netware_bit_for_code(std::int64_t code) {
  switch (code) {
    case 3: return 16;
    case 4: return 4;
    case 5: return 2;
    case 6: return 1;
    case 7: return 8;
    default: return 0;
  }
}

std::vector<std::uint8_t> password_scramble(std::string_view text, std::uint8_t constant) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size());
  for (char c : text) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ constant));
  return out;
}

void SnmpMib::add(const Oid& oid, Getter get, Setter set) {
  entries_.push_back(Entry{oid, std::move(get), std::move(set)});
}

SnmpMib::SnmpMib() {
  using P = Printer;
  using C = SnmpConfig;
  using V = SnmpValue;
  using E = SetEffects;
  using R = std::optional<SnmpValue>;

  // MIB-2.
  add(mib2_oid("1.3.6.1.2.1.1.2.0"),
      [](const P& p, const C&) -> R {
        auto oid = Oid::from_text(p.sys_object_id);
        if (!oid || oid->size() < 2) return std::nullopt;
        return V::object_id(*oid);
      },
      nullptr);
  add(mib2_oid("1.3.6.1.2.1.1.6.0"), [](const P& p, const C&) -> R { return V::text(p.location); },
      [](P& p, const C&, const V& v, E& e) -> std::int64_t {
        auto text = text_value(v, kNameMax);
        if (!text) return kBadValue;
        p.location = *text;
        e.name_or_location = true;
        return kNoError;
      });
  add(mib2_oid("1.3.6.1.2.1.2.2.1.6.1"), [](const P& p, const C&) -> R { return V::octets(p.mac); }, nullptr);
  add(mib2_oid("1.3.6.1.2.1.4.21.1.7.0.0.0.0"),
      [](const P& p, const C&) -> R { return V::ip_address(p.ipv4.gateway); },
      [](P& p, const C&, const V& v, E&) -> std::int64_t {
        auto address = ipv4_value(v);
        if (!address) return kBadValue;
        p.ipv4.gateway = *address;
        return kNoError;
      });

  // Identity, password and network control.
  add(enterprise_oid("1.1.1.1.0"), [](const P& p, const C&) -> R { return V::text(p.model); }, nullptr);
  add(enterprise_oid("1.1.1.2.0"), [](const P& p, const C&) -> R { return V::text(p.name); },
      [](P& p, const C&, const V& v, E& e) -> std::int64_t {
        auto text = text_value(v, kNameMax);
        if (!text) return kBadValue;
        p.name = *text;
        e.name_or_location = true;
        return kNoError;
      });
  add(enterprise_oid("1.2.2.4.0"),
      [](const P& p, const C& c) -> R { return V::octets(password_scramble(p.password, c.password_scramble)); },
      [](P& p, const C& c, const V& v, E&) -> std::int64_t {
        if (v.tag != ber::kOctetString || v.content.size() > kPasswordMax) return kBadValue;
        const std::string scrambled(v.content.begin(), v.content.end());
        auto plain = password_scramble(scrambled, c.password_scramble);
        std::string text(plain.begin(), plain.end());
        text.resize(std::min(text.size(), text.find('\0')));
        p.password = text;
        return kNoError;
      });
  add(enterprise_oid("1.3.1.1.1.5.1"), [](const P& p, const C&) -> R { return V::octets(p.interface_info); },
      nullptr);
  add(enterprise_oid("1.3.1.1.1.6.1"), nullptr, [](P&, const C&, const V& v, E& e) -> std::int64_t {
    auto code = byte_value(v);
    if (code == 4) {
      e.restart = true;
    } else if (code == 6) {
      e.factory_reset = true;
    } else {
      return kBadValue;
    }
    return kNoError;
  });

  // IPv4.
  add(enterprise_oid("1.3.3.1.2.1.1.2.1"), [](const P& p, const C&) -> R { return V::ip_address(p.ipv4.address); },
      [](P& p, const C&, const V& v, E&) -> std::int64_t {
        auto address = ipv4_value(v);
        if (!address) return kBadValue;
        p.ipv4.address = *address;
        return kNoError;
      });
  add(enterprise_oid("1.3.3.1.2.1.1.3.1"), [](const P& p, const C&) -> R { return V::ip_address(p.ipv4.mask); },
      [](P& p, const C&, const V& v, E&) -> std::int64_t {
        auto address = ipv4_value(v);
        if (!address) return kBadValue;
        p.ipv4.mask = *address;
        return kNoError;
      });
  // Field pickers work on const and non-const printers alike.
  auto rarp = [](auto& p) { return &p.ipv4.rarp; };
  auto bootp = [](auto& p) { return &p.ipv4.bootp; };
  auto dhcp = [](auto& p) { return &p.ipv4.dhcp; };
  add(enterprise_oid("1.3.3.1.5.1.1.1.1"), switch_getter(rarp), switch_setter(rarp));
  add(enterprise_oid("1.3.3.1.6.1.1.1.1"), switch_getter(bootp), switch_setter(bootp));
  add(enterprise_oid("1.3.3.1.10.1.1.1.1"), switch_getter(dhcp), switch_setter(dhcp));

  // IPv6: only printers with IPv6 settings have these.
  auto v6_enabled = [](auto& p) { return p.ipv6 ? &p.ipv6->enabled : nullptr; };
  auto v6_manual = [](auto& p) { return p.ipv6 ? &p.ipv6->manual_enabled : nullptr; };
  auto v6_stateless = [](auto& p) { return p.ipv6 ? &p.ipv6->stateless_enabled : nullptr; };
  auto v6_dhcp = [](auto& p) { return p.ipv6 ? &p.ipv6->dhcpv6_enabled : nullptr; };
  add(enterprise_oid("1.3.3.1.1.4.1.1.1"), switch_getter(v6_enabled), switch_setter(v6_enabled));
  add(enterprise_oid("1.3.3.1.2.3.1.3.1"), switch_getter(v6_manual), switch_setter(v6_manual));
  add(enterprise_oid("1.3.3.1.2.3.1.4.1"), switch_getter(v6_stateless), switch_setter(v6_stateless));
  add(enterprise_oid("1.3.3.1.10.2.1.1.1"), switch_getter(v6_dhcp), switch_setter(v6_dhcp));

  // 16-byte addresses that can be set: present (zeros when unset) whenever
  // the printer has IPv6 settings.
  auto settable_v6_address = [this](const char* suffix, Ipv6Bytes Ipv6Settings::*member) {
    add(enterprise_oid(suffix),
        [member](const P& p, const C&) -> R {
          if (!p.ipv6) return std::nullopt;
          return V::octets((*p.ipv6).*member);
        },
        [member](P& p, const C&, const V& v, E&) -> std::int64_t {
          if (!p.ipv6) return kNoSuchName;
          auto address = ipv6_value(v);
          if (!address) return kBadValue;
          (*p.ipv6).*member = *address;
          return kNoError;
        });
  };
  settable_v6_address("1.3.3.1.2.3.1.5.1", &Ipv6Settings::gateway);
  settable_v6_address("1.3.3.1.2.5.1.3.1.1", &Ipv6Settings::manual_address);

  auto settable_v6_prefix = [this](const char* suffix, std::uint8_t Ipv6Settings::*member) {
    add(enterprise_oid(suffix),
        [member](const P& p, const C&) -> R {
          if (!p.ipv6) return std::nullopt;
          return V::byte_integer((*p.ipv6).*member);
        },
        [member](P& p, const C&, const V& v, E&) -> std::int64_t {
          if (!p.ipv6) return kNoSuchName;
          auto prefix = byte_value(v);
          if (!prefix || *prefix > 128) return kBadValue;
          (*p.ipv6).*member = *prefix;
          return kNoError;
        });
  };
  settable_v6_prefix("1.3.3.1.2.3.1.6.1", &Ipv6Settings::gateway_prefix);
  settable_v6_prefix("1.3.3.1.2.5.1.4.1.1", &Ipv6Settings::manual_prefix);

  // Addresses the printer obtained: present only while it has them.
  auto obtained = [](const std::optional<Ipv6Settings>& s, const Ipv6Bytes& a) -> R {
    if (!s || is_zero(a)) return std::nullopt;
    return V::octets(a);
  };
  add(enterprise_oid("1.3.3.1.2.4.1.3.1.1"),
      [obtained](const P& p, const C&) -> R { return p.ipv6 ? obtained(p.ipv6, p.ipv6->link_local) : R{}; }, nullptr);
  add(enterprise_oid("1.3.3.1.2.7.1.3.1.1"),
      [obtained](const P& p, const C&) -> R { return p.ipv6 ? obtained(p.ipv6, p.ipv6->dhcpv6_address) : R{}; },
      nullptr);
  for (std::uint32_t slot = 0; slot < kStatelessSlots; ++slot) {
    add(enterprise_oid("1.3.3.1.2.6.1.3.1").child(slot + 1),
        [obtained, slot](const P& p, const C&) -> R {
          return p.ipv6 ? obtained(p.ipv6, p.ipv6->stateless_addresses[slot]) : R{};
        },
        nullptr);
  }

  // NetWare and AppleTalk.
  add(enterprise_oid("1.3.3.2.1.1.1.1.1"),
      [](const P& p, const C&) -> R { return switch_out(p.netware_frame_type != 0); },
      [](P& p, const C&, const V& v, E&) -> std::int64_t {
        auto on = switch_value(v);
        if (!on) return kBadValue;
        if (!*on) {
          p.netware_frame_type = 0;
        } else if (p.netware_frame_type == 0) {
          p.netware_frame_type = 1;
        }
        return kNoError;
      });
  add(enterprise_oid("1.3.3.2.1.1.1.2.1"),
      [](const P& p, const C&) -> R { return V::byte_integer(netware_code_for_bit(p.netware_frame_type)); },
      [](P& p, const C&, const V& v, E&) -> std::int64_t {
        auto code = byte_value(v);
        if (!code) return kBadValue;
        const std::uint8_t bit = netware_bit_for_code(*code);
        if (bit == 0) return kBadValue;
        p.netware_frame_type = bit;
        return kNoError;
      });
  auto appletalk = [](auto& p) { return &p.appletalk; };
  add(enterprise_oid("1.3.3.3.1.1.1.1.1"), switch_getter(appletalk), switch_setter(appletalk));
  add(enterprise_oid("1.3.3.3.1.1.1.2.1"), switch_getter(appletalk), nullptr);

  add(enterprise_oid("1.5.1.5.2.2.1.2.1"), [](const P& p, const C&) -> R { return V::integer(p.ext_value); },
      nullptr);

  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.oid < b.oid; });
}

const SnmpMib::Entry* SnmpMib::find(const Oid& oid) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), oid,
                             [](const Entry& e, const Oid& key) { return e.oid < key; });
  if (it == entries_.end() || it->oid != oid) return nullptr;
  return &*it;
}

std::optional<SnmpValue> SnmpMib::get(const Printer& p, const SnmpConfig& config, const Oid& oid) const {
  const Entry* entry = find(oid);
  if (!entry || !entry->get) return std::nullopt;
  return entry->get(p, config);
}

std::optional<VarBind> SnmpMib::get_next(const Printer& p, const SnmpConfig& config, const Oid& oid) const {
  auto it = std::upper_bound(entries_.begin(), entries_.end(), oid,
                             [](const Oid& key, const Entry& e) { return key < e.oid; });
  for (; it != entries_.end(); ++it) {
    if (!it->get) continue;
    if (auto value = it->get(p, config)) return VarBind{it->oid, std::move(*value)};
  }
  return std::nullopt;
}

std::int64_t SnmpMib::set(Printer& p, const SnmpConfig& config, const VarBind& binding, SetEffects& effects) const {
  const Entry* entry = find(binding.name);
  if (!entry || !entry->set) return kNoSuchName;
  return entry->set(p, config, binding.value, effects);
}

}  // namespace sim
