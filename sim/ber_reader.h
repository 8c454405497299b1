#pragma once
// Strict reader for the BER subset that SNMPv1 uses. Every fetch checks the
// bytes that are left, length fields included, and fails rather than read past
// the datagram; a failed fetch leaves the position unchanged, so a caller can
// drop the whole message on the first false.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sim {

// One element: its tag byte and the content bytes its length covers.
struct BerElement {
  std::uint8_t tag = 0;
  std::span<const std::uint8_t> content;
};

class BerReader {
 public:
  explicit BerReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }
  bool at_end() const { return pos_ == data_.size(); }

  // The next element, of any tag. Accepts the short length form and the long
  // form with one to four length bytes (non-minimal long forms too: our own
  // client writes 82 00 nn). Rejects multi-byte tags and indefinite lengths.
  std::optional<BerElement> read_element();

  // The next element when its tag is `tag`; nullopt otherwise.
  std::optional<BerElement> read_element(std::uint8_t tag);

  // Typed reads of the next element; nullopt when the tag differs or the
  // content does not fit the type.
  std::optional<std::int64_t> read_integer();
  std::optional<std::span<const std::uint8_t>> read_octet_string();
  bool read_null();

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

// Content decoders, usable on an element already read.
// INTEGER: two's complement, one to eight content bytes.
std::optional<std::int64_t> ber_decode_integer(std::span<const std::uint8_t> content);

}  // namespace sim
