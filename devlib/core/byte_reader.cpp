#include "devlib/core/byte_reader.h"

#include <algorithm>

namespace devlib {

bool ByteReader::seek(std::size_t offset) {
  if (offset > data_.size()) return false;
  pos_ = offset;
  return true;
}

bool ByteReader::skip(std::size_t count) {
  if (count > remaining()) return false;
  pos_ += count;
  return true;
}

bool ByteReader::fetch_u8(std::uint8_t& out) {
  if (remaining() < 1) return false;
  out = data_[pos_++];
  return true;
}

bool ByteReader::fetch_be16(std::uint16_t& out) {
  if (remaining() < 2) return false;
  out = static_cast<std::uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
  pos_ += 2;
  return true;
}

bool ByteReader::fetch_be32(std::uint32_t& out) {
  if (remaining() < 4) return false;
  out = (std::uint32_t{data_[pos_]} << 24) | (std::uint32_t{data_[pos_ + 1]} << 16) |
        (std::uint32_t{data_[pos_ + 2]} << 8) | std::uint32_t{data_[pos_ + 3]};
  pos_ += 4;
  return true;
}

bool ByteReader::fetch_bytes(std::span<std::uint8_t> out) {
  if (out.size() > remaining()) return false;
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(pos_), out.size(), out.begin());
  pos_ += out.size();
  return true;
}

std::optional<std::span<const std::uint8_t>> ByteReader::fetch_view(std::size_t count) {
  if (count > remaining()) return std::nullopt;
  auto view = data_.subspan(pos_, count);
  pos_ += count;
  return view;
}

std::optional<std::uint8_t> ByteReader::peek_u8() const { return u8_at(pos_); }

std::optional<std::uint8_t> ByteReader::u8_at(std::size_t offset) const {
  if (offset >= data_.size()) return std::nullopt;
  return data_[offset];
}

std::optional<std::uint16_t> ByteReader::be16_at(std::size_t offset) const {
  if (offset > data_.size() || data_.size() - offset < 2) return std::nullopt;
  return static_cast<std::uint16_t>((data_[offset] << 8) | data_[offset + 1]);
}

std::optional<std::span<const std::uint8_t>> ByteReader::view_at(std::size_t offset, std::size_t count) const {
  if (offset > data_.size() || count > data_.size() - offset) return std::nullopt;
  return data_.subspan(offset, count);
}

std::optional<ByteReader> ByteReader::fetch_sub(std::size_t count) {
  auto view = fetch_view(count);
  if (!view) return std::nullopt;
  return ByteReader(*view);
}

std::string_view ByteReader::rest_as_text() const {
  return {reinterpret_cast<const char*>(data_.data() + pos_), remaining()};
}

}  // namespace devlib
