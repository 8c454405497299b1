#pragma once
// Echo requests as we send them, and the test that tells whether a received
// ICMP or ICMPv6 message answers one of ours (an echo reply, or an error
// report that quotes our request). Identifier and sequence number must both
// match, so another process's ping traffic is never taken for ours.

#include <cstdint>
#include <span>
#include <vector>

namespace devlib {

inline constexpr std::size_t kEcho4DataSize = 64;
inline constexpr std::uint8_t kEcho4DataByte = 0xAA;
inline constexpr std::size_t kEcho6DataSize = 1024;
inline constexpr int kEcho6HopLimit = 255;

inline constexpr std::uint8_t kIcmpEchoReply = 0;
inline constexpr std::uint8_t kIcmpEchoRequest = 8;
inline constexpr std::uint8_t kIcmp6EchoRequest = 128;
inline constexpr std::uint8_t kIcmp6EchoReply = 129;
inline constexpr std::uint8_t kIcmp6DestUnreachable = 1;
inline constexpr std::uint8_t kIcmp6NoRoute = 0;  // code of kIcmp6DestUnreachable

// The Internet checksum (RFC 1071) of the bytes.
std::uint16_t icmp_checksum(std::span<const std::uint8_t> bytes);

// ICMP echo request with 64 bytes of 0xAA and its checksum filled in.
std::vector<std::uint8_t> build_echo4_request(std::uint16_t id, std::uint16_t seq);

// ICMPv6 echo request with 1024 zero bytes; the checksum field stays 0, the
// kernel computes it over the pseudo-header that only it knows.
std::vector<std::uint8_t> build_echo6_request(std::uint16_t id, std::uint16_t seq);

enum class EchoKind { kNotOurs, kReply, kErrorReport };

struct EchoMatch {
  EchoKind kind = EchoKind::kNotOurs;
  std::uint16_t seq = 0;   // sequence number of our request it answers
  std::uint8_t type = 0;   // ICMP type of the message (the error's, for reports)
  std::uint8_t code = 0;
};

// An ICMP message received for IPv4. `with_ip_header`: raw sockets hand over
// the IP header in front of it, datagram sockets do not.
EchoMatch match_echo4(std::span<const std::uint8_t> packet, bool with_ip_header, std::uint16_t id);

// An ICMPv6 message (never with the IPv6 header in front).
EchoMatch match_echo6(std::span<const std::uint8_t> packet, std::uint16_t id);

// The request quoted back by an error queue entry of a datagram socket: the
// ICMP(v6) echo request as we sent it. Returns its sequence number if it is
// an echo request with our identifier.
bool quoted_echo_seq(std::span<const std::uint8_t> sent, std::uint8_t request_type, std::uint16_t id,
                     std::uint16_t& seq);

}  // namespace devlib
