/*
 * Sends one identification request and gathers the printers that answer into the caller's list.
 * The socket is opened and set up for broadcast before the send; then each datagram passes from
 * receive through the parser to the collector, until the deadline or a failed wait ends the loop.
 * Cancelling ends it too, with success, and the finds made so far stay with the collector.
 */
#include "devlib/snmp/snmp_broadcast.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/find_collector.h"
#include "devlib/platform/interface_send.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_identity.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {
constexpr std::size_t kBroadcastReceiveSize = 1024;
constexpr const char* kBroadcastAddress = "255.255.255.255";
}  // namespace

ResultCode snmp_broadcast_listen(FoundDevice** head, std::uint16_t reply_wait) {
  return snmp_broadcast_listen_to(head, reply_wait, kBroadcastAddress, kSnmpPort);
}

ResultCode snmp_broadcast_listen_to(FoundDevice** head, std::uint16_t reply_wait, const char* destination,
                                    std::uint16_t port) {
  if (head == nullptr) return rc::kInvalidArgument;
  UniqueFd fd = udp_open(AF_INET);
  if (!fd) return rc::kSocketNotCreated6;
  if (udp_setup_broadcast(fd.get()) != rc::kSuccess) return rc::kBindFailed;
  // Checked before the send, so a search already cancelled puts nothing on the network.
  if (cancel_requested()) return rc::kSuccess;
  if (snmp_send_v4(fd.get(), destination, snmp_build_identify_request(), port) != rc::kSuccess) {
    return rc::kSendFailed;
  }

  // A reply wait of silence after the last reply taken ends the listener,
  // and so does its cap; datagrams that are no reply are dropped.
  ReceiveDeadline deadline(std::chrono::seconds(reply_wait), listener_cap(reply_wait));
  FindCollector finds(head);
  std::vector<std::uint8_t> buffer(kBroadcastReceiveSize);
  for (;;) {
    std::size_t received = 0;
    sockaddr_storage from{};
    unsigned arrived_on = 0;
    const ResultCode r =
        udp_receive_next(fd.get(), deadline, buffer.data(), buffer.size(), &received, &from, &arrived_on);
    // Other failures do not end the loop: the kSuccess test below skips the parser and the next
    // receive follows.
    if (r == rc::kNoReply || r == rc::kWaitFailed) return r;
    if (cancel_requested()) return rc::kSuccess;
    DeviceRecord record{};
    // The comma expression notes the arrival interface after a successful parse and before the
    // offer, so the collector receives a record that already has it.
    if (r == rc::kSuccess && snmp_parse_broadcast_reply(std::span(buffer).first(received), record) &&
        (note_heard_on(record, arrived_on), finds.offer(record, sender_address(from)))) {
      deadline.accepted();
    }
    // Clears the old bytes so that none remain behind a shorter datagram.
    std::fill(buffer.begin(), buffer.end(), 0);
    if (cancel_requested()) return rc::kSuccess;
  }
}

}  // namespace devlib
