#pragma once
// Builders for SLP test datagrams, written from the wire layout independently
// of the library's own templates.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace devlib::slp_test {

// Bytes from a mix of hex pairs and quoted ASCII, e.g. R"(02 06 "en" 00)".
inline std::vector<std::uint8_t> wire(std::string_view spec) {
  std::vector<std::uint8_t> out;
  std::size_t i = 0;
  auto nibble = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return c - 'a' + 10;
  };
  while (i < spec.size()) {
    const char c = spec[i];
    if (c == ' ') {
      ++i;
    } else if (c == '"') {
      const std::size_t end = spec.find('"', i + 1);
      for (std::size_t k = i + 1; k < end; ++k) out.push_back(static_cast<std::uint8_t>(spec[k]));
      i = end + 1;
    } else {
      out.push_back(static_cast<std::uint8_t>(nibble(spec[i]) * 16 + nibble(spec[i + 1])));
      i += 2;
    }
  }
  return out;
}

// An SLP v2 AttrRply (function 7) with an "en" tag, error 0, the given
// attribute list and no authentication blocks.
inline std::vector<std::uint8_t> attr_reply(std::string_view list, std::uint16_t xid = 1) {
  const std::size_t length = 16 + 2 + 2 + list.size() + 1;
  std::vector<std::uint8_t> out = {2,
                                   7,
                                   static_cast<std::uint8_t>(length >> 16),
                                   static_cast<std::uint8_t>(length >> 8),
                                   static_cast<std::uint8_t>(length),
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   static_cast<std::uint8_t>(xid >> 8),
                                   static_cast<std::uint8_t>(xid),
                                   0,
                                   2,
                                   'e',
                                   'n',
                                   0,
                                   0,
                                   static_cast<std::uint8_t>(list.size() >> 8),
                                   static_cast<std::uint8_t>(list.size())};
  out.insert(out.end(), list.begin(), list.end());
  out.push_back(0);
  return out;
}

inline std::string attr(std::string_view name, std::string_view value) {
  return "(" + std::string(name) + "=" + std::string(value) + ")";
}

// The four attributes a printer sends, in the printers' order.
inline std::string printer_list(std::string_view product, std::string_view machine, std::string_view location,
                                std::string_view phys) {
  return attr("x-vrd-PdInfoProductName", product) + "," + attr("x-vrd-PdInfoMachineName", machine) + "," +
         attr("x-vrd-Location", location) + "," + attr("x-vrd-PhysAddress", phys);
}

}  // namespace devlib::slp_test
