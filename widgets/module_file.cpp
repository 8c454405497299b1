#include "widgets/module_file.h"

#include <QFile>
#include <cstdint>
#include <optional>
#include <vector>

#include "devlib/core/byte_reader.h"

namespace qolmax {
namespace {

// Layout of a binary resource file (rcc --binary), all numbers big-endian:
// header "qres", version, tree offset, data offset, name offset [, flags];
// tree nodes of 14 bytes (22 from version 2 on, with a modification time);
// names: 16-bit length in UTF-16 units, 32-bit hash, the characters;
// data: 32-bit length, the bytes.
constexpr std::uint16_t kNodeDirectory = 0x02;
constexpr std::size_t kHeaderSize = 20;

// The module's bytes read through the library's bounded reader: a read
// past the end gives nothing, whatever an offset in the file claims.
class Reader {
 public:
  explicit Reader(const QByteArray& data)
      : bytes_(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())) {}

  bool has(std::uint64_t offset, std::uint64_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::optional<std::uint32_t> u32(std::uint64_t offset) const {
    if (!has(offset, 4)) return std::nullopt;
    const auto view = bytes_.view_at(static_cast<std::size_t>(offset), 4);
    if (!view) return std::nullopt;
    std::uint32_t value = 0;
    for (const std::uint8_t byte : *view) value = (value << 8) | byte;
    return value;
  }
  std::optional<std::uint16_t> u16(std::uint64_t offset) const {
    if (!has(offset, 2)) return std::nullopt;
    return bytes_.be16_at(static_cast<std::size_t>(offset));
  }

 private:
  devlib::ByteReader bytes_;
};

struct Layout {
  std::uint64_t tree = 0;
  std::uint64_t data = 0;
  std::uint64_t names = 0;
  std::uint64_t node_size = 0;
};

bool name_is_sound(const Reader& in, const Layout& layout, std::uint32_t name_offset) {
  const std::uint64_t at = layout.names + name_offset;
  const std::optional<std::uint16_t> length = in.u16(at);
  return length && in.has(at, 6) && in.has(at + 6, std::uint64_t{*length} * 2);
}

bool data_is_sound(const Reader& in, const Layout& layout, std::uint32_t data_offset) {
  const std::uint64_t at = layout.data + data_offset;
  const std::optional<std::uint32_t> length = in.u32(at);
  return length && in.has(at + 4, *length);
}

// Walks the tree from the root; every node is visited at most once, so a
// file whose children point back up cannot loop.
bool tree_is_sound(const Reader& in, const Layout& layout) {
  std::vector<std::uint32_t> pending{0};
  std::vector<bool> seen;
  while (!pending.empty()) {
    const std::uint32_t index = pending.back();
    pending.pop_back();
    const std::uint64_t at = layout.tree + std::uint64_t{index} * layout.node_size;
    if (!in.has(at, layout.node_size)) return false;
    if (index >= seen.size()) seen.resize(index + 1, false);
    if (seen[index]) return false;
    seen[index] = true;
    const std::optional<std::uint32_t> name = in.u32(at);
    const std::optional<std::uint16_t> flags = in.u16(at + 4);
    const std::optional<std::uint32_t> count_field = in.u32(at + 6);
    const std::optional<std::uint32_t> child_or_data = in.u32(at + 10);
    if (!name || !flags || !count_field || !child_or_data) return false;
    if (index != 0 && !name_is_sound(in, layout, *name)) return false;
    if ((*flags & kNodeDirectory) == 0) {
      if (!data_is_sound(in, layout, *child_or_data)) return false;
      continue;
    }
    const std::uint32_t count = *count_field;
    const std::uint32_t first = *child_or_data;
    // Children come after their parent in the tree and must fit in it.
    if (first <= index && count != 0) return false;
    if (!in.has(layout.tree + std::uint64_t{first} * layout.node_size, std::uint64_t{count} * layout.node_size)) {
      return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) pending.push_back(first + i);
  }
  return true;
}

}  // namespace

bool resource_data_is_sound(const QByteArray& data) {
  const Reader in(data);
  if (!in.has(0, kHeaderSize) || !data.startsWith("qres")) return false;
  const std::optional<std::uint32_t> version = in.u32(4);
  const std::optional<std::uint32_t> tree = in.u32(8);
  const std::optional<std::uint32_t> data_at = in.u32(12);
  const std::optional<std::uint32_t> names = in.u32(16);
  if (!version || !tree || !data_at || !names) return false;
  if (*version < 1 || *version > 3) return false;
  if (*version >= 3 && !in.has(0, kHeaderSize + 4)) return false;
  Layout layout;
  layout.tree = *tree;
  layout.data = *data_at;
  layout.names = *names;
  layout.node_size = *version >= 2 ? 22 : 14;
  const auto size = static_cast<std::uint64_t>(data.size());
  if (layout.tree >= size || layout.data >= size || layout.names >= size) return false;
  return tree_is_sound(in, layout);
}

QByteArray read_module_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace qolmax
