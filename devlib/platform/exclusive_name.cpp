/*
 * Claims a name by binding a datagram socket to it. The bind both tests and takes the name in one
 * step, and the descriptor in the result is the claim, so the caller must keep it open for as long
 * as the name is needed.
 */
#include "devlib/platform/exclusive_name.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace devlib {

ExclusiveName claim_exclusive_name(std::string_view name) {
  ExclusiveName result;
  UniqueFd fd(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (!fd) return result;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // A leading NUL puts the name in the abstract namespace.
  const std::size_t room = sizeof addr.sun_path - 1;
  // Names that differ only beyond the cut become the same name.
  const std::size_t length = name.size() < room ? name.size() : room;
  std::memcpy(addr.sun_path + 1, name.data(), length);
  // Abstract names are compared over the whole length given, NULs included, so passing sizeof addr
  // would claim a different, padded name.
  const auto addr_len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
  if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&addr), addr_len) != 0) {
    result.claim = errno == EADDRINUSE ? NameClaim::kTaken : NameClaim::kFailed;
    return result;
  }
  result.fd = std::move(fd);
  result.claim = NameClaim::kHeld;
  return result;
}

}  // namespace devlib
