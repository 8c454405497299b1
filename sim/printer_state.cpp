/*
 * Holds the rules behind a printer's state: when it answers, which addresses it has and how its
 * network settings are captured and restored. Time comes in as a parameter, and two deadlines,
 * awake_until and silent_until, carry the power-saving and restart state from call to call.
 */
#include "sim/printer_state.h"

namespace sim {

namespace {
SimTime after(SimTime now, double seconds) {
  // The cast is needed because a floating-point duration does not convert implicitly to the
  // clock's integer ticks; a fraction of a tick is cut off.
  return now + std::chrono::duration_cast<SimClock::duration>(std::chrono::duration<double>(seconds));
}
}  // namespace

std::uint8_t Ipv4Settings::method_bits() const {
  return static_cast<std::uint8_t>((bootp ? 1 : 0) | (rarp ? 2 : 0) | (dhcp ? 4 : 0));
}

// Bits above bit 2 are dropped: 0x0D turns on BOOTP and DHCP, and method_bits() then gives 5.
void Ipv4Settings::set_method_bits(std::uint8_t bits) {
  bootp = (bits & 1) != 0;
  rarp = (bits & 2) != 0;
  dhcp = (bits & 4) != 0;
}

bool Protocols::speaks_p33717(P33717Version v) const {
  if (!p33717) return false;
  return *p33717 == P33717Version::v1_1 || v == P33717Version::v1_0;
}

bool Printer::is_awake(SimTime now) const {
  // Restart silence wins over a running wake-up; at exactly silent_until the printer may answer
  // again.
  if (silent_until && now < *silent_until) return false;
  if (!faults.asleep) return true;
  return awake_until && now < *awake_until;
}

void Printer::wake(SimTime now) {
  ++counters.wakeups;
  if (!faults.asleep) return;
  const SimTime until = after(now, faults.awake_seconds);
  // A wake-up never shortens a wake-up already running.
  if (!awake_until || *awake_until < until) awake_until = until;
}

void Printer::restart_silence(SimTime now) {
  ++counters.restarts;
  if (faults.silent_after_restart_s <= 0) return;
  silent_until = after(now, faults.silent_after_restart_s);
}

void Printer::factory_reset(SimTime now) {
  ++counters.factory_resets;
  set_network_settings(factory);
  restart_silence(now);
}

NetworkSettings Printer::network_settings() const {
  return NetworkSettings{ipv4, ipv6, netware_frame_type, appletalk};
}

void Printer::set_network_settings(const NetworkSettings& s) {
  ipv4 = s.ipv4;
  ipv6 = s.ipv6;
  netware_frame_type = s.netware_frame_type;
  appletalk = s.appletalk;
}

std::vector<IpAddress> Printer::addresses() const {
  std::vector<IpAddress> out;
  if (ipv4.address != Ipv4Bytes{}) out.push_back(IpAddress::from_v4(ipv4.address));
  if (!ipv6 || !ipv6->enabled) return out;
  // Leaves out all-zero addresses and lists an address held in two roles once.
  auto add6 = [&out](const Ipv6Bytes& a) {
    if (is_zero(a)) return;
    const IpAddress ip = IpAddress::from_v6(a);
    for (const auto& have : out)
      if (have == ip) return;
    out.push_back(ip);
  };
  if (ipv6->manual_enabled) add6(ipv6->manual_address);
  if (ipv6->stateless_enabled)
    for (const auto& a : ipv6->stateless_addresses) add6(a);
  if (ipv6->dhcpv6_enabled) add6(ipv6->dhcpv6_address);
  add6(ipv6->link_local);
  return out;
}

}  // namespace sim
