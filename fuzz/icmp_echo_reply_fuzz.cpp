// The ICMP and ICMPv6 echo reply readers on arbitrary bytes: as a raw IPv4
// socket hands them over (IP header first), as a datagram socket does, as an
// ICMPv6 socket does, and as an error queue entry quotes our request. A
// message taken for ours must really carry our identifier and a type that
// answers us.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "devlib/icmp/icmp_echo_packet.h"

namespace {

// The identifier the seed corpus was built with.
constexpr std::uint16_t kOurId = 0x4B51;

bool is_error_type4(std::uint8_t type) { return type == 3 || type == 4 || type == 11 || type == 12; }

void check4(const devlib::EchoMatch& m) {
  if (m.kind == devlib::EchoKind::kReply && (m.type != devlib::kIcmpEchoReply || m.code != 0)) __builtin_trap();
  if (m.kind == devlib::EchoKind::kErrorReport && !is_error_type4(m.type)) __builtin_trap();
}

void check6(const devlib::EchoMatch& m) {
  if (m.kind == devlib::EchoKind::kReply && (m.type != devlib::kIcmp6EchoReply || m.code != 0)) __builtin_trap();
  if (m.kind == devlib::EchoKind::kErrorReport && (m.type < 1 || m.type > 4)) __builtin_trap();
}

// A direct reply's identifier and sequence number sit at bytes 4..7 of the
// ICMP message; the reader must have taken them from there.
void check_reply_fields(const devlib::EchoMatch& m, std::span<const std::uint8_t> icmp) {
  if (m.kind != devlib::EchoKind::kReply) return;
  if (icmp.size() < 8) __builtin_trap();
  const auto id = static_cast<std::uint16_t>(icmp[4] << 8 | icmp[5]);
  const auto seq = static_cast<std::uint16_t>(icmp[6] << 8 | icmp[7]);
  if (id != kOurId || seq != m.seq) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);  // exact size: reads past it are caught
  const std::span<const std::uint8_t> packet(bytes);

  const devlib::EchoMatch raw = devlib::match_echo4(packet, true, kOurId);
  check4(raw);
  if (raw.kind == devlib::EchoKind::kReply) {
    const std::size_t header = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
    check_reply_fields(raw, packet.subspan(header));
  }

  const devlib::EchoMatch datagram = devlib::match_echo4(packet, false, kOurId);
  check4(datagram);
  check_reply_fields(datagram, packet);

  const devlib::EchoMatch v6 = devlib::match_echo6(packet, kOurId);
  check6(v6);
  check_reply_fields(v6, packet);

  for (const std::uint8_t request_type : {devlib::kIcmpEchoRequest, devlib::kIcmp6EchoRequest}) {
    std::uint16_t seq = 0;
    if (devlib::quoted_echo_seq(packet, request_type, kOurId, seq) &&
        (packet[0] != request_type || seq != static_cast<std::uint16_t>(packet[6] << 8 | packet[7]))) {
      __builtin_trap();
    }
  }
  (void)devlib::icmp_checksum(packet);
  return 0;
}
