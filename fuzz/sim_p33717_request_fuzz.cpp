// The simulator's port-33717 request decoder on arbitrary datagrams, the
// write image applied to a printer, and the responder acting on the request
// (sent to its printer and as a broadcast). Every answer is a settings image
// of the request's version with the request's command.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sim/p33717_image.h"
#include "sim/p33717_responder.h"
#include "sim_fuzz_fleet.h"

namespace {

void answer_from_fleet(const sim::IpAddress& to, std::span<const std::uint8_t> datagram,
                       const std::optional<sim::P33717Request>& request) {
  sim::Fleet fleet = sim::fuzz::small_fleet();
  sim::fuzz::KeepingSender sender;
  sim::SimContext ctx{fleet, sender, sim::SimTime{}};
  (void)sim::handle_p33717_datagram(sim::fuzz::datagram_to(to, sim::kP33717Port, datagram), ctx);
  for (const auto& reply : sender.sent) {
    if (!request || reply.size() != sim::image_size(request->version) || reply[3] != request->command) {
      __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> datagram(data, data + size);  // exact size: reads past it are caught
  const auto request = sim::parse_p33717_request(datagram);
  if (request) {
    if (request->message.size() != sim::image_size(request->version)) __builtin_trap();
    // Applied as a write whatever its command: the image reader sees every byte.
    sim::Fleet fleet = sim::fuzz::small_fleet();
    sim::Printer& printer = fleet.at(0);
    (void)sim::apply_p33717_write(printer, request->version, request->message);
    if (sim::build_p33717_image(printer, request->version, 0).size() != sim::image_size(request->version)) {
      __builtin_trap();
    }
  }
  answer_from_fleet(sim::fuzz::printer_address(1), datagram, request);
  answer_from_fleet(sim::fuzz::broadcast_address(), datagram, request);
  return 0;
}
