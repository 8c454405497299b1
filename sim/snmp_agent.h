#pragma once
// The printers' SNMPv1 agent (UDP port 161).
//
// One agent serves the whole fleet: the event loop hands it every datagram
// received on a port-161 socket; the agent finds the printers the datagram
// reaches (the owner of a unicast address, every printer for a broadcast),
// answers from each printer's own address through the ReplySender, and
// returns the log summary. The summary names PDU type and OIDs only, never a
// community or a password value.
//
// How the printers behave:
// - GetRequest/GetNextRequest need the read community, SetRequest the write
//   community; any other community, another version than SNMPv1 or a message
//   that does not decode gets no answer at all.
// - Power saving: an asleep printer answers nothing. The wake-up request
//   (a GetRequest for exactly ifPhysAddress.1, sysObjectID.0, the model name
//   and the configured IPv4 address) wakes every asleep printer it reaches,
//   and any request sent to an asleep printer's own unicast address wakes that
//   printer; the waking request itself is not answered. Other broadcasts
//   (the identification broadcast of discovery) do not wake anybody. An awake
//   printer answers the wake-up request like any GetRequest.
// - SETs are all or nothing (RFC 1157): every binding is checked first; on an
//   error nothing is applied. The "snmp_error_status" fault refuses every SET
//   with that error-status. The "silent_name_set" fault applies a SET that
//   carries the device name or location but sends no answer.
// - Address changes take effect at the restart (restart code 4 of
//   1602.1.3.1.1.1.6.1) so that the groups of one settings write and the
//   restart still reach the old address; factory reset (code 6) restores the
//   network settings the fleet file gave (Printer::factory: IPv4 with its
//   methods, IPv6, NetWare, AppleTalk; name, location and password stay) and
//   restarts. Either may be followed by "silent_after_restart_s" of silence.
//   Until then the printer also answers broadcasts from the addresses it had.
// - Broadcast requests are answered "duplicate_replies" times (a discovery
//   answer), unicast ones once.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "sim/datagram.h"
#include "sim/snmp_config.h"
#include "sim/snmp_mib.h"

namespace sim {

inline constexpr std::uint16_t kSnmpPort = 161;

class SnmpAgent {
 public:
  explicit SnmpAgent(SnmpConfig config = {});

  // One datagram received on a port-161 socket (IPv4 or IPv6).
  HandleResult handle(const Datagram& in, SimContext& ctx);

  const SnmpConfig& config() const { return config_; }

 private:
  // The address each printer answers broadcasts from.
  std::optional<IpAddress> broadcast_source(const Printer& p, std::size_t index, const Datagram& in) const;

  SnmpConfig config_;
  SnmpMib mib_;
  // Network settings in force before a SET changed them, per printer index,
  // until the restart that applies the change.
  std::unordered_map<std::size_t, NetworkSettings> in_force_;
};

// A copy of an SNMP datagram fit for the log: the community and the value of
// every password binding overwritten with '*' bytes, all offsets kept. A
// datagram is blanked as far as it decodes (community first).
std::vector<std::uint8_t> snmp_redacted_copy(std::span<const std::uint8_t> datagram);

}  // namespace sim
