#pragma once
// OBJECT IDENTIFIER values: arcs as numbers, ordered lexicographically arc by
// arc (the MIB order GetNextRequest walks), with BER content encoding.

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class Oid {
 public:
  Oid() = default;
  explicit Oid(std::vector<std::uint32_t> arcs) : arcs_(std::move(arcs)) {}

  // Dotted text such as "1.3.6.1.2.1.1.2.0" (a leading dot is allowed).
  // nullopt for empty text, empty arcs, non-digits or arcs above 2^32-1.
  static std::optional<Oid> from_text(std::string_view text);
  // BER content bytes (after tag and length). nullopt for an empty content,
  // an arc cut off at the end, or an arc above 2^32-1.
  static std::optional<Oid> decode(std::span<const std::uint8_t> content);

  // BER content bytes; an OID of fewer than two arcs, or with a first arc
  // above 2 or second arc of 40 and more under arcs 0 and 1, is encoded as
  // far as it can be (the MIB never holds one).
  std::vector<std::uint8_t> encode() const;
  std::string to_text() const;

  const std::vector<std::uint32_t>& arcs() const { return arcs_; }
  std::size_t size() const { return arcs_.size(); }
  bool starts_with(const Oid& prefix) const;
  Oid child(std::uint32_t arc) const;
  Oid concat(std::span<const std::uint32_t> more) const;

  friend auto operator<=>(const Oid&, const Oid&) = default;
  friend bool operator==(const Oid&, const Oid&) = default;

 private:
  std::vector<std::uint32_t> arcs_;
};

}  // namespace sim
