// The simulator's SNMP side on arbitrary datagrams: the BER message decoder,
// the log's redacted copy, and the agent answering from a small fleet (sent
// to one printer and as a broadcast). What decodes must encode back to the
// same message, and every answer the agent sends must itself decode as a
// GetResponse to the request.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sim/ber_tags.h"
#include "sim/snmp_agent.h"
#include "sim/snmp_message.h"
#include "sim_fuzz_fleet.h"

namespace {

bool same(const sim::SnmpMessage& a, const sim::SnmpMessage& b) {
  return a.version == b.version && a.community == b.community && a.pdu.type == b.pdu.type &&
         a.pdu.request_id == b.pdu.request_id && a.pdu.error_status == b.pdu.error_status &&
         a.pdu.error_index == b.pdu.error_index && a.pdu.varbinds == b.pdu.varbinds;
}

void answer_from_fleet(const sim::IpAddress& to, std::span<const std::uint8_t> datagram,
                       const std::optional<sim::SnmpMessage>& request) {
  sim::Fleet fleet = sim::fuzz::small_fleet();
  sim::fuzz::KeepingSender sender;
  sim::SimContext ctx{fleet, sender, sim::SimTime{}};
  sim::SnmpAgent agent;
  (void)agent.handle(sim::fuzz::datagram_to(to, sim::kSnmpPort, datagram), ctx);
  for (const auto& reply : sender.sent) {
    const auto decoded = sim::snmp_decode(reply);
    if (!decoded || !request || decoded->pdu.type != sim::ber::kGetResponse ||
        decoded->pdu.request_id != request->pdu.request_id) {
      __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> datagram(data, data + size);  // exact size: reads past it are caught

  const auto message = sim::snmp_decode(datagram);
  if (message) {
    const auto again = sim::snmp_decode(sim::snmp_encode(*message));
    if (!again || !same(*message, *again)) __builtin_trap();
    for (const auto& binding : message->pdu.varbinds) {
      (void)binding.name.to_text();
      (void)binding.value.as_integer();
      (void)binding.value.as_oid();
    }
  }
  if (sim::snmp_redacted_copy(datagram).size() != datagram.size()) __builtin_trap();

  answer_from_fleet(sim::fuzz::printer_address(1), datagram, message);
  answer_from_fleet(sim::fuzz::broadcast_address(), datagram, message);
  return 0;
}
