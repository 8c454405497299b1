#pragma once
// What the simulator's fuzz targets share: a small fleet to answer from and a
// sender that keeps the answers, so that a handler runs as in the simulator
// but without sockets. Printer 1 speaks every protocol, printer 2 only the
// 1.0 port-33717 messages and no SLP, printer 3 is asleep.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sim/datagram.h"
#include "sim/fleet.h"
#include "sim/printer_state.h"

namespace sim::fuzz {

class KeepingSender : public ReplySender {
 public:
  void send(std::uint16_t, const IpAddress&, const Endpoint&, std::span<const std::uint8_t> payload) override {
    sent.emplace_back(payload.begin(), payload.end());
  }
  std::vector<std::vector<std::uint8_t>> sent;
};

inline IpAddress printer_address(std::uint8_t n) { return IpAddress::from_v4({198, 18, 1, n}); }
inline IpAddress broadcast_address() { return IpAddress::from_v4({255, 255, 255, 255}); }

inline MacAddress printer_mac(std::uint8_t n) { return {0x02, 0x80, 0x92, 0x00, 0x00, n}; }

inline Fleet small_fleet() {
  std::vector<Printer> printers;
  for (std::uint8_t n = 1; n <= 3; ++n) {
    Printer p;
    p.mac = printer_mac(n);
    p.name = "P" + std::to_string(n);
    p.location = "Lab";
    p.ipv4.address = {198, 18, 1, n};
    p.ipv4.mask = {255, 254, 0, 0};
    p.ipv4.gateway = {198, 18, 0, 1};
    p.factory = p.network_settings();
    printers.push_back(std::move(p));
  }
  printers[1].protocols.p33717 = P33717Version::v1_0;
  printers[1].protocols.slp = false;
  printers[2].faults.asleep = true;
  return Fleet(std::move(printers));
}

inline Datagram datagram_to(const IpAddress& to, std::uint16_t port, std::span<const std::uint8_t> payload) {
  Datagram d;
  d.payload = payload;
  d.from.address = IpAddress::from_v4({198, 18, 0, 1});
  d.from.port = 40000;
  d.to = to;
  d.to_port = port;
  return d;
}

}  // namespace sim::fuzz
