#pragma once
// The printers' side of the port-33717 protocol: the settings image a printer
// sends, the requests it takes, and what a write image changes in it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/printer_state.h"

namespace sim {

inline constexpr std::uint16_t kP33717Port = 33717;

enum class P33717Command : std::uint8_t { write = 0, read = 1, after_write = 2, discover = 4 };

struct P33717Request {
  P33717Version version = P33717Version::v1_0;
  std::uint8_t command = 0;  // P33717Command value, or anything a peer sent
  MacAddress mac{};          // bytes 52..57
  std::span<const std::uint8_t> message;  // exactly 58 or 456 bytes
};

std::size_t image_size(P33717Version v);
const char* version_text(P33717Version v);
const char* command_text(std::uint8_t command);

// Reads the header of a received message: byte 0 0x10 or 0x11 and at least
// as many bytes as that version's messages have (extra bytes are ignored).
// nullopt for anything else.
std::optional<P33717Request> parse_p33717_request(std::span<const std::uint8_t> datagram);

// The printer's settings image of version `v` (58 or 456 bytes) with `command`
// in byte 3 and `status` (high part x 100 + low part) in bytes 4 and 5.
std::vector<std::uint8_t> build_p33717_image(const Printer& p, P33717Version v, std::uint8_t command,
                                             std::uint16_t status = 0);

// What a write image did.
struct WriteEffect {
  std::vector<std::string> changed;     // settings that took a new value
  std::vector<std::string> anomalies;   // what a correct writer would not send
  bool addresses_changed = false;
};

// Applies a write image of version `v` (its MAC already matched) to `p`:
// NetWare frame type, IPv4 methods, address, gateway and mask, AppleTalk;
// in the long image also the IPv6 switches, manual address and prefix, the
// IPv6 gateway and prefix, device name, location and interface data. Values
// the printer owns itself (model, DHCPv6, stateless and link-local
// addresses, character sets, reserved bytes) are not taken; a write that
// changes them, or gets the change flags in bytes 8..10 wrong, is reported
// in `anomalies`.
WriteEffect apply_p33717_write(Printer& p, P33717Version v, std::span<const std::uint8_t> image);

}  // namespace sim
