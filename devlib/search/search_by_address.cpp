#include "devlib/search/search_by_address.h"

#include <sys/socket.h>

#include "devlib/core/find_collector.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/snmp/snmp_identity.h"
#include "devlib/snmp/snmp_request_batch.h"

namespace devlib {

ResultCode search_identify_addresses(std::span<const SearchTarget> targets, std::uint16_t reply_wait,
                                     std::size_t max_open, FoundDevice** head, std::uint16_t port) {
  if (head == nullptr) return rc::kInvalidArgument;
  if (targets.empty()) return rc::kSuccess;
  SnmpRequestBatch batch(port);
  const std::size_t identify = batch.add_identify_message();
  for (const SearchTarget& t : targets) {
    if (t.family == AF_INET6) {
      batch.add_v6(t.address, identify);
    } else {
      batch.add_v4(t.address, identify);
    }
  }
  const ResultCode ran = batch.run(reply_wait, max_open);
  FindCollector finds(head);
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (batch.result(i) != rc::kSuccess) continue;
    DeviceRecord record{};
    if (!snmp_parse_broadcast_reply(batch.reply(i), record)) continue;
    const sockaddr_storage* from = batch.sender(i);
    (void)finds.offer(record, from != nullptr ? sender_address(*from) : SenderAddress{});
  }
  return ran == rc::kSearchCancelled ? rc::kSearchCancelled : rc::kSuccess;
}

}  // namespace devlib
