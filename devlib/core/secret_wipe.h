#pragma once
// Secrets (passwords, scrambled or not) are wiped from memory as soon as
// they are no longer needed, in a way the compiler cannot leave out.

#include <string.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace devlib {

// An empty buffer (an empty vector's data() may be null) has nothing to
// wipe, and explicit_bzero must not be given a null pointer.
inline void wipe_secret(void* data, std::size_t size) {
  if (size != 0) ::explicit_bzero(data, size);
}

// Overwrites the text's bytes, then empties it.
inline void wipe_secret(std::string& secret) {
  wipe_secret(secret.data(), secret.size());
  secret.clear();
}

// Overwrites a byte buffer's bytes; it keeps its size.
inline void wipe_secret(std::vector<std::uint8_t>& bytes) { wipe_secret(bytes.data(), bytes.size()); }

// Wipes a byte buffer (a request that carries a community) when the scope
// ends, whichever way it ends.
class WipeBytesOnExit {
 public:
  explicit WipeBytesOnExit(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  WipeBytesOnExit(const WipeBytesOnExit&) = delete;
  WipeBytesOnExit& operator=(const WipeBytesOnExit&) = delete;
  ~WipeBytesOnExit() { wipe_secret(bytes_); }

 private:
  std::vector<std::uint8_t>& bytes_;
};

// Wipes a plain object (a text array, a record) when the scope ends,
// whichever way it ends.
template <typename T>
class WipeOnExit {
  static_assert(std::is_trivially_copyable_v<T>, "only plain objects are wiped byte by byte");

 public:
  explicit WipeOnExit(T& object) : object_(object) {}
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;
  ~WipeOnExit() { wipe_secret(&object_, sizeof object_); }

 private:
  T& object_;
};

}  // namespace devlib
