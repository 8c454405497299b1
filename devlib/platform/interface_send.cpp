/*
 * Sends a UDP datagram, repeating it per interface when the destination is the limited broadcast
 * or a multicast group. udp_send_fanned sends plainly to other destinations, through one interface
 * if this thread has an aim, and otherwise through each suitable discovery interface. AimedAt sets
 * that aim for its scope, usually from the name note_heard_on stored in a record. The aim is
 * thread-local, so work handed to another thread does not inherit it.
 */
#include "devlib/platform/interface_send.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <array>
#include <cstring>

#include "devlib/platform/discovery_interfaces.h"

namespace devlib {
namespace {

thread_local std::string t_aimed;

bool is_fanned(const sockaddr_in& to) {
  // The address is stored in network order, while both tests expect host order.
  const std::uint32_t host = ntohl(to.sin_addr.s_addr);
  return host == INADDR_BROADCAST || IN_MULTICAST(host);
}

bool send_plain(int fd, std::span<const std::uint8_t> message, const sockaddr_in& to) {
  const ssize_t sent =
      ::sendto(fd, message.data(), message.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  return sent == static_cast<ssize_t>(message.size());
}

bool send_via(int fd, std::span<const std::uint8_t> message, const sockaddr_in& to, unsigned index) {
  iovec part{const_cast<std::uint8_t*>(message.data()), message.size()};
  // CMSG_SPACE includes the padding the buffer needs, whereas cmsg_len below takes CMSG_LEN, which
  // leaves out the trailing padding.
  alignas(cmsghdr) std::array<std::uint8_t, CMSG_SPACE(sizeof(in_pktinfo))> control{};
  msghdr m{};
  m.msg_name = const_cast<sockaddr_in*>(&to);
  m.msg_namelen = sizeof to;
  m.msg_iov = &part;
  m.msg_iovlen = 1;
  m.msg_control = control.data();
  m.msg_controllen = control.size();
  // CMSG_FIRSTHDR works from msg_control and msg_controllen, so both must be set before it.
  cmsghdr* c = CMSG_FIRSTHDR(&m);
  c->cmsg_level = IPPROTO_IP;
  c->cmsg_type = IP_PKTINFO;
  c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
  in_pktinfo info{};
  info.ipi_ifindex = static_cast<int>(index);
  std::memcpy(CMSG_DATA(c), &info, sizeof info);
  return ::sendmsg(fd, &m, 0) == static_cast<ssize_t>(message.size());
}

}  // namespace

ResultCode udp_send_fanned(int fd, std::span<const std::uint8_t> message, const sockaddr_in& to) {
  if (!is_fanned(to)) return send_plain(fd, message, to) ? rc::kSuccess : rc::kSendFailed;
  if (!t_aimed.empty()) {
    const unsigned index = ::if_nametoindex(t_aimed.c_str());
    // A vanished interface is a failure, not a reason to fan out to the others.
    if (index == 0) return rc::kSendFailed;
    return send_via(fd, message, to, index) ? rc::kSuccess : rc::kSendFailed;
  }
  const bool multicast = IN_MULTICAST(ntohl(to.sin_addr.s_addr));
  bool any_interface = false;
  bool any_sent = false;
  for (const DiscoveryInterface& d : current_discovery_interfaces().used) {
    if (multicast ? !d.multicast : !d.ipv4) continue;
    any_interface = true;
    // One interface refusing (gone meanwhile, no route) does not keep the
    // others from being reached.
    if (send_via(fd, message, to, d.index)) any_sent = true;
  }
  // The default route is used only if no interface fits and no names were selected; under a
  // selection it could leave by an interface that was excluded. Interfaces that fit but refused
  // the send do not lead here either.
  if (!any_interface && selected_interface_names().empty()) return send_plain(fd, message, to) ? rc::kSuccess : rc::kSendFailed;
  return any_sent ? rc::kSuccess : rc::kSendFailed;
}

// The former aim is saved before the new one is assigned, so nested scopes unwind to the outer
// aim. An empty name lifts an outer aim for the inner scope.
AimedAt::AimedAt(std::string_view interface_name) : previous_(t_aimed) { t_aimed.assign(interface_name); }

AimedAt::~AimedAt() { t_aimed = previous_; }

std::string aimed_interface() { return t_aimed; }

void note_heard_on(DeviceRecord& record, unsigned index) {
  if (index == 0) return;
  std::array<char, IF_NAMESIZE> name{};
  if (::if_indextoname(index, name.data()) == nullptr) return;
  set_field_text(record.heard_on, name.data());
}

}  // namespace devlib
