// The gap step's SLP request to one printer: unicast on a connected socket,
// refused for addresses that name no single host, and only that printer's
// reply is heard.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/platform/udp_socket.h"
#include "devlib/slp/slp_messages.h"
#include "devlib/slp/slp_unicast_ask.h"
#include "slp/slp_test_support.h"

namespace devlib {
namespace {

// Port 0 lets the system pick a free port, which port_of then reads back. A failed bind gives an
// empty UniqueFd, so callers can test the result.
UniqueFd loopback_socket(const char* address, std::uint16_t port = 0) {
  UniqueFd fd = udp_open(AF_INET);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  inet_pton(AF_INET, address, &a.sin_addr);
  if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return UniqueFd();
  return fd;
}
std::uint16_t port_of(int fd) {
  sockaddr_in a{};
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

const std::string kList = slp_test::printer_list("Varda LP-3200", "Front", "Hall", "028092000011");

// The test thread plays the printer while the request runs in a second thread, since the call
// returns only with a result. Reading the request also yields the asker's address, to which both
// replies are sent.
TEST(SlpUnicastAsk, OnlyTheAskedPrintersReplyIsHeard) {
  const UniqueFd printer = loopback_socket("127.0.0.1");
  // A second host sends a reply of its own to whoever asks; it must be heard
  // as nothing.
  const UniqueFd other = loopback_socket("127.0.0.2");
  ASSERT_TRUE(printer && other);
  const std::uint16_t port = port_of(printer.get());
  // If an ASSERT below leaves the test early, the future's destructor still waits for this thread
  // to end.
  auto ask = std::async(std::launch::async, [port] {
    DeviceRecord record{};
    const ResultCode r = slp_ask_attributes_unicast("127.0.0.1", 2, record, port);
    return std::make_pair(r, record);
  });
  std::array<std::uint8_t, 512> buf{};
  sockaddr_in from{};
  socklen_t len = sizeof from;
  ASSERT_EQ(udp_wait_readable(printer.get(), 3000), rc::kSuccess);
  const ssize_t n = ::recvfrom(printer.get(), buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
  ASSERT_GT(n, 0);
  const std::span<const std::uint8_t> request = slp_attribute_request();
  EXPECT_EQ(std::vector<std::uint8_t>(buf.begin(), buf.begin() + n),
            std::vector<std::uint8_t>(request.begin(), request.end()));
  // Differs from the real reply in machine name and last MAC byte, EE against 11, so the MAC check
  // at the end tells which one was heard.
  const std::vector<std::uint8_t> forged =
      slp_test::attr_reply(slp_test::printer_list("Varda LP-3200", "Forged", "Hall", "0280920000EE"));
  // Sent before the real reply on purpose: an asker that took the first datagram to arrive would
  // return this one.
  ASSERT_GT(::sendto(other.get(), forged.data(), forged.size(), 0, reinterpret_cast<sockaddr*>(&from), len), 0);
  const std::vector<std::uint8_t> reply = slp_test::attr_reply(kList);
  ASSERT_GT(::sendto(printer.get(), reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len), 0);
  const auto [result, record] = ask.get();
  EXPECT_EQ(result, rc::kSuccess);
  EXPECT_EQ(field_text(record.ipv4_address), "127.0.0.1");
  EXPECT_EQ(record.mac_address, (MacAddress{0x02, 0x80, 0x92, 0x00, 0x00, 0x11}));
}

// Two kinds of refusal are kept apart: a well-formed IPv4 address that names no single host gives
// kAddressNotUsable, while text that is no IPv4 address, or a null pointer, gives kSendFailed.
TEST(SlpUnicastAsk, AddressesOfNoSingleHostSendNothing) {
  DeviceRecord record{};
  for (const char* address : {"255.255.255.255", "239.255.255.253", "224.0.0.1", "0.0.0.0", "0.1.2.3"}) {
    EXPECT_EQ(slp_ask_attributes_unicast(address, 0, record), rc::kAddressNotUsable) << address;
  }
  for (const char* address : {"", "printer.example", "198.18.0.300", "::1"}) {
    EXPECT_EQ(slp_ask_attributes_unicast(address, 0, record), rc::kSendFailed) << address;
  }
  EXPECT_EQ(slp_ask_attributes_unicast(nullptr, 0, record), rc::kSendFailed);
}

TEST(SlpUnicastAsk, SilenceIsNoReply) {
  // Stays open but never answers. With the port closed, the system would report it as unreachable
  // to the connected socket, which is an error and not silence.
  const UniqueFd printer = loopback_socket("127.0.0.1");
  DeviceRecord record{};
  EXPECT_EQ(slp_ask_attributes_unicast("127.0.0.1", 1, record, port_of(printer.get())), rc::kNoReply);
}

}  // namespace
}  // namespace devlib
