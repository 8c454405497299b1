#pragma once
// One simulated printer: every setting it holds, the protocols it speaks, the
// faults it is told to show, and its power-saving and restart silence.
//
// The whole fleet is driven by one event-loop thread, so nothing here locks.
// Handlers change the plain fields directly; a change of any address field
// must be followed by Fleet::refresh_addresses() so that the printer is found
// (and answers) at its new address.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/ip_address.h"

namespace sim {

using SimClock = std::chrono::steady_clock;
using SimTime = SimClock::time_point;

enum class P33717Version { v1_0, v1_1 };

// Field widths the printers enforce.
inline constexpr std::size_t kModelMax = 127;
inline constexpr std::size_t kNameMax = 32;      // device name and location
inline constexpr std::size_t kPasswordMax = 16;
inline constexpr std::size_t kInterfaceInfoSize = 32;
inline constexpr std::size_t kStatelessSlots = 6;
inline constexpr std::size_t kLongImageSize = 456;
inline constexpr std::size_t kShortImageSize = 58;

struct Ipv4Settings {
  Ipv4Bytes address{};
  Ipv4Bytes mask{};
  Ipv4Bytes gateway{};
  bool bootp = false;
  bool rarp = false;
  bool dhcp = false;

  // bit 0 BOOTP, bit 1 RARP, bit 2 DHCP
  std::uint8_t method_bits() const;
  void set_method_bits(std::uint8_t bits);
};

struct Ipv6Settings {
  bool enabled = true;
  bool manual_enabled = false;
  Ipv6Bytes manual_address{};
  std::uint8_t manual_prefix = 64;
  bool dhcpv6_enabled = false;
  Ipv6Bytes dhcpv6_address{};  // all zero: none
  bool stateless_enabled = false;
  std::array<Ipv6Bytes, kStatelessSlots> stateless_addresses{};  // all zero: empty slot
  Ipv6Bytes link_local{};
  Ipv6Bytes gateway{};
  std::uint8_t gateway_prefix = 64;
};

// What a factory reset restores.
struct NetworkSettings {
  Ipv4Settings ipv4;
  std::optional<Ipv6Settings> ipv6;
  std::uint8_t netware_frame_type = 0;  // 1, 2, 4, 8 or 16; 0 off
  bool appletalk = false;
};

struct Protocols {
  std::optional<P33717Version> p33717 = P33717Version::v1_1;  // nullopt: not spoken
  bool snmp = true;
  bool slp = true;

  // A 1.1 printer also answers 1.0 requests, with 1.0 messages.
  bool speaks_p33717(P33717Version v) const;
};

struct Faults {
  bool asleep = false;                 // silent until woken
  double awake_seconds = 60;           // how long a wake-up lasts
  double silent_after_restart_s = 0;   // silence after restart, reset or port-33717 write
  std::uint16_t write_status = 0;      // port-33717 write answer: high*100+low, 0 success
  int snmp_error_status = 0;           // SNMP SET answer error-status
  int duplicate_replies = 1;           // copies of each discovery answer
  bool silent_name_set = false;        // SNMP agent: ignore name/location SETs silently
};

// What happened to a printer, for the state dump and the network tests.
struct Counters {
  std::uint64_t p33717_discover = 0;
  std::uint64_t p33717_read = 0;
  std::uint64_t p33717_write = 0;
  std::uint64_t p33717_after_write = 0;
  std::uint64_t slp_attr = 0;
  std::uint64_t wakeups = 0;
  std::uint64_t restarts = 0;
  std::uint64_t factory_resets = 0;
  std::uint64_t snmp_requests = 0;
  std::uint64_t snmp_sets = 0;
};

struct Printer {
  MacAddress mac{};
  std::string model = "Varda LP-3200";
  std::string sys_object_id = "1.3.6.1.4.1.1602.4.3";
  std::string name;      // at most kNameMax bytes
  std::string location;  // at most kNameMax bytes
  std::uint16_t name_charset = 3;
  std::uint16_t location_charset = 3;

  Ipv4Settings ipv4;
  std::optional<Ipv6Settings> ipv6;     // nullopt: no IPv6 settings at all
  std::uint8_t netware_frame_type = 0;  // 1, 2, 4, 8 or 16; 0 off
  bool appletalk = false;

  std::string password;  // plain text: a test double
  std::array<std::uint8_t, kInterfaceInfoSize> interface_info{};
  std::uint16_t aux_word = 0;
  std::uint8_t aux_byte = 0;
  std::int32_t ext_value = 0;

  Protocols protocols;
  Faults faults;

  // Bytes of the port-33717 image that no setting owns; the printer sends
  // them as they are and ignores what a write puts there.
  std::array<std::uint8_t, kLongImageSize> image_reserved{};

  NetworkSettings factory;  // captured from the fleet file at load
  Counters counters;

  // Power saving and restart silence.
  std::optional<SimTime> awake_until;   // set by a wake-up of an asleep printer
  std::optional<SimTime> silent_until;  // set by a restart, reset or write

  // True when the printer answers anything at `now`.
  bool is_awake(SimTime now) const;
  // A wake-up request: an asleep printer answers for faults.awake_seconds.
  void wake(SimTime now);
  // Restart of the network side: silent for faults.silent_after_restart_s.
  void restart_silence(SimTime now);
  // Network settings back to `factory`, followed by a restart. The caller
  // must call Fleet::refresh_addresses() afterwards.
  void factory_reset(SimTime now);

  NetworkSettings network_settings() const;
  void set_network_settings(const NetworkSettings& s);

  // Every address the printer answers on: its IPv4 address, and while IPv6
  // is on its manual (if on), DHCPv6, stateless (if on) and link-local ones.
  std::vector<IpAddress> addresses() const;
};

}  // namespace sim
