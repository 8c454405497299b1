#pragma once
// Finds as a discovery listener hands them on, for the tests of what it
// keeps and what it reports: a printer of the family by the last byte of
// its MAC, with an IPv4 address and a name.

#include <arpa/inet.h>

#include <cstdint>

#include "devlib/core/device_record.h"

namespace devlib::listener_test {

inline std::uint32_t ip(const char* text) {
  in_addr a{};
  inet_pton(AF_INET, text, &a);
  return a.s_addr;
}

inline DeviceRecord find(std::uint8_t last, const char* ipv4, const char* name = "n") {
  DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0x00, 0x00, last};
  set_field_text(r.ipv4_address, ipv4);
  set_field_text(r.machine_name, name);
  return r;
}

}  // namespace devlib::listener_test
