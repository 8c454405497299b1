#pragma once
// A host on the loopback address that takes every datagram and never
// answers: whatever waits for its reply waits out its whole time-out, unless
// something else ends the wait.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

#include <gtest/gtest.h>

#include "devlib/platform/udp_socket.h"

namespace devlib::test {

class SilentPeer {
 public:
  SilentPeer() {
    fd_ = udp_open(AF_INET);
    EXPECT_TRUE(fd_);
    sockaddr_in lo{};
    lo.sin_family = AF_INET;
    lo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd_.get(), reinterpret_cast<sockaddr*>(&lo), sizeof lo), 0);
    socklen_t len = sizeof address_;
    EXPECT_EQ(::getsockname(fd_.get(), reinterpret_cast<sockaddr*>(&address_), &len), 0);
  }
  int fd() const { return fd_.get(); }
  const sockaddr_in& address() const { return address_; }
  std::uint16_t port() const { return ntohs(address_.sin_port); }
  static constexpr const char* kAddress = "127.0.0.1";

 private:
  UniqueFd fd_;
  sockaddr_in address_{};
};

}  // namespace devlib::test
