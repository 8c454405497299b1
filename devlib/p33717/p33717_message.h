#pragma once
// Layout of the printers' own UDP protocol on port 33717, its two message
// versions, and the requests built from it. Every request is broadcast; a
// request meant for one printer names it by MAC address in bytes 52..57.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "devlib/core/sender_address.h"
#include "devlib/core/device_record.h"

namespace devlib {

inline constexpr std::uint16_t kP33717Port = 33717;
inline constexpr std::size_t kP33717ShortLength = 58;   // version 1.0 message
inline constexpr std::size_t kP33717LongLength = 456;   // version 1.1 message
inline constexpr std::size_t kP33717ReceiveSize = 1024; // receive area of every exchange

enum class P33717Version : std::uint8_t { v10 = 0x10, v11 = 0x11 };

enum class P33717Command : std::uint8_t { write = 0, read = 1, after_write = 2, discover = 4 };

// Settings images as they travel: version 1.0 and version 1.1.
using P33717ShortImage = std::array<std::uint8_t, kP33717ShortLength>;
using P33717LongImage = std::array<std::uint8_t, kP33717LongLength>;

// Byte offsets inside a message. Multi-byte integers are big-endian.
namespace p33717_offset {
inline constexpr std::size_t kVersion = 0;
inline constexpr std::size_t kCommand = 3;
inline constexpr std::size_t kStatusHigh = 4;
inline constexpr std::size_t kStatusLow = 5;
inline constexpr std::size_t kNetwareChanged = 8;    // write only
inline constexpr std::size_t kWriteMarker = 9;       // write only, always 1
inline constexpr std::size_t kAppletalkChanged = 10; // write only
inline constexpr std::size_t kAuxWord = 24;          // 2 bytes
inline constexpr std::size_t kNetwareFrameType = 27;
inline constexpr std::size_t kAuxByte = 31;
inline constexpr std::size_t kIpv4Method = 33;
inline constexpr std::size_t kIpv4Address = 34;      // 4 bytes
inline constexpr std::size_t kDefaultGateway = 38;   // 4 bytes
inline constexpr std::size_t kSubnetMask = 42;       // 4 bytes
inline constexpr std::size_t kAppletalkState = 51;
inline constexpr std::size_t kMacAddress = 52;       // 6 bytes
// Version 1.1 part
inline constexpr std::size_t kIpv6Flags = 62;
inline constexpr std::size_t kIpv6ManualPrefix = 65;
inline constexpr std::size_t kIpv6ManualAddress = 66;    // 16 bytes
inline constexpr std::size_t kDhcpv6Address = 84;        // 16 bytes
inline constexpr std::size_t kIpv6Stateless = 102;       // 6 slots of 16 bytes ...
inline constexpr std::size_t kIpv6SlotStride = 18;       // ... 18 bytes apart
inline constexpr std::size_t kIpv6LinkLocal = 210;       // 16 bytes
inline constexpr std::size_t kIpv6GatewayPrefix = 227;
inline constexpr std::size_t kIpv6Gateway = 228;         // 16 bytes
inline constexpr std::size_t kProductName = 260;         // 64 bytes
inline constexpr std::size_t kMachineName = 324;         // 32 bytes
inline constexpr std::size_t kMachineNameCharset = 356;  // 2 bytes
inline constexpr std::size_t kLocation = 358;            // 32 bytes
inline constexpr std::size_t kLocationCharset = 390;     // 2 bytes
inline constexpr std::size_t kInterfaceInfo = 424;       // 32 bytes
}  // namespace p33717_offset

inline constexpr std::size_t kP33717MacSize = 6;
inline constexpr std::size_t kP33717Ipv6Size = 16;
inline constexpr std::size_t kP33717ProductNameSize = 64;
inline constexpr std::size_t kP33717TextSize = 32;  // device name and location
inline constexpr std::size_t kP33717InterfaceInfoSize = 32;

// Byte 33
inline constexpr std::uint8_t kP33717MethodBootp = 0x01;
inline constexpr std::uint8_t kP33717MethodRarp = 0x02;
inline constexpr std::uint8_t kP33717MethodDhcp = 0x04;
// Byte 62
inline constexpr std::uint8_t kP33717Ipv6On = 0x01;
inline constexpr std::uint8_t kP33717Ipv6ManualOn = 0x02;
inline constexpr std::uint8_t kP33717Dhcpv6On = 0x04;
inline constexpr std::uint8_t kP33717StatelessOn = 0x10;

constexpr std::size_t p33717_length(P33717Version version) {
  return version == P33717Version::v10 ? kP33717ShortLength : kP33717LongLength;
}

// One outgoing message of either version. The storage is always the long
// image; only the first p33717_length(version) bytes travel.
struct P33717Message {
  P33717LongImage bytes{};
  P33717Version version = P33717Version::v11;
  // A write image's: who answered the read it was taken from, the one
  // sender whose status the write takes. Never sent.
  SenderAddress reader;

  std::size_t length() const { return p33717_length(version); }
  std::span<const std::uint8_t> wire() const { return {bytes.data(), length()}; }
  std::span<std::uint8_t> wire() { return {bytes.data(), length()}; }
};

// One received datagram: the zeroed 1024-byte area and how many bytes really
// arrived. Readers look only at the first `length` bytes; the zeros behind
// them were never sent by the peer.
struct P33717Datagram {
  std::array<std::uint8_t, kP33717ReceiveSize> bytes{};
  std::size_t length = 0;
  SenderAddress sender;  // who sent it, where the receive tells

  std::span<const std::uint8_t> received() const { return {bytes.data(), length}; }
  void clear() {
    bytes.fill(0);
    length = 0;
    sender = {};
  }
};

// Discover request of the version: header only, everything else zero.
P33717Message p33717_build_discover(P33717Version version);

// Read-one-printer or after-write request: header, the target's MAC at 52,
// everything else zero. (Also accepts discover; the MAC is then still set.)
P33717Message p33717_build_request(P33717Version version, P33717Command command, const MacAddress& target);

// A settings image taken from a reply, to be changed and sent back as a
// write: the received bytes of the version's length are copied, bytes the
// reply did not carry stay zero, and byte 3 is set to the write command.
P33717Message p33717_build_write(P33717Version version, const P33717Datagram& reply);

}  // namespace devlib
