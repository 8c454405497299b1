#pragma once
// What every protocol handler of the simulator receives and gives back.
//
// A handler gets one received datagram (with the local address it was sent
// to, from IP_PKTINFO / IPV6_PKTINFO), decides which printers it concerns,
// answers through the ReplySender from each printer's own address, and hands
// back a short summary for the datagram log.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/fleet.h"
#include "sim/ip_address.h"
#include "sim/printer_state.h"

namespace sim {

struct Datagram {
  std::span<const std::uint8_t> payload;
  Endpoint from;                // the sender
  IpAddress to;                 // local destination address of the datagram
  std::uint16_t to_port = 0;
  unsigned ifindex = 0;         // interface it arrived on
  int ttl = -1;                 // TTL or hop limit it arrived with; -1 unknown
};

class ReplySender {
 public:
  virtual ~ReplySender() = default;
  // Sends `payload` to `to` with `source` as the source address (one of the
  // answering printer's addresses), from the socket of `local_port`.
  virtual void send(std::uint16_t local_port, const IpAddress& source, const Endpoint& to,
                    std::span<const std::uint8_t> payload) = 0;
};

struct SimContext {
  Fleet& fleet;
  ReplySender& sender;
  SimTime now;
};

// The log's "printer" (the addressed printer, if one) and "decoded" values.
struct HandleResult {
  std::optional<MacAddress> printer;
  nlohmann::json decoded = nlohmann::json::object();
};

// The source address a printer answers a datagram from: the address the
// datagram was sent to when that is one of the printer's own, otherwise the
// printer's address of the datagram's family (IPv4 address, or for IPv6 the
// first of manual, stateless, DHCPv6 and link-local it has).
std::optional<IpAddress> reply_source(const Printer& p, const Datagram& d);

}  // namespace sim
