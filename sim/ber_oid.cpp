/*
 * Converts object identifiers between dotted text, BER content bytes and a vector of 32-bit arcs.
 * Both parsers collect each number in 64 bits, so a value past the limit is caught before it is
 * narrowed, and they return nullopt rather than a partial result. The first two arcs share one
 * sub-identifier in BER, which decode splits and encode joins. The remaining methods read the arcs
 * or return an extended copy.
 */
#include "sim/ber_oid.h"

#include <algorithm>

namespace sim {

namespace {

// Seven-bit groups come out lowest first, so they are buffered and written in reverse, with the
// high bit set on all but the last byte: 311 becomes 82 37. Ten groups are enough for 64 bits.
void append_base128(std::vector<std::uint8_t>& out, std::uint64_t value) {
  std::uint8_t groups[10];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

}  // namespace

std::optional<Oid> Oid::from_text(std::string_view text) {
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::vector<std::uint32_t> arcs;
  std::uint64_t value = 0;
  bool have_digit = false;
  for (char c : text) {
    if (c == '.') {
      if (!have_digit) return std::nullopt;
      arcs.push_back(static_cast<std::uint32_t>(value));
      value = 0;
      have_digit = false;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
      if (value > 0xFFFFFFFFu) return std::nullopt;
      have_digit = true;
    } else {
      return std::nullopt;
    }
  }
  // Catches text that ends in a dot, such as "1.".
  if (!have_digit) return std::nullopt;
  arcs.push_back(static_cast<std::uint32_t>(value));
  return Oid(std::move(arcs));
}

std::optional<Oid> Oid::decode(std::span<const std::uint8_t> content) {
  if (content.empty()) return std::nullopt;
  std::vector<std::uint32_t> arcs;
  std::uint64_t value = 0;
  bool in_arc = false;
  for (std::uint8_t byte : content) {
    value = (value << 7) | (byte & 0x7Fu);
    // The first sub-identifier carries two arcs (40 * X + Y), so it may be
    // up to 80 above the 32-bit arc limit.
    if (value > 0xFFFFFFFFull + 80) return std::nullopt;
    in_arc = (byte & 0x80) != 0;
    if (in_arc) continue;
    if (arcs.empty()) {
      // The cap of 2 leaves room for second arcs of 40 and more: 43 splits into 1 and 3, but 120
      // into 2 and 40.
      const std::uint64_t first = std::min<std::uint64_t>(value / 40, 2);
      const std::uint64_t second = value - first * 40;
      if (second > 0xFFFFFFFFu) return std::nullopt;
      arcs.push_back(static_cast<std::uint32_t>(first));
      arcs.push_back(static_cast<std::uint32_t>(second));
    } else {
      if (value > 0xFFFFFFFFu) return std::nullopt;
      arcs.push_back(static_cast<std::uint32_t>(value));
    }
    value = 0;
  }
  if (in_arc) return std::nullopt;  // the last arc was cut off
  return Oid(std::move(arcs));
}

std::vector<std::uint8_t> Oid::encode() const {
  std::vector<std::uint8_t> out;
  if (arcs_.empty()) return out;
  // A lone arc is encoded as if a 0 followed it, so 1 gives the single byte 40 (decimal), which
  // decodes as 1.0.
  const std::uint64_t first = std::uint64_t{arcs_[0]} * 40 + (arcs_.size() > 1 ? arcs_[1] : 0);
  append_base128(out, first);
  for (std::size_t i = 2; i < arcs_.size(); ++i) append_base128(out, arcs_[i]);
  return out;
}

std::string Oid::to_text() const {
  std::string text;
  for (std::size_t i = 0; i < arcs_.size(); ++i) {
    if (i != 0) text += '.';
    text += std::to_string(arcs_[i]);
  }
  return text;
}

bool Oid::starts_with(const Oid& prefix) const {
  // The size test comes first because std::equal reads as many arcs here as the prefix has.
  return prefix.arcs_.size() <= arcs_.size() &&
         std::equal(prefix.arcs_.begin(), prefix.arcs_.end(), arcs_.begin());
}

Oid Oid::child(std::uint32_t arc) const {
  Oid out = *this;
  out.arcs_.push_back(arc);
  return out;
}

Oid Oid::concat(std::span<const std::uint32_t> more) const {
  Oid out = *this;
  out.arcs_.insert(out.arcs_.end(), more.begin(), more.end());
  return out;
}

}  // namespace sim
