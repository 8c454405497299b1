#pragma once
// The one way received bytes are read: every fetch checks what is left and
// fails instead of reading past the datagram, whatever a length field claims.
// A failed fetch leaves the position where it was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace devlib {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data, size) {}

  std::size_t size() const { return data_.size(); }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return data_.size() - pos_; }
  bool at_end() const { return pos_ == data_.size(); }

  // Moves to an absolute offset; false (position kept) beyond the end.
  bool seek(std::size_t offset);
  bool skip(std::size_t count);

  bool fetch_u8(std::uint8_t& out);
  bool fetch_be16(std::uint16_t& out);
  bool fetch_be32(std::uint32_t& out);
  bool fetch_bytes(std::span<std::uint8_t> out);
  // A view of the next `count` bytes, consumed; nullopt if fewer are left.
  std::optional<std::span<const std::uint8_t>> fetch_view(std::size_t count);
  std::optional<std::uint8_t> peek_u8() const;

  // Positional reads that do not move the cursor.
  std::optional<std::uint8_t> u8_at(std::size_t offset) const;
  std::optional<std::uint16_t> be16_at(std::size_t offset) const;
  std::optional<std::span<const std::uint8_t>> view_at(std::size_t offset, std::size_t count) const;

  // A sub-reader over the next `count` bytes (consumed here); nullopt if short.
  std::optional<ByteReader> fetch_sub(std::size_t count);

  // The remaining bytes as text (not consumed).
  std::string_view rest_as_text() const;

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
};

}  // namespace devlib
