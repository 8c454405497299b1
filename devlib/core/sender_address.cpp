/*
 * Converts senders between numeric text, a raw IPv4 word, and a family with 16 bytes in network
 * order. An IPv4 address fills the first 4 bytes and leaves the other 12 zero, so equality,
 * senders_disagree and the hash can use the whole array however the value was built.
 */
#include "devlib/core/sender_address.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>

namespace devlib {

SenderAddress ipv4_sender(std::uint32_t network_order) {
  SenderAddress s;
  s.family = AF_INET;
  std::memcpy(s.bytes.data(), &network_order, sizeof network_order);
  return s;
}

SenderAddress sender_from_text(std::string_view text) {
  const std::string plain(text.substr(0, text.find('%')));
  SenderAddress s;
  if (plain.empty()) return s;
  if (::inet_pton(AF_INET, plain.c_str(), s.bytes.data()) == 1) {
    s.family = AF_INET;
  } else if (::inet_pton(AF_INET6, plain.c_str(), s.bytes.data()) == 1) {
    s.family = AF_INET6;
  } else {
    // Equality compares the bytes too, so an unknown sender from unreadable text has to be all
    // zero to equal a default-constructed one.
    s.bytes.fill(0);
  }
  return s;
}

Ipv6Text sender_text(const SenderAddress& sender) {
  Ipv6Text text{};
  if (!sender.known()) return text;
  std::array<char, INET6_ADDRSTRLEN> buffer{};
  if (::inet_ntop(sender.family, sender.bytes.data(), buffer.data(), buffer.size()) != nullptr) {
    set_field_text(text, buffer.data());
  }
  return text;
}

bool senders_disagree(const SenderAddress& a, const SenderAddress& b) {
  return a.known() && b.known() && a.family == b.family && a.bytes != b.bytes;
}

std::size_t SenderAddressHash::operator()(const SenderAddress& s) const {
  std::uint64_t hash = static_cast<std::uint64_t>(s.family);
  for (const std::uint8_t byte : s.bytes) hash = hash * 1099511628211u ^ byte;
  return static_cast<std::size_t>(hash);
}

}  // namespace devlib
