#pragma once
// The printers' MIB: every variable of the family's catalogue, bound to the
// printer's state, in one table sorted in OID order so that GetNextRequest
// walks it like any agent's MIB (and a walk ends with noSuchName).
//
// Variables under the enterprise arc 1.3.6.1.4.1.1602 (written 1602.x) and
// MIB-2, with their instances:
//   sysObjectID.0, sysLocation.0 (rw), ifPhysAddress.1,
//   ipRouteNextHop.0.0.0.0 (rw, IPv4 default gateway);
//   1602.1.1.1.1.0 model, 1602.1.1.1.2.0 device name (rw),
//   1602.1.2.2.4.0 password, scrambled (rw),
//   1602.1.3.1.1.1.5.1 interface information (32 raw bytes),
//   1602.1.3.1.1.1.6.1 network control (write only: 4 restart, 6 factory
//     defaults),
//   1602.1.3.3.1.2.1.1.2.1 / .3.1 IPv4 address / mask (rw),
//   1602.1.3.3.1.5|6.1.1.1.1 RARP / BOOTP, 1602.1.3.3.1.10.1.1.1.1 DHCP (rw),
//   NetWare 1602.1.3.3.2.1.1.1.1.1 switch and .2.1 frame-type code (rw),
//   AppleTalk 1602.1.3.3.3.1.1.1.1.1 switch (rw) and .2.1 (read-only mirror),
//   1602.1.5.1.5.2.2.1.2.1 extension value,
//   and, only for a printer with IPv6 settings: 1602.1.3.3.1.1.4.1.1.1 IPv6
//   switch, 1602.1.3.3.1.2.3.1.3.1 / .4.1 manual / stateless switches,
//   .5.1 / .6.1 gateway and its prefix, 1602.1.3.3.1.2.5.1.3.1.1 / .4.1.1
//   manual address and prefix, 1602.1.3.3.1.10.2.1.1.1 DHCPv6 switch (all rw),
//   1602.1.3.3.1.2.4.1.3.1.1 link-local, 1602.1.3.3.1.2.6.1.3.1.k stateless
//   address k (1..6), 1602.1.3.3.1.2.7.1.3.1.1 DHCPv6 address (read-only,
//   present only while the printer has that address).
// Switches are 1 on, 2 off. Switches, prefix lengths and the frame-type code
// go out as one-byte INTEGERs holding 0..255, as the printers send them.
//
// The model keeps NetWare as one frame-type bit (0 off): switching NetWare on
// while it is off picks frame bit 1 (code 6) until a frame-type SET names
// another; a frame-type SET alone also switches it on; while NetWare is off
// the frame-type code reads 0.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "sim/ber_oid.h"
#include "sim/printer_state.h"
#include "sim/snmp_config.h"
#include "sim/snmp_message.h"

namespace sim {

// What a SET asks of the printer beyond its stored values.
struct SetEffects {
  bool restart = false;
  bool factory_reset = false;
  bool name_or_location = false;
};

class SnmpMib {
 public:
  SnmpMib();

  // The value of `oid` at `p`; nullopt when the printer has no such readable
  // variable.
  std::optional<SnmpValue> get(const Printer& p, const SnmpConfig& config, const Oid& oid) const;
  // The first readable variable of `p` after `oid` in OID order; nullopt at
  // the end of the MIB.
  std::optional<VarBind> get_next(const Printer& p, const SnmpConfig& config, const Oid& oid) const;
  // Stores one binding into `p`; returns the RFC 1157 error-status
  // (noSuchName for a variable the printer lacks or that cannot be written,
  // badValue for a value of the wrong type, length or range).
  std::int64_t set(Printer& p, const SnmpConfig& config, const VarBind& binding, SetEffects& effects) const;

 private:
  using Getter = std::function<std::optional<SnmpValue>(const Printer&, const SnmpConfig&)>;
  using Setter = std::function<std::int64_t(Printer&, const SnmpConfig&, const SnmpValue&, SetEffects&)>;
  struct Entry {
    Oid oid;
    Getter get;  // empty: write only
    Setter set;  // empty: read only
  };

  void add(const Oid& oid, Getter get, Setter set);
  const Entry* find(const Oid& oid) const;

  std::vector<Entry> entries_;
};

// The enterprise arc 1.3.6.1.4.1.1602 followed by `suffix` ("1.1.1.2.0").
Oid enterprise_oid(const char* suffix);

// SNMP frame-type code <-> NetWare frame bit (3<->16, 4<->4, 5<->2, 6<->1,
// 7<->8); 0 for anything else.
std::uint8_t netware_code_for_bit(std::uint8_t bit);
std::uint8_t netware_bit_for_code(std::int64_t code);

// The password as the printers hand it out: each byte XOR the constant.
std::vector<std::uint8_t> password_scramble(std::string_view text, std::uint8_t constant);

}  // namespace sim
