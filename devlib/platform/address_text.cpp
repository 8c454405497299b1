/*
 * Converts numeric addresses between text and raw bytes in network order. Text goes through the
 * strict reader and leaves as 4 or 16 bytes; bytes are placed in a socket address and rendered by
 * getnameinfo with NI_NUMERICHOST, so no name is looked up. The string version wraps the
 * fixed-field one and adds the length check that a bare pointer does not allow.
 */
#include "devlib/platform/address_text.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <array>
#include <cstring>

#include "devlib/platform/address_reader.h"

namespace devlib {

ResultCode addr_text_to_bytes(int family, const char* text, std::uint8_t* out) {
  if (text == nullptr || out == nullptr || (family != AF_INET && family != AF_INET6)) {
    return rc::kAddressNotConvertible;
  }
  // The strict reader: the resolver's own reading would take "010.1.1.1"
  // for 8.1.1.1 and "1.2.3" for 1.2.0.3 and aim at another host.
  const auto read = family == AF_INET ? read_ipv4_address(text)
                                      : read_ipv6_address(text, ZoneRule::kExistingInterface);
  if (!read) return rc::kAddressNotConvertible;
  // No size is passed in, so the caller's buffer must hold 4 bytes for AF_INET and 16 for
  // AF_INET6. The failure returns above leave it untouched.
  std::memcpy(out, read->bytes.data(), family == AF_INET ? 4 : 16);
  return rc::kAddressConverted;
}

char* addr_bytes_to_text(int family, const std::uint8_t* bytes, char* field, std::size_t field_size) {
  if (bytes == nullptr || field == nullptr || field_size == 0) return nullptr;
  // Zeroed so that the IPv6 scope id stays 0 and a link-local address is printed without a zone
  // suffix.
  sockaddr_storage ss{};
  socklen_t len = 0;
  if (family == AF_INET) {
    auto* sin = reinterpret_cast<sockaddr_in*>(&ss);
    sin->sin_family = AF_INET;
    std::memcpy(&sin->sin_addr, bytes, 4);
    len = sizeof(sockaddr_in);
  } else if (family == AF_INET6) {
    auto* sin6 = reinterpret_cast<sockaddr_in6*>(&ss);
    sin6->sin6_family = AF_INET6;
    std::memcpy(&sin6->sin6_addr, bytes, 16);
    len = sizeof(sockaddr_in6);
  } else {
    return nullptr;
  }
  std::array<char, NI_MAXHOST> host{};
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&ss), len, host.data(), host.size(), nullptr, 0,
                    NI_NUMERICHOST) != 0) {
    return nullptr;
  }
  const std::size_t n = std::min(std::strlen(host.data()), field_size - 1);
  std::memcpy(field, host.data(), n);
  field[n] = '\0';
  return field;
}

std::string addr_bytes_to_string(int family, std::span<const std::uint8_t> bytes) {
  // An unknown family asks for 16 bytes here and is then refused by addr_bytes_to_text, which also
  // ends in an empty string.
  const std::size_t need = family == AF_INET ? 4 : 16;
  if (bytes.size() < need) return {};
  std::array<char, 65> field{};
  if (addr_bytes_to_text(family, bytes.data(), field.data(), field.size()) == nullptr) return {};
  return field.data();
}

}  // namespace devlib
