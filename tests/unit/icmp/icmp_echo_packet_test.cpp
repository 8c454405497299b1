/*
 * Checks how ICMP echo packets are built and recognised for IPv4 and IPv6, and which ping targets
 * are refused. Small builders nest byte vectors: icmp makes a message, ip4 or ip6 puts an IP
 * header in front, report wraps a quoted datagram, and cut shortens the result. Tables of such
 * packets go through match_echo4 and match_echo6, which must tell a reply, an error report about
 * our request and everything else apart.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/core/cancel_flag.h"
#include "devlib/icmp/icmp_echo.h"
#include "devlib/icmp/icmp_echo_packet.h"
#include "devlib/core/result_code.h"

namespace devlib {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The two bytes differ, so an identifier read in the wrong byte order would not match.
constexpr std::uint16_t kOurId = 0x4D21;
constexpr std::uint16_t kOtherId = 0x0102;

// Identifier and sequence number go in high byte first. The checksum bytes stay zero, so the match
// tests also require that matching does not depend on the checksum.
Bytes icmp(std::uint8_t type, std::uint8_t code, std::uint16_t id, std::uint16_t seq, std::size_t data = 8) {
  Bytes b{type, code, 0, 0, static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id),
          static_cast<std::uint8_t>(seq >> 8), static_cast<std::uint8_t>(seq)};
  b.resize(8 + data, 0x5C);
  return b;
}

// An IPv4 header of `ihl` words carrying `proto`, in front of `payload`.
Bytes ip4(std::uint8_t proto, const Bytes& payload, std::uint8_t ihl = 5, std::uint8_t version = 4) {
  // The header length counts 4-byte words: 5 gives 20 bytes, 15 gives 60 and 4 gives 16. The
  // writes below reach b[15], so ihl must be 0, which falls back to 20 bytes, or at least 4.
  Bytes b(static_cast<std::size_t>(ihl) * 4, 0);
  if (b.empty()) b.resize(20, 0);
  // Version and length share one byte: 4 and 5 give 0x45.
  b[0] = static_cast<std::uint8_t>(version << 4 | ihl);
  b[9] = proto;
  b[12] = 198, b[13] = 18, b[14] = 0, b[15] = 2;
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

// The IPv6 header is a fixed 40 bytes, with the protocol that follows named in byte 6.
Bytes ip6(std::uint8_t next_header, const Bytes& payload) {
  Bytes b(40, 0);
  b[0] = 0x60;
  b[6] = next_header;
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

// An error report: ICMP header with an unused word, then the quoted datagram.
Bytes report(std::uint8_t type, std::uint8_t code, const Bytes& quoted) {
  Bytes b{type, code, 0, 0, 0, 0, 0, 0};
  b.insert(b.end(), quoted.begin(), quoted.end());
  return b;
}

// Works on its own copy, so one request can be cut to several lengths. n must not exceed the size,
// or resize would pad with zeros.
Bytes cut(Bytes b, std::size_t n) {
  b.resize(n);
  return b;
}

struct MatchCase {
  const char* label;
  Bytes packet;
  bool with_ip_header;  // IPv4 only
  EchoKind kind;
  std::uint16_t seq;
  std::uint8_t type;
};

TEST(IcmpEchoMatch, Ipv4RepliesAndReportsAreOursOnlyByIdentifier) {
  // 20 bytes of IP header and 8 of echo header, with no data. The identifier sits at bytes 24 and
  // 25, so a quote cut to 24 bytes no longer shows whose request it was.
  const Bytes our_request = ip4(1, icmp(8, 0, kOurId, 2, 0));
  // For an error report the expected type is that of the outer message, but the sequence number
  // comes from the quoted request, so 3 or 11 is paired with 2. The reply cut to 26 bytes keeps
  // its identifier but loses its sequence number, and must be rejected all the same.
  const MatchCase cases[] = {
      {"echo reply, raw socket", ip4(1, icmp(0, 0, kOurId, 1, 64)), true, EchoKind::kReply, 1, 0},
      {"echo reply, ping socket", icmp(0, 0, kOurId, 2, 64), false, EchoKind::kReply, 2, 0},
      {"reply to another process", ip4(1, icmp(0, 0, kOtherId, 1, 64)), true, EchoKind::kNotOurs, 0, 0},
      {"our own request looped back", ip4(1, icmp(8, 0, kOurId, 1, 64)), true, EchoKind::kNotOurs, 0, 0},
      {"header with options", ip4(1, icmp(0, 0, kOurId, 7, 64), 15), true, EchoKind::kReply, 7, 0},
      {"host unreachable quoting our request", ip4(1, report(3, 1, our_request)), true, EchoKind::kErrorReport, 2, 3},
      {"time exceeded quoting our request", ip4(1, report(11, 0, our_request)), true, EchoKind::kErrorReport, 2, 11},
      {"unreachable quoting another id", ip4(1, report(3, 1, ip4(1, icmp(8, 0, kOtherId, 2, 0)))), true,
       EchoKind::kNotOurs, 0, 0},
      {"unreachable quoting a UDP datagram", ip4(1, report(3, 3, ip4(17, icmp(8, 0, kOurId, 2, 0)))), true,
       EchoKind::kNotOurs, 0, 0},
      {"redirect is no error report", ip4(1, report(5, 1, our_request)), true, EchoKind::kNotOurs, 0, 0},
      {"quote cut inside the echo header", ip4(1, report(3, 1, cut(our_request, 24))), true, EchoKind::kNotOurs, 0, 0},
      {"quote cut inside the IP header", ip4(1, report(3, 1, cut(our_request, 10))), true, EchoKind::kNotOurs, 0, 0},
      {"reply cut to 6 bytes", cut(ip4(1, icmp(0, 0, kOurId, 1)), 26), true, EchoKind::kNotOurs, 0, 0},
      {"not ICMP", ip4(6, icmp(0, 0, kOurId, 1)), true, EchoKind::kNotOurs, 0, 0},
      {"header length below 20", ip4(1, icmp(0, 0, kOurId, 1), 4), true, EchoKind::kNotOurs, 0, 0},
      {"header length beyond the packet", cut(ip4(1, icmp(0, 0, kOurId, 1), 15), 30), true, EchoKind::kNotOurs, 0, 0},
      {"IP version 6 header", ip4(1, icmp(0, 0, kOurId, 1), 5, 6), true, EchoKind::kNotOurs, 0, 0},
      {"empty", {}, true, EchoKind::kNotOurs, 0, 0},
      {"empty, ping socket", {}, false, EchoKind::kNotOurs, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const EchoMatch m = match_echo4(c.packet, c.with_ip_header, kOurId);
    EXPECT_EQ(m.kind, c.kind);
    // A packet that is not ours has no meaningful sequence number or type, so the zeros in those
    // rows are not compared.
    if (c.kind == EchoKind::kNotOurs) continue;
    EXPECT_EQ(m.seq, c.seq);
    EXPECT_EQ(m.type, c.type);
  }
}

TEST(IcmpEchoMatch, Ipv6RepliesAndReportsAreOursOnlyByIdentifier) {
  const Bytes our_request = ip6(58, icmp(128, 0, kOurId, 1, 1024));
  // Type numbers differ from IPv4: here 1 is unreachable and 3 is time exceeded. No packet starts
  // with an IPv6 header, since raw ICMPv6 sockets deliver the message alone; only the quoted
  // request has one. Cut to 44 bytes, that quote keeps 4 bytes of the echo header and ends before
  // the identifier.
  const MatchCase cases[] = {
      {"echo reply", icmp(129, 0, kOurId, 1, 1024), false, EchoKind::kReply, 1, 129},
      {"reply to another process", icmp(129, 0, kOtherId, 1, 1024), false, EchoKind::kNotOurs, 0, 0},
      {"our own request", icmp(128, 0, kOurId, 1, 1024), false, EchoKind::kNotOurs, 0, 0},
      {"address unreachable", report(1, 3, our_request), false, EchoKind::kErrorReport, 1, 1},
      {"no route", report(1, 0, our_request), false, EchoKind::kErrorReport, 1, 1},
      {"hop limit exceeded", report(3, 0, our_request), false, EchoKind::kErrorReport, 1, 3},
      {"report quoting UDP", report(1, 4, ip6(17, icmp(128, 0, kOurId, 1))), false, EchoKind::kNotOurs, 0, 0},
      {"report quoting another id", report(1, 3, ip6(58, icmp(128, 0, kOtherId, 1))), false, EchoKind::kNotOurs, 0, 0},
      {"quote cut inside the IPv6 header", report(1, 3, cut(our_request, 30)), false, EchoKind::kNotOurs, 0, 0},
      {"quote cut inside the echo header", report(1, 3, cut(our_request, 44)), false, EchoKind::kNotOurs, 0, 0},
      {"neighbour solicitation", icmp(135, 0, kOurId, 1), false, EchoKind::kNotOurs, 0, 0},
      {"short", Bytes{129, 0, 0}, false, EchoKind::kNotOurs, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const EchoMatch m = match_echo6(c.packet, kOurId);
    EXPECT_EQ(m.kind, c.kind);
    if (c.kind == EchoKind::kNotOurs) continue;
    EXPECT_EQ(m.seq, c.seq);
    EXPECT_EQ(m.type, c.type);
  }
}

TEST(IcmpEchoRequest, CarriesTheDataAndAValidChecksum) {
  const Bytes v4 = build_echo4_request(kOurId, 2);
  ASSERT_EQ(v4.size(), 8u + 64u);
  EXPECT_EQ(v4[0], 8);
  EXPECT_EQ(v4[1], 0);
  EXPECT_EQ((v4[4] << 8 | v4[5]), kOurId);
  EXPECT_EQ((v4[6] << 8 | v4[7]), 2);
  for (std::size_t i = 8; i < v4.size(); ++i) EXPECT_EQ(v4[i], 0xAA) << i;
  EXPECT_EQ(icmp_checksum(v4), 0) << "a packet with its checksum sums to zero";

  // The checksum is left out of these checks because for ICMPv6 it also covers the IP addresses,
  // which the builder is not given.
  const Bytes v6 = build_echo6_request(kOurId, 1);
  ASSERT_EQ(v6.size(), 8u + 1024u);
  EXPECT_EQ(v6[0], 128);
  EXPECT_EQ((v6[4] << 8 | v6[5]), kOurId);
  EXPECT_EQ((v6[6] << 8 | v6[7]), 1);
  for (std::size_t i = 8; i < v6.size(); ++i) EXPECT_EQ(v6[i], 0) << i;

  // A request we build is recognised when quoted back by the error queue.
  std::uint16_t seq = 0;
  EXPECT_TRUE(quoted_echo_seq(v4, 8, kOurId, seq));
  EXPECT_EQ(seq, 2);
  EXPECT_FALSE(quoted_echo_seq(v4, 8, kOtherId, seq));
  // The identifier is right, but the request starts with type 128 and the caller asks for 8, so
  // the type has to match too.
  EXPECT_FALSE(quoted_echo_seq(v6, 8, kOurId, seq));
  // Seven bytes are one short of an echo header.
  EXPECT_FALSE(quoted_echo_seq(cut(v6, 7), 128, kOurId, seq));
}

TEST(IcmpEchoRequest, ChecksumFollowsRfc1071) {
  // The worked example of RFC 1071, section 3, and its odd-length variant.
  const Bytes even{0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7};
  // The 16-bit words add up to 0x2DDF0; folding the carry gives 0xDDF0 + 2 = 0xDDF2, whose
  // complement is 0x220D.
  EXPECT_EQ(icmp_checksum(even), 0x220D);
  const Bytes odd{0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7, 0x01};
  // The odd last byte counts as the high half of a word, 0x0100: 0xDDF2 + 0x0100 = 0xDEF2, whose
  // complement is 0x210D.
  EXPECT_EQ(icmp_checksum(odd), 0x210D);
  // With no data the sum is 0, and its complement is 0xFFFF.
  EXPECT_EQ(icmp_checksum({}), 0xFFFF);
}

// Targets refused before any socket is opened, so nothing is sent.
struct TargetCase {
  const char* label;
  bool v6;
  const char* text;
  ResultCode expected;
};

TEST(PingTarget, InvalidTargetsAreRefusedWithoutSending) {
  // The two pings report differently: IPv4 separates a missing or unusable address from text that
  // does not parse, while IPv6 gives one code for both null and bad text.
  const TargetCase cases[] = {
      {"no text", false, nullptr, rc::kInvalidArgument},
      {"any address", false, "0.0.0.0", rc::kInvalidArgument},
      {"broadcast", false, "255.255.255.255", rc::kInvalidArgument},
      {"host name is never looked up", false, "printer.example", rc::kNameNotResolvable},
      {"octet out of range", false, "192.168.0.300", rc::kNameNotResolvable},
      {"IPv6 text to the IPv4 ping", false, "2001:db8::2", rc::kNameNotResolvable},
      {"empty", false, "", rc::kNameNotResolvable},
      {"no IPv6 text", true, nullptr, rc::kAddressNotConvertible},
      {"IPv4 text to the IPv6 ping", true, "198.18.0.2", rc::kAddressNotConvertible},
      {"host name to the IPv6 ping", true, "printer.example", rc::kAddressNotConvertible},
      {"broken IPv6 text", true, "2001:db8:::2", rc::kAddressNotConvertible},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    request_cancel();  // a cancel from before the ping must not count
    EXPECT_EQ(c.v6 ? kvt_lib_ping6(c.text, 0, 0) : kvt_lib_ping(c.text, 0, 0), c.expected);
    // Even a refused ping must have cleared the earlier cancel.
    EXPECT_FALSE(cancel_requested());
  }
}

}  // namespace
}  // namespace devlib
