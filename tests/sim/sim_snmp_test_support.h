#pragma once
// Helpers for the simulator's SNMP tests: requests built the way the family's
// client builds them (fixed long-form lengths, not our encoder), a sender
// that keeps what the agent sends, and a small fleet.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/datagram.h"
#include "sim/snmp_agent.h"

namespace sim::test {

inline Bytes from_hex_text(std::string_view text) {
  Bytes out;
  int high = -1;
  for (char c : text) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<std::uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

inline Bytes text_bytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Encodes an OID's content by hand (not through Oid) from dotted text.
inline Bytes oid_content(std::string_view dotted) {
  std::vector<std::uint64_t> arcs;
  std::uint64_t v = 0;
  for (char c : dotted) {
    if (c == '.') {
      arcs.push_back(v);
      v = 0;
    } else {
      v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
  }
  arcs.push_back(v);
  Bytes out{static_cast<std::uint8_t>(arcs[0] * 40 + arcs[1])};
  for (std::size_t i = 2; i < arcs.size(); ++i) {
    Bytes groups;
    std::uint64_t a = arcs[i];
    do {
      groups.insert(groups.begin(), static_cast<std::uint8_t>((a & 0x7F) | (groups.empty() ? 0 : 0x80)));
      a >>= 7;
    } while (a);
    out.insert(out.end(), groups.begin(), groups.end());
  }
  return out;
}

inline std::string ent(std::string_view suffix) { return "1.3.6.1.4.1.1602." + std::string(suffix); }

// Length field in the client's forms: 0 = short, 1 = 81 nn, 2 = 82 00 nn.
inline Bytes client_length(std::size_t n, int form) {
  if (form == 1 && n > 255) form = 2;  // the two-byte form once one byte is not enough
  if (form == 1) return {0x81, static_cast<std::uint8_t>(n)};
  if (form == 2) return {0x82, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
  return {static_cast<std::uint8_t>(n)};
}

inline Bytes client_tlv(std::uint8_t tag, const Bytes& content, int form) {
  Bytes out{tag};
  Bytes len = client_length(content.size(), form);
  out.insert(out.end(), len.begin(), len.end());
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

struct ClientBinding {
  std::string oid;
  Bytes value = {0x05, 0x00};  // whole TLV
};

// A request as the client lays it out: outer, PDU and list lengths in
// `form`, each binding 30 82 00 nn (or `binding_form`), request-id as given.
inline Bytes client_request(std::uint8_t pdu_type, std::string_view community, const Bytes& request_id_tlv,
                            const std::vector<ClientBinding>& bindings, int form = 2, int binding_form = 2) {
  Bytes list;
  for (const auto& b : bindings) {
    Bytes content = client_tlv(0x06, oid_content(b.oid), 0);
    content.insert(content.end(), b.value.begin(), b.value.end());
    Bytes vb = client_tlv(0x30, content, binding_form);
    list.insert(list.end(), vb.begin(), vb.end());
  }
  Bytes pdu = request_id_tlv;
  for (std::uint8_t b : {0x02, 0x01, 0x00, 0x02, 0x01, 0x00}) pdu.push_back(b);
  Bytes l = client_tlv(0x30, list, form);
  pdu.insert(pdu.end(), l.begin(), l.end());
  Bytes body{0x02, 0x01, 0x00};
  Bytes c = client_tlv(0x04, text_bytes(community), 0);
  body.insert(body.end(), c.begin(), c.end());
  Bytes p = client_tlv(pdu_type, pdu, form);
  body.insert(body.end(), p.begin(), p.end());
  return client_tlv(0x30, body, form);
}

inline std::vector<ClientBinding> identification_bindings() {
  return {{"1.3.6.1.2.1.2.2.1.6.1"}, {"1.3.6.1.2.1.1.2.0"}, {ent("1.1.1.1.0")},
          {ent("1.3.3.1.2.1.1.2.1")}, {ent("1.1.1.2.0")},   {"1.3.6.1.2.1.1.6.0"}};
}

inline std::vector<ClientBinding> wakeup_bindings() {
  auto all = identification_bindings();
  all.resize(4);
  return all;
}

struct SentDatagram {
  std::uint16_t local_port;
  IpAddress source;
  Endpoint to;
  Bytes payload;
};

class CapturingSender : public ReplySender {
 public:
  void send(std::uint16_t local_port, const IpAddress& source, const Endpoint& to,
            std::span<const std::uint8_t> payload) override {
    sent.push_back({local_port, source, to, Bytes(payload.begin(), payload.end())});
  }
  std::vector<SentDatagram> sent;
};

inline IpAddress v4(const char* text) { return IpAddress::from_v4(*parse_ipv4(text)); }
inline IpAddress v6(const char* text) { return IpAddress::from_v6(*parse_ipv6(text)); }

// Printer n (1-based): 198.18.1.n, MAC 02:80:92:00:00:n, full IPv6 settings.
inline Printer make_printer(int n) {
  Printer p;
  p.mac = {0x02, 0x80, 0x92, 0x00, 0x00, static_cast<std::uint8_t>(n)};
  p.model = "Varda LP-3200";
  p.name = "Printer-" + std::to_string(n);
  p.location = "Lab " + std::to_string(n);
  p.ipv4.address = {198, 18, 1, static_cast<std::uint8_t>(n)};
  p.ipv4.mask = {255, 254, 0, 0};
  p.ipv4.gateway = {198, 18, 0, 1};
  p.ipv4.dhcp = true;
  Ipv6Settings s;
  s.enabled = true;
  s.manual_enabled = true;
  s.manual_address = *parse_ipv6(("2001:db8::1" + std::to_string(100 + n)).c_str());
  s.manual_prefix = 64;
  s.stateless_enabled = true;
  s.stateless_addresses[0] = *parse_ipv6(("2001:db8::1:0:0:" + std::to_string(n)).c_str());
  s.dhcpv6_enabled = false;
  s.dhcpv6_address = *parse_ipv6(("2001:db8::d:" + std::to_string(n)).c_str());
  s.link_local = *parse_ipv6(("fe80::80:92ff:fe00:" + std::to_string(n)).c_str());
  s.gateway = *parse_ipv6("2001:db8::1");
  s.gateway_prefix = 64;
  p.ipv6 = s;
  p.netware_frame_type = 4;
  p.appletalk = true;
  p.password = "1234";
  for (std::size_t i = 0; i < p.interface_info.size(); ++i) p.interface_info[i] = static_cast<std::uint8_t>(i + 1);
  p.ext_value = 70000;
  p.factory = p.network_settings();
  return p;
}

inline Datagram datagram_to(const Bytes& payload, const IpAddress& to) {
  Datagram d;
  d.payload = payload;
  d.from = Endpoint{to.v6 ? v6("2001:db8::1") : v4("198.18.0.1"), 40000, 0};
  d.to = to;
  d.to_port = 161;
  return d;
}

}  // namespace sim::test
