#pragma once
// Shared pieces of the simulator's unit tests: a reply sender that records
// instead of sending, and small printer and datagram builders.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/datagram.h"
#include "sim/fleet.h"
#include "sim/printer_state.h"

namespace sim::test {

struct SentReply {
  std::uint16_t local_port;
  IpAddress source;
  Endpoint to;
  std::vector<std::uint8_t> payload;
};

class RecordingSender : public ReplySender {
 public:
  void send(std::uint16_t local_port, const IpAddress& source, const Endpoint& to,
            std::span<const std::uint8_t> payload) override {
    sent.push_back({local_port, source, to, {payload.begin(), payload.end()}});
  }
  std::vector<SentReply> sent;
};

inline IpAddress v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  return IpAddress::from_v4({a, b, c, d});
}

// A printer with MAC 02:80:92:00:00:<n> at 198.18.1.<n>/15.
inline Printer make_printer(std::uint8_t n) {
  Printer p;
  p.mac = {0x02, 0x80, 0x92, 0x00, 0x00, n};
  p.name = "P" + std::to_string(n);
  p.location = "Lab";
  p.ipv4.address = {198, 18, 1, n};
  p.ipv4.mask = {255, 254, 0, 0};
  p.ipv4.gateway = {198, 18, 0, 1};
  p.factory = p.network_settings();
  return p;
}

inline Datagram datagram_to(const IpAddress& to, std::uint16_t port, const std::vector<std::uint8_t>& payload) {
  Datagram d;
  d.payload = payload;
  d.from.address = v4(198, 18, 0, 1);
  d.from.port = 40000;
  d.to = to;
  d.to_port = port;
  return d;
}

}  // namespace sim::test
