#pragma once
// The address family as item data of a tree item or a list row: stored as
// the enum's underlying value and read back only here, so that an item with
// no family (the tree's root) never reads as one.

#include <QVariant>
#include <optional>
#include <type_traits>

#include "devlib/core/address_family.h"

namespace qolmax {

inline QVariant family_item_data(devlib::AddressFamily family) {
  return QVariant::fromValue(static_cast<std::underlying_type_t<devlib::AddressFamily>>(family));
}

inline std::optional<devlib::AddressFamily> family_from_item_data(const QVariant& data) {
  if (!data.isValid()) return std::nullopt;
  bool ok = false;
  const int value = data.toInt(&ok);
  if (!ok) return std::nullopt;
  for (const devlib::AddressFamily family : {devlib::AddressFamily::kIpv4, devlib::AddressFamily::kIpv6}) {
    if (value == static_cast<int>(family)) return family;
  }
  return std::nullopt;
}

}  // namespace qolmax
