/*
 * Builds, classifies, hashes, parses and prints the address values. Both families are stored in
 * one 16-byte form with a family flag, and the text and range functions look at that flag to know
 * how to read the bytes. The parsers return nullopt for malformed text, not a partial value.
 */
#include "sim/ip_address.h"

#include <arpa/inet.h>

#include <cstdio>

namespace sim {

IpAddress IpAddress::from_v4(const Ipv4Bytes& a) {
  IpAddress r;
  // The other twelve bytes stay zero, so two equal IPv4 addresses also compare and hash as equal.
  for (std::size_t i = 0; i < a.size(); ++i) r.bytes[i] = a[i];
  return r;
}

IpAddress IpAddress::from_v6(const Ipv6Bytes& a) {
  IpAddress r;
  r.v6 = true;
  r.bytes = a;
  return r;
}

Ipv4Bytes IpAddress::v4() const { return {bytes[0], bytes[1], bytes[2], bytes[3]}; }

bool IpAddress::is_unspecified() const { return bytes == Ipv6Bytes{}; }

// The mask keeps the top two bits of the second byte, so fe80 to febf match and fec0 does not.
bool IpAddress::is_link_local() const { return v6 && bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0x80; }

std::size_t IpAddressHash::operator()(const IpAddress& a) const noexcept {
  // FNV-1a over family and bytes.
  std::size_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint8_t b) {
    h ^= b;
    h *= 1099511628211ULL;
  };
  // The family goes in first so that an IPv4 address and an IPv6 address with the same sixteen
  // bytes, which are unequal, hash from different input.
  mix(a.v6 ? 6 : 4);
  for (auto b : a.bytes) mix(b);
  return h;
}

std::optional<Ipv4Bytes> parse_ipv4(std::string_view text) {
  // inet_pton accepts only the strict dotted-quad form, which is what we want.
  std::string s(text);
  Ipv4Bytes out{};
  // inet_pton needs a terminated string, hence the copy; it returns 1 only for a valid address.
  if (inet_pton(AF_INET, s.c_str(), out.data()) != 1) return std::nullopt;
  return out;
}

std::optional<Ipv6Bytes> parse_ipv6(std::string_view text) {
  std::string s(text);
  Ipv6Bytes out{};
  if (inet_pton(AF_INET6, s.c_str(), out.data()) != 1) return std::nullopt;
  return out;
}

std::optional<IpAddress> parse_ip(std::string_view text) {
  if (text.find(':') != std::string_view::npos) {
    auto a = parse_ipv6(text);
    if (!a) return std::nullopt;
    return IpAddress::from_v6(*a);
  }
  auto a = parse_ipv4(text);
  if (!a) return std::nullopt;
  return IpAddress::from_v4(*a);
}

std::string ipv4_text(const Ipv4Bytes& a) {
  char buf[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, a.data(), buf, sizeof buf);
  return buf;
}

std::string ipv6_text(const Ipv6Bytes& a) {
  char buf[INET6_ADDRSTRLEN] = {};
  inet_ntop(AF_INET6, a.data(), buf, sizeof buf);
  return buf;
}

std::string ip_text(const IpAddress& a) { return a.v6 ? ipv6_text(a.bytes) : ipv4_text(a.v4()); }

bool in_test_ranges(const IpAddress& a) {
  if (!a.v6) return a.bytes[0] == 198 && (a.bytes[1] == 18 || a.bytes[1] == 19);
  if (a.is_link_local()) return true;
  return a.bytes[0] == 0x20 && a.bytes[1] == 0x01 && a.bytes[2] == 0x0d && a.bytes[3] == 0xb8;
}

namespace {
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<MacAddress> parse_mac(std::string_view text) {
  // Exactly six pairs, separated by one consistent ':' or '-'.
  if (text.size() != 17) return std::nullopt;
  const char sep = text[2];
  if (sep != ':' && sep != '-') return std::nullopt;
  MacAddress mac{};
  for (std::size_t i = 0; i < 6; ++i) {
    // Each pair takes three characters with its separator: the last, i = 5, starts at 15 and ends
    // at 16, the end of the 17 characters.
    const std::size_t at = i * 3;
    if (i > 0 && text[at - 1] != sep) return std::nullopt;
    const int hi = hex_value(text[at]);
    const int lo = hex_value(text[at + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    mac[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return mac;
}

std::string mac_text(const MacAddress& mac) {
  char buf[18];
  std::snprintf(buf, sizeof buf, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3],
                mac[4], mac[5]);
  return buf;
}

std::string mac_hex(const MacAddress& mac) {
  char buf[13];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X%02X%02X", mac[0], mac[1], mac[2], mac[3], mac[4],
                mac[5]);
  return buf;
}

}  // namespace sim
