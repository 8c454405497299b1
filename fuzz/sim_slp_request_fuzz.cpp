// The simulator's SLP request decoder on arbitrary datagrams, and the
// responder acting on what it decodes (sent to one printer and as a
// broadcast). Every attribute reply it sends must read back as a reply to
// the request: function 7, the request's XID and language tag.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sim/slp_message.h"
#include "sim/slp_responder.h"
#include "sim_fuzz_fleet.h"

namespace {

void answer_from_fleet(const sim::IpAddress& to, std::span<const std::uint8_t> datagram,
                       const std::optional<sim::SlpRequest>& request) {
  sim::Fleet fleet = sim::fuzz::small_fleet();
  sim::fuzz::KeepingSender sender;
  sim::SimContext ctx{fleet, sender, sim::SimTime{}};
  (void)sim::handle_slp_datagram(sim::fuzz::datagram_to(to, sim::kSlpPort, datagram), ctx);
  for (const auto& reply : sender.sent) {
    const auto read = sim::parse_slp_request(reply);
    if (!read || !request || read->function != sim::kSlpAttrRply || read->xid != request->xid ||
        read->language != request->language || read->length_field != reply.size()) {
      __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> datagram(data, data + size);  // exact size: reads past it are caught
  const auto request = sim::parse_slp_request(datagram);
  if (request) {
    (void)sim::slp_list_contains(request->scopes, "varda");
    (void)sim::slp_list_contains(request->previous_responders, "198.18.1.1");
  }
  answer_from_fleet(sim::fuzz::printer_address(1), datagram, request);
  answer_from_fleet(sim::fuzz::broadcast_address(), datagram, request);
  return 0;
}
