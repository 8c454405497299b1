#include "sim/ber_reader.h"

#include "sim/ber_tags.h"

namespace sim {

std::optional<BerElement> BerReader::read_element() {
  std::size_t at = pos_;
  if (at >= data_.size()) return std::nullopt;
  const std::uint8_t tag = data_[at++];
  // Tag numbers of 31 and above need more tag bytes: SNMP never uses them.
  if ((tag & 0x1F) == 0x1F) return std::nullopt;
  if (at >= data_.size()) return std::nullopt;
  const std::uint8_t first = data_[at++];
  std::size_t length = 0;
  if (first < 0x80) {
    length = first;
  } else {
    const std::size_t count = first & 0x7F;
    // 0x80 alone is the indefinite form, not allowed for SNMP; more than four
    // length bytes cannot describe anything that fits in a datagram.
    if (count == 0 || count > 4) return std::nullopt;
    if (count > data_.size() - at) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) length = (length << 8) | data_[at++];
  }
  if (length > data_.size() - at) return std::nullopt;
  BerElement element{tag, data_.subspan(at, length)};
  pos_ = at + length;
  return element;
}

std::optional<BerElement> BerReader::read_element(std::uint8_t tag) {
  const std::size_t saved = pos_;
  auto element = read_element();
  if (!element || element->tag != tag) {
    pos_ = saved;
    return std::nullopt;
  }
  return element;
}

std::optional<std::int64_t> BerReader::read_integer() {
  const std::size_t saved = pos_;
  auto element = read_element(ber::kInteger);
  if (!element) return std::nullopt;
  auto value = ber_decode_integer(element->content);
  if (!value) pos_ = saved;
  return value;
}

std::optional<std::span<const std::uint8_t>> BerReader::read_octet_string() {
  auto element = read_element(ber::kOctetString);
  if (!element) return std::nullopt;
  return element->content;
}

bool BerReader::read_null() {
  const std::size_t saved = pos_;
  auto element = read_element(ber::kNull);
  if (!element) return false;
  if (!element->content.empty()) {
    pos_ = saved;
    return false;
  }
  return true;
}

std::optional<std::int64_t> ber_decode_integer(std::span<const std::uint8_t> content) {
  if (content.empty() || content.size() > 8) return std::nullopt;
  // Sign-extend from the first byte, then shift the rest in.
  std::uint64_t value = (content[0] & 0x80) ? ~std::uint64_t{0} : 0;
  for (std::uint8_t byte : content) value = (value << 8) | byte;
  return static_cast<std::int64_t>(value);
}

}  // namespace sim
